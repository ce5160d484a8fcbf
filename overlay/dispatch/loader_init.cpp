// Start-up of the native overlay loader: the host-service table, the cache
// scan and resident loads, the image warm-up and the environment switches;
// then the dispatcher goes behind the machine's entry points.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"

#include "core/netplay/netplay.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/replay/replay.h"
#include "platform/env/env.h"
#include "overlay/modules/module_parts.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

constexpr u32 kWarmupDelayMs = 5000;

// Own copies, cut to fit, so loader_root and loader_game_id stay valid whatever the caller does
// with its strings after init.
char s_root[512];
char s_game[64];
u32 s_config_hash;

// On by default: unset or empty also means yes, and just a value starting with 0, n or N turns it
// off.
bool warmup_wanted(void) {
  const char *v = psx_env_value("PSX_OVERLAY_IMAGE_WARM");
  return !(v && (v[0] == '0' || v[0] == 'n' || v[0] == 'N'));
}

// Takes addresses parted by spaces, tabs or commas, in any base strtoul detects. "0x80012340, 4096
// foo" adds 0x80012340 and 4096 and passes over foo.
void seed_native_block(void) {
  const char *v = psx_env_value("PSX_NATIVE_BLOCK");
  if (!v || !v[0]) return;
  const char *p = v;
  while (*p) {
    if (*p == ' ' || *p == '\t' || *p == ',') {
      ++p;
      continue;
    }
    char *end = nullptr;
    const u32 a = (u32)strtoul(p, &end, 0);
    // Without this skip the loop would stand still, since strtoul leaves `end` at `p` when it
    // reads nothing.
    if (end == p) { // not a number: skip the token
      while (*p && *p != ' ' && *p != '\t' && *p != ',') ++p;
      continue;
    }
    // Scanning resumes right behind the digits, so "12x" adds 12 and then drops the x as a token
    // of its own.
    p = end;
    if (a) overlay_loader_native_block_add(a);
  }
  // A null list with capacity 0 just asks for the count, which leaves out duplicates and whatever
  // did not fit in the 64 places.
  const int n = overlay_loader_native_block_list(nullptr, 0);
  loader_log("PSX_NATIVE_BLOCK seeded %d native-block entr%s from '%s'", n, n == 1 ? "y" : "ies", v);
}

void read_switches(void) {
  seed_native_block();
  if (ovl_env_on("PSX_OVERLAY_NATIVE_OFF")) {
    overlay_loader_set_native_exec(0);
    loader_log("PSX_OVERLAY_NATIVE_OFF set: native overlay exec OFF from boot");
  }
  u32 n = 0;
  // Full suppression wins over a rate limit when both are set. A limit of 0 is raised to 1,
  // because 0 would mean suppressing everything, while 1 lets each call past that rule.
  if (ovl_env_on("PSX_OVERLAY_IRQ_SUPPRESS")) {
    overlay_loader_set_irq_suppress(1, 0);
    loader_log("PSX_OVERLAY_IRQ_SUPPRESS set: native overlay IRQ checks suppressed from boot");
  } else if (ovl_env_number("PSX_OVERLAY_IRQ_RATELIMIT", &n)) {
    overlay_loader_set_irq_suppress(1, n ? n : 1);
    loader_log("PSX_OVERLAY_IRQ_RATELIMIT set: native overlay IRQ checks every %u call(s)", n ? n : 1);
  }
  // A budget of 0 leaves the cycle rule off, as check_wanted and irq_pump_after_call test it for
  // non-zero first.
  if (ovl_env_number("PSX_OVERLAY_IRQ_BUDGET", &n)) {
    g_ovl_irq.budget = n;
    loader_log("PSX_OVERLAY_IRQ_BUDGET set: native overlay IRQ checks every %u guest cycle(s)", n);
  }
  if (ovl_env_on("PSX_OVERLAY_IRQ_NO_CDROM")) {
    g_ovl_irq.no_cdrom = 1;
    loader_log("PSX_OVERLAY_IRQ_NO_CDROM set: native overlay CDROM-only IRQ checks suppressed");
  }
  if (ovl_env_on("PSX_OVERLAY_IRQ_DEFER_CDROM")) {
    g_ovl_irq.defer_cdrom = 1;
    loader_log("PSX_OVERLAY_IRQ_DEFER_CDROM set: native overlay CDROM IRQ delivery deferred");
  }
  if (ovl_env_on("PSX_OVERLAY_IRQ_POST_PUMP")) {
    g_ovl_irq.post_pump = 1;
    loader_log("PSX_OVERLAY_IRQ_POST_PUMP set: native overlay dispatch-return IRQ pump enabled");
  }
  if (ovl_env_on("PSX_OVERLAY_DIFF")) {
    overlay_loader_set_diff_mode(1);
    loader_log("PSX_OVERLAY_DIFF set: native/interp shadow diff ON from boot");
  }
  // An address of 0 sets no restriction, since shadow_gate reads 0 as "compare every candidate".
  if (ovl_env_number("PSX_OVERLAY_DIFF_ADDR", &n)) {
    overlay_loader_set_diff_addr(n);
    loader_log("PSX_OVERLAY_DIFF_ADDR set: shadow diff restricted to 0x%08X", n);
  }
}

void loader_init(const char *cache_root, const char *game_id, u32 config_hash) {
  // The resets must precede read_switches: this one and shadow_reset put back the defaults of the
  // very settings that the environment then changes.
  loader_state_reset();
  g_ovl_perf_diag = ovl_env_on("PSX_RUNTIME_PERF_DIAG");
  range_cache_clear();
  miss_cache_clear();
  active_reset();
  shadow_reset();
  diag_reset();
  fingerprint_reset();
  snprintf(s_root, sizeof s_root, "%s", cache_root ? cache_root : "");
  snprintf(s_game, sizeof s_game, "%s", game_id ? game_id : "");
  s_config_hash = config_hash;
  ds_init(s_root, s_game);
  callbacks_fill();
  overlay_modules_setup(s_root, s_game, s_config_hash);
  // The scan has to find the modules before the resident ones can be loaded; overlay_loader_rescan
  // repeats the same pair.
  overlay_modules_scan();
  overlay_modules_load_resident();
  if (warmup_wanted()) overlay_modules_warmup_start(kWarmupDelayMs);
  read_switches();
  // Set last, so until the set-up is complete loader_is_candidate answers 0 and
  // overlay_loader_rescan does nothing.
  g_ovl_initialised = 1;
}

u32 loader_get_inprogress(void) { return inprogress_get(); }
int loader_is_candidate(u32 address) { return g_ovl_initialised && overlay_modules_entry_bit(address); }

// Has static storage, so the pointer handed over in overlay_loader_attach stays valid for the
// whole run.
const OverlayLoaderHooks s_hooks = {
    .init = loader_init,
    .dispatch = loader_dispatch,
    .call_native = loader_call_native,
    .is_candidate = loader_is_candidate,
    .get_inprogress = loader_get_inprogress,
    .note_code_write = loader_note_code_write,
    .active_write_check = loader_active_write_check,
    .resync_validation_after_restore = loader_resync_after_restore,
    .shadow_escape_fixup = loader_shadow_escape_fixup,
    .shadow_scheduler_escape_fixup = loader_shadow_scheduler_escape_fixup,
    .shadow_native_thread_switch_bail = loader_shadow_thread_switch_bail,
    .fp_enabled = loader_fp_enabled,
    .regs_snap = loader_regs_snap,
    .fp_log = loader_fp_log,
};

} // namespace

const char *loader_root(void) { return s_root; }
const char *loader_game_id(void) { return s_game; }

// Leaves the loader uninitialised: the real set-up is done when the core calls the `init` hook.
void overlay_loader_attach(void) {
  loader_state_reset();
  overlay_loader_hooks_install(&s_hooks);
}

void overlay_loader_rescan(void) {
  if (!g_ovl_initialised || overlay_loader_load_frozen() || psx_netplay_is_resimulating()) return;
  overlay_modules_scan();
  overlay_modules_load_resident();
  // An address remembered as having no native function may have one after the new scan, so the
  // remembered misses must go.
  overlay_loader_clear_lazy_miss();
}
