/*
 * Gives the pad tests their shared ground: a scripted serial port, stubs for kernel calls,
 * shorthand for the port's log entries and byte access to guest RAM. SetUp puts the port in after
 * the kernel fixture is ready, and TearDown takes it out before that fixture goes. Tests load the
 * listings themselves and call fresh() before a run that needs an empty log and clear interrupt
 * registers.
 */
#include "tests/translated/bios/pads/pads_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace pads_test {

using psx_test::StubCall;

SioEvent control(u32 v) { return {SioEvent::control, v}; }
SioEvent sent(u32 b) { return {SioEvent::sent, b}; }
SioEvent received(u32 b) { return {SioEvent::received, b}; }
SioEvent istat(u32 reads) { return {SioEvent::istat_reads, reads}; }
// The tag must match the one note_busy_waits() logs: a wait of 20 is 0xB0000014 in both.
SioEvent waited(u32 n) { return {SioEvent::note, 0xB0000000u | n}; }
SioEvent note(u32 v) { return {SioEvent::note, v}; }

void PadsTest::SetUp() {
  KernelTest::SetUp();
  port_.install();
  kernel_call(0xA0u, 0x3Fu, 0);
  kernel_call(0xA0u, 0x44u, 0);
  // The setter stores the mode into the counter's acknowledge word.
  stub(kCounterAck, 0, psx_test::kCallerSaved,
       [](CPUState &m, const StubCall &c) { m.write_word(0x64FCu + 4 * c.gpr[4], c.gpr[5]); });
  stub(kFastFill, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
    for (u32 i = 0; i < c.gpr[6]; ++i) m.write_byte(c.gpr[4] + i, c.gpr[5]);
  });
}

void PadsTest::TearDown() {
  port_.uninstall();
  g_i_stat = 0;
  g_i_mask = 0;
  KernelTest::TearDown();
}

void PadsTest::load_pad_listings() {
  load_listing(PSX_LISTING("sio_reset.s"), 0x3748u);
  load_listing(PSX_LISTING("pad_exchange.s"), 0x3A4Cu);
  load_listing(PSX_LISTING("pad_vblank.s"), 0x3E6Cu);
  load_listing(PSX_LISTING("pad_driver.s"), 0x40A0u);
  // Each text ends padded to 16 bytes: the kernel's listings put back the
  // words the padding covered.
  load_kernel_listings();
}

void PadsTest::fresh() {
  port_.reset();
  g_i_stat = 0;
  g_i_mask = 0;
}

void PadsTest::note_busy_waits() {
  stub(kBusyWait, 0, psx_test::kCallerSaved,
       [this](CPUState &, const StubCall &c) { port_.note(0xB0000000u | c.gpr[4]); });
}

std::map<u32, u32> PadsTest::stores_by_pc() {
  std::map<u32, u32> n;
  // A pc seen for the first time starts at 0, so a pc that stored nothing has no entry.
  for (const psx_test::Access &a : stores()) ++n[a.pc];
  return n;
}

std::vector<u8> PadsTest::bytes(u32 at, u32 n) {
  std::vector<u8> out;
  for (u32 i = 0; i < n; ++i) out.push_back((u8)cpu.read_byte(at + i));
  return out;
}

void PadsTest::put_bytes(u32 at, std::initializer_list<u8> b) {
  for (u8 v : b) cpu.write_byte(at++, v);
}

} // namespace pads_test
