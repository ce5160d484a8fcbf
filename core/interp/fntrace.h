// Private to core/interp; include interp.h.
// Game-start detection, as far as the bus and its callers ask for it.
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/bus/game_started.h"
#include "core/hooks/dispatch_parties/dispatch_parties.h"

PSX_EXTERN_C_BEGIN

// Offered every address the dispatch loop runs: fntrace_record, below.
// Arms the detection for the executable's entry point; not started yet.
void fntrace_set_game_range(u32 entry_pc);
// The entry awaited and the inline test of a dispatch are the bus's
// (core/bus/game_started.h). Marks the start whatever the pc.
void fntrace_mark_game_started(CPUState *cpu);
// Told at every start mark; the machine wiring installs the CD-ROM drive's
// note. Null installs nobody.
void fntrace_set_game_start_listener(void (*listener)(void));

// Armed trace addresses: -1 traces every entry, 0 clears the list.
void fntrace_arm(int addr);
void fntrace_arm_clear(void);
u32 fntrace_arm_count(void);
u32 fntrace_arm_get(u32 i);
int fntrace_arm_all(void);
// Non-zero while anything is armed, so a dispatch asks no more when nothing is.
extern u32 g_fntrace_arm_any;
// Arms the list held in the variable (numbers and the word "all").
void fntrace_arm_from_env(const char *name);
void fntrace_clear(void);

// What the parity trace reads about the host: the presented frames, the
// cycle count, and a guest word through the CPU's read hook.
u64 parity_host_frame(void);
u64 parity_host_cycle(void);
u32 parity_rw_cb(CPUState *cpu, u32 addr);

#define FNTRACE_RING_SIZE 4194304u
typedef struct FntraceRecord {
  u32 frame, pc, ra, a0, a1, a2, a3, s3, sp;
} FntraceRecord;
// Allocated on the first record (about 150 MiB); null until then.
extern FntraceRecord *g_fntrace_ring;
extern u64 g_fntrace_seq;
extern s32 g_insn_log_frozen;
// The freeze rule: the nth dirty-RAM dispatch into native overlay code at
// physical g_insn_freeze_addr (0 = off) sets g_insn_log_frozen.
extern u32 g_insn_freeze_addr, g_insn_freeze_nth, g_insn_freeze_count;
// Counts one native overlay dispatch at pc against the freeze rule.
void insn_freeze_note(u32 pc);

// The newest dispatches and the stack switches among them; slot = seq mod size.
#define DISP_TAIL_SIZE 128u
#define SPDOM_RING_SIZE 512u
typedef struct DispTailRecord {
  u64 cycle;
  u32 pc, ra, sp;
} DispTailRecord;
typedef struct SpdomRecord {
  u64 seq, cycle;
  u32 prev_sp, new_sp, pc, ra, tcb, frame;
} SpdomRecord;
extern DispTailRecord g_disp_tail[DISP_TAIL_SIZE];
extern u64 g_disp_tail_seq;
extern SpdomRecord g_spdom_ring[SPDOM_RING_SIZE];
extern u64 g_spdom_seq;
// The stack pointer of the last dispatch the stack-switch ring saw.
extern u32 g_spdom_prev_sp;
void fntrace_note_stack_domain(u32 pc, u32 ra, u32 sp);

// Works g_fntrace_parties out again; whoever switches a party of the
// interpreter's own calls it, the tables below mark the word stale.
void fntrace_parties_changed(void);
// The word, worked out again first when it is stale.
PSX_INLINE u32 fntrace_parties(void) {
  if (g_fntrace_parties & PSX_DISPATCH_PARTIES_STALE) fntrace_parties_changed();
  return g_fntrace_parties;
}
void fntrace_record_with_parties(CPUState *cpu, u32 pc);

// The rings every dispatch keeps, and a dispatch below the exception
// vectors freezes the instruction log.
PSX_INLINE void fntrace_record_rings(u32 pc, u32 ra, u32 sp) {
  g_disp_tail[g_disp_tail_seq++ % DISP_TAIL_SIZE] = DispTailRecord{psx_cycle_count, pc, ra, sp};
  if (__builtin_expect((sp ^ g_spdom_prev_sp) > 0xFFFFu, 0)) fntrace_note_stack_domain(pc, ra, sp);
}

PSX_INLINE void fntrace_record(CPUState *cpu, u32 pc) {
  if (__builtin_expect(g_fntrace_parties != 0, 0)) {
    fntrace_record_with_parties(cpu, pc);
    return;
  }
  fntrace_record_rings(pc, cpu->gpr[31], cpu->gpr[29]);
  if ((pc & 0x1FFFFFFFu) < 0x40u) g_insn_log_frozen = 1;
}

PSX_EXTERN_C_END
