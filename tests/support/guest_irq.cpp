#include "tests/support/guest_irq.h"

#include "core/bus/device_clocks.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace psx_test {

void pend_interrupt(CPUState &cpu, u32 handler, u32 mask, Vector vector) {
  if (vector == Vector::plain_jump) {
    cpu.write_word(0x80000080u, 0x08000000u | ((handler >> 2) & 0x03FFFFFFu)); // j handler
    // The zero base makes this address 0x7F00, the same RAM word as kVectorSlotWord.
    cpu.write_word(0x80000084u, 0xAC000000u | (kVectorSlotWord & 0xFFFFu));   // sw zero, slot(zero)
  } else {
    // addiu sign-extends lo, so hi takes a carry when bit 15 is set: 0x80018000 gives hi 0x8002
    // and lo 0x8000, which adds back as -0x8000.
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

namespace {
struct LineEvent {
  u32 left = 0;
  int line = 0;
  bool on = false, own = true;
};
LineEvent s_event;
// Without its own deadline the event reports none, yet event_advance still counts it down.
u32 event_cycles(void) { return s_event.on && s_event.own ? s_event.left : 0xFFFFFFFFu; }
void event_advance(u32 k) {
  if (!s_event.on) return;
  // Reaching zero exactly fires: 100 left, advanced by 60 then 40, raises on the second call.
  if (k < s_event.left) {
    s_event.left -= k;
    return;
  }
  s_event.on = false;
  psx_irq_raise(s_event.line, 0);
}
const PsxDeviceClock kEventClock[] = {{event_cycles, event_advance, nullptr}};
} // namespace

void raise_line_after(u32 cycles, int line, bool own) {
  s_event = {cycles, line, true, own};
  psx_device_clocks_install(kEventClock, 1);
}

bool line_event_done() { return !s_event.on; }

void line_event_detach() {
  // Drops an event still waiting without raising its line; line_event_done then returns true as
  // well.
  s_event.on = false;
  psx_device_clocks_install(nullptr, 0);
}

void interrupts_detach() {
  psx_irq_set_cause_ptr(nullptr);
  interrupts_init();
}

} // namespace psx_test
