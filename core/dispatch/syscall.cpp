/*
 * Serves guest system calls and turns guest faults into fatal reports. Calls 1 to 3 are handled
 * natively; other numbers are passed to the guest's own exception vector, with the exception
 * registers set up as the CPU would. The fatal paths meet in trap_crash, which writes the report
 * to a file before halting.
 */
#include "core/dispatch/dispatch.h"
#include "core/dispatch/syscall.h"

#include "core/dispatch/scheduler.h"
#include "platform/fatal_halt/fatal_halt.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/paths/paths.h"

#include <stdio.h>
#include <string.h>

u32 g_pc0_reason = 0;

// The longest report any trap writes, plus the line break.
static char s_crash_file[16 * 1024 + 2];

extern "C" void trap_crash(const char *text) {
  const char *t = text ? text : "";
  // Leaves room for the line break. Text beyond 16384 bytes is cut in the file, while the halt
  // still receives the whole string.
  size_t n = strnlen(t, sizeof s_crash_file - 2);
  memcpy(s_crash_file, t, n);
  s_crash_file[n] = '\n';
  // The halt still reports when the file cannot be written.
  char path[4096];
  if (plat_diag_path("psx_crash.txt", path, sizeof path))
    plat_write_diag_file(path, s_crash_file, n + 1);
  psx_fatal_halt(t);
}

// Zero and the exception sentinel are markers rather than code addresses, so neither may reach
// psx_dispatch as a resume point.
extern "C" int psx_is_dispatchable(u32 pc) { return pc != 0 && pc != PSX_EXC_SENTINEL; }

extern "C" u32 traps_parity_rw(CPUState *cpu, u32 address) { return cpu->read_word(address); }

// The SR interrupt-enable/kernel-mode stack as an exception pushes it.
static u32 sr_pushed(u32 sr) { return (sr & ~0x3Fu) | ((sr & 0x0Fu) << 2); }

extern "C" int psx_syscall(CPUState *cpu, u32) {
  u32 &sr = cpu->cop0[12];
  switch (cpu->gpr[4]) {
  case 1: // enter critical section
    // The old interrupt-enable bit goes back in v0, so the guest can tell whether interrupts were
    // on.
    cpu->gpr[2] = sr & 1u;
    sr &= ~1u;
    g_pc0_reason = 3;
    cpu->pc = 0;
    return 0;
  case 2: // exit critical section
    // 0x401 sets bit 0, the global interrupt enable, and bit 10, the mask bit for the hardware
    // interrupt line.
    sr |= 0x401u;
    cpu->gpr[2] = 0;
    g_pc0_reason = 3;
    cpu->pc = 0;
    return 0;
  case 3:
    return psx_sched_change_thread(cpu, cpu->gpr[5]);
  default:
    break;
  }
  // A zero first word at the RAM vector is taken to mean that no handler is installed.
  if (cpu->read_word(0x80000080u) == 0) {
    char text[96];
    snprintf(text, sizeof text, "SYSCALL %u with no handler @ PC=0x%08X", cpu->gpr[4], cpu->pc);
    trap_crash(text);
  }
  cpu->cop0[14] = cpu->pc;
  // The mask clears the exception code in bits 2 to 6; 0x20 is code 8, a system call, shifted left
  // by two.
  cpu->cop0[13] = (cpu->cop0[13] & 0xFFFFFF83u) | 0x20u;
  // Bit 22 of SR selects the ROM exception vector instead of the one in RAM.
  const bool bev = (sr & (1u << 22)) != 0;
  sr = sr_pushed(sr);
  psx_dispatch(cpu, bev ? 0xBFC00180u : 0x80000080u);
  return 1;
}

extern "C" void psx_break(CPUState *, u32 code, u32 pc) {
  char text[64];
  snprintf(text, sizeof text, "BREAK @ PC=0x%08X, code=0x%05X", pc, code);
  trap_crash(text);
}

extern "C" void psx_arith_overflow(CPUState *cpu) {
  char text[40];
  snprintf(text, sizeof text, "OVERFLOW @ PC=0x%08X", cpu->pc);
  trap_crash(text);
}

extern "C" void psx_unaligned_access(CPUState *cpu, u32 address, u32 pc) {
  char text[1024];
  const u32 *r = cpu->gpr;
  // snprintf returns the length it wanted, which can exceed the buffer. Each append therefore
  // tests n first, or the remaining size would wrap to a huge value.
  int n = snprintf(text, sizeof text,
                   "ADEL: addr=0x%08X PC=0x%08X ra=0x%08X v0=0x%08X a0=0x%08X t9=0x%08X (hit #%d)\n"
                   "  Callback table at 0x800DFEE0:",
                   address, pc, r[31], r[2], r[4], r[25], 1);
  // The game's callback table and its mask word, which these faults concern.
  for (u32 i = 0; i < 11 && n < (int)sizeof text; ++i)
    n += snprintf(text + n, sizeof text - n, " [%u]=0x%08X", i, cpu->read_word(0x800DFEE0u + 4 * i));
  if (n < (int)sizeof text)
    snprintf(text + n, sizeof text - n, "\n  Mask=0x%08X s0=0x%08X s1=0x%08X s2=0x%08X",
             cpu->read_word(0x800DFF0Cu), r[16], r[17], r[18]);
  trap_crash(text);
}
