// What translated code calls out of line: the kit's test switches, the
// steps of a block off its record, and the accesses and operations that
// write the record back and read the modes again.
#include "translated/kit/xl_ops.h"

#include "core/bus/plain_read.h"
#include "core/bus/ram_store/ram_store.h"
#include "core/cpu/batch_limit.h"
#include "core/cpu/cpu.h"
#include "core/cpu/icache_cold.h"
#include "core/cpu/load_issue.h"
#include "core/cpu/muldiv_inline.h"
#include "core/gte/gte.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "core/irq/irq_masked.h"

#include <bit>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

s32 g_xl_leave_at_checks = 0;
u32 g_xl_spin_turns = 0;
XlTraceFn g_xl_trace = nullptr;
XlEntryFn g_xl_entry_watch = nullptr;

extern "C" void xl_leave_at_checks_set(s32 how) {
  g_xl_leave_at_checks = how;
  psx_modes_off_note(PSX_MODES_OFF_LEAVE_AT_CHECKS, how);
}

extern "C" void xl_trace_set(XlTraceFn fn) {
  g_xl_trace = fn;
  psx_modes_off_note(PSX_MODES_OFF_TRACE, fn != nullptr);
}

extern "C" bool xl_modes_ok_slow(bool bios) {
  const u32 off = g_psx_modes_off & (bios ? ~(u32)PSX_MODES_OFF_PRECISE_SLICE : ~0u);
  const bool ok = off == PSX_MODES_OFF_TIMING_UNDECIDED && g_psx_cyc_bb_defer > 0 &&
                  psx_cyc_timing_mode() == PSX_LOAD_MODE_DELAY;
  if constexpr (XL_MODES_CHECKED) xl_modes_check(bios, ok);
  return ok;
}

// The modes of BIOS code or the game's, read inline: this file's stores
// and edges ask them on their common road.
XL_INLINE bool modes_ok(bool bios) { return bios ? xl_modes_ok<true>() : xl_modes_ok<false>(); }

// Asked after most calls out of line.
extern "C" bool xl_modes_ok_for(bool bios) { return modes_ok(bios); }

extern "C" bool xl_modes_ok_read_all(bool bios) {
  const s32 off = g_event_step_conservative | g_ls_replay_active | psx_in_device_service | g_ls_mode |
                  g_ds_recording | g_xl_leave_at_checks | (bios ? 0 : g_psx_precise_slice);
  return off == 0 && g_xl_trace == nullptr && g_psx_cyc_bb_defer > 0 && psx_cyc_timing_mode() == PSX_LOAD_MODE_DELAY;
}

extern "C" void xl_modes_check(bool bios, bool ok) {
  if (ok == xl_modes_ok_read_all(bios)) return;
  fprintf(stderr, "xl: the modes word 0x%x says %d, the states say otherwise\n", g_psx_modes_off, (int)ok);
  abort();
}

extern "C" void xl_exit_flush(void) { psx_cyc_batch_flush(); }

extern "C" void xl_exit(void) {
  if (g_psx_cyc_bb_defer > 0) --g_psx_cyc_bb_defer;
  if (g_psx_cyc_bb_defer == 0 && g_psx_cyc_batch != 0) xl_exit_flush();
}

// A check that is not quiet may still be a handler's with interrupts off,
// which only counts itself: the caller then has nothing more to do either,
// and the modes stand as they were.
extern "C" int xl_edge_commit(CPUState *cpu, u32 b) {
  psx_cyc_block_commit(b);
  if (__builtin_expect(psx_irq_quiet(cpu), 1)) {
    --g_irq_quiet_left;
    return 1;
  }
  return psx_irq_masked_pass(cpu);
}

XL_INLINE void edge_rest(CPUState *cpu, bool on, u32 target) {
  if (on)
    psx_check_interrupts_at_slow(cpu, target);
  else
    psx_check_interrupts_at(cpu, target);
}

// A check's first step, the batch's commit, where it calls nothing: in
// normal time, with the batch empty or short of the deadline. false: the
// whole road is due, and nothing has changed.
XL_INLINE bool committed_without_call(void) {
  if (psx_cyc_conservative() | psx_in_device_service) return false;
  const u32 b = g_psx_cyc_batch;
  if (!b) return true;
  const u64 count = psx_cycle_count + b;
  if (psx_next_service_cycle == 0 || count >= psx_next_service_cycle) return false;
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  psx_cycle_count = count;
  return true;
}

// The quiet check off the record where it calls nothing. false after the
// commit where the check is not quiet: the rest of the road then finds
// the batch committed, as its own first step would leave it.
XL_INLINE bool quiet_without_call(CPUState *cpu) {
  if (!committed_without_call() || !psx_irq_quiet(cpu)) return false;
  --g_irq_quiet_left;
  return true;
}

[[gnu::noinline]] static void edge_rest_called(CPUState *cpu, bool on, u32 target) { edge_rest(cpu, on, target); }

extern "C" void xl_edge_rest(CPUState *cpu, bool on, u32 target) {
  if (!on && quiet_without_call(cpu)) return;
  edge_rest_called(cpu, on, target);
}

[[gnu::noinline]] static int branch_rest_called(CPUState *cpu, bool on, u32 target, int alias, bool bios) {
  edge_rest(cpu, on, target);
  const int fast = modes_ok(bios);
  if (__builtin_expect(!g_xl_leave_at_checks, 1)) return fast;
  cpu->pc = target;
  if (!alias) xl_exit();
  return 2 | fast;
}

// A handler's check with interrupts off counts itself and changes no mode.
[[gnu::noinline]] static int branch_rest_masked(CPUState *cpu, bool on, u32 target, int alias, bool bios) {
  if (psx_irq_masked_pass(cpu)) return g_psx_cyc_bb_defer > 0;
  return branch_rest_called(cpu, on, target, alias, bios);
}

// Where no reason holds in the modes word (the test switch among them) and
// the check is a quiet one without a call or a handler's with interrupts
// off, the answer is the nesting count's. On the record the caller has
// committed and found the check not quiet.
extern "C" int xl_branch_rest(CPUState *cpu, bool on, u32 target, int alias, bool bios) {
  const u32 asked = bios ? ~(u32)PSX_MODES_OFF_PRECISE_SLICE : ~0u;
  if (!XL_MODES_CHECKED && !(g_psx_modes_off & asked) && (on || committed_without_call())) {
    if (!on && psx_irq_quiet(cpu)) {
      --g_irq_quiet_left;
      return g_psx_cyc_bb_defer > 0;
    }
    return branch_rest_masked(cpu, on, target, alias, bios);
  }
  return branch_rest_called(cpu, on, target, alias, bios);
}

extern "C" int xl_slice(CPUState *cpu, u32 block, u32 how) {
  if (__builtin_expect(g_psx_precise_slice == 0, 1) || !psx_slice_block_impl(cpu, block, how & 0xFFFFu, (how >> 16) & 1u))
    return 0;
  if (!(how >> 17)) xl_exit();
  return 1;
}

// ---- off the record ----------------------------------------------------------------

// A step's issue cycle, into batch b unless the sink's overlap spends it,
// and the end of the overlap windows of the registers its fields name. A
// field of 0 names none: entry 0 is put back as it was, which costs less
// than asking of each field. Branch-free: neither the overlap nor the
// fields follow a pattern the host predicts.
static inline u32 issue_ending_windows(CPUState *cpu, u32 sink, u32 b, u32 fields) {
  u8 *const stall = cpu->load_stall;
  const u8 left = stall[sink];
  stall[sink] = (u8)(left - (left != 0));
  b += left == 0;
  const u8 keep = stall[0];
  stall[fields & 31u] = 0;
  stall[(fields >> 5) & 31u] = 0;
  stall[(fields >> 10) & 31u] = 0;
  stall[0] = keep;
  return b;
}

// A tag that holds pc costs nothing whatever the switch and the replay say;
// a miss has nothing to keep for its caller.
extern "C" void xl_fetch_line(CPUState *cpu, u32 pc) {
  if (!xl_tag_holds(pc)) psx_icache_fetch_cold(cpu, pc);
}

// The block on its record found the tag cold: the fill without a second
// compare.
extern "C" u32 xl_line_miss(CPUState *cpu, u32 pc, u32 batch) {
  g_psx_cyc_batch = batch;
  psx_icache_fetch_cold(cpu, pc);
  return g_psx_cyc_batch;
}

extern "C" void xl_line_miss_leaving(CPUState *cpu, u64 a, u64 b, u32 batch, u32 pc) {
  psx_cyc_block_put_packed(cpu, a, b, batch);
  psx_icache_fetch_cold(cpu, pc);
}

// The lookup of the line at pc (0: none) that ends a run.
static inline void fetch_ending(CPUState *cpu, u32 pc) {
  if (pc) xl_fetch_line(cpu, pc);
}

// The steps outside normal time, one by one, and the run's lookup: the
// rare roads end with it, so that the common one calls nothing but at its
// end and needs no frame of its own.
[[gnu::noinline]] static void steps_one_by_one(CPUState *cpu, u64 steps, u32 fetch_pc) {
  const u32 n = (u32)steps & 7u;
  for (u32 i = 0; i < (n < 4 ? n : 4); ++i) {
    const u32 regs = (u32)(steps >> (3 + 15 * i));
    psx_cyc_step(cpu, (1u << (regs & 31u)) | (1u << ((regs >> 5) & 31u)) | (1u << ((regs >> 10) & 31u)));
  }
  fetch_ending(cpu, fetch_pc);
}

// The issue cycles of a run outside translated code's nesting (a second
// body entered from the dispatcher), one charge each as its steps would
// have made them: a charge reads and writes no load state, so they may
// follow the steps.
[[gnu::noinline]] static void charges_one_by_one(CPUState *cpu, u32 c, u32 fetch_pc) {
  for (u32 i = 0; i < c; ++i) psx_cyc_step_charge(cpu, 1);
  fetch_ending(cpu, fetch_pc);
}

// Outside the nesting count a charge stays in the batch while the batch
// ends below its limit, which the first charge into an empty batch sets;
// the charge that reaches the limit commits the batch, and short of the
// deadline that is only the counter's step. Where the run's charges meet
// nothing else they are one step; where one meets the deadline, or a
// second batch fills, they go one by one.
[[gnu::noinline]] static void charges_outside(CPUState *cpu, u32 b0, u32 b, u32 fetch_pc) {
  if (b == b0) return fetch_ending(cpu, fetch_pc);
  u64 count = psx_cycle_count;
  u32 limit = b0 ? g_psx_cyc_batch_limit : psx_cyc_batch_limit_opened(count);
  if (b0 && b >= limit) {
    const u32 committed = limit > b0 ? limit : b0 + 1;
    const u64 next = psx_next_service_cycle;
    if (next == 0 || count + committed >= next) return charges_one_by_one(cpu, b - b0, fetch_pc);
    count += committed;
    b -= committed;
    limit = b ? psx_cyc_batch_limit_opened(count) : 0;
  }
  if (b && b >= limit) return charges_one_by_one(cpu, b - b0, fetch_pc);
  psx_cycle_count = count;
  g_psx_cyc_batch = b;
  g_psx_cyc_batch_limit = limit;
  fetch_ending(cpu, fetch_pc);
}

// With no load pending a step's retire only writes entry 32 and the last
// load, and no step reads either (a field names at most register 31, the
// sink is one): the retires of a run are then its last one.
static inline void retire_none_pending(CPUState *cpu) {
  cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)cpu->pending_latency;
  cpu->last_load_reg = PSX_LOAD_REG_NONE;
}

// Conservative time, a replay and the catch-up, asked in one word.
constexpr u32 kRunOneByOne = PSX_MODES_OFF_CONSERVATIVE | PSX_MODES_OFF_REPLAY | PSX_MODES_OFF_SERVICE;

// In normal time the steps' charges stay in the batch (psx_cyc_issue's
// common case), checked once for the run. Outside the nesting count they
// stay there too while the batch holds some and the run ends below its
// limit, where each charge would have stayed; else charges_outside asks
// further. Conservative time and the catch-up step one by one. A run holds at
// most a line's four steps. A load pending at the run's start retires after
// its first step and may move the sink; then no load is pending.
extern "C" void xl_cpu_run(CPUState *cpu, u64 steps, u32 fetch_pc) {
  const u32 b0 = g_psx_cyc_batch;
  if (__builtin_expect((g_psx_modes_off & kRunOneByOne) || b0 >= 0xFFFFFFF0u, 0))
    return steps_one_by_one(cpu, steps, fetch_pc);
  const u32 n = (u32)steps & 7u;
  u32 b = b0;
  u64 fields = steps >> 3;
  u32 sink = psx_cyc_sink(cpu), left = n;
  if (__builtin_expect(n && cpu->pending_load_reg != PSX_LOAD_REG_NONE, 0)) {
    b = issue_ending_windows(cpu, sink, b, (u32)fields);
    psx_cyc_retire(cpu);
    sink = psx_cyc_sink(cpu);
    fields >>= 15;
    --left;
  }
  if (left) {
    do {
      b = issue_ending_windows(cpu, sink, b, (u32)fields);
      fields >>= 15;
    } while (--left);
    retire_none_pending(cpu);
  }
  if (__builtin_expect(g_psx_cyc_bb_defer <= 0, 0) && !(b0 != 0 && b < g_psx_cyc_batch_limit))
    return charges_outside(cpu, b0, b, fetch_pc);
  g_psx_cyc_batch = b;
  fetch_ending(cpu, fetch_pc);
}

static u32 traced(u32 kind, u32 addr, u32 v) {
  if (__builtin_expect(g_xl_trace != nullptr, 0)) g_xl_trace(kind, addr, v);
  return v;
}
// Where a load through the call reads its bytes straight, as the bus would
// read them: no recorder, the delay model alone (no extra RAM cost), and a
// naturally aligned address of RAM or the scratchpad below KSEG2 (no mod
// window reaches either). The reads whose bus road reads RAM straight only
// while nothing else watches (bytes and LWC2's) ask that too: no replay,
// RAM read watch or DMA running.
enum PlainLoad { LOAD_THROUGH_BUS, LOAD_RAM, LOAD_SCRATCHPAD };
template <unsigned N, bool ram_asks = N == 1> XL_INLINE PlainLoad plain_load(u32 addr) {
  if (psx_bus_reads_recorded() || g_psx_load_timing_mode != PSX_LOAD_MODE_DELAY) return LOAD_THROUGH_BUS;
  if (psx_plain_ram_at(addr, N)) return ram_asks && psx_ram_reads_looked_at() ? LOAD_THROUGH_BUS : LOAD_RAM;
  return psx_plain_scratchpad_at(addr, N) ? LOAD_SCRATCHPAD : LOAD_THROUGH_BUS;
}

template <unsigned N> XL_INLINE u32 bytes_at(const u8 *base, u32 off) {
  u32 v = 0;
  memcpy(&v, base + off, N);
  return v;
}

// The load on CPUState: RAM's and the scratchpad's timing and bytes
// straight; a word or half of RAM in the other timing modes as the inline
// load takes it; anything else through the timed load routines.
template <unsigned N>
XL_INLINE u32 cpu_load(CPUState *cpu, u32 addr, u32 rt, u32 mask, u32 (*slow)(CPUState *, u32, int, u32)) {
  switch (plain_load<N>(addr)) {
  case LOAD_RAM:
    psx_cyc_ram_load_timing(cpu, (int)rt, mask);
    return bytes_at<N>(g_psx_ram, addr & PSX_RAM_MASK);
  case LOAD_SCRATCHPAD:
    psx_cyc_load_issue(cpu, (int)rt, mask);
    psx_cyc_scratchpad_read_timing(cpu, (int)rt);
    return bytes_at<N>(g_psx_scratchpad, addr & (PSX_SCRATCHPAD_SIZE - 1));
  case LOAD_THROUGH_BUS:
    break;
  }
  if constexpr (N > 1)
    if (psx_cyc_ram_fast(addr, N - 1)) return psx_cyc_load<N>(cpu, addr, (int)rt, mask, slow);
  return slow(cpu, addr, (int)rt, mask);
}
// The same, traced: out of line, so that the common load below needs no
// frame of its own.
template <unsigned N, bool trace>
[[gnu::noinline]] static u32 cpu_load_traced(CPUState *cpu, u32 addr, u32 rt, u32 mask,
                                             u32 (*slow)(CPUState *, u32, int, u32)) {
  const u32 v = cpu_load<N>(cpu, addr, rt, mask, slow);
  return trace ? traced(N, addr, v) : v;
}

// What must be clear in the modes word for a load to charge the batch and
// keep its state on CPUState alone: normal time inside the nesting count
// (asked apart), no recorder, no trace, the delay model alone.
constexpr u32 kLoadOnCpuOff = PSX_MODES_OFF_CONSERVATIVE | PSX_MODES_OFF_REPLAY | PSX_MODES_OFF_SERVICE |
                              PSX_MODES_OFF_LOCKSTEP | PSX_MODES_OFF_DATASHARD | PSX_MODES_OFF_TRACE |
                              PSX_MODES_OFF_TIMING_UNDECIDED | PSX_MODES_OFF_NO_LOAD_DELAY;

// Whether charges of at most n cycles in all stay in the batch, as the
// charge routines keep them: without wrapping it, and outside the nesting
// count only while it is open and stays below its limit.
XL_INLINE bool batch_keeps(u32 b, u32 n) {
  const u32 t = b + n;
  return t >= b && (g_psx_cyc_bb_defer > 0 || (b != 0 && t < g_psx_cyc_batch_limit));
}

// A load in normal time that the bus reads (a port, the ROM, a RAM byte
// someone looks at, an address off its alignment), as the timed load
// routines take it: the region's wait states, its charges added to the
// batch at once, then the bus's read. Out of line, so that the common load
// below needs no frame of its own.
template <unsigned N, bool trace>
[[gnu::noinline]] static u32 bus_load(CPUState *cpu, u32 addr, u32 rt, u32 mask, u32 b,
                                      u32 (*slow)(CPUState *, u32, int, u32)) {
  const u32 latency = 2u + psx_cyc_wait_states(addr & 0x1FFFFFFFu, (int)N);
  // The issue's cycle and 2 more where no load retires: at most latency + 3.
  if (__builtin_expect(!batch_keeps(b, latency + 3u), 0)) return cpu_load_traced<N, trace>(cpu, addr, rt, mask, slow);
  g_psx_cyc_batch = b + psx_cyc_load_normal(cpu, (int)rt, mask, latency);
  const u32 v = N == 4 ? psx_read_word(addr) : N == 2 ? psx_read_half(addr) : psx_read_byte(addr);
  return trace ? traced(N, addr, v) : v;
}

// The most a load of RAM or the scratchpad charges.
constexpr u32 kPlainLoadMost = 1u + PSX_CYC_RAM_LATENCY + 2u;

// The common load, RAM's or the scratchpad's, in normal time with a batch
// that keeps its charges: those added to the batch at once; any other
// address but the scratchpad's is bus_load's. Anything else is cpu_load's,
// and traced.
template <unsigned N, bool trace>
XL_INLINE u32 load(CPUState *cpu, u32 addr, u32 rt, u32 mask, u32 (*slow)(CPUState *, u32, int, u32)) {
  const u32 b = g_psx_cyc_batch;
  if (__builtin_expect(!(g_psx_modes_off & kLoadOnCpuOff) && batch_keeps(b, kPlainLoadMost), 1)) {
    if (psx_plain_ram_at(addr, N) && (N != 1 || !psx_ram_reads_looked_at())) {
      g_psx_cyc_batch = b + psx_cyc_ram_load_normal(cpu, (int)rt, mask);
      return bytes_at<N>(g_psx_ram, addr & PSX_RAM_MASK);
    }
    if (psx_plain_scratchpad_at(addr, N)) {
      g_psx_cyc_batch = b + psx_cyc_scratchpad_load_normal(cpu, (int)rt, mask);
      return bytes_at<N>(g_psx_scratchpad, addr & (PSX_SCRATCHPAD_SIZE - 1));
    }
    if (!psx_scratchpad_decoded_at(addr)) return bus_load<N, trace>(cpu, addr, rt, mask, b, slow);
  }
  return cpu_load_traced<N, trace>(cpu, addr, rt, mask, slow);
}
extern "C" u32 xl_cpu_load_word(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return load<4, true>(cpu, addr, rt, mask, psx_cyc_load_word_slow);
}
extern "C" u32 xl_cpu_load_aligned(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return load<4, false>(cpu, addr, rt, mask, psx_cyc_load_word_slow);
}
extern "C" u32 xl_cpu_load_half(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return load<2, true>(cpu, addr, rt, mask, psx_cyc_load_half_slow);
}
extern "C" u32 xl_cpu_load_byte(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return load<1, true>(cpu, addr, rt, mask, psx_cyc_load_byte);
}

extern "C" XlPortRead xl_port_read(u32 addr, u32 n, u32 batch) {
  const u32 latency = 2u + psx_cyc_wait_states(addr & 0x1FFFFFFFu, (int)n);
  g_psx_cyc_batch = batch + latency - PSX_CYC_RAM_LATENCY;
  // As the timed load on CPUState, the read keeps the modes.
  const PsxCycModes k = psx_cyc_keep_modes();
  const u32 v = n == 4 ? psx_read_word(addr) : n == 2 ? psx_read_half(addr) : psx_read_byte(addr);
  psx_cyc_put_back_modes(k);
  return {v, latency, g_psx_cyc_batch};
}

// ---- accesses that write the record back ----------------------------------------

// The packed record (a == ~0: none), and whether the caller is BIOS code
// (bit 63 of b).
static void put_packed(CPUState *cpu, u64 a, u64 b, u32 batch) {
  if (a != ~0ull) psx_cyc_block_put_packed(cpu, a, b, batch);
}

// An answer built as one integer: the compiler then keeps every store's
// answers in one register and its calls out as jumps.
XL_INLINE XlBack answer(u32 batch, bool ok) { return std::bit_cast<XlBack>((u64)batch | (u64)ok << 32); }

XL_INLINE XlBack back(bool bios) { return answer(g_psx_cyc_batch, modes_ok(bios)); }

// Where a store of N bytes at addr is its bytes alone, as the bus would
// store it: the scratchpad while nothing watches stores, or RAM the store
// gate leaves open; null when the accessor must take it.
template <unsigned N> XL_INLINE u8 *plain_bytes(u32 addr) {
  u8 *p = psx_scratch_store_at(addr, N);
  return p ? p : psx_ram_store_at(addr, N);
}

// The bytes at p take the store, counted as the bus counts it.
template <unsigned N> XL_INLINE void land(u8 *p, u32 v) {
  ++g_guest_store_count;
  memcpy(p, &v, N);
}

// A plain store with the bus's accessor `bus`, done and counted here.
template <unsigned N> XL_INLINE bool plain_store(PsxWriteFn accessor, PsxWriteFn bus, u32 addr, u32 v) {
  u8 *p = accessor == bus ? plain_bytes<N>(addr) : nullptr;
  if (!p) return false;
  land<N>(p, v);
  return true;
}

// After such a store the record stands as after a plain store inline: the
// batch is the caller's, and nothing is written back but entry 32 where it
// holds the opening latency (the record lets go of it at a store). Off the
// record, as after the accessor; a block on its record outside the nesting
// count (its charge bound fitted) leaves it here, written back.
[[gnu::noinline]] static XlBack stored_asked(CPUState *cpu, u64 a, u64 b, u32 batch) {
  const bool bios = b >> 63;
  if (a == ~0ull) return back(bios);
  if (!modes_ok(bios)) {
    put_packed(cpu, a, b, batch);
    return back(bios);
  }
  if (psx_cyc_packed_opening_latency(b)) cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)cpu->pending_latency;
  return answer(batch + (u32)(a >> 32), true);
}

// The same answer inline where no reason holds in the modes word (the
// modes then stand on the nesting count alone, for BIOS code or not), so
// that a store needs no frame; the rest asks out of line.
XL_INLINE XlBack stored(CPUState *cpu, u64 a, u64 b, u32 batch) {
  if (__builtin_expect(!XL_MODES_CHECKED && g_psx_modes_off == 0, 1)) {
    const bool ok = g_psx_cyc_bb_defer > 0;
    if (a == ~0ull) return answer(g_psx_cyc_batch, ok);
    if (__builtin_expect(ok, 1)) {
      if (psx_cyc_packed_opening_latency(b)) cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)cpu->pending_latency;
      return answer(batch + (u32)(a >> 32), true);
    }
  }
  return stored_asked(cpu, a, b, batch);
}

// The CPUState store accessor of N bytes, and the bus's own.
template <unsigned N> XL_INLINE PsxWriteFn accessor_of(const CPUState *cpu) {
  return N == 4 ? cpu->write_word : N == 2 ? cpu->write_half : cpu->write_byte;
}
template <unsigned N>
constexpr PsxWriteFn bus_store = N == 4 ? psx_write_word : N == 2 ? psx_write_half : psx_write_byte;

// Any other store: the record written back, then the accessor. Out of line,
// so that a plain store needs no frame of its own.
template <unsigned N> [[gnu::noinline]] static XlBack through(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v) {
  put_packed(cpu, a, b, batch);
  accessor_of<N>(cpu)(addr, v);
  return back(b >> 63);
}

// A store past the card watch that the notes must see, as the bus shows
// it to them before it lands.
template <unsigned N> [[gnu::noinline]] static XlBack noted(CPUState *cpu, u64 a, u64 b, u32 batch, u8 *p, u32 v) {
  ++g_guest_store_count;
  dirty_ram_note_cpu_store((u32)(p - g_psx_ram), N, v);
  memcpy(p, &v, N);
  return stored(cpu, a, b, batch);
}

// With the bus's accessor, a plain store lands here; so does a RAM store
// that the armed card data watch alone kept off the plain road and cannot
// see, where the notes only count it or see it out of line. The rest go
// through the accessor. RAM's bytes are found once for both chunk maps.
template <unsigned N> XL_INLINE XlBack store(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v) {
  if (__builtin_expect(accessor_of<N>(cpu) != bus_store<N>, 0)) return through<N>(cpu, a, b, batch, addr, v);
  u8 *p = psx_scratch_store_at(addr, N);
  if (!p) {
    p = psx_ram_store_bytes(addr, N);
    if (!p) return through<N>(cpu, a, b, batch, addr, v);
    const u32 d = addr & PSX_RAM_MASK;
    if (!psx_store_gate_open(g_psx_store_gate, d)) {
      if (!psx_ram_store_past_card_watch(d, v)) return through<N>(cpu, a, b, batch, addr, v);
      if (!dirty_ram_store_only_counted(d, N)) return noted<N>(cpu, a, b, batch, p, v);
      ++g_dirty_ram_noted_stores;
    }
  }
  land<N>(p, v);
  return stored(cpu, a, b, batch);
}

extern "C" XlBack xl_store_word(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v) {
  return store<4>(cpu, a, b, batch, addr, v);
}
extern "C" XlBack xl_store_half(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v) {
  return store<2>(cpu, a, b, batch, addr, v & 0xFFFFu);
}
extern "C" XlBack xl_store_byte(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v) {
  return store<1>(cpu, a, b, batch, addr, v & 0xFFu);
}

// SWL and SWR read the aligned word and store it through the accessors;
// where the bus's own read and store of it are both plain (no RAM read
// watch), the record stays as after a plain store.
template <bool left> static XlBack partial_store(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v) {
  const bool plain = cpu->read_word == psx_read_word && cpu->write_word == psx_write_word &&
                     !g_ram_read_watch_active && plain_bytes<4>(addr & ~3u);
  if (!plain) put_packed(cpu, a, b, batch);
  if (left)
    psx_swl(cpu, addr, v);
  else
    psx_swr(cpu, addr, v);
  return plain ? stored(cpu, a, b, batch) : back(b >> 63);
}
extern "C" XlBack xl_store_left(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v) {
  return partial_store<true>(cpu, a, b, batch, addr, v);
}
extern "C" XlBack xl_store_right(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v) {
  return partial_store<false>(cpu, a, b, batch, addr, v);
}

// ---- HI / LO ---------------------------------------------------------------------

extern "C" void xl_mult(CPUState *cpu, u32 rs, u32 rt) { psx_op_mult(cpu, rs, rt); }
extern "C" void xl_multu(CPUState *cpu, u32 rs, u32 rt) { psx_op_multu(cpu, rs, rt); }
extern "C" void xl_div(CPUState *cpu, u32 rs, u32 rt) { psx_op_div(cpu, rs, rt); }
extern "C" void xl_divu(CPUState *cpu, u32 rs, u32 rt) { psx_op_divu(cpu, rs, rt); }

// ---- coprocessors, on CPUState ------------------------------------------------------

// MFC0: the copy, and rt pending like a load of latency 0 (as interpreted).
extern "C" void xl_mfc0(CPUState *cpu, u32 rt, u32 rd) {
  psx_cyc_step(cpu, 0);
  xl_set(cpu, rt, cpu->cop0[rd]);
  cpu->pending_load_reg = (u8)rt;
  cpu->pending_latency = 0;
}

// MTC0: only the two software-interrupt bits of CAUSE are writable; the
// interpreter and the console agree on that.
extern "C" void xl_mtc0(CPUState *cpu, u32 rd, u32 v) {
  psx_cyc_step(cpu, 0);
  if (rd == 13)
    cpu->cop0[13] = (cpu->cop0[13] & ~0x300u) | (v & 0x300u);
  else
    cpu->cop0[rd] = v;
  if (rd == 12) psx_store_gate_sr();
}

// RFE pops the KU/IE stack; the oldest pair (bits 4-5) stays as it was.
extern "C" bool xl_rfe(CPUState *cpu, bool bios) {
  psx_cyc_step(cpu, 0);
  cpu->cop0[12] = (cpu->cop0[12] & ~0x0Fu) | ((cpu->cop0[12] >> 2) & 0x0Fu);
  psx_rfe_mark_escape();
  return xl_modes_ok_for(bios);
}

// ---- coprocessor 2 ---------------------------------------------------------------

// The moves' common road stays inline and without a call: the GTE's busy
// test (its stall out of line), the canonical transfers and the modes.
XL_INLINE bool gte_busy(const CPUState *cpu) {
  return __builtin_expect(cpu->gte_ready_cycle > psx_cycle_count + g_psx_cyc_batch, 0);
}

XL_INLINE void gte_wait(CPUState *cpu) {
  if (gte_busy(cpu)) psx_gte_stall(cpu);
}

// A move's plain road: nothing in the modes word that the modes' answer
// asks (which covers normal time, the recorders, the trace and the delay
// model alone), inside the nesting count and a batch far from wrapping (a
// move charges at most 7 cycles besides a stall). The answer is then yes
// without asking again: nothing on the road changes the modes.
XL_INLINE bool move_time_plain(bool bios) {
  const u32 asked = bios ? ~(u32)PSX_MODES_OFF_PRECISE_SLICE : ~0u;
  return !(g_psx_modes_off & asked) && g_psx_cyc_bb_defer > 0 && g_psx_cyc_batch < 0xFFFFFF00u;
}

XL_INLINE bool plain_answer(bool bios) { return XL_MODES_CHECKED ? modes_ok(bios) : true; }

// The issue's step: the sink's overlap cycles left (the issue's cycle is
// charged at none), and the GTE's busy cycles left once it is charged.
struct MoveIssue {
  u32 sink, left;
};

XL_INLINE MoveIssue move_issue(const CPUState *cpu) {
  const u32 sink = psx_cyc_sink(cpu);
  return {sink, cpu->load_stall[sink]};
}

XL_INLINE u64 gte_wait_after(const CPUState *cpu, MoveIssue issue) {
  const u64 now = psx_cycle_count + g_psx_cyc_batch + (issue.left == 0), ready = cpu->gte_ready_cycle;
  return ready > now ? ready - now : 0;
}

// A stall stays on the plain road where it ends short of the next device
// service: it then only commits the batch and the wait. Asked out of line
// (the issue and the wait found again there, so that the calls stay jumps).
struct MoveStall {
  bool plain;
  MoveIssue issue;
  u32 wait;
};

XL_INLINE MoveStall stall_of(const CPUState *cpu) {
  const MoveIssue issue = move_issue(cpu);
  const u64 wait = gte_wait_after(cpu, issue);
  return {cpu->gte_ready_cycle < psx_next_service_cycle && wait < 0x10000u, issue, (u32)wait};
}

// The issue and the retire of the load before, then the stall: on an idle
// GTE the batch takes the issue, a stall commits the batch and its wait at
// once, as the general stall does short of a service.
template <bool stalled> XL_INLINE void move_step(CPUState *cpu, MoveIssue issue, u32 wait) {
  if (issue.left) cpu->load_stall[issue.sink] = (u8)(issue.left - 1);
  psx_cyc_retire(cpu);
  const u32 b = g_psx_cyc_batch + (issue.left == 0);
  if (!stalled) {
    g_psx_cyc_batch = b;
    return;
  }
  if (b) {
    g_psx_cyc_batch = 0;
    g_psx_cyc_batch_limit = 0;
  }
  psx_cycle_count += (u64)b + wait;
}

// Each move below: its general road (its steps one by one), its plain road
// inline with the GTE idle, and the same out of line for a stall.

// The screen registers' writes tell the precise positions (a call).
XL_INLINE bool is_sxy(u32 n) { return n - GTE_SXY0 <= GTE_SXYP - GTE_SXY0; }

// MTC2 and CTC2: the write rules apply through the transfer routines.
// Translated code stores no GTE word directly, so the block the moves find
// is canonical.
[[gnu::noinline]] static bool mtc2_road(CPUState *cpu, u32 rd, u32 v, bool ctrl, bool bios) {
  psx_cyc_step(cpu, 0);
  gte_wait(cpu);
  if (ctrl)
    gte_canonical_write_ctrl(cpu, rd, v);
  else
    gte_canonical_write_data(cpu, rd, v);
  return modes_ok(bios);
}

template <bool stalled> XL_INLINE bool mtc2_plain(CPUState *cpu, u32 rd, u32 v, bool ctrl, bool bios, MoveIssue issue, u32 wait) {
  move_step<stalled>(cpu, issue, wait);
  if (ctrl)
    gte_canonical_write_ctrl(cpu, rd, v);
  else
    gte_canonical_write_data(cpu, rd, v);
  return plain_answer(bios);
}

[[gnu::noinline]] static bool mtc2_stalled(CPUState *cpu, u32 rd, u32 v, bool ctrl, bool bios) {
  const MoveStall s = stall_of(cpu);
  if (!s.plain) return mtc2_road(cpu, rd, v, ctrl, bios);
  return mtc2_plain<true>(cpu, rd, v, ctrl, bios, s.issue, s.wait);
}

extern "C" bool xl_mtc2(CPUState *cpu, u32 rd, u32 v, bool ctrl, bool bios) {
  if (__builtin_expect(!move_time_plain(bios) || (!ctrl && is_sxy(rd)), 0)) return mtc2_road(cpu, rd, v, ctrl, bios);
  const MoveIssue issue = move_issue(cpu);
  const u64 wait = gte_wait_after(cpu, issue);
  if (__builtin_expect(wait != 0, 0)) return mtc2_stalled(cpu, rd, v, ctrl, bios);
  return mtc2_plain<false>(cpu, rd, v, ctrl, bios, issue, 0);
}

// MFC2 and CFC2 into general register rt, pending like a load whose latency
// is the GTE's busy time.
[[gnu::noinline]] static bool mfc2_road(CPUState *cpu, u32 rt, u32 rd, bool ctrl, bool bios) {
  psx_cyc_step(cpu, 0);
  psx_gte_read(cpu, (int)rt);
  xl_set(cpu, rt, ctrl ? gte_canonical_read_ctrl(cpu, rd) : gte_canonical_read_data(cpu, rd));
  return modes_ok(bios);
}

template <bool stalled> XL_INLINE bool mfc2_plain(CPUState *cpu, u32 rt, u32 rd, bool ctrl, bool bios, MoveIssue issue, u32 wait) {
  move_step<stalled>(cpu, issue, wait);
  cpu->pending_latency = wait;
  cpu->pending_load_reg = psx_cyc_load_dest((int)rt);
  xl_set(cpu, rt, ctrl ? gte_canonical_read_ctrl(cpu, rd) : gte_canonical_read_data(cpu, rd));
  return plain_answer(bios);
}

[[gnu::noinline]] static bool mfc2_stalled(CPUState *cpu, u32 rt, u32 rd, bool ctrl, bool bios) {
  const MoveStall s = stall_of(cpu);
  if (!s.plain) return mfc2_road(cpu, rt, rd, ctrl, bios);
  return mfc2_plain<true>(cpu, rt, rd, ctrl, bios, s.issue, s.wait);
}

extern "C" bool xl_mfc2(CPUState *cpu, u32 rt, u32 rd, bool ctrl, bool bios) {
  if (__builtin_expect(!move_time_plain(bios), 0)) return mfc2_road(cpu, rt, rd, ctrl, bios);
  const MoveIssue issue = move_issue(cpu);
  const u64 wait = gte_wait_after(cpu, issue);
  if (wait != 0) return mfc2_stalled(cpu, rt, rd, ctrl, bios);
  return mfc2_plain<false>(cpu, rt, rd, ctrl, bios, issue, 0);
}

// LWC2's read of RAM or the scratchpad, its issue already stepped: it names
// no register, and RAM's latency is one cycle short of a CPU load's. The
// cycles it charges.
XL_INLINE u32 lwc2_read_timing(CPUState *cpu, PlainLoad where) {
  if (where == LOAD_SCRATCHPAD) {
    psx_cyc_scratchpad_read_timing(cpu, PSX_LOAD_REG_NONE);
    return 0;
  }
  psx_cyc_load_overlap_end(cpu);
  cpu->pending_latency = PSX_CYC_RAM_LATENCY - 1u;
  cpu->pending_load_reg = PSX_LOAD_REG_NONE;
  return PSX_CYC_RAM_LATENCY - 1u + (cpu->last_load_reg == PSX_LOAD_REG_NONE ? 2u : 0u);
}

XL_INLINE u32 lwc2_bytes(u32 addr, PlainLoad where) {
  return where == LOAD_SCRATCHPAD ? bytes_at<4>(g_psx_scratchpad, addr & (PSX_SCRATCHPAD_SIZE - 1))
                                  : bytes_at<4>(g_psx_ram, addr & PSX_RAM_MASK);
}

[[gnu::noinline]] static bool lwc2_road(CPUState *cpu, u32 rt, u32 addr, bool bios) {
  psx_cyc_step(cpu, 0);
  gte_wait(cpu);
  const PlainLoad where = plain_load<4, true>(addr);
  u32 v;
  if (where == LOAD_THROUGH_BUS) {
    v = psx_cyc_lwc2_read(cpu, addr);
  } else {
    psx_cyc_charge(lwc2_read_timing(cpu, where));
    v = lwc2_bytes(addr, where);
  }
  gte_canonical_write_data(cpu, rt, traced(4, addr, v));
  return modes_ok(bios);
}

// The screen registers stay on the general road: the compiler is told so.
template <bool stalled, PlainLoad where>
XL_INLINE bool lwc2_plain(CPUState *cpu, u32 rt, u32 addr, bool bios, MoveIssue issue, u32 wait) {
  if (is_sxy(rt)) __builtin_unreachable();
  move_step<stalled>(cpu, issue, wait);
  g_psx_cyc_batch += lwc2_read_timing(cpu, where);
  gte_canonical_write_data(cpu, rt, lwc2_bytes(addr, where));
  return plain_answer(bios);
}

[[gnu::noinline]] static bool lwc2_stalled(CPUState *cpu, u32 rt, u32 addr, PlainLoad where, bool bios) {
  const MoveStall s = stall_of(cpu);
  if (!s.plain) return lwc2_road(cpu, rt, addr, bios);
  if (where == LOAD_RAM) return lwc2_plain<true, LOAD_RAM>(cpu, rt, addr, bios, s.issue, s.wait);
  return lwc2_plain<true, LOAD_SCRATCHPAD>(cpu, rt, addr, bios, s.issue, s.wait);
}

template <PlainLoad where> XL_INLINE bool lwc2_at(CPUState *cpu, u32 rt, u32 addr, bool bios) {
  const MoveIssue issue = move_issue(cpu);
  if (__builtin_expect(gte_wait_after(cpu, issue) != 0, 0)) return lwc2_stalled(cpu, rt, addr, where, bios);
  return lwc2_plain<false, where>(cpu, rt, addr, bios, issue, 0);
}

// With the modes word clear no recorder hears the read and the delay model
// alone times it, so only who else looks at a RAM read is asked.
extern "C" bool xl_lwc2(CPUState *cpu, u32 rt, u32 addr, bool bios) {
  if (__builtin_expect(!move_time_plain(bios) || is_sxy(rt), 0)) return lwc2_road(cpu, rt, addr, bios);
  if (psx_plain_ram_at(addr, 4)) {
    if (__builtin_expect(psx_ram_reads_looked_at(), 0)) return lwc2_road(cpu, rt, addr, bios);
    return lwc2_at<LOAD_RAM>(cpu, rt, addr, bios);
  }
  if (psx_plain_scratchpad_at(addr, 4)) return lwc2_at<LOAD_SCRATCHPAD>(cpu, rt, addr, bios);
  return lwc2_road(cpu, rt, addr, bios);
}

// SWC2; only the screen registers (12-15) carry a precise position along,
// and only while precise vertices are kept.
[[gnu::noinline]] static bool swc2_road(CPUState *cpu, u32 pc, u32 rt, u32 addr, bool bios) {
  psx_cyc_step(cpu, 0);
  gte_wait(cpu);
  g_debug_last_store_pc = pc;
  const u32 v = gte_canonical_read_data(cpu, rt);
  if (!plain_store<4>(cpu->write_word, psx_write_word, addr, v)) cpu->write_word(addr, v);
  if (is_sxy(rt)) gte_precision_store_word(addr, rt);
  return modes_ok(bios);
}

template <bool stalled> XL_INLINE bool swc2_plain(CPUState *cpu, u32 rt, u8 *p, bool bios, MoveIssue issue, u32 wait) {
  move_step<stalled>(cpu, issue, wait);
  land<4>(p, gte_canonical_read_data(cpu, rt));
  return plain_answer(bios);
}

// The site was noted before the store's bytes were found (found again
// here); the general road notes it only after the issue and the stall.
[[gnu::noinline]] static bool swc2_stalled(CPUState *cpu, u32 pc, u32 rt, u32 addr, bool bios, u32 last_site) {
  const MoveStall s = stall_of(cpu);
  if (!s.plain) {
    g_debug_last_store_pc = last_site;
    return swc2_road(cpu, pc, rt, addr, bios);
  }
  return swc2_plain<true>(cpu, rt, plain_bytes<4>(addr), bios, s.issue, s.wait);
}

// Whether RAM takes the store plainly asks its site.
extern "C" bool xl_swc2(CPUState *cpu, u32 pc, u32 rt, u32 addr, bool bios) {
  const u32 last_site = g_debug_last_store_pc;
  g_debug_last_store_pc = pc;
  u8 *p = cpu->write_word == psx_write_word ? plain_bytes<4>(addr) : nullptr;
  if (__builtin_expect(!move_time_plain(bios) || !p || (is_sxy(rt) && g_pgxp_active), 0)) {
    g_debug_last_store_pc = last_site;
    return swc2_road(cpu, pc, rt, addr, bios);
  }
  const MoveIssue issue = move_issue(cpu);
  const u64 wait = gte_wait_after(cpu, issue);
  if (__builtin_expect(wait != 0, 0)) return swc2_stalled(cpu, pc, rt, addr, bios, last_site);
  return swc2_plain<false>(cpu, rt, p, bios, issue, 0);
}

// A GTE command: its 25-bit command field.
extern "C" bool xl_cop2(CPUState *cpu, u32 command, bool bios) {
  psx_cyc_step(cpu, 0);
  gte_execute(cpu, traced(0, 0, command));
  return modes_ok(bios);
}

extern "C" int xl_syscall(CPUState *cpu, u32 pc, u32 code, bool bios) {
  psx_cyc_step(cpu, 0);
  if (bios) {
    cpu->pc = pc;
    if (psx_syscall(cpu, cpu->gpr[2])) return 1;
  } else {
    (void)psx_syscall(cpu, code);
  }
  return xl_modes_ok_for(bios) << 1;
}
