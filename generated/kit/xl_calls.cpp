// What translated code calls out of line: the kit's test switches, the
// steps of a block off its record, and the accesses and operations that
// write the record back and read the modes again.
#include "generated/kit/xl_ops.h"

#include "core/bus/ram_store/ram_store.h"
#include "core/cpu/cpu.h"
#include "core/cpu/load_issue.h"
#include "core/cpu/muldiv_inline.h"
#include "core/gte/gte.h"
#include "core/irq/irq.h"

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

// Asked after most calls out of line; inline for this file's stores and
// edges, which ask it on their common road.
static inline bool modes_ok(bool bios) { return bios ? xl_modes_ok<true>() : xl_modes_ok<false>(); }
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

extern "C" int xl_edge_commit(CPUState *cpu, u32 b) {
  psx_cyc_block_commit(b);
  if (__builtin_expect(!psx_irq_quiet(cpu), 0)) return 0;
  --g_irq_quiet_left;
  return 1;
}

extern "C" void xl_edge_rest(CPUState *cpu, bool on, u32 target) {
  if (on)
    psx_check_interrupts_at_slow(cpu, target);
  else
    psx_check_interrupts_at(cpu, target);
}

extern "C" int xl_branch_rest(CPUState *cpu, bool on, u32 target, int alias, bool bios) {
  xl_edge_rest(cpu, on, target);
  const int fast = modes_ok(bios);
  if (__builtin_expect(!g_xl_leave_at_checks, 1)) return fast;
  cpu->pc = target;
  if (!alias) xl_exit();
  return 2 | fast;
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

// The lookup of the line at pc (0: none) that ends a run: a miss has
// nothing to keep for its caller.
static inline void fetch_ending(CPUState *cpu, u32 pc) {
  if (pc && !xl_tag_holds(pc)) psx_icache_fetch_miss(cpu, pc);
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

// In normal time the steps' charges stay in the batch (psx_cyc_issue's
// common case), checked once for the run. Outside the nesting count they
// stay there too while the batch holds some and the run ends below its
// limit, where each charge would have stayed; else they are made one by
// one. Conservative time and the catch-up step one by one. A run holds at
// most a line's four steps.
extern "C" void xl_cpu_run(CPUState *cpu, u64 steps, u32 fetch_pc) {
  const u32 b0 = g_psx_cyc_batch;
  if (__builtin_expect((psx_cyc_conservative() | psx_in_device_service) || b0 >= 0xFFFFFFF0u, 0))
    return steps_one_by_one(cpu, steps, fetch_pc);
  const u32 n = (u32)steps & 7u;
  u32 b = b0;
  if (n) {
    u64 fields = steps >> 3;
    b = issue_ending_windows(cpu, psx_cyc_sink(cpu), b, (u32)fields);
    psx_cyc_retire(cpu);
    // The first retire leaves nothing pending: each later one writes
    // entry 32 and the last load as the last one does, and no step
    // between reads either (a field names at most register 31, the sink
    // is one), so one retire ends them all; the sink stays.
    if (n > 1) {
      const u32 sink = psx_cyc_sink(cpu);
      for (u32 left = n - 1; left; --left) {
        fields >>= 15;
        b = issue_ending_windows(cpu, sink, b, (u32)fields);
      }
      psx_cyc_retire(cpu);
    }
  }
  if (__builtin_expect(g_psx_cyc_bb_defer <= 0, 0) && !(b0 != 0 && b < g_psx_cyc_batch_limit))
    return charges_one_by_one(cpu, b - b0, fetch_pc);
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
  if ((g_ls_mode | g_ds_recording) || g_psx_load_timing_mode != PSX_LOAD_MODE_DELAY) return LOAD_THROUGH_BUS;
  if ((addr & (N - 1)) || addr >= 0xC0000000u) return LOAD_THROUGH_BUS;
  if (!(addr & 0x1F800000u)) {
    if (ram_asks && (g_ls_replay_active || g_ram_read_watch_active || g_dma_exec_depth > 0)) return LOAD_THROUGH_BUS;
    return LOAD_RAM;
  }
  return (addr & 0x1FFFFC00u) == 0x1F800000u ? LOAD_SCRATCHPAD : LOAD_THROUGH_BUS;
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
extern "C" u32 xl_cpu_load_word(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return traced(4, addr, cpu_load<4>(cpu, addr, rt, mask, psx_cyc_load_word_slow));
}
extern "C" u32 xl_cpu_load_aligned(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return cpu_load<4>(cpu, addr, rt, mask, psx_cyc_load_word_slow);
}
extern "C" u32 xl_cpu_load_half(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return traced(2, addr, cpu_load<2>(cpu, addr, rt, mask, psx_cyc_load_half_slow));
}
extern "C" u32 xl_cpu_load_byte(CPUState *cpu, u32 addr, u32 rt, u32 mask) {
  return traced(1, addr, cpu_load<1>(cpu, addr, rt, mask, psx_cyc_load_byte));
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

static XlBack back(bool bios) { return {g_psx_cyc_batch, modes_ok(bios)}; }

// Where a store of N bytes at addr is its bytes alone, as the bus would
// store it: the scratchpad while nothing watches stores, or RAM the store
// gate leaves open; null when the accessor must take it.
template <unsigned N> XL_INLINE u8 *plain_bytes(u32 addr) {
  u8 *p = psx_scratch_store_at(addr, N);
  return p ? p : psx_ram_store_at(addr, N);
}

// Such a store with the bus's accessor `bus`, done and counted here.
template <unsigned N> XL_INLINE bool plain_store(PsxWriteFn accessor, PsxWriteFn bus, u32 addr, u32 v) {
  u8 *p = accessor == bus ? plain_bytes<N>(addr) : nullptr;
  if (!p) return false;
  ++g_guest_store_count;
  memcpy(p, &v, N);
  return true;
}

// After such a store the record stands as after a plain store inline: the
// batch is the caller's, and nothing is written back but entry 32 where it
// holds the opening latency (the record lets go of it at a store). Off the
// record, as after the accessor; a block on its record outside the nesting
// count (its charge bound fitted) leaves it here, written back.
XL_INLINE XlBack stored(CPUState *cpu, u64 a, u64 b, u32 batch) {
  const bool bios = b >> 63;
  if (a == ~0ull) return back(bios);
  if (!modes_ok(bios)) {
    put_packed(cpu, a, b, batch);
    return back(bios);
  }
  if (psx_cyc_packed_opening_latency(b)) cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)cpu->pending_latency;
  return {batch + (u32)(a >> 32), true};
}

// Any other store: the record written back, then the accessor. Out of line,
// so that a plain store needs no frame of its own.
[[gnu::noinline]] static XlBack through(CPUState *cpu, u64 a, u64 b, u32 batch, PsxWriteFn fn, u32 addr, u32 v) {
  put_packed(cpu, a, b, batch);
  fn(addr, v);
  return back(b >> 63);
}

// The CPUState store accessor of N bytes, and the bus's own.
template <unsigned N> XL_INLINE PsxWriteFn accessor_of(const CPUState *cpu) {
  return N == 4 ? cpu->write_word : N == 2 ? cpu->write_half : cpu->write_byte;
}
template <unsigned N>
constexpr PsxWriteFn bus_store = N == 4 ? psx_write_word : N == 2 ? psx_write_half : psx_write_byte;

// Past the plain road: a RAM store that the armed card data watch alone
// kept off it and cannot see lands as the bus would land it, on the
// record; the rest go through.
template <unsigned N> [[gnu::noinline]] static XlBack unplain(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v) {
  const PsxWriteFn fn = accessor_of<N>(cpu);
  if (u8 *p = fn == bus_store<N> ? psx_ram_store_past_card_watch(addr, v, N) : nullptr) {
    memcpy(p, &v, N);
    return stored(cpu, a, b, batch);
  }
  return through(cpu, a, b, batch, fn, addr, v);
}

#define XL_STORE_FN(name, N, value)                                                                          \
  extern "C" XlBack name(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v) {                          \
    if (plain_store<N>(accessor_of<N>(cpu), bus_store<N>, addr, value)) return stored(cpu, a, b, batch);     \
    return unplain<N>(cpu, a, b, batch, addr, value);                                                        \
  }
XL_STORE_FN(xl_store_word, 4, v)
XL_STORE_FN(xl_store_half, 2, v & 0xFFFFu)
XL_STORE_FN(xl_store_byte, 1, v & 0xFFu)
#undef XL_STORE_FN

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

// MTC2 and CTC2: the write rules apply through the transfer routines.
// Translated code stores no GTE word directly, so the block the moves find
// is canonical.
extern "C" bool xl_mtc2(CPUState *cpu, u32 rd, u32 v, bool ctrl, bool bios) {
  psx_cyc_step(cpu, 0);
  psx_gte_stall(cpu);
  if (ctrl)
    gte_write_canonical_ctrl(cpu, rd, v);
  else
    gte_write_canonical_data(cpu, rd, v);
  return xl_modes_ok_for(bios);
}

// MFC2 and CFC2 into general register rt.
extern "C" bool xl_mfc2(CPUState *cpu, u32 rt, u32 rd, bool ctrl, bool bios) {
  psx_cyc_step(cpu, 0);
  psx_gte_read(cpu, (int)rt);
  xl_set(cpu, rt, ctrl ? gte_read_ctrl(cpu, rd) : gte_read_canonical_data(cpu, rd));
  return xl_modes_ok_for(bios);
}

// LWC2's read, its issue already stepped: it names no register, and RAM's
// latency is one cycle short of a CPU load's.
static u32 lwc2_read(CPUState *cpu, u32 addr) {
  switch (plain_load<4, true>(addr)) {
  case LOAD_RAM:
    psx_cyc_load_overlap_end(cpu);
    cpu->pending_latency = PSX_CYC_RAM_LATENCY - 1u;
    psx_cyc_charge(PSX_CYC_RAM_LATENCY - 1u + (cpu->last_load_reg == PSX_LOAD_REG_NONE ? 2u : 0u));
    cpu->pending_load_reg = PSX_LOAD_REG_NONE;
    return bytes_at<4>(g_psx_ram, addr & PSX_RAM_MASK);
  case LOAD_SCRATCHPAD:
    psx_cyc_scratchpad_read_timing(cpu, PSX_LOAD_REG_NONE);
    return bytes_at<4>(g_psx_scratchpad, addr & (PSX_SCRATCHPAD_SIZE - 1));
  case LOAD_THROUGH_BUS:
    break;
  }
  return psx_cyc_lwc2_read(cpu, addr);
}

extern "C" bool xl_lwc2(CPUState *cpu, u32 rt, u32 addr, bool bios) {
  psx_cyc_step(cpu, 0);
  psx_gte_stall(cpu);
  const u32 v = lwc2_read(cpu, addr);
  gte_write_canonical_data(cpu, rt, traced(4, addr, v));
  return xl_modes_ok_for(bios);
}

extern "C" bool xl_swc2(CPUState *cpu, u32 pc, u32 rt, u32 addr, bool bios) {
  psx_cyc_step(cpu, 0);
  psx_gte_stall(cpu);
  g_debug_last_store_pc = pc;
  const u32 v = gte_read_canonical_data(cpu, rt);
  if (!plain_store<4>(cpu->write_word, psx_write_word, addr, v)) cpu->write_word(addr, v);
  gte_precision_store_word(addr, rt);
  return xl_modes_ok_for(bios);
}

// A GTE command: its 25-bit command field.
extern "C" bool xl_cop2(CPUState *cpu, u32 command, bool bios) {
  psx_cyc_step(cpu, 0);
  gte_execute(cpu, traced(0, 0, command));
  return xl_modes_ok_for(bios);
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
