// The self-check at the machine's edges: the snapshot taken at an
// interrupt check, and the reloads at one or at the end of a present.
//
// A reload leaves these frames by a long jump: plain data only.
#include <stdio.h>
#include <stdlib.h>

#include "core/cpu/cpu.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/netplay/netplay.h"
#include "core/irq/irq.h"
#include "devices/spu/cd_audio.h"
#include "gpu/gpu_vblank.h"
#include "overlay/modules/modules.h"
#include "savestate/container/container.h"
#include "savestate/requests/requests.h"
#include "savestate/selfcheck/selfcheck_window.h"

// A resumable pc in the BIOS ROM or in guest RAM above its first 4 KiB.
static int acceptable(u32 pc) {
  // The mask drops the segment bits and the offset in the page: 0x80012345 gives ram 0x12000. The
  // last page allowed is 0x1FF000, so RAM counts up to 0x1FFFFF and addresses from 0x200000 on are
  // refused.
  const u32 ram = pc & 0x1FFFF000u;
  return savestate_resumable_pc(pc) && ((pc & 0xFFF00000u) == 0xBFC00000u || (ram >= 0x1000u && ram <= 0x1FF000u));
}

// The list order is the order of preference, and the first acceptable candidate wins. The result 0
// can stand for "none", since 0 lies in the refused first 4 KiB.
static u32 pick_resume_pc(const CPUState *cpu, u32 hint) {
  const u32 candidates[] = {hint, psx_last_irq_check_pc(), psx_compiled_irq_resume_pc(), cpu->gpr[31], cpu->pc};
  for (u32 pc : candidates)
    if (acceptable(pc)) return pc;
  return 0;
}

// With no acceptable pc the phase stays SC_ARMED, so a later poll tries again until the frame
// step's deadline passes.
static void take_snapshot(const CPUState *cpu, u32 hint) {
  const u32 pc = pick_resume_pc(cpu, hint);
  if (!pc) return;
  // The chosen pc goes into a copy; the running CPU keeps its own.
  CPUState copy = *cpu;
  copy.pc = pc;
  selfcheck_free_snapshot();
  if (!boot_state_save_buffer_raw(&copy, g_sc.bios_checksum, g_sc.entry_pc, &g_sc.blob, &g_sc.blob_len)) {
    selfcheck_free_snapshot();
    return selfcheck_cancel("snap save failed");
  }
  // This boundary is the zero point of the recording: record() derives its row index from it. The
  // cycle count and the host frame are kept beside the blob because resync() puts them back by
  // hand.
  g_sc.snap_boundary = g_sc.boundary;
  g_sc.snap_csv = interrupts_get_cycles_since_vblank();
  g_sc.snap_host_frame = selfcheck_neighbours()->host_frame();
  g_sc.phase = SC_RECORDING;
  fprintf(stderr, "vantrelix: selfcheck win#%u snap boundary=%u pc=0x%08x bytes=%zu span=%u csv=%u host_f=%llu%s\n",
          g_sc.window_no, g_sc.boundary, pc, g_sc.blob_len, g_sc_config.span, g_sc.snap_csv,
          (unsigned long long)g_sc.snap_host_frame, pc != hint ? " (picked)" : "");
  fflush(stderr);
}

// Runs only after a successful load. The saved cycle count is set after
// interrupts_resync_after_restore, so that call can't replace it.
static void resync(CPUState *cpu) {
  const SelfCheckNeighbours *n = selfcheck_neighbours();
  psx_cycles_resync_after_restore(cpu);
  dirty_ram_resync_after_restore();
  interrupts_resync_after_restore();
  interrupts_set_cycles_since_vblank(g_sc.snap_csv);
  n->set_host_frame(g_sc.snap_host_frame);
  overlay_loader_clear_lazy_miss();
  spu_cd_audio_reset();
  n->on_loaded();
  gpu_vblank_release_present_flush_guard();
  gpu_vblank_clear_deferred_present();
}

// All bookkeeping must be finished before resume_at, because control does not come back here after
// the jump.
static void reload(CPUState *cpu, const char *via) {
  if (!cpu) return selfcheck_cancel("load with null cpu");
  if (!g_sc.blob) return selfcheck_cancel("no snap blob");
  g_sc.load_after_present = 0;
  // Called before the load, while the CPU state of the pass just run is still there to look at.
  selfcheck_reload_diagnostics(via ? via : "?");
  if (!boot_state_load_buffer(g_sc.blob, g_sc.blob_len, g_sc.bios_checksum, g_sc.entry_pc, cpu))
    return selfcheck_cancel("snap load failed");
  resync(cpu);
  g_sc.replay_idx = 0;
  g_sc.cpu = cpu;
  g_sc.phase = SC_REPLAYING;
  // Warm-up reloads neither raise the pass count nor touch the comparison data.
  if (g_sc.warming) {
    fprintf(stderr, "vantrelix: selfcheck win#%u ambient-prime begin pc=0x%08x span=%u via=%s\n", g_sc.window_no,
            cpu->pc, g_sc_config.span, via ? via : "?");
  } else {
    // The comparison data is cleared only before the first counted pass, since later passes are
    // compared with what earlier ones left there. The count then goes from 0 to 1.
    if (g_sc.pass == 0) selfcheck_compare_reset();
    g_sc.pass++;
    selfcheck_reload_check(cpu);
  }
  fflush(stderr);
  selfcheck_neighbours()->resume_at(cpu->pc);
}

// A reload marked load_after_present is left to psx_selfcheck_flush_load, so a poll in the middle
// of a frame does not start it.
extern "C" void selfcheck_run_poll(CPUState *cpu, u32 hint) {
  if (!cpu || (g_sc.phase != SC_ARMED && g_sc.phase != SC_RELOAD_PENDING) || psx_netplay_active()) return;
  if (g_sc.phase == SC_ARMED) return take_snapshot(cpu, hint);
  if (!g_sc.load_after_present) reload(cpu, "poll");
}

// No CPU is passed in, so the stored one is used; if it is null, reload() cancels the window.
extern "C" void psx_selfcheck_flush_load(void) {
  if (g_sc.phase == SC_RELOAD_PENDING && g_sc.load_after_present && !psx_netplay_active())
    reload(g_sc.cpu, "present");
}
