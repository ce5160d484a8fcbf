// The self-check's lines around a reload and the window's verdict.
#include <stdio.h>
#include <string.h>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/idle_skip.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "core/replay/replay.h"
#include "overlay/dispatch/dispatch.h"
#include "overlay/modules/modules.h"
#include "savestate/selfcheck/selfcheck_state.h"

// Prints what the machine looks like around a reload and, at the end of a window, whether it
// passed. selfcheck_reload_diagnostics only reads counters and prints them, with pass 0 while
// warming and otherwise pass + 1. selfcheck_reload_check digests the loaded state: pass 1 keeps it
// in g_sc_cmp and later passes compare theirs with it, which separates a difference left by the
// load from one that grows while replaying. sc_report reads the counts that
// selfcheck_compare_frame gathered, so it has to run after the last compared frame.
extern "C" void selfcheck_reload_diagnostics(const char *via) {
  PsxKernelBlessStats bless{};
  psx_kernel_bless_stats(&bless);
  fprintf(stderr,
          "vantrelix: selfcheck win#%u load ambient pre pass=%d via=%s dirty_resume=%08x irq_resume=%08x "
          "irq_chk_pc=%08x irq_chk_cyc=%llu tot_chk=%llu fast_m=%u code_gen=%u stores=%llu irqctx=%llu ls_sup=%d "
          "ls_mode=%d idle_skip=%d ovl=%d txt_div=%u kb_clean=%llu kb_mism=%llu\n",
          g_sc.window_no, g_sc.warming ? 0 : (int)g_sc.pass + 1, via, g_dirty_safe_resume_pc,
          psx_compiled_irq_resume_pc(), psx_last_irq_check_pc(), (unsigned long long)psx_last_irq_check_cycle(),
          (unsigned long long)psx_interrupt_total_checks(), psx_interrupt_fast_maintenance(), g_dirty_ram_code_gen,
          (unsigned long long)g_guest_store_count, (unsigned long long)g_irqctx_seq, (int)g_ls_suppress_record,
          (int)g_ls_mode, g_idle_skip_enabled, (int)overlay_loader_registered_count(),
          dirty_ram_text_diverged_pages(), (unsigned long long)bless.verified, (unsigned long long)bless.modified);
  fflush(stderr);
}

static void keep_post_load(const CPUState *cpu, const SelfCheckFrameRow &now, u64 host_frame) {
  SelfCheckCompare &c = g_sc_cmp;
  c.post_load = now;
  c.post_load_valid = 1;
  memcpy(c.post_load_gpr, cpu->gpr, sizeof cpu->gpr);
  // Slot 32, after the 32 registers, holds the pc.
  c.post_load_gpr[32] = cpu->pc;
  c.post_load_cyc = psx_cycle_count;
  c.post_load_host_frame = host_frame;
  fprintf(stderr,
          "vantrelix: selfcheck win#%u replay#1 begin pc=0x%08x span=%u post_load core=%08x ram=%08x cpu=%08x "
          "clk=%08x cyc=%llu host_f=%llu ovl=%d freeze=%d\n",
          g_sc.window_no, cpu->pc, g_sc_config.span, now.core.core, now.core.ram, now.core.cpu, now.core.clk,
          (unsigned long long)psx_cycle_count, (unsigned long long)host_frame, (int)overlay_loader_registered_count(),
          overlay_loader_load_frozen());
}

static void compare_post_load(const CPUState *cpu, const SelfCheckFrameRow &now, u64 host_frame) {
  const SelfCheckCompare &c = g_sc_cmp;
  const SelfCheckFrameRow &was = c.post_load;
  char parts[128];
  const int m = sc_diff_parts(&was, &now, parts);
  fprintf(stderr,
          "vantrelix: selfcheck win#%u replay#%d begin pc=0x%08x span=%u post_load %s parts=%s core=%08x/%08x "
          "ram=%08x/%08x cpu=%08x/%08x clk=%08x/%08x cyc=%llu/%llu host_f=%llu/%llu ovl=%d freeze=%d\n",
          g_sc.window_no, (int)g_sc.pass, cpu->pc, g_sc_config.span, m ? "MISMATCH" : "MATCH", m ? parts : "-",
          was.core.core, now.core.core, was.core.ram, now.core.ram, was.core.cpu, now.core.cpu, was.core.clk,
          now.core.clk, (unsigned long long)c.post_load_cyc, (unsigned long long)psx_cycle_count,
          (unsigned long long)c.post_load_host_frame, (unsigned long long)host_frame,
          (int)overlay_loader_registered_count(), overlay_loader_load_frozen());
  char label[64];
  // Two ways to a register dump: the digests differ, or they agree while the raw registers do not.
  // The label tells which, post_load or post_load_gpr.
  if (m) {
    snprintf(label, sizeof label, "win#%u post_load", g_sc.window_no);
    sc_dump_gpr_diff(c.post_load_gpr, cpu, label);
  } else if (memcmp(c.post_load_gpr, cpu->gpr, sizeof cpu->gpr) != 0) {
    snprintf(label, sizeof label, "win#%u post_load_gpr", g_sc.window_no);
    sc_dump_gpr_diff(c.post_load_gpr, cpu, label);
  }
  // The pc has its own test because selfcheck_capture zeroes it before digesting, so m can be 0
  // with different pcs.
  if (c.post_load_gpr[32] != cpu->pc)
    fprintf(stderr, "vantrelix: selfcheck win#%u post_load PC 0x%08x vs 0x%08x\n", g_sc.window_no,
            c.post_load_gpr[32], cpu->pc);
}

extern "C" void selfcheck_reload_check(const CPUState *cpu) {
  SelfCheckFrameRow now{};
  // selfcheck_capture takes a null cpu, but the two functions below read cpu->gpr directly, so cpu
  // must not be null here.
  selfcheck_capture(cpu, &now);
  const u64 host_frame = selfcheck_neighbours()->host_frame();
  // post_load_valid keeps a later pass from comparing with an earlier window's state:
  // selfcheck_compare_reset clears it and pass 1 sets it again.
  if (g_sc.pass == 1)
    keep_post_load(cpu, now, host_frame);
  else if (g_sc_cmp.post_load_valid)
    compare_post_load(cpu, now, host_frame);
}

extern "C" void sc_report(void) {
  SelfCheckCompare &c = g_sc_cmp;
  const u32 span = g_sc_config.span, win = g_sc.window_no;
  char drift[160];
  int len = 0;
  if (c.drift)
    len = snprintf(drift, sizeof drift, "restore-drift %u/%u (first idx=%u parts=%s)", c.drift, span,
                   c.drift_first_idx, c.drift_parts);
  else
    len = snprintf(drift, sizeof drift, "restore-drift 0/%u", span);
  if (len >= (int)sizeof drift) drift[sizeof drift - 1] = 0; // a long part list is cut
  // The warm comparison alone decides. With 0 mismatches, 3 cold ones and some drift the window
  // still passes, and those numbers are only printed.
  if (c.mismatches) {
    // Counted before printing, so the totals on the line include this window: a first failure with
    // no pass before it prints pass=0 fail=1.
    c.windows_fail++;
    fprintf(stderr,
            "vantrelix: selfcheck win#%u FAIL warm-resim(#2vs#3) mismatched=%u/%u first_idx=%u; cold(#1vs#2) "
            "mismatched=%u/%u first_idx=%u; %s (pass=%u fail=%u)",
            win, c.mismatches, span, c.first_bad_idx, c.cold_mismatches, span, c.cold_first_idx, drift,
            c.windows_pass, c.windows_fail);
  } else {
    c.windows_pass++;
    fprintf(stderr,
            "vantrelix: selfcheck win#%u PASS warm-resim(#2vs#3) %u/%u; cold(#1vs#2) mismatched=%u/%u; %s "
            "(pass=%u fail=%u)",
            win, span, span, c.cold_mismatches, span, drift, c.windows_pass, c.windows_fail);
  }
  // Both verdicts end without a newline so that this can follow on the same line. The edges count
  // word changes since the last selfcheck_mash_reset.
  if (g_sc_config.mash) fprintf(stderr, " mash_edges=%u", g_sc_mash.edges);
  fputc('\n', stderr);
  fflush(stderr);
  // Reached on both verdicts, so the load freeze is lifted whether the window passed or failed.
  overlay_loader_set_load_freeze(0);
}
