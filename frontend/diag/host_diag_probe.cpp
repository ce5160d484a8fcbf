/*
 * Once armed, compares a set of machine and presenter counters with their values one turn earlier
 * and writes the differences to stderr. A turn in which the GP0 count did not move is treated as
 * stalled, and the guest addresses seen during it are counted in two small tables, printed when
 * the stall ends or the probe runs out. Arming takes the baseline, and the scope object's
 * destructor then runs one step per host turn until the countdown reaches zero. The state is
 * static to the file, so one probe runs at a time and a new arming discards the old figures.
 */
#include "frontend/diag/host_diag_probe.h"

#include <SDL.h>
#include <stdio.h>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/idle_skip.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "core/diag/diag.h"
#include "core/hle/hle.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "gpu/trace/gpu_trace_read.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/env/env.h"

// Counters the probe line reports as differences since the previous turn.
enum {
  C_VB_R, C_VB_D, C_VB_A, C_DIRTY_BLKS, C_DINS, C_DPUMP, C_STORES,
  C_CHK_E, C_CHK_FSR, C_CHK_FN, C_CHK_MID, C_CHK_EVAL, C_CHK_IRQ,
  C_CI_UNIT, C_CI_SUPP, C_CI_NONE, C_CI_SR, C_CI_DELIV, C_CI_ENTER,
  C_ADV_N, C_ADV_SUM, C_SVC, C_IDLE_N, C_IDLE_CYC, C_HZ_N, C_HZ_CYC, C_CYC, C_GP0,
  C_COUNT
};

// pc and n run in parallel; only the first used entries hold data, in the order the addresses were
// first seen.
struct ProbePcTable {
  u32 pc[POST_LOAD_PROBE_PCS];
  u32 n[POST_LOAD_PROBE_PCS];
  int used;
};

static PsxEnvCache s_env = PSX_ENV_CACHE_INIT;
static int s_left;
static int s_turn;
static u64 s_swap_tot, s_skip_tot, s_dirty_tot, s_gp0_tot;
static u64 s_prev[C_COUNT];
static u64 s_prev_host;
static int s_stall_run;
static bool s_in_stall;
static ProbePcTable s_stall_pc, s_live_pc;

// Every slot below C_COUNT must be filled here, because the step subtracts all of them and passes
// in an uninitialised array. The caller has to read svc beforehand.
static void read_counters(u64 c[C_COUNT], const PostLoadProbeServices &svc) {
  c[C_VB_R] = g_vblank_raise_count;
  c[C_VB_D] = g_vblank_deliver_count;
  c[C_VB_A] = g_vblank_ack_count;
  c[C_DIRTY_BLKS] = g_dirty_ram_blocks_run;
  c[C_DINS] = g_dirty_ram_insns_run;
  c[C_DPUMP] = svc.dirty_pumps;
  c[C_STORES] = g_guest_store_count;
  psx_interrupt_check_path_diag(&c[C_CHK_E], &c[C_CHK_FSR], &c[C_CHK_FN], &c[C_CHK_MID],
                                &c[C_CHK_EVAL], &c[C_CHK_IRQ]);
  c[C_CI_UNIT] = svc.ci_unit;
  c[C_CI_SUPP] = svc.ci_supp;
  c[C_CI_NONE] = svc.ci_none;
  c[C_CI_SR] = svc.ci_sr;
  c[C_CI_DELIV] = svc.ci_deliv;
  c[C_CI_ENTER] = svc.ci_enter;
  c[C_ADV_N] = svc.adv_n;
  c[C_ADV_SUM] = svc.adv_sum;
  c[C_SVC] = g_plp_svc_calls;
  c[C_IDLE_N] = g_idle_skip_count;
  c[C_IDLE_CYC] = g_idle_skip_cycles;
  psx_vsync_query_hle_horizon_totals(&c[C_HZ_N], &c[C_HZ_CYC]);
  c[C_CYC] = psx_get_cycle_count();
  c[C_GP0] = gpu_get_gp0_count();
}

// Gives the first step something to subtract from, so its figures cover the time since arming and
// not the whole run.
static void baseline() {
  PostLoadProbeServices svc;
  post_load_probe_read_services(&svc);
  read_counters(s_prev, svc);
  s_prev_host = SDL_GetPerformanceCounter();
}

static void note_pc(ProbePcTable &t, u32 pc) {
  if (!pc) return;
  for (int i = 0; i < t.used; ++i)
    if (t.pc[i] == pc) {
      if (t.n[i] != 0xFFFFFFFFu) ++t.n[i];
      return;
    }
  // With all eight slots taken a new address is dropped, while those already listed go on
  // counting.
  if (t.used == POST_LOAD_PROBE_PCS) return;
  t.pc[t.used] = pc;
  t.n[t.used++] = 1;
}

static void dump_table(const ProbePcTable &t, const char *what, const char *tag) {
  if (!t.used) return;
  fprintf(stderr, "post_load_probe %s (%s):", what, tag);
  for (int i = 0; i < t.used; ++i) fprintf(stderr, " 0x%08X\xC3\x97%u", t.pc[i], t.n[i]);
  fprintf(stderr, "\n");
}

static void dump_tables(const char *tag) {
  dump_table(s_stall_pc, "stall_pcs", tag);
  dump_table(s_live_pc, "live_pcs", tag);
}

static u32 guest_word(CPUState *cpu, u32 addr) {
  // Gives 0 without a CPU or a read function, so the line can still print; a printed 0 is
  // therefore not proof of a zero in guest memory.
  return cpu && cpu->read_word ? cpu->read_word(addr) : 0;
}

static unsigned long long ull(u64 v) { return (unsigned long long)v; }

int post_load_probe_left(void) { return s_left; }

void post_load_probe_arm(void) {
  if (!psx_env_on_if_1(&s_env, "PSX_POST_LOAD_PROBE")) return;
  s_left = POST_LOAD_PROBE_TURNS;
  s_turn = 0;
  s_swap_tot = s_skip_tot = s_dirty_tot = s_gp0_tot = 0;
  s_stall_run = 0;
  s_in_stall = false;
  s_stall_pc = s_live_pc = ProbePcTable{};
  g_plp_cycle_diag = 1;
  baseline();
}

void post_load_probe_step(int load_accel, int presented) {
  if (s_left <= 0) return;
  // With the countdown done first, turn 1 leaves 299 and turn 300 leaves 0, which is how the last
  // turn is recognised below.
  --s_left;
  ++s_turn;

  u64 skipped = 0, swaps = 0, marks = 0;
  int forced = 0;
  gr_present_probe_take(&skipped, &swaps, &marks, &forced);
  s_skip_tot += skipped;
  s_swap_tot += swaps;
  s_dirty_tot += marks;
  PostLoadProbeServices svc;
  post_load_probe_read_services(&svc);
  u64 now[C_COUNT], d[C_COUNT];
  read_counters(now, svc);
  for (int i = 0; i < C_COUNT; ++i) d[i] = now[i] - s_prev[i];
  // Stored on every step, also when no line is printed, so a printed difference covers one turn
  // and not the gap since the last line.
  for (int i = 0; i < C_COUNT; ++i) s_prev[i] = now[i];
  s_gp0_tot += d[C_GP0];
  const u64 host = SDL_GetPerformanceCounter();
  const u64 freq = SDL_GetPerformanceFrequency();
  const double host_ms = (double)(host - s_prev_host) * 1000.0 / (double)(freq ? freq : 1);
  s_prev_host = host;

  GpuDisplayInfo disp{};
  gpu_get_display_info(&disp);
  const int rect_dirty =
      gr_present_rect_dirty(disp.display_x, disp.display_y, disp.width, disp.height);
  CdromDebugSnapshot cd{};
  cdrom_debug_snapshot(&cd);
  const u32 irq_pc = psx_last_irq_check_pc();
  const u32 resume = psx_compiled_irq_resume_pc();
  CPUState *cpu = debug_cpu_ptr;
  // The register values fall back to 0 while there is no CPU state. In the MIPS numbering gpr 31
  // is the return address, gpr 28 the global pointer, and cop0 12 and 13 the status and cause
  // registers.
  const u32 live = cpu ? cpu->pc : 0;
  const u32 ra = cpu ? cpu->gpr[31] : 0;
  const u32 gp = cpu ? cpu->gpr[28] : 0;
  const u32 sr = cpu ? cpu->cop0[12] : 0;
  const u32 cause = cpu ? cpu->cop0[13] : 0;
  const u32 tcb = cpu ? psx_sched_current_tcb(cpu) : 0;
  u32 in_exc = 0, cool = 0;
  psx_get_freeze_diag(nullptr, nullptr, &in_exc, &cool, nullptr, nullptr);

  // GP0 is the port that takes drawing commands, so a turn that sends none counts as stalled even
  // if the guest is busy computing.
  const bool stalled = d[C_GP0] == 0;
  if (stalled) {
    ++s_stall_run;
    s_in_stall = true;
    // The address of the last interrupt check is preferred, and the resume address stands in when
    // it is 0. The current function goes into the same table, so one stalled turn can add two
    // counts to it.
    note_pc(s_stall_pc, irq_pc ? irq_pc : resume);
    note_pc(s_stall_pc, g_debug_current_func_addr);
    note_pc(s_live_pc, live);
  } else if (s_in_stall) {
    fprintf(stderr,
            "post_load_probe STALL_END at #%d after %d vblanks (irq_pc=0x%08X resume=0x%08X "
            "func=0x%08X live=0x%08X ra=0x%08X unit=%d disp=%d)\n",
            s_turn, s_stall_run, irq_pc, resume, g_debug_current_func_addr, live, ra,
            g_call_unit_depth, g_psx_dispatch_depth);
    dump_tables("end");
    s_stall_run = 0;
    s_in_stall = false;
    // Emptied so that the next stall lists only its own addresses.
    s_stall_pc = s_live_pc = ProbePcTable{};
  }

  const bool last = s_left == 0;
  // Limits the output while drawing goes on: turns 1 to 32 all print, then 45, 60 and so on up to
  // the last one; a stalled turn is printed whatever its number.
  if (stalled || s_turn <= 32 || s_turn % 15 == 0 || last)
    fprintf(stderr,
            "post_load_probe #%d: live=0x%08X ra=0x%08X irq_pc=0x%08X resume=0x%08X func=0x%08X "
            "store=0x%08X idle=0x%08X unit=%d disp=%d turbo=%d reached=%d swap=%llu skip=%llu "
            "dirty_marks=%llu force=%d rect_dirty=%d fb=%ux%u@(%u,%u) dis=%d d24=%d gp0=%llu "
            "cd(pend=%d cmd=0x%02X dly=%d read=%d rdly=%d xa=%d wait=%d boost=%d) exc=%d cool=%d "
            "istat=0x%X imask=0x%X vb(r=%llu d=%llu a=%llu) tcb=0x%08X gp9f8=%d gpA48=%d "
            "dirty_blks=%llu dins=%llu dpump=%llu stores=%llu sr=0x%08X iec=%d im2=%d "
            "cause=0x%08X cyc=%llu host_ms=%.2f chk(e=%llu fsr=%llu fn=%llu mid=%llu eval=%llu "
            "irq=%llu) ci(unit=%llu supp=%llu none=%llu sr=%llu deliv=%llu enter=%llu) "
            "adv(n=%llu sum=%llu max=%u svc=%llu) idle_skip(n=%llu cyc=%llu) hz(n=%llu "
            "cyc=%llu)\n",
            s_turn, live, ra, irq_pc, resume, g_debug_current_func_addr, g_debug_last_store_pc,
            g_idle_skip_last_pc, g_call_unit_depth, g_psx_dispatch_depth, load_accel, presented,
            ull(swaps), ull(skipped), ull(marks), forced, rect_dirty, (unsigned)disp.width,
            (unsigned)disp.height, (unsigned)disp.display_x, (unsigned)disp.display_y,
            disp.disabled, disp.depth24, ull(d[C_GP0]), cd.pending_active, cd.pending_command,
            cd.pending_due_cycles, cd.reading, cd.read_delay, svc.xa, svc.cd_wait,
            svc.boost_left, (int)in_exc, (int)cool, g_i_stat, g_i_mask, ull(d[C_VB_R]),
            ull(d[C_VB_D]), ull(d[C_VB_A]), tcb, (int)guest_word(cpu, gp + 0x9F8),
            (int)guest_word(cpu, gp + 0xA48), ull(d[C_DIRTY_BLKS]), ull(d[C_DINS]),
            ull(d[C_DPUMP]), ull(d[C_STORES]), sr, (int)(sr & 1), (int)((sr >> 10) & 1), cause,
            ull(d[C_CYC]), host_ms, ull(d[C_CHK_E]), ull(d[C_CHK_FSR]), ull(d[C_CHK_FN]),
            ull(d[C_CHK_MID]), ull(d[C_CHK_EVAL]), ull(d[C_CHK_IRQ]), ull(d[C_CI_UNIT]),
            ull(d[C_CI_SUPP]), ull(d[C_CI_NONE]), ull(d[C_CI_SR]), ull(d[C_CI_DELIV]),
            ull(d[C_CI_ENTER]), ull(d[C_ADV_N]), ull(d[C_ADV_SUM]), svc.adv_max, ull(d[C_SVC]),
            ull(d[C_IDLE_N]), ull(d[C_IDLE_CYC]), ull(d[C_HZ_N]), ull(d[C_HZ_CYC]));

  if (!last) return;
  // A stall still open here would not reach the STALL_END branch any more, so its tables are
  // printed now.
  if (s_in_stall) dump_tables("done-still-stalled");
  g_plp_cycle_diag = 0;
  fprintf(stderr, "post_load_probe DONE: n=%d swap_tot=%llu skip_tot=%llu dirty_tot=%llu gp0_tot=%llu\n",
          s_turn, ull(s_swap_tot), ull(s_skip_tot), ull(s_dirty_tot), ull(s_gp0_tot));
}
