// COP0 and GTE instructions of interpreted code.
#include "core/gte/gte.h"
#include "core/interp/interp.h"
#include "core/interp/interp_parts.h"
#include "core/irq/irq.h"
#include "core/cpu/cpu.h"

#define COP0_SR 12u
#define COP0_CAUSE 13u

extern "C" int interp_cop0(CPUState *cpu, u32 pc, u32 word, u32 *next_pc) {
  const u32 rs = (word >> 21) & 31, rt = (word >> 16) & 31, rd = (word >> 11) & 31;
  u32 *c0 = cpu->cop0;
  switch (rs) {
  case 0: // MFC0
  case 2: // CFC0
    cpu->gpr[rt] = c0[rd];
    // rt may be 0, and register 0 has to read as 0 again before the next instruction.
    cpu->gpr[0] = 0;
    cpu->pending_load_reg = (u8)rt;
    cpu->pending_latency = 0;
    return 0;
  case 4: // MTC0
  case 6: { // CTC0
    const u32 v = cpu->gpr[rt];
    // Only the two software interrupt bits of Cause can be written: 0xFFFFFFFF over 0x400 gives
    // 0x700.
    if (rd == COP0_CAUSE)
      c0[COP0_CAUSE] = (c0[COP0_CAUSE] & ~0x300u) | (v & 0x300u);
    else
      c0[rd] = v;
    if (rd == COP0_SR) psx_store_gate_sr();
    // Going on needs three things: a write to SR or Cause, a software interrupt both pending and
    // unmasked, and bit 0 of SR set.
    if ((rd != COP0_SR && rd != COP0_CAUSE) || !(c0[COP0_SR] & c0[COP0_CAUSE] & 0x300u) || !(c0[COP0_SR] & 1u))
      return 0;
    // A software interrupt became deliverable: it is taken before the next instruction.
    const u32 resume = pc + 4;
    cpu->pc = resume;
    interp_check_interrupts(cpu, resume, 0);
    // A pc other than resume means the check sent control elsewhere, so the caller must not
    // continue at pc + 4.
    if (cpu->pc != resume) return 1;
    *next_pc = resume;
    return 0;
  }
  default:
    break;
  }
  if (rs >= 16 && (word & 63) == 0x10) { // RFE
    // Pops the mode stack that interp_address_error pushes: bits 2 to 5 move down to 0 to 3, and
    // bits 4 and 5 stay. Low bits 0x34 become 0x3D.
    c0[COP0_SR] = (c0[COP0_SR] & 0xFFFFFFF0u) | ((c0[COP0_SR] >> 2) & 0xFu);
    psx_rfe_mark_escape();
    return 0;
  }
  return interp_refuse(cpu, pc, word, "COP0 op");
}

extern "C" int interp_cop2(CPUState *cpu, u32 pc, u32 word) {
  const u32 rs = (word >> 21) & 31, rt = (word >> 16) & 31, rd = (word >> 11) & 31;
  if (rs >= 16) {
    interp_trace(0, 0, word & 0x1FFFFFFu, pc);
    gte_execute(cpu, word & 0x1FFFFFFu);
    return 0;
  }
  switch (rs) {
  case 0: // MFC2
    psx_gte_read(cpu, (int)rt);
    cpu->gpr[rt] = gte_read_data(cpu, rd);
    // Register 0 is reset before the hook is called, so with rt = 0 the hook gets 0 and not the
    // GTE value.
    cpu->gpr[0] = 0;
    psx_pgxp_cop2(cpu, word, cpu->gpr[rt], 0);
    return 0;
  case 2: // CFC2
    psx_gte_read(cpu, (int)rt);
    cpu->gpr[rt] = gte_read_ctrl(cpu, rd);
    cpu->gpr[0] = 0;
    psx_pgxp_cop2(cpu, word, cpu->gpr[rt], 0);
    return 0;
  case 4: // MTC2
    psx_gte_stall(cpu);
    gte_write_data(cpu, rd, cpu->gpr[rt]);
    psx_pgxp_cop2(cpu, word, cpu->gpr[rt], 0);
    return 0;
  case 6: // CTC2
    psx_gte_stall(cpu);
    gte_write_ctrl(cpu, rd, cpu->gpr[rt]);
    psx_pgxp_cop2(cpu, word, cpu->gpr[rt], 0);
    return 0;
  default:
    return interp_refuse(cpu, pc, word, "COP2 op");
  }
}

extern "C" void interp_lwc2(CPUState *cpu, u32 pc, u32 word, u32 address, u32 reg) {
  psx_gte_stall(cpu);
  const u32 v = psx_cyc_lwc2_read(cpu, address);
  // Reported as a load of width 4. The value goes straight to a GTE register, so no general
  // register or pending load is involved.
  interp_trace(4, address, v, pc);
  gte_write_data(cpu, reg, v);
  psx_pgxp_cop2(cpu, word, v, address);
}

extern "C" void interp_swc2(CPUState *cpu, u32 word, u32 address, u32 reg) {
  psx_gte_stall(cpu);
  // Read once, after the stall, so memory and the hook get the same value.
  const u32 v = gte_read_data(cpu, reg);
  cpu->write_word(address, v);
  gte_precision_store_word(address, reg);
  psx_pgxp_cop2(cpu, word, v, address);
}
