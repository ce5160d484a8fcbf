// Private to generated/kit.
// What translated code calls out of line: the test switches, the steps and
// accesses of a block that is not on its record, the rare ways out of one
// that is, and the slow halves of its edges. Defined in xl_calls.cpp.
#pragma once

#include "core/cpu/cpu.h"

#define XL_INLINE static inline __attribute__((always_inline))

// What a call that may change the modes hands back: the batch as it left it
// and whether the blocks may still step on their records.
struct XlBack {
  u32 batch;
  u32 ok;
};

// A read through the bus on a block's record: the value, the latency the
// load takes and the batch after it.
struct XlPortRead {
  u32 value, latency, batch;
};

PSX_EXTERN_C_BEGIN

// Test switch: 1, every interrupt check inside a function also leaves it,
// so the dispatcher re-enters it through the resume row of the target; 2,
// every block start leaves it too, fall-through edges included.
extern s32 g_xl_leave_at_checks;
void xl_leave_at_checks_set(s32 how);
// Test switch: non-zero, an endless guest loop leaves to the dispatcher
// after that many more turns instead of spinning on natively.
extern u32 g_xl_spin_turns;
// Test switch: when set, told of every load (kind = its width in bytes)
// and every GTE command (kind 0, the command field as value). Stores are
// seen through the CPUState write accessors.
typedef void (*XlTraceFn)(u32 kind, u32 address, u32 value);
extern XlTraceFn g_xl_trace;
void xl_trace_set(XlTraceFn fn);
// Test switch: when set, told of every game function entry that runs
// natively: a routine starting at its top, a case entry of a second body at
// its own block (however it was reached: dispatched, branched or run into).
typedef void (*XlEntryFn)(u32 address);
extern XlEntryFn g_xl_entry_watch;

// Whether blocks may step on their records (BIOS code is never sliced;
// the trace switch keeps every block off its record).
bool xl_modes_ok_for(bool bios);
// The answer when the word holds a reason: the load timing is read from the
// environment when nothing else says no.
bool xl_modes_ok_slow(bool bios);
// The same from every state g_psx_modes_off answers for, read one by one:
// what the word must agree with.
bool xl_modes_ok_read_all(bool bios);
// Checked builds: stops the program when the word's answer `ok` is not
// the one the states give.
void xl_modes_check(bool bios, bool ok);

// The exit's flush of the batch.
void xl_exit_flush(void);
// Exit bookkeeping, on every way out. Back at the outermost level (or
// already there) no charged cycle may stay in the batch.
void xl_exit(void);
// The commit of an edge on a block's record, the batch b with its charge,
// and the quiet interrupt check: 1 when the check was a quiet one, or a
// handler's own with interrupts off, which only counts itself.
int xl_edge_commit(CPUState *cpu, u32 b);
// The rest of an edge's interrupt check: the full check, after the commit
// and the quiet check when the block was not on its record.
void xl_edge_rest(CPUState *cpu, bool on, u32 target);
// The same for a branch inside the body, then the modes asked again: bit 0
// whether they allow the record, bit 1 when the function leaves instead
// (pc set to target, the exit bookkeeping done unless alias).
int xl_branch_rest(CPUState *cpu, bool on, u32 target, int alias, bool bios);

// The precise-slice preamble of a game block: 1 when the runtime ran it
// (the exit bookkeeping done unless alias). `how` holds the block's
// instruction count, the flag in bit 16 and alias in bit 17.
int xl_slice(CPUState *cpu, u32 block, u32 how);

// ---- a block off its record: the steps on CPUState -------------------------------
// The steps that `steps` holds (their count in bits 0-2, then per step
// three registers of five bits, 0 for none), then the fetch of the line at
// fetch_pc (0: none).
void xl_cpu_run(CPUState *cpu, u64 steps, u32 fetch_pc);
// The fetch of the line at pc with no step left to run: what
// xl_cpu_run(cpu, 0, pc) does, the lookup and a miss's fill.
void xl_fetch_line(CPUState *cpu, u32 pc);
// A block on its record whose line at pc is not held, where the fill's end
// of the load overlap changes nothing the record follows and CPUState holds
// the record's sink: the fill as off the record, with the batch `batch`
// (the record's charge included); the batch after it.
__attribute__((cold)) u32 xl_line_miss(CPUState *cpu, u32 pc, u32 batch);
// The same miss where the fill would end an overlap the record follows:
// the record (packed a, b, with its batch) written back, then the fill on
// CPUState, where the block goes on.
__attribute__((cold)) void xl_line_miss_leaving(CPUState *cpu, u64 a, u64 b, u32 batch, u32 pc);
// The loads tell the trace switch; the aligned word of LWL and LWR does not.
u32 xl_cpu_load_word(CPUState *cpu, u32 addr, u32 rt, u32 mask);
u32 xl_cpu_load_aligned(CPUState *cpu, u32 addr, u32 rt, u32 mask);
u32 xl_cpu_load_half(CPUState *cpu, u32 addr, u32 rt, u32 mask);
u32 xl_cpu_load_byte(CPUState *cpu, u32 addr, u32 rt, u32 mask);

// A load of n bytes at addr that is not plain RAM nor the scratchpad, read
// on a block's record: `batch` is the batch at the load's charge as RAM's,
// to which the latency's difference is added before the bus is read, as the
// timed load on CPUState charges it.
XlPortRead xl_port_read(u32 addr, u32 n, u32 batch);

// ---- accesses and operations that may change the modes -------------------------
// Each writes the record back first when it is given one (a != ~0): the
// packed state a, b and the batch.
XlBack xl_store_word(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v);
XlBack xl_store_half(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v);
XlBack xl_store_byte(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v);
XlBack xl_store_left(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v);
XlBack xl_store_right(CPUState *cpu, u64 a, u64 b, u32 batch, u32 addr, u32 v);

// The multiply and divide unit: HI/LO and its busy time.
void xl_mult(CPUState *cpu, u32 rs, u32 rt);
void xl_multu(CPUState *cpu, u32 rs, u32 rt);
void xl_div(CPUState *cpu, u32 rs, u32 rt);
void xl_divu(CPUState *cpu, u32 rs, u32 rt);

// Coprocessor instructions, each with its step on CPUState; the answer is
// whether the modes still allow the record.
void xl_mfc0(CPUState *cpu, u32 rt, u32 rd);
void xl_mtc0(CPUState *cpu, u32 rd, u32 v);
bool xl_rfe(CPUState *cpu, bool bios);
bool xl_mtc2(CPUState *cpu, u32 rd, u32 v, bool ctrl, bool bios);
bool xl_mfc2(CPUState *cpu, u32 rt, u32 rd, bool ctrl, bool bios);
bool xl_lwc2(CPUState *cpu, u32 rt, u32 addr, bool bios);
bool xl_swc2(CPUState *cpu, u32 pc, u32 rt, u32 addr, bool bios);
bool xl_cop2(CPUState *cpu, u32 command, bool bios);
// SYSCALL: bit 0 when the runtime moved pc (BIOS code leaves), bit 1 the modes.
int xl_syscall(CPUState *cpu, u32 pc, u32 code, bool bios);

PSX_EXTERN_C_END
