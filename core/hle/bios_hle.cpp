// The two BIOS shortcuts and the hook that serves them.
#include "core/hle/hle.h"

#include "core/dispatch/dispatch.h"
#include "core/interp/interp.h"

static s32 s_call_hle_on;
static s32 s_boot_skip_on;
static u8 s_shell_skipped;
// Set at the first dispatch into user RAM after the shell was skipped: the
// BIOS has started the disc's program, whichever program that is.
static u8 s_program_started;

// The kernel keeps the first 64 KiB; RAM and its mirrors end at 8 MiB.
static const u32 kUserRamLow = 0x10000u, kRamMirrorsEnd = 0x800000u;

int (*g_psx_bios_hle_hook)(CPUState *, u32) = nullptr;
PsxBiosHleAwaited g_psx_bios_hle_awaited = {0, 0};

extern "C" PsxBiosHlePlan psx_bios_hle_plan(PsxBiosHleRequest rq) {
  PsxBiosHlePlan p = {0, 0, 0, 0};
  if (rq.kernel_calls) {
    if (rq.has_event_anchor) p.kernel_calls = 1;
    else p.kernel_calls_unavailable = 1;
  }
  const bool want_skip = (rq.kernel_calls && !rq.keep_intro) || rq.fast_boot;
  if (want_skip && rq.game_entry_known) {
    if (rq.has_shell_entry) p.boot_skip = 1;
    else p.boot_skip_unavailable = 1;
  }
  return p;
}

extern "C" void psx_bios_hle_configure(int kernel_calls, int boot_skip) {
  s_call_hle_on = kernel_calls && psx_bios_image.deliver_event_ret != 0;
  s_boot_skip_on = boot_skip && psx_bios_image.shell_entry_phys != 0;
  s_shell_skipped = 0;
  s_program_started = 0;
  bios_hle_hook_rearm();
}

// Once the disc's program runs, the boot skip is done with: without kernel
// calls the hook would only feed the ring.
extern "C" void bios_hle_hook_rearm(void) {
  const bool skip_left = s_boot_skip_on && !s_program_started;
  const bool ring_fed = s_boot_skip_on && psx_hle_ring_attached();
  g_psx_bios_hle_hook = (s_call_hle_on || skip_left || ring_fed) ? bios_hle_dispatch : nullptr;
  if (!skip_left)
    g_psx_bios_hle_awaited = {0, 0};
  else if (!s_shell_skipped)
    g_psx_bios_hle_awaited = {psx_bios_image.shell_entry_phys, 1};
  else
    g_psx_bios_hle_awaited = {kUserRamLow, kRamMirrorsEnd - kUserRamLow};
}

extern "C" int psx_bios_hle_enabled(void) { return s_call_hle_on; }
extern "C" int psx_bios_hle_boot_skip_enabled(void) { return s_boot_skip_on; }

extern "C" int psx_bios_hle_boot_turbo_active(void) {
  return s_boot_skip_on && !s_program_started && !fntrace_is_game_started();
}

extern "C" const char *psx_bios_hle_backend_name(void) {
  return s_call_hle_on ? "HLE (LLE fallback)" : "LLE (didediiled BIOS)";
}

// The kernel's call vectors and the shell's skip, out of the frame of the
// common turn, which is none of them.
__attribute__((noinline)) static int vector_call(CPUState *cpu, u32 a) {
  if (a == 0xB0) {
    const u32 n = cpu->gpr[9];
    if (s_call_hle_on && psx_bios_hle_event_call(cpu, n)) {
      psx_hle_ring_record(a, n, cpu, cpu->gpr[2], 1);
      return 1;
    }
    psx_hle_ring_record(a, n, cpu, 0, 0);
    return 0;
  }
  psx_hle_ring_record(a, cpu->gpr[9], cpu, 0, 0);
  return 0;
}

__attribute__((noinline)) static int skip_shell(CPUState *cpu, u32 shell) {
  s_shell_skipped = 1;
  bios_hle_hook_rearm();
  cpu->gpr[2] = 0;
  psx_hle_ring_record(shell, cpu->gpr[9], cpu, 0, 2);
  return 1;
}

extern "C" int bios_hle_dispatch(CPUState *cpu, u32 a) {
  if (a == 0xA0 || a == 0xB0 || a == 0xC0) return vector_call(cpu, a);
  const u32 shell = psx_bios_image.shell_entry_phys;
  if (shell && a == shell && s_boot_skip_on && !s_shell_skipped && !fntrace_is_game_started())
    return skip_shell(cpu, shell);
  if (s_shell_skipped && !s_program_started && a >= kUserRamLow && a < kRamMirrorsEnd) {
    s_program_started = 1;
    bios_hle_hook_rearm();
  }
  return 0;
}
