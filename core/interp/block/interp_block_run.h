// Private to core/interp/block.
// Running interpreted RAM code a block at a time (core/interp/block/block.h): the
// entries of the interpretation loops.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

enum {
  INTERP_BLOCK_NONE,  // no block starts at pc now: the caller steps the instruction by itself
  INTERP_BLOCK_NEXT,  // ran on to the pc in next
  INTERP_BLOCK_MOVED, // its last step moved control: cpu->pc (or a refusal or bail the caller looks at)
  // Of a chain of blocks: the loop's checks of the last transfer were made
  // and ended the run, or go on at cpu->pc through the loop.
  INTERP_BLOCK_ENDED,
  INTERP_BLOCK_AGAIN,
};

// Blocks run on their record, and blocks stepped one instruction at a time.
extern u64 g_interp_blocks_on_record;
extern u64 g_interp_blocks_stepped;
// Records a block took back from aside on entering from another load state.
extern u64 g_interp_block_records_kept;
// Blocks a chain went on in straight from the end of the block before.
extern u64 g_interp_blocks_linked;
// Blocks whose steps ended after a load from outside RAM, the rest left to
// a block of its own.
extern u64 g_interp_blocks_after_port;

typedef struct InterpBlockRun {
  u32 next;  // INTERP_BLOCK_NEXT: where the run stopped
  u32 steps; // the loop steps run (a transfer and its slot are one)
} InterpBlockRun;

// interp_block_run_inline.h runs the block at pc, at most max_steps (at
// least 1) steps and not into stop (compared on the low 29 bits; 0 for
// none), counting its instructions in g_dirty_ram_insns_run as the loop
// that runs it counts them.
// exec_one_fetched a block at a time: the block at pc up to stop, or the
// instruction at pc where none runs; only delay slots are counted, as
// exec_one_fetched counts them.
int interp_block_exec(CPUState *cpu, u32 pc, u32 stop, u32 *next_pc);

// Polling loops: a block that reads I_STAT or a RAM word and branches back
// to its start moves guest time over its passes to the next device
// deadline at once, as the passes would have taken it. Until then no event
// can change the word it reads, so every pass repeats the last.
extern u64 g_interp_poll_passes_skipped;
extern u64 g_interp_poll_cycles_skipped;
// At the start of a pass of the polling block b (the check after its branch
// just ran): when the last two passes were alike in length and the machine
// stands as the last began, the passes that end `room` cycles or more
// before the next device deadline (at most max_passes, and no more than the
// quiet checks left) are charged, their instructions counted and their
// checks counted as quiet ones. Returns the passes skipped.
struct InterpBlock;
u32 interp_poll_skip(CPUState *cpu, const struct InterpBlock *b, u32 max_passes, u32 room);

// Countdown loops: a block that only counts one register down by one and
// branches back to its start while it is not zero. Its passes differ in
// nothing but that register, and it reads nothing a device could change.
// Between two rounds on the block's record (its branch's `checks` checks,
// 0 or 1, just ran), the passes that end the block's length or more before
// the next device deadline, at most max_passes, no more than the quiet
// checks left, and none that would end the loop are charged, the register
// counted down, and their instructions and checks counted. Returns the
// passes skipped.
u32 interp_countdown_skip(CPUState *cpu, const struct InterpBlock *b, u32 max_passes, u32 checks);

PSX_EXTERN_C_END
