// The end of the dispatch chain: a guest address that nothing could run.
#include "core/dispatch/dispatch.h"
#include "core/dispatch/syscall.h"

#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/diag/diag.h"
#include "platform/env/env.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

u64 g_sentinel_reach_traps = 0;

static PsxEnvCache s_env_fail_fast = PSX_ENV_CACHE_INIT;

// The misaligned-target report, built in place: no allocation on a path a
// long jump may later unwind.
static char s_report[16 * 1024];
static size_t s_report_len = 0;

static void report(const char *fmt, ...) {
  if (s_report_len >= sizeof s_report - 1) return;
  va_list ap;
  va_start(ap, fmt);
  int n = vsnprintf(s_report + s_report_len, sizeof s_report - s_report_len, fmt, ap);
  va_end(ap);
  if (n <= 0) return;
  s_report_len += (size_t)n;
  if (s_report_len > sizeof s_report - 1) s_report_len = sizeof s_report - 1;
}

static void report_ram_scan(u32 value) {
  report("\n  RAM scan for 0x%08X:\n", value);
  u32 hits = 0;
  for (u32 off = 0; off < PSX_RAM_SIZE && hits < 16; off += 4) {
    if (psx_le_get32(g_psx_ram + off) != value) continue;
    report("    RAM[0x%08X] = 0x%08X\n", 0x80000000u + off, value);
    ++hits;
  }
  if (hits == 0) report("    (not found in 2MB PSX RAM)\n");
}

[[noreturn]] static void misaligned_fatal(const CPUState *cpu, u32 a, u32 key) {
  const u32 *r = cpu->gpr;
  s_report_len = 0;
  report("DISPATCH FATAL: misaligned target 0x%08X\n  aligned form: 0x%08X\n  physical:     0x%08X\n"
         "  cpu->pc:      0x%08X\n  $ra:          0x%08X\n  $t9:          0x%08X\n"
         "  $v0:          0x%08X\n  $a0:          0x%08X\n  $a1:          0x%08X\n"
         "  $a2:          0x%08X\n  $a3:          0x%08X\n  COP0_EPC:     0x%08X\n"
         "  COP0_SR:      0x%08X\n  COP0_Cause:   0x%08X\n",
         a, a & ~3u, key, cpu->pc, r[31], r[25], r[2], r[4], r[5], r[6], r[7], cpu->cop0[14],
         cpu->cop0[12], cpu->cop0[13]);
  u64 seq = crash_trace_dispatch_seq_get();
  int n = seq < 32 ? (int)seq : 32;
  report("\n  dispatch_tail (last %d of %llu):\n", n, (unsigned long long)seq);
  for (int i = 0; i < n; ++i)
    report("    [%3d] 0x%08X\n", i, crash_trace_dispatch_ring_get((u32)(seq - (u64)n + (u64)i)));
  report_ram_scan(a);
  report_ram_scan(a & ~3u);
  fputs(s_report, stderr);
  trap_crash(s_report);
}

// Instruction fields.
static u32 op(u32 w) { return w >> 26; }
static u32 rs(u32 w) { return (w >> 21) & 31u; }
static u32 rt(u32 w) { return (w >> 16) & 31u; }
static u32 rd(u32 w) { return (w >> 11) & 31u; }
static u32 simm(u32 w) { return (u32)(s32)(s16)(w & 0xFFFFu); }
static bool is_jr(u32 w, u32 reg) { return op(w) == 0 && (w & 0x3Fu) == 8 && rs(w) == reg; }

// The small jump stubs the translator never saw. Returns 1 with the target.
static int follow_stub(CPUState *cpu, u32 a, u32 *target) {
  const u32 w0 = cpu->read_word(a), w1 = cpu->read_word(a + 4), w2 = cpu->read_word(a + 8);
  if (op(w0) == 0 && (w0 & 0x3Fu) == 8) {
    *target = cpu->gpr[rs(w0)];
    return 1;
  }
  if (op(w0) == 2) {
    *target = (a & 0xF0000000u) + ((w0 & 0x03FFFFFFu) << 2);
    return 1;
  }
  if (op(w0) == 9 && rs(w0) == 0 && is_jr(w1, rt(w0))) {
    *target = simm(w0);
    if (op(w2) == 9 && rs(w2) == 0 && rt(w2) != 0) cpu->gpr[rt(w2)] = simm(w2);
    return 1;
  }
  if (op(w0) != 0x0F) return 0;
  const u32 t = rt(w0), hi = (w0 & 0xFFFFu) << 16;
  u32 base;
  if (op(w1) == 0x0D && rs(w1) == t && rt(w1) == t)
    base = hi | (w1 & 0xFFFFu);
  else if (op(w1) == 9 && rs(w1) == t && rt(w1) == t)
    base = hi + simm(w1);
  else
    return 0;
  if (is_jr(w2, t)) {
    *target = base;
    return 1;
  }
  // lui/addiu; sll rd, ri, 2; addu t, t, rd; lw t, off(t); jr t: a jump table.
  const u32 w3 = cpu->read_word(a + 12), w4 = cpu->read_word(a + 16), w5 = cpu->read_word(a + 20);
  const u32 idx = rd(w2), ri = rt(w2);
  if (!(op(w2) == 0 && (w2 & 0x3Fu) == 0 && rs(w2) == 0 && ((w2 >> 6) & 31u) == 2)) return 0;
  if (!(op(w3) == 0 && ((w3 & 0x3Fu) == 0x20 || (w3 & 0x3Fu) == 0x21) && rd(w3) == t && rs(w3) == t &&
        rt(w3) == idx))
    return 0;
  if (!(op(w4) == 0x23 && rs(w4) == t && rt(w4) == t)) return 0;
  if (!is_jr(w5, t) && !(w5 == 0 && is_jr(cpu->read_word(a + 24), t))) return 0;
  *target = cpu->read_word(base + 4u * cpu->gpr[ri] + simm(w4));
  return 1;
}

// Guest time a waiting loop lets pass in one turn: at least a pass of its
// own, at most a frame's worth, so the host turn keeps coming.
#define LOOP_WAIT_MIN_CYCLES 2u
#define LOOP_WAIT_MAX_CYCLES PSX_VBLANK_PERIOD
// Addresses of a loop the report names.
#define LOOP_NAMED 8u

// Whether an interrupt can ever take the CPU out of a loop: SR enables
// them, and lets a line through I_MASK or a software interrupt through.
static int interrupt_can_come(const CPUState *cpu) {
  const u32 sr = cpu->cop0[12];
  if (!(sr & 1u)) return 0;
  return ((sr & 0x400u) && g_i_mask) || (sr & cpu->cop0[13] & 0x300u);
}

// Stubs followed one after another with no guest time between them: nothing
// else ran, so when the state of a hop (its address and the registers) comes
// back, the stubs jump round for ever. Brent's cycle finding: constant
// memory, a loop of any length. Kept out of the translated road: only stub
// hops come here.
typedef struct StubChain {
  int live;
  u64 clock;        // guest time of the chain; any other starts a new one
  u32 next;         // where the last hop went
  u32 mark_pc;      // the state later hops are compared with
  u32 mark_gpr[32];
  u32 power, steps; // hops since the mark, and when the mark moves on
  u32 hops;
  u32 from[LOOP_NAMED]; // the last hops' addresses
} StubChain;
static StubChain s_chain;

static void chain_mark(const CPUState *cpu, u32 pc) {
  s_chain.mark_pc = pc;
  memcpy(s_chain.mark_gpr, cpu->gpr, sizeof s_chain.mark_gpr);
  s_chain.steps = 0;
}

// Before the hop from a: goes on with the chain or starts one here.
static void chain_enter(const CPUState *cpu, u32 a) {
  const u64 now = psx_get_cycle_count();
  if (!s_chain.live || s_chain.clock != now || s_chain.next != a) {
    s_chain.live = 1;
    s_chain.clock = now;
    s_chain.power = 1;
    s_chain.hops = 0;
    chain_mark(cpu, a);
  }
  s_chain.from[s_chain.hops++ % LOOP_NAMED] = a;
}

// After the hop to target: the loop's length when it closed, else 0.
static u32 chain_leave(const CPUState *cpu, u32 target) {
  s_chain.next = target;
  const u32 steps = ++s_chain.steps;
  if (target == s_chain.mark_pc && memcmp(cpu->gpr, s_chain.mark_gpr, sizeof s_chain.mark_gpr) == 0) {
    s_chain.live = 0;
    return steps;
  }
  if (steps == s_chain.power) {
    s_chain.power *= 2;
    chain_mark(cpu, target);
  }
  return 0;
}

// "0x80100000, 0x80100008": the loop's addresses in its order, from its
// lowest one when all of them are named.
static void name_loop(char *out, size_t size, u32 length) {
  const u32 named = length < LOOP_NAMED ? length : LOOP_NAMED;
  u32 at[LOOP_NAMED];
  u32 low = 0;
  for (u32 i = 0; i < named; ++i) {
    at[i] = s_chain.from[(s_chain.hops - named + i) % LOOP_NAMED];
    if (named == length && at[i] < at[low]) low = i;
  }
  size_t used = 0;
  out[0] = '\0';
  for (u32 i = 0; i < named && used < size; ++i)
    used += (size_t)snprintf(out + used, size - used, "%s0x%08X", i ? ", " : "", at[(low + i) % named]);
  if (length > named && used < size) snprintf(out + used, size - used, " (%u in all)", length);
}

// Code that jumps round to where it was ("halt here", or stubs in a circle)
// waits for an interrupt, so guest time goes on to the next event and the
// check lets it in; a transfer still moving may rewrite what it reads. With
// neither able to come the machine would wait for ever: the run stops.
static void loop_waits(CPUState *cpu, u32 pc, u32 length) {
  if (!interrupt_can_come(cpu) && g_irq_devices->dma_cycles_to_irq(8u) == 0xFFFFFFFFu) {
    char where[LOOP_NAMED * 12 + 24], text[384];
    name_loop(where, sizeof where, length);
    snprintf(text, sizeof text,
             "guest halted: the code at %s %s and no interrupt can take it out (SR=0x%08X I_MASK=0x%08X)\n",
             where, length == 1 ? "jumps to itself" : "jumps round in a circle", cpu->cop0[12], g_i_mask);
    fputs(text, stderr);
    trap_crash(text);
  }
  u32 n = cycles_to_next_event();
  if (n < LOOP_WAIT_MIN_CYCLES) n = LOOP_WAIT_MIN_CYCLES;
  if (n > LOOP_WAIT_MAX_CYCLES) n = LOOP_WAIT_MAX_CYCLES;
  psx_advance_cycles(n);
  cpu->pc = pc;
  psx_check_interrupts_at(cpu, pc);
}

extern "C" void psx_unknown_dispatch(CPUState *cpu, u32 a, u32 key) {
  if (a == PSX_EXC_SENTINEL) {
    if (psx_get_in_exception()) {
      cpu->pc = 0;
      psx_exception_longjmp();
      return;
    }
    ++g_sentinel_reach_traps;
  } else if (a == 0) {
    g_pc0_reason = 4;
    cpu->pc = 0;
    return;
  }
  if (key == 0xE10u) { // kernel RAM that holds no code
    cpu->pc = 0;
    return;
  }
  if (a & 3u) misaligned_fatal(cpu, a, key);
  u32 target;
  chain_enter(cpu, a);
  if (follow_stub(cpu, a, &target)) {
    cpu->pc = target;
    if (const u32 length = chain_leave(cpu, target)) loop_waits(cpu, target, length);
    return;
  }
  s_chain.live = 0;
  const u32 *r = cpu->gpr;
  psx_unknown_dispatch_record(a, key, r[31], r[4], r[5]);
  if (psx_env_on_unless_0(&s_env_fail_fast, "PSX_FAIL_FAST_UNKNOWN_DISPATCH")) {
    char text[512];
    snprintf(text, sizeof text,
             "FAIL-FAST unknown dispatch: addr=0x%08X phys=0x%08X ra=0x%08X a0=0x%08X a1=0x%08X\n"
             "(no translated code at that address; PSX_FAIL_FAST_UNKNOWN_DISPATCH=0 to survive-and-log "
             "instead)\n",
             a, key, r[31], r[4], r[5]);
    psx_crash_trace_dump("fail_fast_unknown_dispatch", nullptr);
    trap_crash(text);
  }
  g_pc0_reason = 4;
  cpu->pc = 0;
}
