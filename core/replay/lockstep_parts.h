// Private to core/replay.
// What the lockstep files share: the access trace, its replay position and
// the first difference, the interpreter replay and the report writer.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

#define LS_TRACE_CAP 65536u
#define LS_DIV_TRACE 48u

typedef struct LsEntry {
  u8 write; // 0 read, 1 write
  u8 size;  // 1, 2 or 4
  u32 addr;
  u32 value;
} LsEntry;

// Difference kinds of the trace: 1 read differs, 2 write address, size or
// order differs, 3 write value differs.
typedef struct LsTrace {
  LsEntry entries[LS_TRACE_CAP];
  u32 n;   // recorded
  u32 idx; // next to replay
  u8 overflow, mismatch, replay_done;
  u32 m_kind, m_pc, m_addr, m_exp, m_act;
  u32 cur_pc; // the interpreter's pc during a replay
} LsTrace;

extern LsTrace g_ls_trace;
extern u8 g_ls_shadow_saw_exception;

void ls_trace_clear(void);
void ls_replay_reset(void);
// The first LS_DIV_TRACE entries of the trace into out; returns how many.
u32 ls_trace_head(LsEntry *out);

// Block and function lockstep only follow code in RAM above the kernel.
static inline int ls_in_ram_code(u32 pc) {
  const u32 a = pc & 0x1FFFFFFFu;
  return a >= 0x10000u && a <= 0x1FFFFFu;
}

// Function lockstep, for the leader step and the exception note.
int lsf_armed(void);
void lsf_note_irq(void);
void lsf_at_leader(u32 pc, CPUState *cpu);
// Block lockstep is recording a block.
int ls_block_recording(void);

// Interpreter replay from `start` on a copy of `snapshot` in replay mode,
// until pc reaches `target` (29 bits) with every entry used, a difference or
// missing entry shows up, an instruction is refused or `cap` steps ran.
typedef struct LsReplayResult {
  u32 steps;
  u32 pc;           // pc reached
  u8 reached;       // pc equals the target
  u8 unsupported;   // an instruction was refused
  u32 unsupported_word;
} LsReplayResult;
void ls_interp_replay(CPUState *scratch, const CPUState *snapshot, u32 start, u32 target,
                      u32 cap, int need_all_entries, LsReplayResult *out);

// Bounded JSON writer: appends stop at the buffer's end.
typedef struct LsOut {
  char *buf;
  int size;
  int len;
} LsOut;
void ls_out_init(LsOut *o, char *buf, int size);
void ls_out_printf(LsOut *o, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
// "\"trace\":[...]" of n entries, each added only while the text is more
// than 48 bytes short of the size.
void ls_out_trace(LsOut *o, const LsEntry *entries, u32 n);
// The kind's name; an index outside the table gives the first name.
const char *ls_kind_name(const char *const *names, u32 count, u32 kind);

PSX_EXTERN_C_END
