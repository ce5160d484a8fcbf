/*
 * Fills a device table with lambdas that append to a static call log, so a test can compare the
 * exact order, address, value and mask of what the port decode sent out. Reads look up their
 * answer by callback name and address. install() empties the shared state before it hands the
 * table over, so a case sets its register values after it.
 */
#include "tests/core/bus/fake_devices.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include <ostream>

namespace core_test {

std::vector<DeviceCall> FakeDevices::calls;
std::map<std::pair<std::string, u32>, u32> FakeDevices::regs;
int FakeDevices::hold_imask_bit7 = 0;
u32 FakeDevices::sio_tick_raises = 0;

// Prints addresses and values in hex, then puts the stream back to decimal so that numbers later
// in the same message keep their base.
std::ostream &operator<<(std::ostream &os, const DeviceCall &c) {
  return os << c.fn << "(0x" << std::hex << c.P << ", 0x" << c.v << ", 0x" << c.mask << std::dec << ")";
}

namespace {

// Logs the read even when no value is set for it. The lookup uses find rather than operator[], so
// an absent register gives 0 without gaining an entry.
u32 read_of(const char *fn, u32 P) {
  FakeDevices::calls.push_back({fn, P, 0, 0});
  auto it = FakeDevices::regs.find({fn, P});
  return it == FakeDevices::regs.end() ? 0 : it->second;
}

void write_of(const char *fn, u32 P, u32 v, u32 mask = 0) { FakeDevices::calls.push_back({fn, P, v, mask}); }

// The lambdas capture nothing and reach their state through the statics. Callbacks without an
// address are logged under a fixed port address or 0; the hand-off puts its two arguments in v and
// mask, and the GP0 source goes in P. The hold query leaves no log entry.
const MmioDevices kFake = {
    .sio_read = [](u32 P) { return read_of("sio_read", P); },
    .sio_write = [](u32 P, u32 v) { write_of("sio_write", P, v); },
    .sio_tick =
        [](int n) {
          write_of("sio_tick", 0, (u32)n);
          g_i_stat |= FakeDevices::sio_tick_raises;
          // Spent after one tick: a second sio_tick raises nothing unless the test sets the lines
          // again.
          FakeDevices::sio_tick_raises = 0;
        },
    .sio_card_should_hold_imask_bit7 = [] { return FakeDevices::hold_imask_bit7; },
    .sio_card_handoff_on_imask = [](u32 o, u32 n) { write_of("sio_card_handoff_on_imask", 0, o, n); },
    .dma_read = [](u32 P) { return read_of("dma_read", P); },
    .dma_write = [](u32 P, u32 v) { write_of("dma_write", P, v); },
    .dma_write_masked = [](u32 P, u32 v, u32 m) { write_of("dma_write_masked", P, v, m); },
    .cdrom_read = [](u32 P) { return read_of("cdrom_read", P); },
    .cdrom_write = [](u32 P, u32 v) { write_of("cdrom_write", P, v); },
    .mdec_read = [](u32 P) { return read_of("mdec_read", P); },
    .mdec_write = [](u32 P, u32 v) { write_of("mdec_write", P, v); },
    .spu_read = [](u32 P) { return read_of("spu_read", P); },
    .spu_write = [](u32 P, u32 v) { write_of("spu_write", P, v); },
    .gpu_read_gpuread = [] { return read_of("gpu_read_gpuread", 0x1F801810u); },
    .gpu_read_gpustat = [] { return read_of("gpu_read_gpustat", 0x1F801814u); },
    .gpu_write_gp0 = [](u32 v) { write_of("gpu_write_gp0", 0x1F801810u, v); },
    .gpu_write_gp1 = [](u32 v) { write_of("gpu_write_gp1", 0x1F801814u, v); },
    .gpu_set_gp0_source = [](u32 a) { write_of("gpu_set_gp0_source", a, 0); },
    .debug_port_write = [](u32 v) { write_of("debug_port_write", 0x1F802080u, v); },
    .debug_stop_write = [](u32 v) { write_of("debug_stop_write", 0x1F802081u, v); },
    .exp2_read = [](u32 P) { return read_of("exp2_read", P); },
    .exp2_write = [](u32 P, u32 v) { write_of("exp2_write", P, v); },
};

} // namespace

void FakeDevices::reset() {
  calls.clear();
  regs.clear();
  hold_imask_bit7 = 0;
  sio_tick_raises = 0;
}

void FakeDevices::install() {
  reset();
  mmio_devices_install(&kFake);
}

// Clears the statics as well, so values set by one case don't answer reads in the next.
void FakeDevices::uninstall() {
  mmio_devices_install(nullptr);
  reset();
}

} // namespace core_test
