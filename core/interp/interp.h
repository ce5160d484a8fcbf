// The interpreter: one R3000A instruction at a time, for code that has no
// translation (code loaded into RAM at run time, kernel code below 64 KiB),
// with the same timing, hooks and load-delay rules as translated code.
#pragma once

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/irq/interp_checks.h"

#include <string.h>

PSX_EXTERN_C_BEGIN

// The last instruction the interpreter refused; the flag is cleared by the
// caller before each run.
extern u8 g_unsupported_seen;
extern u32 g_unsupported_pc;
extern u32 g_unsupported_insn;
extern const char *g_unsupported_reason;
// Refusals; the instructions run are counted in core/irq/interp_checks.h.
extern u64 g_dirty_ram_aborts;
// Nesting depth of translated game code entered from interpreted code.
extern s32 g_mixed_depth;
// Test switch: when set, told of every interpreted load (kind = its width in
// bytes; LWL and LWR are not) and GTE command (kind 0, the command field as
// value), with the instruction's pc. Stores show through the CPUState write
// accessors.
typedef void (*InterpTraceFn)(u32 kind, u32 address, u32 value, u32 pc);
extern InterpTraceFn g_interp_trace;

// Test switch: when set, the interpreter runs every instruction by itself,
// as the block runs must equal (core/interp/block/block.h), instead of a block at a
// time on the record.
extern s32 g_interp_per_instruction;

// Executes the instruction `word` fetched at pc. 0: sequential flow, the next
// pc in *next_pc (pc + 4, or the link after a call that came back); 1:
// control moved, the new pc in cpu->pc.
int exec_one_fetched(CPUState *cpu, u32 pc, u32 word, u32 *next_pc);
// The delay-slot instruction at pc; a control transfer there is refused.
void exec_delay_slot(CPUState *cpu, u32 pc);
// The instruction word at a physical address: RAM (mirrors folded into the
// 2 MiB array) or the BIOS ROM; anywhere else all ones, which is refused.
u32 fetch_word_beyond_ram(u32 phys);
PSX_INLINE u32 fetch_word(u32 phys) {
  phys &= 0x1FFFFFFFu;
  if (__builtin_expect(phys >= 0x00800000u, 0)) return fetch_word_beyond_ram(phys);
  u32 v;
  memcpy(&v, g_psx_ram + (phys & PSX_RAM_MASK & ~3u), 4);
  return v;
}
// Whether a word plausibly starts code (used before following a call).
int dirty_ram_word_looks_decodable(u32 word);

// Runs translated game code for target when its text is intact, through the
// installed row runner: 1 when it ran (or bailed), 0 when there is no usable
// translation or no runner took it.
int interp_enter_compiled(CPUState *cpu, u32 target);
// 0 when a call that came back kept its return address and stack pointer.
int psx_call_contract(CPUState *cpu, u32 link, u32 sp_at_call);
// 0: go on interpreting at link (in *next_pc); 1: leave with cpu->pc.
int dirty_ram_finish_call_return(CPUState *cpu, u32 link, u32 *next_pc);
int dispatch_nonlocal_call(CPUState *cpu, u32 target, u32 link, u32 *next_pc);

// Interprets from pc until control reaches stop_pc (compared on the low 29
// bits), pc becomes 0, an instruction is refused, a call bail starts or
// `limit` instructions ran; commits a pending load delay at the end. Returns the instructions run.
u64 interp_run_to(CPUState *cpu, u32 pc, u32 stop_pc, u64 limit);

PSX_EXTERN_C_END

// The rest of core/interp that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "core/bus/code_integrity.h"
#include "core/interp/callret_ring.h"
#include "core/interp/fntrace.h"
#include "core/interp/interp_ws.h"
#include "core/interp/precise_slice.h"
#include "core/interp/precise_slice_entry.h"
