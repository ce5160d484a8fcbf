// Private to core/dispatch; include dispatch.h.
// The machine's main loop and the guest kernel's threads: which guest
// address runs next, and how code anywhere below comes back to the top.
#pragma once

#include "core/cpu/cpu.h"
#include "platform/fiber/fiber.h"
#include "platform/jump/jump.h"

PSX_EXTERN_C_BEGIN

// Kinds of escape into the loop.
enum {
  PSX_SCHED_ESC_NONE = 0,
  PSX_SCHED_ESC_SWITCH = 1, // resume the current thread block
  PSX_SCHED_ESC_RESUME = 2, // resume at the record's pc
  PSX_SCHED_ESC_FINISHED = 3,
  PSX_SCHED_ESC_LOBBY = 4,
};

typedef struct PsxSchedEscape {
  u32 kind;
  u32 tcb; // switch target, for diagnostics
  u32 pc;
} PsxSchedEscape;

extern PsxSchedEscape g_sched_escape;
extern psx_jmp_buf g_scheduler_jmpbuf;
extern s32 g_in_scheduler_run;
// The thread to switch back to when the dispatched thread's code ends.
extern u32 g_sched_return_tcb;
// Set when a savestate resume entered through the loop.
extern s32 g_sched_top_level_resume;

#define PSX_SCHED_RING_SIZE 256u

typedef struct PsxSchedEscapeRecord {
  u32 seq, frame, kind, from, to, zero, pc, ra, sp;
} PsxSchedEscapeRecord;

typedef struct PsxThreadCtxRecord {
  u32 seq, frame;
  u8 direction; // 0 save, 1 restore
  u32 tcb, resume_pc, sp, ra, sr, epc;
} PsxThreadCtxRecord;

extern PsxSchedEscapeRecord g_sched_escape_ring[PSX_SCHED_RING_SIZE];
extern u64 g_sched_escape_seq;
extern PsxThreadCtxRecord g_thread_ctx_ring[PSX_SCHED_RING_SIZE];
extern u64 g_thread_ctx_ring_seq;

// Runs until play ends. Re-entered by long jumps from below.
void psx_scheduler_run(CPUState *cpu);
// Resumes the running loop at pc (savestate, rewind, self-check loads).
[[noreturn]] void psx_scheduler_resume_at(u32 pc);
int psx_scheduler_top_level_resume_active(void);
void psx_scheduler_top_level_resume_clear(void);

void psx_request_return_to_lobby(void);
int psx_return_to_lobby_requested(void);
void psx_clear_return_to_lobby(void);

// Thread-block mode (1) or fiber mode (0); PSX_HLE_SCHEDULER wins over the
// default when set.
void psx_hle_scheduler_set_default(int enabled);
int psx_hle_scheduler_enabled(void);

// The guest kernel's thread blocks, always through the CPU's memory hooks.
u32 psx_sched_current_tcb(CPUState *cpu);
void psx_sched_set_current_tcb(CPUState *cpu, u32 tcb);
// Whether tcb is a 192-byte slot of the kernel's thread block array.
int psx_sched_tcb_valid(CPUState *cpu, u32 tcb);
// The status word of a valid block, else 0.
u32 psx_tcb_state(CPUState *cpu, u32 tcb);
void psx_save_context_to_tcb(CPUState *cpu, u32 tcb, u32 resume_pc);
void psx_sched_save_context(CPUState *cpu, u32 tcb, u32 resume_pc);
// Returns the block's resume pc, also left in k0.
u32 psx_restore_context_from_tcb(CPUState *cpu, u32 tcb);

// SYSCALL 3: switch to the thread block `target`. Same results as psx_syscall.
int psx_sched_change_thread(CPUState *cpu, u32 target);

// Fiber mode: one host fiber per guest thread.
#define PSX_HOST_THREADS 32u

typedef struct PsxHostThread {
  u32 tcb;
  PsxFiber *fiber;
  PsxFiber *return_fiber; // resumed when the thread's code ends
  u32 return_tcb;         // made current at that return
  CPUState *cpu;
  u32 in_use;
  u32 created_here;       // 0 for the converted main fiber
  u32 finished;
} PsxHostThread;

PsxHostThread *psx_find_host_thread(u32 tcb);
PsxHostThread *psx_alloc_host_thread(void);
[[noreturn]] void psx_thread_fiber_entry(void *record);

PSX_EXTERN_C_END
