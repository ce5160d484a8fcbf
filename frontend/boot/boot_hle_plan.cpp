// Which BIOS high-level tiers this boot gets.
#include <cstdio>

#include "core/dispatch/dispatch.h"
#include "frontend/boot/host_boot.h"
#include "platform/env/env.h"
#include "platform/verbose/verbose.h"

// Every presence field becomes a plain yes or no here, so psx_bios_hle_plan decides without
// touching the environment or the image record itself.
extern "C" PsxBiosHleRequest boot_bios_hle_request(int hle, int keep_intro, int fast_boot, u32 entry_pc) {
  PsxBiosHleRequest r{};
  r.kernel_calls = psx_env_override("PSX_BIOS_HLE", hle != 0);
  r.keep_intro = psx_env_override("PSX_BIOS_HLE_KEEP_INTRO", keep_intro != 0);
  r.fast_boot = fast_boot != 0;
  // An anchor address of zero counts as absent. psx_bios_image must already describe the BIOS
  // being booted, which is why boot_run validates the BIOS long before it builds this request.
  r.has_event_anchor = psx_bios_image.deliver_event_ret != 0;
  r.has_shell_entry = psx_bios_image.shell_entry_phys != 0;
  r.game_entry_known = entry_pc != 0;
  return r;
}

extern "C" PsxBiosHlePlan boot_bios_hle_apply(PsxBiosHleRequest request) {
  const PsxBiosHlePlan plan = psx_bios_hle_plan(request);
  const char *name = psx_bios_image.image_id ? psx_bios_image.image_id : "?";
  if (plan.kernel_calls_unavailable)
    plat_verbose("vantrelix: bios_hle kernel-call tier unavailable on %s (no DeliverEvent anchor); "
                 "kernel calls stay LLE\n",
                 name);
  if (plan.boot_skip_unavailable)
    plat_verbose("vantrelix: BIOS boot-skip unavailable on %s (no shell entry anchor); playing the "
                 "real intro\n",
                 name);
  // The hook is configured before the outcome line because that line asks the hook for its backend
  // and boot-skip state, and would otherwise show the state from before this plan.
  psx_bios_hle_configure(plan.kernel_calls, plan.boot_skip);
  plat_verbose("vantrelix: bios_backend=%s  bios_boot=%s  image=%s\n", psx_bios_hle_backend_name(),
               psx_bios_hle_boot_skip_enabled() ? "HLE (shell skipped)" : "LLE (real intro)", name);
  return plan;
}
