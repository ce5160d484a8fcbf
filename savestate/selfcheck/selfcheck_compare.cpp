// What each counted re-simulation is compared with, and the lines that
// report a difference: #1 against the recording (drift), #2 against #1
// (cold), #3 against #2 (the verdict).
#include <stdio.h>
#include <string.h>

#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "savestate/selfcheck/selfcheck_state.h"

// Reduces the machine's state to a row of digests and compares rows between passes.
// selfcheck_compare_frame is the entry: pass 1 fills r1, pass 2 checks against it and refills it,
// and a later pass only checks. Differences are counted in g_sc_cmp, which selfcheck_compare_reset
// clears and sc_report turns into the verdict. The reports read r1 together with the live CPU and
// counters, so they have to run before keep_row overwrites the row.
#define MAX_GPR_LISTED 12

SelfCheckCompare g_sc_cmp;

extern "C" void selfcheck_capture(const CPUState *cpu, SelfCheckFrameRow *row) {
  if (cpu) {
    CPUState copy = *cpu;
    copy.pc = 0; // where a frame happens to resume does not count
    netplay_core_digest_parts(&copy, &row->core);
  } else {
    netplay_core_digest_parts(nullptr, &row->core);
  }
  row->av = netplay_av_digest();
  row->aux = netplay_aux_digest();
  row->cd = netplay_cdrom_digest();
  row->spad = netplay_spad_digest();
  row->dma = netplay_dma_digest();
  netplay_sio_digest_parts(&row->sio);
}

extern "C" int sc_diff_parts(const SelfCheckFrameRow *a, const SelfCheckFrameRow *b, char text[128]) {
  const struct {
    const char *label;
    u32 x, y;
  } parts[] = {{"cpu", a->core.cpu, b->core.cpu},     {"clk", a->core.clk, b->core.clk},
               {"tim", a->core.tim, b->core.tim},     {"ram", a->core.ram, b->core.ram},
               {"dirty", a->core.dirty, b->core.dirty}, {"av", a->av, b->av},
               {"aux", a->aux, b->aux},               {"cd", a->cd, b->cd},
               {"spad", a->spad, b->spad},            {"dma", a->dma, b->dma},
               {"sioR", a->sio.regs, b->sio.regs},    {"sioP", a->sio.pads, b->sio.pads},
               {"sioM", a->sio.cards, b->sio.cards},  {"sioT", a->sio.protocol, b->sio.protocol}};
  int n = 0;
  size_t used = 0;
  text[0] = 0;
  for (const auto &p : parts) {
    if (p.x == p.y) continue;
    // Fourteen labels and their commas take 60 characters at most, so text has room; used is still
    // capped at 127 to keep the size argument from wrapping below zero.
    const int w = snprintf(text + used, 128 - used, "%s%s", n ? "," : "", p.label);
    if (w > 0) used = used + (size_t)w < 128 ? used + (size_t)w : 127;
    n++;
  }
  return n;
}

extern "C" void sc_dump_gpr_diff(const u32 saved[32], const CPUState *cpu, const char *label) {
  char list[512] = "";
  size_t used = 0;
  int n = 0;
  // Stops after twelve registers, about 22 characters each, which fits the 512. A null cpu reads
  // as all zeros. The dots mean the limit was reached, which is also so when exactly twelve
  // differ.
  for (int r = 0; r < 32 && n < MAX_GPR_LISTED; ++r) {
    const u32 now = cpu ? cpu->gpr[r] : 0;
    if (saved[r] == now) continue;
    const int w = snprintf(list + used, sizeof list - used, "%sr%d=%08x/%08x", n ? " " : "", r, saved[r], now);
    if (w > 0) used = used + (size_t)w < sizeof list ? used + (size_t)w : sizeof list - 1;
    n++;
  }
  fprintf(stderr, "vantrelix: selfcheck %s gpr_diff n=%d %s%s\n", label, n, n ? list : "(none)",
          n == MAX_GPR_LISTED ? " ..." : "");
  fflush(stderr);
}

extern "C" void selfcheck_compare_reset(void) {
  SelfCheckCompare &c = g_sc_cmp;
  // windows_pass and windows_fail are left out, so they run on from window to window.
  c.mismatches = c.first_bad_idx = c.cold_mismatches = c.cold_first_idx = 0;
  c.drift = c.drift_first_idx = 0;
  c.drift_parts[0] = 0;
  c.post_load_valid = 0;
}

// The live values of row idx kept for the next pass.
static void keep_row(u32 idx, const SelfCheckFrameRow *digests, const SelfCheckPadEntry *pads) {
  SelfCheckCompare &c = g_sc_cmp;
  const CPUState *cpu = g_sc.cpu;
  c.r1[idx] = *digests;
  if (pads)
    memcpy(c.r1[idx].pads, pads, sizeof c.r1[idx].pads);
  else
    memset(c.r1[idx].pads, 0, sizeof c.r1[idx].pads);
  if (cpu)
    memcpy(c.r1_gpr[idx], cpu->gpr, sizeof c.r1_gpr[idx]);
  else
    memset(c.r1_gpr[idx], 0, sizeof c.r1_gpr[idx]);
  // Raw values kept beside the digests, which tell that something differs but not by how much; the
  // reports print them as kept/now.
  c.r1_cyc[idx] = psx_cycle_count;
  c.r1_csv[idx] = interrupts_get_cycles_since_vblank();
  c.r1_pc[idx] = cpu ? cpu->pc : 0;
}

static u32 cpu_pc(void) { return g_sc.cpu ? g_sc.cpu->pc : 0; }

static void report_cold(u32 idx, const char *parts) {
  SelfCheckCompare &c = g_sc_cmp;
  // Each differing frame is counted, but the first alone is printed; in report_diverge every one
  // gets its line and the first a register dump too.
  if (c.cold_mismatches++) return;
  c.cold_first_idx = idx;
  fprintf(stderr, "vantrelix: selfcheck win#%u COLD idx=%u parts=%s raw_pc=%08x/%08x\n", g_sc.window_no, idx, parts,
          c.r1_pc[idx], cpu_pc());
  char label[64];
  snprintf(label, sizeof label, "win#%u cold idx=%u", g_sc.window_no, idx);
  sc_dump_gpr_diff(c.r1_gpr[idx], g_sc.cpu, label);
  interrupts_log_last_vblank_irqctx(label);
  fflush(stderr);
}

static void report_diverge(u32 idx, const SelfCheckFrameRow *cur, const char *parts) {
  SelfCheckCompare &c = g_sc_cmp;
  const SelfCheckFrameRow &was = c.r1[idx];
  const int first = c.mismatches++ == 0;
  if (first) c.first_bad_idx = idx;
  const u32 csv = interrupts_get_cycles_since_vblank();
  // d_cyc is an unsigned difference shown as signed: 990 now against 1000 kept prints -10.
  fprintf(stderr,
          "vantrelix: selfcheck win#%u DIVERGE idx=%u parts=%s core=%08x/%08x ram=%08x/%08x cpu=%08x/%08x "
          "clk=%08x/%08x av=%08x/%08x cd=%08x/%08x sioT=%08x/%08x cyc=%llu/%llu d_cyc=%lld csv=%u/%u host_f=%llu "
          "raw_pc=%08x/%08x\n",
          g_sc.window_no, idx, parts, was.core.core, cur->core.core, was.core.ram, cur->core.ram, was.core.cpu,
          cur->core.cpu, was.core.clk, cur->core.clk, was.av, cur->av, was.cd, cur->cd, was.sio.protocol,
          cur->sio.protocol, (unsigned long long)c.r1_cyc[idx], (unsigned long long)psx_cycle_count,
          (long long)(psx_cycle_count - c.r1_cyc[idx]), c.r1_csv[idx], csv,
          (unsigned long long)selfcheck_neighbours()->host_frame(), c.r1_pc[idx], cpu_pc());
  fflush(stderr);
  if (!first) return;
  char label[64];
  snprintf(label, sizeof label, "win#%u idx=%u", g_sc.window_no, idx);
  sc_dump_gpr_diff(c.r1_gpr[idx], g_sc.cpu, label);
  interrupts_log_last_vblank_irqctx(label);
}

extern "C" void selfcheck_compare_frame(u32 idx, const SelfCheckFrameRow *cur) {
  SelfCheckCompare &c = g_sc_cmp;
  char parts[128];
  switch (g_sc.pass) {
  case 1:
    // Stored with the recording's pads, since those drive the replay. Drift counts every differing
    // frame but keeps the index and parts of the first alone.
    keep_row(idx, cur, g_sc.rec[idx].pads);
    if (sc_diff_parts(&g_sc.rec[idx], cur, parts)) {
      if (!c.drift) {
        c.drift_first_idx = idx;
        memcpy(c.drift_parts, parts, sizeof c.drift_parts);
      }
      c.drift++;
    }
    return;
  case 2:
    // Compare first, then store: the other way round the row would be compared with itself and
    // never differ.
    if (sc_diff_parts(&c.r1[idx], cur, parts)) report_cold(idx, parts);
    keep_row(idx, cur, nullptr);
    return;
  default:
    if (sc_diff_parts(&c.r1[idx], cur, parts)) report_diverge(idx, cur, parts);
    return;
  }
}

extern "C" void selfcheck_inject_fault(void) {
  const u32 idx = g_sc_config.span / 2;
  // Flips one bit of the stored digest, in row 16 for a span of 32. Called between passes 2 and 3
  // it makes that row report a ram difference; an earlier flip is gone once keep_row rewrites the
  // row.
  g_sc_cmp.r1[idx].core.ram ^= 1u;
  fprintf(stderr, "vantrelix: selfcheck win#%u fault injected idx=%u\n", g_sc.window_no, idx);
  fflush(stderr);
}
