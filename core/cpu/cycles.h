// Public header of core/cpu.
// Guest time: the 64-bit cycle counter, the charge batch in front of it and
// the lazy catch-up that advances the devices when a deadline is reached.
#pragma once

#include "core/cpu/cpu.h"
#include "core/types/types.h"

#include <string.h>

PSX_EXTERN_C_BEGIN

// The deadline is never further ahead than this.
#define PSX_SERVICE_HORIZON 16384u
// Outside translated code a batch commits once it holds this many cycles.
#define PSX_CYC_BATCH_MAX 64u

extern u64 psx_cycle_count;
extern u32 g_psx_cyc_batch;
extern u32 g_psx_cyc_batch_limit;
// Running translated functions; while above 0 charges only accumulate.
extern s32 g_psx_cyc_bb_defer;
// Next deadline; 0 makes the next charge run the catch-up.
extern u64 psx_next_service_cycle;
extern s32 psx_in_device_service;
extern s32 g_event_step_conservative;
// Their writers, which keep their bits of g_psx_modes_off.
static inline void psx_in_device_service_set(s32 in_service) {
  psx_in_device_service = in_service;
  psx_modes_off_note(PSX_MODES_OFF_SERVICE, in_service);
}
static inline void psx_event_step_conservative_set(s32 conservative) {
  g_event_step_conservative = conservative;
  psx_modes_off_note(PSX_MODES_OFF_CONSERVATIVE, conservative);
}
// Set by the front end's post-load probe while it measures after a
// savestate load; the catch-up runs are counted meanwhile.
extern int g_plp_cycle_diag;
extern u64 g_plp_svc_calls;

// Guest time as every observer must see it: the counter plus the batch.
u64 psx_get_cycle_count(void);

// Every case of a charge that the inline psx_cyc_charge does not keep.
void psx_cyc_charge_slow(u32 n);
void psx_event_step_conservative_env_init(void);

// The devices' catch-up and what it keeps, defined with the devices' clocks
// (core/bus/catch_up.cpp). The conservative road of a commit steps them one
// cycle at a time.
void psx_advance_cycles_slow(u32 n);
void psx_devices_service_to_now(void);
void psx_devices_mmio_sync(void);
// The catch-up before a read of port P: as psx_devices_mmio_sync, but where
// one device is the only busy one and no other device has an event up to
// now, whichever device answers P, that device alone is stepped through the
// time since the last catch-up and the others over it at once.
void psx_devices_port_sync(u32 P);
// On by default; off catches up every device in full at every port read:
// the reference the tests compare with.
void psx_devices_narrow_reads(int on);
// The catch-up's periodic hooks: the starvation watchdog every 65,536 cycles
// and a starvation-ring pc sample every 1,048,576.
void psx_cycles_watchdog_fire(void);
void psx_cycles_pc_sample_fire(void);

int psx_cycle_replay_begin(u64 start);
u64 psx_cycle_replay_end(void);

void psx_cycles_reset_for_boot(void);
// `cpu` may be null: then only the clock state is resynchronised. The
// interpreter resynchronises its own side (dirty_ram_resync_after_restore).
void psx_cycles_resync_after_restore(CPUState *cpu);

PSX_EXTERN_C_END

// Main RAM as the CPU's timed loads read it: its size and host address. The
// bus owns the array and decodes every other access.
PSX_EXTERN_C_BEGIN

#define PSX_RAM_SIZE 0x200000u
#define PSX_RAM_MASK 0x1FFFFFu

// Host address of main RAM; the load fast path of translated code reads it
// directly at (guest address & PSX_RAM_MASK).
extern u8 *const g_psx_ram;

PSX_EXTERN_C_END

// Memory timing, load latency and the multiply/divide and GTE stalls.
PSX_EXTERN_C_BEGIN

// Bits of the load timing mode, decided once from the environment.
#define PSX_LOAD_MODE_DELAY 1     // PSX_LOAD_DELAY: latency model on
#define PSX_LOAD_MODE_POLL_PROOF 2 // PSX_POLL_PROOF > 0: extra RAM cost

// -1 until decided; read through psx_load_timing_mode().
extern s32 g_psx_load_timing_mode;
s32 psx_load_timing_mode_init(void);

// Its writer, which keeps its bits of g_psx_modes_off: translated blocks
// step on their records only with the delay model alone.
static inline void psx_load_timing_mode_put(s32 m) {
  g_psx_load_timing_mode = m;
  psx_modes_off_note(PSX_MODES_OFF_TIMING_UNDECIDED, m < 0);
  psx_modes_off_note(PSX_MODES_OFF_NO_LOAD_DELAY, m >= 0 && m != PSX_LOAD_MODE_DELAY);
}

static inline s32 psx_load_timing_mode(void) {
  s32 m = g_psx_load_timing_mode;
  return m >= 0 ? m : psx_load_timing_mode_init();
}

int psx_load_delay_enabled(void);

// The wait states of a read of `size` bytes at physical address phys: a
// timed load's latency is 2 more.
u32 psx_cyc_wait_states(u32 phys, int size);
void psx_cyc_load_timing(CPUState *cpu, u32 addr, int size, int dest, u32 regs);
void psx_cyc_readmem(CPUState *cpu, u32 phys, int size, int base, int dest);
void psx_cyc_load_word_timing_only(CPUState *cpu, u32 addr, int dest, u32 regs);
// The timed loads that read through the bus, which defines them
// (core/bus/timed_load.cpp).
u32 psx_cyc_load_word_slow(CPUState *cpu, u32 addr, int dest, u32 regs);
u32 psx_cyc_load_half_slow(CPUState *cpu, u32 addr, int dest, u32 regs);
u32 psx_cyc_load_byte(CPUState *cpu, u32 addr, int dest, u32 regs);
u32 psx_cyc_lwc2_read(CPUState *cpu, u32 addr);

extern const u8 PSX_MULT_TAB24[24];
extern const u8 PSX_GTE_LAT_M1[64];

u32 psx_mult_latency_s(s32 x);
u32 psx_mult_latency_u(u32 x);
void psx_muldiv_set(CPUState *cpu, u32 latency);
void psx_muldiv_stall(CPUState *cpu);

u32 psx_gte_cmd_latency(u32 command);
void psx_gte_set(CPUState *cpu, u32 latency);
void psx_gte_read(CPUState *cpu, int dest);
void psx_gte_stall(CPUState *cpu);

PSX_EXTERN_C_END

// The per-file cycle routines of translated code. Every translated source and
// every runtime file that charges cycles includes this one header, so all
// copies are the same code. Static inline on purpose: each file gets its own
// copy that the compiler can fold into the instruction sequence.
PSX_INLINE int psx_cyc_conservative(void) {
  return g_event_step_conservative | g_ls_replay_active;
}

PSX_INLINE void psx_cyc_service_if_due(void) {
  if (psx_in_device_service) return;
  if (psx_next_service_cycle == 0 || psx_cycle_count >= psx_next_service_cycle)
    psx_devices_service_to_now();
}

// Counter += n, then the deadline test.
PSX_INLINE void psx_cyc_commit(u32 n) {
  psx_cycle_count += n;
  psx_cyc_service_if_due();
}

// Commit the batch plus n cycles at once.
static inline void psx_advance_cycles(u32 n) {
  u32 b = g_psx_cyc_batch;
  if (b) {
    g_psx_cyc_batch = 0;
    g_psx_cyc_batch_limit = 0;
    u32 t = b + n;
    if (t < b)
      psx_cyc_commit(b);
    else
      n = t;
  }
  if (n == 0) return;
  if (psx_cyc_conservative())
    psx_advance_cycles_slow(n);
  else
    psx_cyc_commit(n);
}

// Charging n cycles. The common cases stay in the batch: inside translated
// code always, outside it while the batch is below its limit; everything
// else (conservative time, the catch-up, a wrapping or full batch) is the
// out-of-line psx_cyc_charge_slow.
PSX_INLINE int psx_cyc_charge_fast(u32 n) {
  const u32 b = g_psx_cyc_batch, t = b + n;
  if (__builtin_expect(!(psx_cyc_conservative() | psx_in_device_service) && t >= b, 1)) {
    if (__builtin_expect(g_psx_cyc_bb_defer > 0, 1) || (b != 0 && t < g_psx_cyc_batch_limit)) {
      g_psx_cyc_batch = t;
      return 1;
    }
  }
  return 0;
}

PSX_INLINE void psx_cyc_charge(u32 n) {
  if (!psx_cyc_charge_fast(n)) psx_cyc_charge_slow(n);
}

// What the rare out-of-line calls of a block's steps and loads (a charge
// that leaves the batch, an instruction-cache miss, a load through the bus)
// never change: the time mode, the nesting count, the recorders and, but
// for a load through the bus, the CPU's load bookkeeping (a miss changes the
// sink). Putting it back after the call changes nothing but tells the
// compiler so: the steps of a block then keep all of it in host registers
// instead of reading it again for every guest instruction.
typedef struct PsxCycModes {
  s32 conservative, replay, in_service, defer, ls_mode, ds_recording;
  u32 off; // their bits of g_psx_modes_off
} PsxCycModes;

// The bits of g_psx_modes_off that the states kept above answer for.
#define PSX_CYC_KEPT_MODES_OFF                                                                               \
  (PSX_MODES_OFF_CONSERVATIVE | PSX_MODES_OFF_REPLAY | PSX_MODES_OFF_SERVICE | PSX_MODES_OFF_LOCKSTEP |      \
   PSX_MODES_OFF_DATASHARD)

typedef struct PsxCycKept {
  PsxCycModes modes;
  u8 sink, last, pending;
  u32 latency;
} PsxCycKept;

PSX_INLINE PsxCycModes psx_cyc_keep_modes(void) {
  return {g_event_step_conservative, g_ls_replay_active, psx_in_device_service, g_psx_cyc_bb_defer, g_ls_mode,
          g_ds_recording, g_psx_modes_off & PSX_CYC_KEPT_MODES_OFF};
}

PSX_INLINE void psx_cyc_put_back_modes(const PsxCycModes &m) {
  g_event_step_conservative = m.conservative;
  g_ls_replay_active = m.replay;
  psx_in_device_service = m.in_service;
  g_psx_cyc_bb_defer = m.defer;
  g_ls_mode = m.ls_mode;
  g_ds_recording = m.ds_recording;
  g_psx_modes_off = (g_psx_modes_off & ~(u32)PSX_CYC_KEPT_MODES_OFF) | m.off;
}

PSX_INLINE PsxCycKept psx_cyc_keep(const CPUState *cpu) {
  return {psx_cyc_keep_modes(), cpu->load_sink, cpu->last_load_reg, cpu->pending_load_reg, cpu->pending_latency};
}

PSX_INLINE void psx_cyc_put_back(CPUState *cpu, const PsxCycKept &k, int with_sink) {
  psx_cyc_put_back_modes(k.modes);
  if (with_sink) cpu->load_sink = k.sink;
  cpu->last_load_reg = k.last;
  cpu->pending_load_reg = k.pending;
  cpu->pending_latency = k.latency;
}

// A charge in an instruction step.
PSX_INLINE void psx_cyc_step_charge(CPUState *cpu, u32 n) {
  if (__builtin_expect(psx_cyc_charge_fast(n), 1)) return;
  const PsxCycKept k = psx_cyc_keep(cpu);
  psx_cyc_charge_slow(n);
  psx_cyc_put_back(cpu, k, 1);
}

PSX_INLINE void psx_cyc_batch_flush(void) {
  u32 b = g_psx_cyc_batch;
  if (!b) return;
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  if (__builtin_expect(psx_cyc_conservative(), 0))
    psx_advance_cycles_slow(b);
  else
    psx_cyc_commit(b);
}

// The stall table is reached through cpu-> everywhere below, never through
// a plain byte pointer: the compiler then knows a stall byte lies inside
// the CPU record and keeps guest registers and globals in host registers
// across the steps of a block.

// Clears the overlap window of every register in the mask (bit 0 excluded).
// A constant mask, as translated code passes it, becomes its plain stores.
// The register numbers, written out: the standard sequence's header would
// be most of what a translated file reads.
template <u32... R> struct PsxCycRegs {};
typedef PsxCycRegs<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                   26, 27, 28, 29, 30, 31>
    PsxCycAllRegs;
template <u32... R> PSX_INLINE void psx_cyc_touch_each(CPUState *cpu, u32 mask, PsxCycRegs<R...>) {
  ((R != 0 && (mask & (1u << R)) ? (void)(cpu->load_stall[R] = 0) : (void)0), ...);
}

PSX_INLINE void psx_cyc_touch(CPUState *cpu, u32 mask) {
  if (__builtin_constant_p(mask)) {
    psx_cyc_touch_each(cpu, mask, PsxCycAllRegs{});
    return;
  }
  for (u32 m = mask & ~1u; m; m &= m - 1) cpu->load_stall[__builtin_ctz(m)] = 0;
}

// The load_stall index the next instruction spends. The sink is a register
// number by construction; the mask keeps the index inside the table and
// tells the compiler so.
PSX_INLINE u32 psx_cyc_sink(const CPUState *cpu) { return cpu->load_sink & 31u; }

// Step 1 with the charge of its choice: the issue cycle is free while it
// overlaps an outstanding load.
#define PSX_CYC_ISSUE_CYCLE(cpu, charge)        \
  do {                                          \
    const u32 sink_ = psx_cyc_sink(cpu);        \
    const u8 left_ = (cpu)->load_stall[sink_];  \
    if (left_)                                  \
      (cpu)->load_stall[sink_] = (u8)(left_ - 1); \
    else                                        \
      charge;                                   \
  } while (0)

// Steps 1 and 2 of an instruction: the issue cycle and the end of the
// overlap window of every register the instruction touches.
PSX_INLINE void psx_cyc_issue(CPUState *cpu, u32 mask) {
  const u32 sink = psx_cyc_sink(cpu), b = g_psx_cyc_batch;
  const u8 left = cpu->load_stall[sink];
  // Every input read on every path, so that the compiler knows them all in
  // the next step. The overlap decides by a branch: a store that depended
  // on the loaded count would chain the steps through memory.
  const int normal = !(psx_cyc_conservative() | psx_in_device_service) & (g_psx_cyc_bb_defer > 0);
  if (__builtin_expect(left != 0, 0))
    cpu->load_stall[sink] = (u8)(left - 1);
  else if (__builtin_expect(normal && b != 0xFFFFFFFFu, 1))
    g_psx_cyc_batch = b + 1;
  else
    psx_cyc_step_charge(cpu, 1);
  psx_cyc_touch(cpu, mask);
}

// Step 3: the load issued by the previous instruction retires into its
// register's overlap window. With none pending (32) the sink entry takes the
// latency and the sink stays as it is.
PSX_INLINE void psx_cyc_retire(CPUState *cpu) {
  const u32 r = cpu->pending_load_reg;
  if (__builtin_expect(r == PSX_LOAD_REG_NONE, 1)) {
    cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)cpu->pending_latency;
    cpu->last_load_reg = PSX_LOAD_REG_NONE;
    return;
  }
  const u32 i = r < PSX_LOAD_REG_NONE ? r : PSX_LOAD_REG_NONE;
  cpu->load_stall[i] = (u8)cpu->pending_latency;
  cpu->last_load_reg = (u8)i;
  cpu->load_sink |= (u8)(i & 31u);
  cpu->pending_load_reg = PSX_LOAD_REG_NONE;
}

// One instruction's step: issue, then retire the previous instruction's load.
PSX_INLINE void psx_cyc_step(CPUState *cpu, u32 mask) {
  psx_cyc_issue(cpu, mask);
  psx_cyc_retire(cpu);
}

// RAM's load latency: the issue's 2 cycles and RAM's 3 wait states. A load
// whose slot retires nothing is charged 2 more.
#define PSX_CYC_RAM_LATENCY 5u

// A destination clamped to the load_stall table (32 = no register).
PSX_INLINE u8 psx_cyc_load_dest(int dest) {
  return (unsigned)dest <= PSX_LOAD_REG_NONE ? (u8)dest : (u8)PSX_LOAD_REG_NONE;
}

// The previous instruction's load retiring before a load's read; a load
// into that load's register cancels its retirement (it retires into entry
// 0). Returns the entry it retired into.
PSX_INLINE u8 psx_cyc_load_retire(CPUState *cpu, int dest) {
  const u8 p = cpu->pending_load_reg;
  const u8 x = psx_cyc_load_dest(p == psx_cyc_load_dest(dest) ? 0 : p);
  cpu->load_stall[x] = (u8)cpu->pending_latency;
  cpu->last_load_reg = x;
  cpu->load_sink |= (u8)(x & 31);
  cpu->pending_load_reg = PSX_LOAD_REG_NONE;
  return x;
}

// The read itself ends any load overlap.
PSX_INLINE void psx_cyc_load_overlap_end(CPUState *cpu) {
  cpu->load_stall[psx_cyc_sink(cpu)] = 0;
  cpu->load_sink = 0;
}

// A read of the given latency after the retire: the overlap ends and the
// latency starts. Returns what it charges: the latency, 2 more where no
// load retired (`retired`: the entry the retire wrote).
PSX_INLINE u32 psx_cyc_read_latency(CPUState *cpu, u32 latency, u8 retired) {
  psx_cyc_load_overlap_end(cpu);
  cpu->pending_latency = latency;
  return latency + (retired == PSX_LOAD_REG_NONE ? 2u : 0u);
}

// The RAM case of the general load timing, with RAM's latency folded in as
// a constant.
PSX_INLINE void psx_cyc_ram_load_timing(CPUState *cpu, int rt, u32 mask) {
  psx_cyc_issue(cpu, mask);
  const u8 retired = psx_cyc_load_retire(cpu, rt);
  psx_cyc_step_charge(cpu, psx_cyc_read_latency(cpu, PSX_CYC_RAM_LATENCY, retired));
  cpu->pending_load_reg = (u8)rt;
}

// Whether a load of the given alignment mask may take the RAM fast path:
// plain RAM (first 8 MiB of KUSEG, KSEG0 or KSEG1), naturally aligned, no
// recorder active. Misaligned accesses go to the bus, which keeps them inside
// the array.
// The load timing mode, decided at the first load.
PSX_INLINE s32 psx_cyc_timing_mode(void) {
  const s32 m = g_psx_load_timing_mode;
  if (__builtin_expect(m >= 0, 1)) return m;
  const PsxCycModes k = psx_cyc_keep_modes();
  const s32 decided = psx_load_timing_mode_init();
  psx_cyc_put_back_modes(k);
  psx_load_timing_mode_put(decided);
  return decided;
}

PSX_INLINE int psx_cyc_ram_fast(u32 addr, u32 align_mask) {
  return !(g_ls_mode | g_ds_recording) && !(addr & (0x1F800000u | align_mask)) &&
         addr < 0xC0000000u &&
         !(psx_cyc_timing_mode() & PSX_LOAD_MODE_POLL_PROOF);
}

// A timed load of `size` bytes: the RAM fast path, else the bus.
template <unsigned N>
PSX_INLINE u32 psx_cyc_load(CPUState *cpu, u32 addr, int rt, u32 mask, u32 (*slow)(CPUState *, u32, int, u32)) {
  if (__builtin_expect(!psx_cyc_ram_fast(addr, N - 1), 0)) {
    const PsxCycModes k = psx_cyc_keep_modes();
    const u32 v = slow(cpu, addr, rt, mask);
    psx_cyc_put_back_modes(k);
    return v;
  }
  if (psx_cyc_timing_mode() & PSX_LOAD_MODE_DELAY) psx_cyc_ram_load_timing(cpu, rt, mask);
  u32 v = 0;
  memcpy(&v, g_psx_ram + (addr & PSX_RAM_MASK), N);
  return v;
}

PSX_INLINE u32 psx_cyc_load_word(CPUState *cpu, u32 addr, int rt, u32 mask) {
  return psx_cyc_load<4>(cpu, addr, rt, mask, psx_cyc_load_word_slow);
}

PSX_INLINE u32 psx_cyc_load_half(CPUState *cpu, u32 addr, int rt, u32 mask) {
  return psx_cyc_load<2>(cpu, addr, rt, mask, psx_cyc_load_half_slow);
}

// Partial loads and stores, little-endian MIPS I; s = addr & 3.
PSX_INLINE u32 psx_lwl(CPUState *cpu, u32 addr, u32 rt_val, int rt, u32 mask) {
  u32 w = psx_cyc_load_word(cpu, addr & ~3u, rt, mask);
  u32 s = addr & 3u;
  return (rt_val & (0x00FFFFFFu >> (8 * s))) | (w << (8 * (3 - s)));
}

PSX_INLINE u32 psx_lwr(CPUState *cpu, u32 addr, u32 rt_val, int rt, u32 mask) {
  u32 w = psx_cyc_load_word(cpu, addr & ~3u, rt, mask);
  u32 s = addr & 3u;
  return (rt_val & ~(0xFFFFFFFFu >> (8 * s))) | (w >> (8 * s));
}

PSX_INLINE void psx_swl(CPUState *cpu, u32 addr, u32 rt_val) {
  u32 a = addr & ~3u, s = addr & 3u;
  u32 w = cpu->read_word(a);
  cpu->write_word(a, (w & ~(0xFFFFFFFFu >> (8 * (3 - s)))) | (rt_val >> (8 * (3 - s))));
}

PSX_INLINE void psx_swr(CPUState *cpu, u32 addr, u32 rt_val) {
  u32 a = addr & ~3u, s = addr & 3u;
  u32 w = cpu->read_word(a);
  cpu->write_word(a, (w & (0x00FFFFFFu >> (8 * (3 - s)))) | (rt_val << (8 * s)));
}

// Instruction-cache model: tags only, deciding hit or miss and charging the
// cost of a line fill. 4 KiB direct-mapped, 256 lines of four words.
PSX_EXTERN_C_BEGIN

#define PSX_ICACHE_WORDS 1024u
#define PSX_ICACHE_SECTION_BYTES (PSX_ICACHE_WORDS * 4u)

// Entry (pc & 0xFFC) / 4 holds pc while that word is cached; a tag with bit 1
// set (1 after a reset) is invalid.
extern u32 g_psx_icache_tv[PSX_ICACHE_WORDS];
// -1 until PSX_ICACHE is read, then 0 or 1.
extern s32 g_psx_icache_active;

void psx_icache_reset(void);
int psx_icache_enabled(void);
// The whole lookup: replay and switch tests, tag compare, line fill.
void psx_icache_fetch_miss(CPUState *cpu, u32 pc);
// The fetch of the line at pc. A tag that holds pc costs nothing whatever
// the switch and the replay say, so a hit is answered here.
PSX_INLINE void psx_icache_fetch(CPUState *cpu, u32 pc) {
  if (__builtin_expect(g_psx_icache_tv[(pc & 0xFFCu) >> 2] == pc, 1)) return;
  const PsxCycKept k = psx_cyc_keep(cpu);
  psx_icache_fetch_miss(cpu, pc);
  psx_cyc_put_back(cpu, k, 0);
}
// The fetch as a function pointer, for native overlay modules.
extern void (*const psx_icache_fetch_fn)(CPUState *cpu, u32 pc);

// Shadow of the tags around an overlay module's replay run.
int psx_icache_shadow_record_begin(void);
int psx_icache_shadow_replay_begin(void);
void psx_icache_shadow_replay_end(void);
void psx_icache_shadow_abort(void);

// Savestate section: the 1,024 tags, little-endian. Loading returns 0 and
// keeps the tags unless the payload is exactly 4,096 bytes.
void psx_icache_section_save(u8 out[PSX_ICACHE_SECTION_BYTES]);
int psx_icache_section_load(const void *payload, size_t size);

PSX_EXTERN_C_END

// The load state of one translated block, followed at compile time. The
// steps are psx_cyc_step and the RAM load timing above, exactly,
// evaluated by the compiler on a constant record: a block's instructions
// cost no host code for their timing, only the stores that write the state
// back where something reads it, and its charge is the sum the record holds.
//
// A block may use it when it opens in the usual state: no load pending, no
// overlap left at the sink or at entry 0, and a batch below 2^31 (so that no
// charge of a block can wrap it). Every load_stall entry a step reads is
// then one the block wrote, or entry 0 or the sink's, known to hold 0; the
// record knows the value of each entry it wrote and which of them, and which
// fields, are still to be written back.
// The entry of the latency the block opened with: pending_latency as it is
// in memory (the record never writes it before it sets it to a constant).
#define PSX_CYC_BLOCK_OPEN_LATENCY 0x100u
// The latency of the last load of a polling wait, which may read a port as
// well as RAM, is known only when it runs: the record names it P here, and a
// count k issues after it took P as PSX_CYC_BLOCK_RUN_LATENCY + k, which
// stands for max(P - k, 0). Entry 32 may also hold the latency of the load
// before (Q), which that load's own write-back still owes.
#define PSX_CYC_BLOCK_RUN_LATENCY 0x200u
#define PSX_CYC_BLOCK_PREV_LATENCY 0x300u

struct PsxCycBlock {
  u32 c;           // cycles charged since the batch was last read
  u32 sink;        // load_sink as it is to be written
  u32 pend, lat, last;
  u32 val[33];     // entry values (PSX_CYC_BLOCK_OPEN_LATENCY: the opening latency)
  u64 known;       // entries whose value the record knows
  u64 dirty;       // of them, those to write
  bool sink_open;  // the sink is the one the block opened with: its entry holds 0
  bool lat_open;   // lat is the latency the block opened with
  bool sink_d, pend_d, lat_d, last_d;
  bool unknown;    // a step read an entry the record does not know
  u32 fix;         // 1 + k when the last issue spent a count P - k: its cycle is P <= k
};

// Whether a record value is known only at run time (P, P - k or Q).
constexpr bool psx_cyc_block_at_run_time(u32 v) { return v >= PSX_CYC_BLOCK_RUN_LATENCY; }

// The record of a block that opens in the usual state.
constexpr PsxCycBlock psx_cyc_block_opened() {
  PsxCycBlock s{};
  s.pend = PSX_LOAD_REG_NONE;
  s.lat = PSX_CYC_BLOCK_OPEN_LATENCY;
  s.known = 1u;
  s.sink_open = true;
  s.lat_open = true;
  return s;
}

// Whether a block may open its record: the usual state, with the batch it
// reads in b.
PSX_INLINE bool psx_cyc_block_opens(const CPUState *cpu, u32 b) {
  return cpu->pending_load_reg == PSX_LOAD_REG_NONE &&
         (cpu->load_stall[cpu->load_sink & 31u] | cpu->load_stall[0]) == 0 && (s32)b >= 0;
}

// The count in entry i (0..31).
constexpr u32 psx_cyc_block_value(PsxCycBlock &s, u32 i) {
  if (!((s.known >> i) & 1u)) s.unknown = true;
  return s.val[i];
}

// Entry i (0..32) takes the low byte of v.
constexpr void psx_cyc_block_write(PsxCycBlock &s, u32 i, u32 v) {
  s.val[i] = v >= PSX_CYC_BLOCK_OPEN_LATENCY ? v : v & 0xFFu;
  s.known |= 1ull << i;
  s.dirty |= 1ull << i;
}

// Steps 1 and 2: the issue cycle, then the touched registers.
constexpr void psx_cyc_block_issue(PsxCycBlock &s, u32 mask) {
  const u32 sink = s.sink & 31u;
  const u32 left = s.sink_open ? 0u : psx_cyc_block_value(s, sink);
  s.fix = 0;
  if (psx_cyc_block_at_run_time(left)) {
    // max(P - k, 0) goes to max(P - k - 1, 0) either way; the cycle is
    // charged at run time. No latency reaches 255.
    const u32 k = left - PSX_CYC_BLOCK_RUN_LATENCY;
    s.fix = k + 1;
    psx_cyc_block_write(s, sink, k + 1 < 0xFFu ? left + 1 : 0u);
  } else if (left) {
    psx_cyc_block_write(s, sink, left - 1);
  } else {
    s.c += 1;
  }
  for (u32 r = 1; r < 32; ++r)
    if ((mask >> r) & 1u) psx_cyc_block_write(s, r, 0);
}

// The latency, known to be a constant where an entry takes it.
constexpr u32 psx_cyc_block_latency(PsxCycBlock &s) {
  if (s.lat_open) s.unknown = true;
  return s.lat;
}

// Step 3: the previous instruction's load retires.
constexpr void psx_cyc_block_retire(PsxCycBlock &s) {
  const u32 r = s.pend;
  s.last_d = true;
  if (r >= PSX_LOAD_REG_NONE) {
    psx_cyc_block_write(s, PSX_LOAD_REG_NONE, s.lat);
    s.last = PSX_LOAD_REG_NONE;
    return;
  }
  psx_cyc_block_write(s, r, psx_cyc_block_latency(s));
  s.last = r;
  s.sink |= r;
  s.sink_open = false;
  s.sink_d = true;
  s.pend = PSX_LOAD_REG_NONE;
  s.pend_d = true;
}

// psx_cyc_step.
constexpr PsxCycBlock psx_cyc_block_step(PsxCycBlock s, u32 mask) {
  psx_cyc_block_issue(s, mask);
  psx_cyc_block_retire(s);
  return s;
}

// psx_cyc_ram_load_timing; with `any` the load's latency is P, whatever it
// reads, and its charge the one of RAM (the caller adds the difference).
constexpr PsxCycBlock psx_cyc_block_load(PsxCycBlock s, u32 rt, u32 mask, bool any) {
  psx_cyc_block_issue(s, mask);
  const u32 e = s.pend;
  u32 d = rt == e ? 0u : e;
  if (d > PSX_LOAD_REG_NONE) d = PSX_LOAD_REG_NONE;
  // Entry 32 takes the latency of the load before: Q once this one sets P.
  const u32 before = s.lat == PSX_CYC_BLOCK_RUN_LATENCY ? PSX_CYC_BLOCK_PREV_LATENCY : s.lat;
  psx_cyc_block_write(s, d, d == PSX_LOAD_REG_NONE ? before : psx_cyc_block_latency(s));
  s.last = d;
  s.last_d = true;
  // The entry of (d | sink) closes; with the opened sink and nothing
  // retiring that is the sink's own entry, which holds 0.
  if (!(s.sink_open && d == PSX_LOAD_REG_NONE)) psx_cyc_block_write(s, (d | s.sink) & 31u, 0);
  s.sink = 0;
  s.sink_open = false;
  s.sink_d = true;
  // P changes: no count of the old one may stay behind.
  for (u32 i = 0; i < 32; ++i)
    if (((s.known >> i) & 1u) && psx_cyc_block_at_run_time(s.val[i])) s.unknown = true;
  s.lat = any ? PSX_CYC_BLOCK_RUN_LATENCY : PSX_CYC_RAM_LATENCY;
  s.lat_open = false;
  s.lat_d = true;
  s.c += d == PSX_LOAD_REG_NONE ? PSX_CYC_RAM_LATENCY + 2u : PSX_CYC_RAM_LATENCY;
  s.pend = rt;
  s.pend_d = true;
  return s;
}
constexpr PsxCycBlock psx_cyc_block_ram_load(PsxCycBlock s, u32 rt, u32 mask) {
  return psx_cyc_block_load(s, rt, mask, false);
}

// The fetch of uncached code (0xA0000000 up) while the cache model is on and
// the tag does not hold pc, as psx_icache_fetch_miss has it: the overlap at
// the sink ends and 4 cycles are charged. psx_cyc_block_committed follows:
// the fetch commits the batch at once.
constexpr PsxCycBlock psx_cyc_block_uncached_fetch(PsxCycBlock s) {
  if (!s.sink_open) psx_cyc_block_write(s, s.sink & 31u, 0);
  s.sink = 0;
  s.sink_open = false;
  s.sink_d = true;
  s.c += 4;
  return s;
}

// After the batch was committed (or read again): nothing charged since.
constexpr PsxCycBlock psx_cyc_block_committed(PsxCycBlock s) {
  s.c = 0;
  return s;
}

// After the state was written back: nothing left to write.
constexpr PsxCycBlock psx_cyc_block_written(PsxCycBlock s) {
  s.dirty = 0;
  s.sink_d = s.pend_d = s.lat_d = s.last_d = false;
  return s;
}

// Whether the record, written back and committed, holds what opening the
// block again would find: nothing pending, no count at the sink or at entry 0.
constexpr bool psx_cyc_block_canonical(const PsxCycBlock &s) {
  const u32 sink = s.sink & 31u;
  const bool zero0 = (s.known & 1u) && s.val[0] == 0;
  const bool sink_zero = s.sink_open || (((s.known >> sink) & 1u) && s.val[sink] == 0);
  return s.pend == PSX_LOAD_REG_NONE && zero0 && sink_zero && s.c == 0;
}

// ---- writing the state back --------------------------------------------------

// Entry 32 as it is to be written: a constant, or the opening latency.
PSX_INLINE u8 psx_cyc_block_entry32(const CPUState *cpu, u32 v) {
  return v == PSX_CYC_BLOCK_OPEN_LATENCY ? (u8)cpu->pending_latency : (u8)v;
}

// The fields of record s known only at run time, with P and Q: the one
// count P - k (a window at the sink), entry 32 and the latency. Their
// shape is a constant of the record; the word psx_cyc_block_put_run_time
// writes holds each in a byte with its flag (bit 7 of the byte before),
// 0 when there is none.
constexpr u32 psx_cyc_block_count(u32 v, u32 p, u32 q) {
  if (v >= PSX_CYC_BLOCK_PREV_LATENCY) return q;
  const u32 k = v - PSX_CYC_BLOCK_RUN_LATENCY;
  return p > k ? p - k : 0u;
}
struct PsxCycRunFields {
  u32 at, count; // the entry (32: none) and its record value
  u32 e32;       // entry 32's record value, 0 when not one of them
  bool lat;      // the latency
  bool fits;     // at most one such entry below 32
};
constexpr PsxCycRunFields psx_cyc_block_run_fields(const PsxCycBlock &s) {
  PsxCycRunFields f{32, 0, 0, false, true};
  for (u32 i = 0; i < 32; ++i) {
    if (!((s.dirty >> i) & 1u) || !psx_cyc_block_at_run_time(s.val[i])) continue;
    f.fits = f.fits && f.at == 32;
    f.at = i;
    f.count = s.val[i];
  }
  if (((s.dirty >> 32) & 1u) && psx_cyc_block_at_run_time(s.val[32])) f.e32 = s.val[32];
  f.lat = s.lat_d && s.lat == PSX_CYC_BLOCK_RUN_LATENCY;
  return f;
}
PSX_INLINE u64 psx_cyc_block_run_word(PsxCycRunFields f, u32 p, u32 q) {
  u64 w = 0;
  if (f.at < 32) w |= (0x80u | f.at) | (u64)(u8)psx_cyc_block_count(f.count, p, q) << 8;
  if (f.e32) w |= 0x800000ull | (u64)(u8)psx_cyc_block_count(f.e32, p, q) << 24;
  if (f.lat) w |= 1ull << 32 | (u64)p << 40;
  return w;
}
template <PsxCycBlock S> PSX_INLINE u64 psx_cyc_block_run_time(u32 p, u32 q) {
  constexpr PsxCycRunFields f = psx_cyc_block_run_fields(S);
  static_assert(f.fits, "a record with two counts known only at run time");
  return psx_cyc_block_run_word(f, p, q);
}
// Written after the rest of the record, so that an entry of the opening
// latency took pending_latency before it.
PSX_INLINE void psx_cyc_block_put_run_time(CPUState *cpu, u64 w) {
  if (w & 0x80u) cpu->load_stall[w & 31u] = (u8)(w >> 8);
  if (w & 0x800000u) cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)(w >> 24);
  if ((w >> 32) & 1u) cpu->pending_latency = (u32)(w >> 40);
}

template <PsxCycBlock S, u32 I = 0> PSX_INLINE void psx_cyc_block_put_entries(CPUState *cpu) {
  if constexpr (I < 33) {
    if constexpr (((S.dirty >> I) & 1u) && !psx_cyc_block_at_run_time(S.val[I])) {
      if constexpr (I == PSX_LOAD_REG_NONE)
        cpu->load_stall[I] = psx_cyc_block_entry32(cpu, S.val[I]);
      else
        cpu->load_stall[I] = (u8)S.val[I];
    }
    psx_cyc_block_put_entries<S, I + 1>(cpu);
  }
}

// The load state written back (the batch stays with the caller), with P
// and Q the latencies of the last load and the one before.
template <PsxCycBlock S> PSX_INLINE void psx_cyc_block_put_state(CPUState *cpu, u32 p = PSX_CYC_RAM_LATENCY,
                                                                   u32 q = PSX_CYC_RAM_LATENCY) {
  psx_cyc_block_put_entries<S>(cpu);
  if constexpr (S.sink_d) cpu->load_sink = (u8)S.sink;
  if constexpr (S.last_d) cpu->last_load_reg = (u8)S.last;
  if constexpr (S.pend_d) cpu->pending_load_reg = (u8)S.pend;
  if constexpr (S.lat_d && S.lat != PSX_CYC_BLOCK_RUN_LATENCY) cpu->pending_latency = S.lat;
  psx_cyc_block_put_run_time(cpu, psx_cyc_block_run_time<S>(p, q));
}

// The same write-back packed into two words, for the rare ways out of a
// block, which pass it to psx_cyc_block_put_packed: the zeroed entries, the
// charge, at most two entries of other values, entry 32 and the fields;
// what is known only at run time goes through psx_cyc_block_put_run_time.
struct PsxCycPacked {
  u64 a, b;
  bool fits;
};

constexpr PsxCycPacked psx_cyc_block_pack(const PsxCycBlock &s) {
  PsxCycPacked p{(u64)s.c << 32, 0, true};
  u32 n = 0;
  u64 b = 0;
  for (u32 i = 0; i < 32; ++i) {
    if (!((s.dirty >> i) & 1u) || psx_cyc_block_at_run_time(s.val[i])) continue;
    if (s.val[i] == 0) {
      p.a |= 1u << i;
    } else if (n < 2) {
      b |= (u64)(i | s.val[i] << 6 | 0x4000u) << (15 * n);
      ++n;
    } else {
      p.fits = false;
    }
  }
  if (((s.dirty >> 32) & 1u) && !psx_cyc_block_at_run_time(s.val[32]))
    b |= (u64)(s.val[32] == PSX_CYC_BLOCK_OPEN_LATENCY ? 0x300u : 0x100u | s.val[32]) << 30;
  if (s.sink_d) b |= (u64)(0x40u | s.sink) << 40;
  if (s.last_d) b |= (u64)(0x40u | s.last) << 47;
  if (s.pend_d) b |= (u64)(0x40u | s.pend) << 54;
  const bool run_lat = s.lat == PSX_CYC_BLOCK_RUN_LATENCY;
  if (s.lat_d && !run_lat) b |= 1ull << 61;
  p.fits = p.fits && (!s.lat_d || s.lat == PSX_CYC_RAM_LATENCY || run_lat);
  p.b = b;
  return p;
}

// Entry 32's field in a packed record's second word: 0x100 where it is
// written back, 0x300 where that is the opening latency, else 0x100 | value.
constexpr u32 psx_cyc_packed_entry32(u64 b) { return (u32)(b >> 30) & 0x3FFu; }
constexpr bool psx_cyc_packed_opening_latency(u64 b) { return (psx_cyc_packed_entry32(b) & 0x300u) == 0x300u; }

PSX_EXTERN_C_BEGIN
// Writes a packed record back, and the batch plus its charge.
void psx_cyc_block_put_packed(CPUState *cpu, u64 a, u64 b, u32 batch);
PSX_EXTERN_C_END

// The batch commit of psx_cyc_batch_flush in normal time, for a block on
// its record whose batch is b: 1 when the devices were brought up to now
// (once the counter reaches the deadline, 0 included).
PSX_INLINE int psx_cyc_block_commit(u32 b) {
  if (!b) return 0;
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  psx_cycle_count += b;
  if (psx_cycle_count < psx_next_service_cycle) return 0;
  psx_devices_service_to_now();
  return 1;
}
