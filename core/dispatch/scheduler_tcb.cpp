// The guest kernel's thread blocks: which one is current, and saving and
// restoring the CPU registers into one.
#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler_ctx.h"
#include "core/dispatch/syscall.h"
#include "core/diag/diag.h"
#include "core/hooks/host_frames/host_frames.h"

#include <stdio.h>

PsxThreadCtxRecord g_thread_ctx_ring[PSX_SCHED_RING_SIZE];
u64 g_thread_ctx_ring_seq = 0;

// Kernel words: the process block pointer and the thread block array.
#define K_PROCESS_BLOCK 0x108u
#define K_TCB_ARRAY 0x110u
#define K_TCB_ARRAY_LEN 0x114u
#define TCB_SIZE 192u
// Offsets in a thread block.
#define TCB_GPR(i) (8u + 4u * (i))
// The register area ends just before this: r31 sits at 8 + 4 * 31 = 0x84.
#define TCB_EPC 0x88u
#define TCB_HI 0x8Cu
#define TCB_LO 0x90u
#define TCB_SR 0x94u
#define TCB_CAUSE 0x98u

// Two reads: the kernel word gives the process block, and that block's first word gives the
// current thread block. A null process block yields 0, meaning no thread.
extern "C" u32 psx_sched_current_tcb(CPUState *cpu) {
  const u32 pb = cpu->read_word(K_PROCESS_BLOCK);
  return pb ? cpu->read_word(pb) : 0;
}

extern "C" void psx_sched_set_current_tcb(CPUState *cpu, u32 tcb) {
  const u32 pb = cpu->read_word(K_PROCESS_BLOCK);
  // Without a process block the request is dropped silently.
  if (pb) cpu->write_word(pb, tcb);
}

extern "C" int psx_sched_tcb_valid(CPUState *cpu, u32 tcb) {
  const u32 base = cpu->read_word(K_TCB_ARRAY), len = cpu->read_word(K_TCB_ARRAY_LEN);
  // Unsigned subtraction checks both ends at once. With base 0x1000 and length 768, 0x10C0 passes
  // as slot 1, 0x10C4 fails on the remainder, and 0x0F40 wraps to a huge offset and fails the
  // length test.
  return base && len && tcb - base < len && (tcb - base) % TCB_SIZE == 0;
}

extern "C" u32 psx_tcb_state(CPUState *cpu, u32 tcb) {
  return psx_sched_tcb_valid(cpu, tcb) ? cpu->read_word(tcb) : 0;
}

static void ctx_record(const CPUState *cpu, u8 direction, u32 tcb, u32 resume_pc) {
  PsxThreadCtxRecord &r = g_thread_ctx_ring[g_thread_ctx_ring_seq & (PSX_SCHED_RING_SIZE - 1)];
  r = PsxThreadCtxRecord{(u32)g_thread_ctx_ring_seq, (u32)psx_host_frame_count(), direction, tcb,
                         resume_pc, cpu->gpr[29], cpu->gpr[31], cpu->cop0[12], cpu->cop0[14]};
  ++g_thread_ctx_ring_seq;
}

[[noreturn]] static void sentinel_fatal(u32 tcb, const char *tag) {
  char text[128];
  snprintf(text, sizeof text, "fatal: exception sentinel 0x%08X persisted in TCB 0x%08X resume PC (%s)",
           PSX_EXC_SENTINEL, tcb, tag);
  trap_crash(text);
}

extern "C" void psx_save_context_to_tcb(CPUState *cpu, u32 tcb, u32 resume_pc) {
  // Checked before the first write, so the block is still intact when the fatal report is made.
  if (resume_pc == PSX_EXC_SENTINEL) sentinel_fatal(tcb, "save_context_to_tcb");
  // r0 is constant zero and needs no slot. r26 (k0) is skipped, so the block keeps the value it
  // already had.
  for (u32 i = 1; i < 32; ++i)
    if (i != 26) cpu->write_word(tcb + TCB_GPR(i), cpu->gpr[i]);
  const u32 sr = cpu->cop0[12];
  cpu->write_word(tcb + TCB_EPC, resume_pc);
  cpu->write_word(tcb + TCB_HI, cpu->hi);
  cpu->write_word(tcb + TCB_LO, cpu->lo);
  // Stores SR as if an exception had just been taken: low bits 0x05 become 0x14, with the bottom
  // two cleared. load_thread_regs shifts them back to 0x05, so the two must stay a matching pair.
  cpu->write_word(tcb + TCB_SR, (sr & ~0x3Fu) | ((sr & 0x0Fu) << 2));
  cpu->write_word(tcb + TCB_CAUSE, cpu->cop0[13]);
  ctx_record(cpu, 0, tcb, resume_pc);
  debug_server_log_thread_event(SCHED_EV_SAVED, cpu, tcb, resume_pc, 0);
}

extern "C" void psx_sched_save_context(CPUState *cpu, u32 tcb, u32 resume_pc) {
  psx_save_context_to_tcb(cpu, tcb, resume_pc);
}

// r1-r31 (k0 only when asked), HI, LO, and SR popped as a return from
// exception pops it.
static void load_thread_regs(CPUState *cpu, u32 tcb, bool with_k0) {
  for (u32 i = 1; i < 32; ++i)
    if (with_k0 || i != 26) cpu->gpr[i] = cpu->read_word(tcb + TCB_GPR(i));
  cpu->hi = cpu->read_word(tcb + TCB_HI);
  cpu->lo = cpu->read_word(tcb + TCB_LO);
  const u32 sr = cpu->read_word(tcb + TCB_SR);
  // Bits 4 and 5 come out as zero here, whereas the return path without a thread block keeps them.
  cpu->cop0[12] = (sr & ~0x3Fu) | ((sr >> 2) & 0x0Fu);
  psx_store_gate_sr();
}

// The sentinel check comes before any register is loaded, so a bad block leaves the CPU state
// untouched. The tag tells the report which path asked for the restore.
u32 psx_sched_restore_tagged(CPUState *cpu, u32 tcb, const char *tag) {
  const u32 pc = cpu->read_word(tcb + TCB_EPC);
  if (pc == PSX_EXC_SENTINEL) sentinel_fatal(tcb, tag);
  load_thread_regs(cpu, tcb, false);
  cpu->cop0[13] = cpu->read_word(tcb + TCB_CAUSE);
  // The Cause just loaded dates from when the thread was saved, so its interrupt-pending bit has
  // to be refreshed.
  psx_irq_refresh_cause_ip2();
  // As the kernel's exception return leaves it.
  cpu->gpr[26] = pc;
  ctx_record(cpu, 1, tcb, pc);
  return pc;
}

extern "C" u32 psx_restore_context_from_tcb(CPUState *cpu, u32 tcb) {
  return psx_sched_restore_tagged(cpu, tcb, "restore_context_from_tcb");
}

// With a current thread, the registers come from its block, k0 included, unlike an ordinary
// restore. With none, SR is popped in place and execution continues at the EPC register. While an
// exception is being handled, the way out is the exception long jump, with cpu->pc already set.
int psx_sched_return_from_exception(CPUState *cpu) {
  const u32 cur = psx_sched_current_tcb(cpu);
  if (!cur) {
    const u32 sr = cpu->cop0[12];
    cpu->cop0[12] = (sr & ~0x0Fu) | ((sr >> 2) & 0x0Fu);
    cpu->pc = cpu->cop0[14];
    return 1;
  }
  load_thread_regs(cpu, cur, true);
  cpu->pc = cpu->read_word(cur + TCB_EPC);
  if (psx_get_in_exception()) {
    g_exc_escape_reason = 2;
    psx_exception_longjmp();
  }
  return 1;
}
