/*
 * Runs the kernel fixture on the emulated serial port instead of the scripted one. SetUp
 * uninstalls the scripted port, copies the current device table, puts the emulator's SIO functions
 * into the copy and installs it with the device clocks. The read and tick wrappers do the real
 * work first and then call the test's hook, if set, so a hook sees the state after the access.
 * TearDown drops the hooks and clocks before the base fixture's own teardown.
 */
#include "tests/translated/bios/pads/sio_slice.h"

#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/bus/mmio_devices.h"
#include "core/bus/timers.h"
#include "core/irq/irq.h"
#include "devices/sio/sio.h"

namespace pads_test {
namespace {

u32 sio_read_seen(u32 address) {
  const u32 v = sio_read(address);
  if (SioSliceTest::s_on_read) SioSliceTest::s_on_read(address, v);
  return v;
}

void sio_tick_seen(int cycles) {
  sio_tick(cycles);
  if (SioSliceTest::s_on_tick) SioSliceTest::s_on_tick(cycles);
}

u32 sio_distance() { return sio_cycles_to_irq(0xFFFFFFFFu); }
u32 timers_distance() { return timers_cycles_to_irq(0xFFFFFFFFu); }

const PsxDeviceClock kClocks[] = {
    {sio_distance, sio_advance, nullptr},
    {timers_distance, timers_advance, nullptr},
    {interrupts_cycles_to_vblank, interrupts_advance_cycles, nullptr},
};

MmioDevices s_ports;

} // namespace

void SioSliceTest::SetUp() {
  PadsTest::SetUp();
  port_.uninstall();
  s_ports = *g_mmio_devices;
  s_ports.sio_read = sio_read_seen;
  s_ports.sio_write = sio_write;
  s_ports.sio_tick = sio_tick_seen;
  s_ports.sio_card_should_hold_imask_bit7 = sio_card_should_hold_imask_bit7;
  s_ports.sio_card_handoff_on_imask = sio_card_handoff_on_imask;
  mmio_devices_install(&s_ports);
  psx_device_clocks_install(kClocks, sizeof kClocks / sizeof kClocks[0]);
  psx_irq_set_cause_ptr(&cpu.cop0[13]);
  // Bit 0 enables interrupts and bit 10 unmasks the hardware line; bit 22 stays 0, which selects
  // the RAM vectors.
  cpu.cop0[12] = 0x401u; // interrupts on, the vectors in RAM
  allow_ram_code(0x2810u, 0x296Cu); // the patched entry
}

void SioSliceTest::TearDown() {
  s_on_read = nullptr;
  s_on_tick = nullptr;
  psx_device_clocks_install(nullptr, 0);
  psx_irq_set_cause_ptr(nullptr);
  interrupts_init();
  PadsTest::TearDown();
}

} // namespace pads_test
