#include "tests/support/guest_irq.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace psx_test {

void pend_interrupt(CPUState &cpu, u32 handler, u32 mask, Vector vector) {
  if (vector == Vector::plain_jump) {
    cpu.write_word(0x80000080u, 0x08000000u | ((handler >> 2) & 0x03FFFFFFu)); // j handler
    cpu.write_word(0x80000084u, 0xAC000000u | (kVectorSlotWord & 0xFFFFu));   // sw zero, slot(zero)
  } else {
    const u32 lo = handler & 0xFFFFu, hi = (handler >> 16) + (lo >> 15);
    cpu.write_word(0x80000080u, 0x3C1A0000u | hi); // lui k0, hi
    cpu.write_word(0x80000084u, 0x275A0000u | lo); // addiu k0, k0, lo
  }
  cpu.write_word(0x80000088u, 0x03400008u); // jr k0
  cpu.write_word(0x8000008Cu, 0);           // nop
  interrupts_init();
  psx_irq_set_cause_ptr(&cpu.cop0[13]);
  cpu.cop0[12] = 0x401u;
  g_i_mask = mask;
  psx_irq_raise(0, 0);
}

void interrupts_detach() {
  psx_irq_set_cause_ptr(nullptr);
  interrupts_init();
}

} // namespace psx_test
