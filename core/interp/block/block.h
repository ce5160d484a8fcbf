// Straight-line blocks of interpreted RAM code: decoded once, kept while
// the code is unchanged, and run with their timing worked out beforehand.
//
// A block runs from its entry to the next transfer and its delay slot (or
// to the first instruction a block does not take, the end of its page, or
// 32 instructions). For the load state it opens with, the block knows the
// cycles each instruction charges and the load state before each of them
// (core/cpu/cycles.h, followed at decode time). A run that finds the
// usual conditions (normal time, no recorder, every line of the block in
// the instruction cache, the next device deadline further than the block's
// cycles) keeps the load state in that record and charges by it: only what
// the block's own instructions cannot tell (an address outside RAM, a
// multiply or the GTE still busy) is looked at per access. Anything else
// makes the rest of the block step one instruction at a time, as the
// interpreter always did, from the load state the record writes back there;
// after a load from outside RAM, once no load delay is armed, the rest is a
// block of its own again.
#pragma once

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/interp_decode.h"

PSX_EXTERN_C_BEGIN

#define INTERP_BLOCK_OPS 32u

// The load state to write back at a point of a block: the entries to zero,
// up to three entries of other values, entry 32, and the fields the record
// changed.
typedef struct InterpPut {
  u32 zero;
  u8 e[3], v[3];
  u8 e32;          // INTERP_PUT_KEEP, INTERP_PUT_OPEN (the latency the block opened with) or a value
  u8 set;          // INTERP_PUT_SINK, _LAST, _PEND, _LAT: which of the four below to write
  u8 sink, last, pend, lat;
} InterpPut;
#define INTERP_PUT_KEEP 0xFFu
#define INTERP_PUT_OPEN 0xFEu
enum { INTERP_PUT_SINK = 1, INTERP_PUT_LAST = 2, INTERP_PUT_PEND = 4, INTERP_PUT_LAT = 8 };

// How a block instruction runs on the record.
enum InterpFastKind {
  IF_NOP, IF_SLL, IF_SRL, IF_SRA, IF_SLLV, IF_SRLV, IF_SRAV, IF_ADD, IF_SUB, IF_AND, IF_OR, IF_XOR, IF_NOR,
  IF_SLT, IF_SLTU, IF_ADDI, IF_SLTI, IF_SLTIU, IF_ANDI, IF_ORI, IF_XORI, IF_LUI,
  IF_MFHI, IF_MFLO, IF_MTHI, IF_MTLO, IF_MULT, IF_MULTU, IF_DIV, IF_DIVU,
  IF_LB, IF_LBU, IF_LH, IF_LHU, IF_LW, IF_LWL, IF_LWR,
  IF_SB, IF_SH, IF_SW, IF_SWL, IF_SWR,
  // MTC2, CTC2 and GTE commands: the unit's wait and work out of line.
  IF_COP2,
  // Transfers: the last but one instruction of their block.
  IF_BEQ, IF_BNE, IF_BLEZ, IF_BGTZ, IF_BLTZ, IF_BGEZ, IF_BLTZAL, IF_BGEZAL, IF_J, IF_JAL, IF_JR, IF_JALR,
  // The mark after a block's last instruction in the pool: a run on the
  // record ends there.
  IF_END,
};

enum { IB_END_NEXT, IB_END_BRANCH, IB_END_CALL };

enum {
  IB_SLOT = 1,       // a delay slot: part of its transfer's step
  IB_TICK = 2,       // may find a load delay armed
  IB_DELAYED = 4,    // a load whose value reaches its register through the load delay
  IB_STALL_SAFE = 8, // MFHI/MFLO: the entry a wait would shorten holds 0 here
};

typedef struct InterpBlockOp {
  InterpOp d;
  u8 fast;   // InterpFastKind
  u8 flags;
  u8 issue;  // the issue cycle: charged straight (1) or overlapped (0)
  u8 lat;    // loads: the memory cycles charged after the issue
  u16 direct; // cycles charged straight by the instructions before this one
  u16 rem;    // cycles this instruction and the rest of the block charge
  InterpPut put; // the load state before this instruction
} InterpBlockOp;

// The load state of CPUState as one run of bytes: load_stall, load_sink,
// last_load_reg, pending_load_reg and pending_latency.
#define INTERP_LOAD_STATE_BYTES 40u

typedef struct InterpBlock {
  u32 pc;      // entry, as dispatched
  u32 epoch;   // the pool's when built
  u32 gen;     // its page's generation when built
  u32 entry;   // the load state it was built for (interp_block_entry_key)
  u32 first;   // its first instruction in the pool
  u32 word;    // the word at pc it was decoded from
  u32 build;   // which build of the table this is: the records kept aside name it
  u8 n;        // instructions
  u8 steps;    // of them, those that are not delay slots
  u8 lines;    // instruction-cache lines it needs held
  u8 open32;   // entry 32 takes the latency the block opened with
  u8 ticks;    // some instruction may find a load delay armed
  u8 end;      // IB_END_NEXT, _BRANCH (a branch or jump) or _CALL
  u32 fall;    // the pc after its transfer's slot
  u16 direct;  // cycles the whole block charges straight
  u16 total;   // cycles the whole block charges
  u32 carry;   // the key of the load state it leaves (INTERP_ENTRY_NONE: not known)
  u8 settled;  // its state written back again changes nothing
  u8 poll;     // a polling loop: 1 + the index of its one load (0: none)
  u8 count_reg; // a countdown loop: the register its one decrement moves (0: none)
  u32 line_pc[INTERP_BLOCK_OPS / 4 + 1]; // the first pc the block fetches from each line
  u32 mark_word, mark[2]; // its executed-pc bits: words mark_word and the one after
  // The load state after the last instruction, as (state & keep) | val.
  u8 keep[INTERP_LOAD_STATE_BYTES], val[INTERP_LOAD_STATE_BYTES];
} InterpBlock;

// The entry key of the load state in cpu, the state a record opens with:
// 0 for the usual state (nothing pending, nothing to overlap at the sink or
// at entry 0); else, with entry 0 at 0, the sink k and its count v, and a
// pending load's register r and latency L. INTERP_ENTRY_NONE for any other
// state, which no record follows.
#define INTERP_ENTRY_NONE 0xFFFFFFFFu
// Marks a key the record could not follow the block from.
#define INTERP_ENTRY_FAILED 0x80000000u
#define INTERP_ENTRY_SINK (1u << 27)
#define INTERP_ENTRY_PEND (1u << 26)
PSX_INLINE u32 interp_block_key(u32 pend, u32 sink, u32 count, u32 latency) {
  if (pend == PSX_LOAD_REG_NONE && count == 0) return 0;
  if (pend > PSX_LOAD_REG_NONE || count > 0xFFu || latency > 0xFFu) return INTERP_ENTRY_NONE;
  const u32 key = INTERP_ENTRY_SINK | sink << 5 | count << 10;
  return pend == PSX_LOAD_REG_NONE ? key : key | INTERP_ENTRY_PEND | pend | latency << 18;
}
PSX_INLINE u32 interp_block_entry_key(const CPUState *cpu) {
  if (cpu->load_stall[0] != 0) return INTERP_ENTRY_NONE;
  const u32 sink = cpu->load_sink & 31u;
  return interp_block_key(cpu->pending_load_reg, sink, cpu->load_stall[sink], cpu->pending_latency);
}

extern InterpBlockOp g_interp_block_ops[];
PSX_INLINE InterpBlockOp *interp_block_ops(const InterpBlock *b) { return &g_interp_block_ops[b->first]; }

// The table of blocks by entry pc; a block stands while the pool's epoch
// and its page's host-write generation (core/bus/code_integrity.h) are those
// it was built at.
#define INTERP_BLOCKS 8192u
extern InterpBlock g_interp_blocks[INTERP_BLOCKS];
extern u32 g_interp_block_epoch;

// The table's entry for pc while it stands: built at the pool's epoch and
// its page's generation (a block, or the note that none starts there).
PSX_INLINE InterpBlock *interp_block_standing(u32 pc) {
  InterpBlock *b = &g_interp_blocks[(pc >> 2) & (INTERP_BLOCKS - 1u)];
  const u32 page = (pc >> 12) & (DIRTY_RAM_PAGES - 1u);
  return b->pc == pc && b->epoch == g_interp_block_epoch && b->gen == g_dirty_ram_host_write_gen[page] ? b : 0;
}
// ...built or decoded again for the pc and the load state `entry`; null
// when no block can start at pc (not cached RAM, or its first instruction
// is none a block takes).
InterpBlock *interp_block_build(u32 pc, u32 entry);
// The record of a kept block for the load state `entry`: the one kept
// aside for it when the block last changed state, else followed afresh
// (the record replaced is kept aside in turn).
void interp_block_refollow(InterpBlock *b, u32 entry);

// The block at pc with a record for the load state `entry` where one can
// follow it.
PSX_INLINE InterpBlock *interp_block_at(u32 pc, u32 entry) {
  const u32 phys = pc & 0x1FFFFFFFu;
  if ((pc & 3u) || pc >= 0xA0000000u || phys >= PSX_RAM_SIZE) return 0;
  InterpBlock *b = interp_block_standing(pc);
  if (__builtin_expect(!b, 0)) return interp_block_build(pc, entry);
  if (__builtin_expect(!b->n, 0)) {
    // Known to start with an instruction no block takes, while that word stands.
    u32 word;
    memcpy(&word, g_psx_ram + phys, 4);
    return word == b->word ? 0 : interp_block_build(pc, entry);
  }
  if (__builtin_expect(b->entry != entry, 0)) interp_block_refollow(b, entry);
  return b;
}
// The block's words still stand in RAM: its executed bits are all set, or
// else each word equals its decoded one (and then the bits are set, those
// newly set in `newly`, and the decoded entries of those words are the
// block's). 0 when a word changed.
int interp_block_words_compare(InterpBlock *b, u32 *newly);
PSX_INLINE int interp_block_words_hold(InterpBlock *b, u32 *newly) {
  const u32 *bits = &g_dirty_ram_exec_pc_bitmap[b->mark_word];
  newly[0] = newly[1] = 0;
  if (__builtin_expect((bits[0] & b->mark[0]) == b->mark[0] && (!b->mark[1] || (bits[1] & b->mark[1]) == b->mark[1]), 1))
    return 1;
  return interp_block_words_compare(b, newly);
}
// The block still holds, after a call out of line during its run: nothing
// wrote around the bus into its page and its executed bits stand.
int interp_block_holds(const InterpBlock *b);
// Clears the executed bits the run set (`newly`, from
// interp_block_words_hold) of the block's instructions from index `from`
// on: the instructions stepped by themselves mark themselves.
void interp_block_unmark(const InterpBlock *b, const u32 *newly, u32 from);
// Forgets the block: the next look at its pc decodes it again.
void interp_block_drop(InterpBlock *b);

PSX_EXTERN_C_END

// The rest of core/interp/block that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "core/interp/block/interp_block_run_inline.h"
