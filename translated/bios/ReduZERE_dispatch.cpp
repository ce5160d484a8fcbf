// The translated BIOS's back end: its records, its dispatch table and the
// loop through which every guest call, jump and return passes.
//
// Nothing in this file may own a destructor: the loop's frames are left by
// long jumps.
#include "translated/bios/bios_dispatch.h"
#include "translated/game/game_bus_sites.h"

#include "core/hle/hle.h"
#include "core/hooks/kernel_calls/kernel_calls.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace_turn.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/dispatch/dispatch.h"
#include "core/run/run.h"
#include "core/run/run_intact.h"
#include "core/irq/irq.h"
#include "core/diag/diag.h"
#include "platform/fatal_halt/fatal_halt.h"
#include "translated/kit/xl_tables.h"

#include "bios_image/reduzere_identity.h"

#include <algorithm>
#include <cstring>

#define SEG_MASK 0x1FFFFFFFu
// The shell's RAM area and its ROM copy, and the kernel's ROM copy and the
// RAM it runs from.
#define SHELL_RAM 0x30000u
#define SHELL_SPAN 0x13D44u
#define SHELL_ROM_DELTA 0x1FBDA500u
#define KERNEL_ROM 0x1FC1E4D4u
#define KERNEL_SPAN 0x46A0u
#define KERNEL_ROM_DELTA 0x1FC1DFD4u
#define KERNEL_KEY_LO 0x500u
#define KERNEL_KEY_HI 0x4B9Fu

// Kernel code ends where its initialised data (handler records, call
// tables, jump buffer) begins.
#define KERNEL_CODE_END 0x45ECu

static PsxBiosKernelBody s_kernel_bodies[KBLESS_MAX_BODIES];

// Every kernel-range row of the collected table with the RAM bytes of the
// function it belongs to: from the function's key to the next kernel
// function's, not past the code; a row without code in the data (the
// stubs) has 4 bytes. Derived from the rows, so it always matches them.
static u32 derive_kernel_bodies(void) {
  u32 rows_n = 0, fns_n = 0, n = 0;
  const PsxBiosDispatchEntry *rows = xl_bios_rows(&rows_n);
  const u32 *fns = xl_bios_function_keys(&fns_n);
  for (u32 i = 0; i < rows_n; ++i) {
    const u32 key = rows[i].key;
    if (key < KERNEL_KEY_LO || key > KERNEL_KEY_HI) continue;
    const u32 *next = std::upper_bound(fns, fns + fns_n, key);
    if (next == fns || next[-1] < KERNEL_KEY_LO) continue; // no function holds it: never blessed
    const u32 start = next[-1];
    u32 end = start + 4u;
    if (start < KERNEL_CODE_END) end = next == fns + fns_n ? KERNEL_CODE_END : std::min(*next, KERNEL_CODE_END);
    if (n == KBLESS_MAX_BODIES) psx_fatal_halt("translated BIOS: more kernel rows than the blessing can track");
    s_kernel_bodies[n++] = {key, start, end};
  }
  return n;
}

#include <vector>

static const PsxBiosImage ReduZERE_psx_bios_image = {
    0x500u, 0x4BA0u, 0x1E4D4u, 0x30000u, 0u, REDUZERE_IMAGE_SIZE, REDUZERE_IMAGE_CRC32, REDUZERE_IMAGE_WORDSUM,
    REDUZERE_IMAGE_SHA256, "REDUZERE", 1u,
};

extern "C" const PsxBiosBackend ReduZERE_psx_bios_backend = {
    &ReduZERE_psx_bios_image, ReduZERE_psx_dispatch, ReduZERE_psx_dispatch_call, s_kernel_bodies,
    derive_kernel_bodies(),
};

extern "C" const PsxBiosBackend *const psx_bios_registry[] = {&ReduZERE_psx_bios_backend};
extern "C" const u32 psx_bios_registry_count = 1;

static const PsxBiosDispatchEntry *s_rows = nullptr;
static PsxAddrIndex s_index = PSX_ADDR_INDEX_INIT;
// Whether a row's key lies in the game text window; without one, game code
// is not looked for in the table.
static int s_rows_in_game_text = 0;
// Kernel rows whose body the kernel bless found intact, one bit per row of
// s_rows, at the bless's generation.
static PsxGenBits s_blessed = PSX_GEN_BITS_INIT;

// The rows the last turns found, by address: a turn of an address outside
// the game text finds its row again without the table's search. An entry
// holds what the search gave, before the kernel bless is asked; a new table
// empties them all.
#define MEMO_SIZE 512u
#define MEMO_SHELL_RAM 1u // the game takes the address over once it starts
#define MEMO_KERNEL_KEY 2u // the row runs only while the bless allows
typedef struct RowMemo {
  u32 a, k;
  const PsxBiosDispatchEntry *row;
  u32 flags;
} RowMemo;
static RowMemo s_memo[MEMO_SIZE];

static inline RowMemo *memo_slot(u32 a) { return &s_memo[(a >> 2) & (MEMO_SIZE - 1u)]; }

// An empty slot holds an address of another slot: no probe matches it.
static void memo_clear(void) {
  for (u32 i = 0; i < MEMO_SIZE; ++i) s_memo[i] = RowMemo{((i + 1u) & (MEMO_SIZE - 1u)) << 2, 0u, nullptr, 0u};
}

extern "C" int ReduZERE_dispatch_table_set(const PsxBiosDispatchEntry *rows, u32 count) {
  if (!rows) rows = xl_bios_rows(&count);
  if (xl_bios_rows_check(rows, count) >= 0) return 0;
  std::vector<u32> keys(count);
  int in_text = 0;
  for (u32 i = 0; i < count; ++i) {
    keys[i] = rows[i].key;
    in_text |= psx_game_address_in_text(keys[i]);
  }
  PsxAddrIndex index = PSX_ADDR_INDEX_INIT;
  if (!psx_addr_index_build(&index, keys.data(), count)) return 0;
  psx_addr_index_free(&s_index);
  s_index = index;
  s_rows = rows;
  s_rows_in_game_text = in_text;
  memo_clear();
  // Without room for the verdicts every call asks the bless again.
  (void)psx_gen_bits_size(&s_blessed, count);
  return 1;
}

static int interprets_low(u32 address);

// The translated code uses the dispatcher-return calling style; the tables
// collected from it are in place before main.
static struct psx_cps_mark_bios_ctor {
  psx_cps_mark_bios_ctor() {
    g_psx_cps_mode = 1;
    memo_clear();
    ReduZERE_dispatch_table_set(nullptr, 0);
    xl_game_tables_install();
    psx_bus_sites_add(ReduZERE_bus_sites, ReduZERE_bus_site_count);
    psx_bus_sites_add(game_bus_sites, game_bus_site_count);
    dirty_ram_set_low_interpreted(interprets_low);
  }
} s_cps_mark;

static inline int in_scratchpad(u32 sp) { return (sp & 0xFFFFFC00u) == 0x1F800000u; }

static inline u32 dispatch_key(u32 e) {
  u32 k = e;
  if (k - KERNEL_ROM < KERNEL_SPAN) k -= KERNEL_ROM_DELTA;
  if (k - SHELL_RAM < SHELL_SPAN) k += SHELL_ROM_DELTA;
  return k;
}

static inline const PsxBiosDispatchEntry *find_row(u32 k) {
  const s32 i = psx_addr_index_find(&s_index, k);
  return i < 0 ? nullptr : &s_rows[i];
}

extern "C" const PsxBiosDispatchEntry *ReduZERE_dispatch_find(u32 key) { return find_row(key); }

// Whether the kernel row may run its native code: the bless asked once per
// generation.
static inline int kernel_row_blessed(const PsxBiosDispatchEntry *row, u32 k) {
  const u32 i = (u32)(row - s_rows);
  if (psx_gen_bits_test(&s_blessed, g_kernel_bless_gen, i)) {
    ++g_kernel_bless_kept_hits;
    return 1;
  }
  if (!psx_kernel_bless_dispatchable(k)) return 0;
  psx_gen_bits_set(&s_blessed, g_kernel_bless_gen, i);
  return 1;
}

// Whether a turn at an address below 64 KiB would only hand it to the
// interpreter: no high-level hook, no trampoline, no row that may run.
static int interprets_low(u32 address) {
  const u32 e = address & SEG_MASK;
  if (!psx_bios_active || psx_bios_active->dispatch != ReduZERE_psx_dispatch || g_psx_bios_hle_hook ||
      (address & 0x1FFFFFEFu) == 0xA0u || e == 0xC0u || e >= 0x10000u)
    return 0;
  const PsxBiosDispatchEntry *row = find_row(e);
  return !row || (e >= KERNEL_KEY_LO && e <= KERNEL_KEY_HI && !kernel_row_blessed(row, e));
}

// A word of the trampolines' RAM as the CPU's read hook gives it: read in
// place while that hook is the bus's own read and nothing records or watches
// RAM reads, which is then all the bus would do.
static inline u32 trampoline_word(CPUState *cpu, u32 e, int in_place) {
  if (!in_place) return cpu->read_word(e);
  u32 w;
  memcpy(&w, g_psx_ram + e, sizeof w);
  return w;
}

// The four steps of the trampoline's words, which touch t0 alone. With no
// load pending and no overlap left at the sink, each issue charges its cycle
// and each retire writes what the first one wrote, so the steps are one
// charge, the state they leave and three more charges: exactly the steps,
// without the save and restore around every charge. The last three charges
// stay in the batch together where each would.
static inline void trampoline_steps(CPUState *cpu) {
  if (__builtin_expect(cpu->pending_load_reg != PSX_LOAD_REG_NONE || cpu->load_stall[cpu->load_sink & 31u], 0)) {
    psx_cyc_step(cpu, 0x100u);
    psx_cyc_step(cpu, 0x100u);
    psx_cyc_step(cpu, 0x101u);
    psx_cyc_step(cpu, 1u);
    return;
  }
  psx_cyc_charge(1);
  cpu->load_stall[8] = 0;
  cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)cpu->pending_latency;
  cpu->last_load_reg = PSX_LOAD_REG_NONE;
  if (psx_cyc_charge_fast(3)) return;
  psx_cyc_charge(1);
  psx_cyc_charge(1);
  psx_cyc_charge(1);
}

// lui t0; addiu t0, t0; jr t0; nop at 0xA0, 0xB0 or 0xC0: run here, not as
// RAM code. Returns 1 when the words matched.
static inline int kernel_trampoline(CPUState *cpu, u32 a, u32 e) {
  const int in_place = cpu->read_word == psx_read_word && !(g_ls_mode | g_ds_recording | g_ram_read_watch_active);
  const u32 w0 = trampoline_word(cpu, e, in_place), w1 = trampoline_word(cpu, e | 4u, in_place),
            w2 = trampoline_word(cpu, e | 8u, in_place), w3 = trampoline_word(cpu, e | 0xCu, in_place);
  if ((w0 & 0xFFFF0000u) != 0x3C080000u || (w1 & 0xFFFF0000u) != 0x25080000u || w2 != 0x01000008u ||
      w3 != 0)
    return 0;
  psx_icache_fetch(cpu, a);
  trampoline_steps(cpu);
  const u32 target = (w0 << 16) + (u32)(s32)(s16)(w1 & 0xFFFFu);
  cpu->gpr[8] = target;
  cpu->pc = target;
  return 1;
}

static inline int is_kernel_key(u32 k) { return k >= KERNEL_KEY_LO && k <= KERNEL_KEY_HI; }
static inline int is_trampoline_address(u32 a, u32 e) { return (a & 0x1FFFFFEFu) == 0xA0u || e == 0xC0u; }

// The end of a turn that looked its address up: the row, unless it is kernel
// code the bless refuses; else the guest code itself.
static inline void run_found(CPUState *cpu, u32 a, u32 e, u32 k, const PsxBiosDispatchEntry *row, int kernel,
                             u32 stop_pc) {
  if (row && kernel && !kernel_row_blessed(row, k)) {
    row = nullptr;
    // Changed kernel code runs from RAM, also when named by its ROM form.
    if (e - KERNEL_ROM < KERNEL_SPAN) a = k;
  }
  if (row) {
    g_debug_current_func_addr = k;
    debug_server_trace_dispatch(k);
    row->fn(cpu);
    ++g_dispatch_static_hits;
    return;
  }
  if (!psx_run_guest(cpu, a, stop_pc)) psx_unknown_dispatch(cpu, a, k);
}

// A turn in the game text window, which holds neither the kernel's nor the
// shell's addresses (its keys are the addresses themselves), nor a kept one
// or a trampoline. Modified game text must not run its stale translation.
static inline void text_turn(CPUState *cpu, u32 a, u32 e, u32 stop_pc) {
  if (dirty_ram_is_dirty(e)) {
    if (psx_run_guest(cpu, a, stop_pc)) return;
  } else if (!s_rows_in_game_text && psx_run_intact(cpu, a)) {
    return; // clean game text: its intact translation, the common call
  }
  run_found(cpu, a, e, e, s_rows_in_game_text ? find_row(e) : nullptr, 0, stop_pc);
}

// One turn: run whatever serves address a, leaving the next pc in cpu->pc.
static inline void dispatch_turn(CPUState *cpu, u32 a, u32 stop_pc) {
  // Asked first, so that the record's own question is this answer.
  const int in_text = psx_game_address_in_text(a);
  fntrace_record_turn(cpu, a);
  cpu->pc = 0;
  const u32 e = a & SEG_MASK;
  if (psx_bios_hle_offer(cpu, e)) {
    cpu->pc = cpu->gpr[31];
    return;
  }
  if (in_text) return text_turn(cpu, a, e, stop_pc);
  // Each call of the A0 and B0 tables is heard before it runs.
  if ((e & ~0x10u) == 0xA0u) psx_kernel_call_heard(cpu, e);
  // A kept address is no trampoline's.
  RowMemo *m = memo_slot(a);
  if (m->a == a && !((m->flags & MEMO_SHELL_RAM) && fntrace_is_game_started())) {
    run_found(cpu, a, e, m->k, m->row, (int)(m->flags & MEMO_KERNEL_KEY), stop_pc);
    return;
  }
  const int trampoline_address = is_trampoline_address(a, e);
  if (trampoline_address && kernel_trampoline(cpu, a, e)) return;
  // The game owns the shell's RAM once it has started.
  const int in_shell_ram = e - SHELL_RAM < SHELL_SPAN;
  if (in_shell_ram && fntrace_is_game_started()) {
    if (psx_run_guest(cpu, a, stop_pc)) return;
  } else if (!trampoline_address) {
    // What the search below gives depends on the address and the table
    // alone: kept for the next turn.
    const u32 k = dispatch_key(e);
    const PsxBiosDispatchEntry *row = find_row(k);
    const u32 flags = (in_shell_ram ? MEMO_SHELL_RAM : 0u) | (is_kernel_key(k) ? MEMO_KERNEL_KEY : 0u);
    *m = RowMemo{a, k, row, flags};
    run_found(cpu, a, e, k, row, (int)(flags & MEMO_KERNEL_KEY), stop_pc);
    return;
  }
  const u32 k = dispatch_key(e);
  run_found(cpu, a, e, k, find_row(k), is_kernel_key(k), stop_pc);
}

extern "C" void psx_dispatch_impl(CPUState *cpu, u32 pc, u32 stop_pc) {
  const s32 depth = g_psx_dispatch_depth;
  g_psx_dispatch_depth = depth + 1;
  const u32 sp0 = cpu->gpr[29];
  const int sp0_scratch = in_scratchpad(sp0);
  u32 a = pc;
  for (;;) {
    dispatch_turn(cpu, a, stop_pc);
    psx_rfe_escape_check(cpu);
    const u32 p = cpu->pc;
    // The common end of a turn: the next pc, neither the end nor a bail.
    if (__builtin_expect(!g_psx_call_bail && p != 0 && p != stop_pc, 1)) {
      a = p;
      continue;
    }
    const u32 sp = cpu->gpr[29];
    const int ra_is_r = ((cpu->gpr[31] ^ stop_pc) & SEG_MASK) == 0;
    if (g_psx_call_bail) {
      if (stop_pc && ((p ^ stop_pc) & SEG_MASK) == 0 && sp == sp0) {
        g_psx_call_bail = 0;
        ++g_psx_bail_resolved;
        break;
      }
      if (depth) {
        --g_psx_dispatch_depth;
        return;
      }
      g_psx_call_bail = 0;
      ++g_psx_bail_flattened;
      a = p;
      continue;
    }
    if (p == 0) {
      if (stop_pc == 0) {
        --g_psx_dispatch_depth;
        if (depth == 0) psx_check_interrupts(cpu);
        return;
      }
      if (sp == sp0 && ra_is_r) break;
      // The guest left the call some other way: unwind to the outermost loop.
      ++g_psx_bail_first;
      g_psx_call_bail = 1;
      cpu->pc = cpu->gpr[31];
      if (depth) {
        --g_psx_dispatch_depth;
        return;
      }
      g_psx_call_bail = 0;
      ++g_psx_bail_flattened;
      a = cpu->gpr[31];
      continue;
    }
    if (p != stop_pc) {
      a = p;
      continue;
    }
    // A deeper activation reaching the same return address goes on; a
    // function that moved its stack to or from the scratchpad has returned.
    if (sp == sp0 || (ra_is_r && sp0_scratch != in_scratchpad(sp))) break;
    a = stop_pc;
  }
  cpu->pc = 0;
  --g_psx_dispatch_depth;
  if (depth == 0) {
    psx_check_interrupts_at(cpu, stop_pc);
    if (((cpu->pc ^ stop_pc) & SEG_MASK) == 0) cpu->pc = 0;
  }
}

extern "C" void ReduZERE_psx_dispatch(CPUState *cpu, u32 address) { psx_dispatch_impl(cpu, address, 0); }

extern "C" void ReduZERE_psx_dispatch_call(CPUState *cpu, u32 address, u32 return_address) {
  psx_dispatch_impl(cpu, address, return_address);
}
