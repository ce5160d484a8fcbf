/*
 * Runs guest code from one loop: it picks an address, dispatches it, and picks again when the
 * dispatch returns or when code below long-jumps to the saved jump buffer. The escape record
 * carries the choice, so code that leaves guest execution fills in g_sched_escape first and calls
 * psx_sched_longjmp second. The buffer is usable only while psx_scheduler_run is on the stack,
 * which g_in_scheduler_run tracks.
 */
#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler.h"

#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "core/dispatch/scheduler_ctx.h"
#include "core/dispatch/syscall.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/env/env.h"
#include "core/hooks/netplay_rollback/netplay_rollback.h"

#include <stdio.h>

PsxSchedEscape g_sched_escape = {0, 0, 0};
psx_jmp_buf g_scheduler_jmpbuf;
s32 g_in_scheduler_run = 0;
u32 g_sched_return_tcb = 0;
s32 g_sched_top_level_resume = 0;
PsxSchedEscapeRecord g_sched_escape_ring[PSX_SCHED_RING_SIZE];
u64 g_sched_escape_seq = 0;

static CPUState *s_cpu = nullptr;
static int s_return_to_lobby = 0;
static int s_default_tcb_mode = 1;
static PsxEnvCache s_env_mode = PSX_ENV_CACHE_INIT;

extern "C" void psx_hle_scheduler_set_default(int enabled) { s_default_tcb_mode = enabled != 0; }

// The variable is looked up once and cached. Only its first character counts: "0" selects fiber
// mode and "1" thread-block mode. A cached -1 means unset, so a later change of the default still
// takes effect.
extern "C" int psx_hle_scheduler_enabled(void) {
  if (!s_env_mode.read) {
    const char *v = psx_env_value("PSX_HLE_SCHEDULER");
    s_env_mode.value = v ? v[0] != '0' : -1;
    s_env_mode.read = 1;
  }
  return s_env_mode.value >= 0 ? (int)s_env_mode.value : s_default_tcb_mode;
}

void psx_sched_escape_record(CPUState *cpu, u32 from, u32 to) {
  // The mask wraps the index because the ring size is a power of two: sequence 256 lands in slot 0
  // over the oldest record.
  PsxSchedEscapeRecord &r = g_sched_escape_ring[g_sched_escape_seq & (PSX_SCHED_RING_SIZE - 1)];
  r = PsxSchedEscapeRecord{(u32)g_sched_escape_seq, (u32)psx_host_frame_count(), 1, from, to, 0,
                           cpu->pc, cpu->gpr[31], cpu->gpr[29]};
  ++g_sched_escape_seq;
}

void psx_sched_longjmp(void) {
  // Without the loop there is no frame to come back to.
  if (!g_in_scheduler_run) trap_crash("scheduler: long jump requested while the scheduler loop is not running");
  psx_longjmp(g_scheduler_jmpbuf, 1);
}

// Nothing survives a long jump but what the escape record says.
static void after_long_jump(void) {
  overlay_loader_shadow_scheduler_escape_fixup();
  // The jump skips the rest of each frame it cuts off, so depths and batch counts held there must
  // be zeroed, or the next dispatch would start from stale values.
  g_psx_dispatch_depth = 0;
  g_psx_call_bail = 0;
  psx_in_device_service_set(0);
  g_call_unit_depth = 0;
  g_psx_cyc_bb_defer = 0;
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
}

// Picks what runs next and dispatches it, until the escape says stop.
static void run_turns(CPUState *cpu) {
  for (;;) {
    const u32 kind = g_sched_escape.kind;
    if (kind == PSX_SCHED_ESC_FINISHED || kind == PSX_SCHED_ESC_LOBBY) return;
    if (kind == PSX_SCHED_ESC_RESUME && g_sched_escape.pc) {
      cpu->pc = g_sched_escape.pc;
      g_sched_escape.kind = PSX_SCHED_ESC_NONE;
      psx_irq_arm_compiled_resume_pc(cpu->pc);
    } else {
      // NONE and SWITCH come here, and so does RESUME with a zero pc. The thread is read from the
      // guest's own current-thread pointer, not from the escape's tcb, so a switch must set that
      // pointer before jumping. With no valid block, cpu->pc is used as it stands.
      const u32 cur = psx_sched_current_tcb(cpu);
      if (psx_sched_tcb_valid(cpu, cur)) {
        const u32 pc = psx_restore_context_from_tcb(cpu, cur);
        if (!psx_is_dispatchable(pc)) {
          char text[96];
          snprintf(text, sizeof text, "scheduler: TCB 0x%08X has non-dispatchable resume PC 0x%08X", cur, pc);
          trap_crash(text);
        }
        cpu->pc = pc;
      }
      g_sched_escape.kind = PSX_SCHED_ESC_NONE;
    }
    psx_dispatch(cpu, cpu->pc);
    // A plain return from the dispatch means the thread's code ended. If A switched to B, back is
    // A and cur is B, so A is made current and runs next. Clearing the return thread makes this
    // happen once.
    const u32 back = g_sched_return_tcb, cur = psx_sched_current_tcb(cpu);
    if (psx_sched_tcb_valid(cpu, back) && back != cur) {
      g_sched_return_tcb = 0;
      psx_sched_set_current_tcb(cpu, back);
      g_sched_escape = PsxSchedEscape{PSX_SCHED_ESC_SWITCH, back, 0};
      psx_sched_escape_record(cpu, cur, back);
      continue;
    }
    u32 pc = 0;
    // With no thread to go back to, the loop finishes unless the rollback hook supplies a nonzero
    // pc to resume at.
    if (psx_netplay_rb_recover_null_pc(cpu, &pc) && pc) {
      g_sched_escape = PsxSchedEscape{PSX_SCHED_ESC_RESUME, 0, pc};
      continue;
    }
    g_sched_escape.kind = PSX_SCHED_ESC_FINISHED;
  }
}

extern "C" void psx_scheduler_run(CPUState *cpu) {
  s_cpu = cpu;
  g_in_scheduler_run = 1;
  g_sched_escape.kind = PSX_SCHED_ESC_NONE;
  // The first pass gets 0 and goes straight on; a long jump lands here again with 1. The escape
  // kind is reset above this line, so a jump does not wipe the kind its sender just stored.
  if (psx_setjmp(g_scheduler_jmpbuf) != 0) after_long_jump();
  run_turns(s_cpu);
  g_in_scheduler_run = 0;
}

extern "C" void psx_scheduler_resume_at(u32 pc) {
  if (!psx_is_dispatchable(pc)) {
    char text[72];
    snprintf(text, sizeof text, "savestate restore: non-dispatchable resume PC 0x%08X", pc);
    trap_crash(text);
  }
  g_sched_escape = PsxSchedEscape{PSX_SCHED_ESC_RESUME, 0, pc};
  g_sched_top_level_resume = 1;
  psx_irq_arm_compiled_resume_pc(pc);
  psx_sched_longjmp();
}

extern "C" int psx_scheduler_top_level_resume_active(void) { return g_sched_top_level_resume; }
extern "C" void psx_scheduler_top_level_resume_clear(void) { g_sched_top_level_resume = 0; }

extern "C" void psx_request_return_to_lobby(void) {
  s_return_to_lobby = 1;
  // Outside the loop the flag is all that is left behind. Inside it this call does not return: the
  // LOBBY escape makes run_turns stop and psx_scheduler_run return normally to its caller.
  if (!g_in_scheduler_run) return;
  g_sched_escape = PsxSchedEscape{PSX_SCHED_ESC_LOBBY, 0, 0};
  psx_sched_longjmp();
}

extern "C" int psx_return_to_lobby_requested(void) { return s_return_to_lobby; }
extern "C" void psx_clear_return_to_lobby(void) { s_return_to_lobby = 0; }
