// A machine for the game's movie-decoder driver: its listings, the register
// cells as the game's image holds them, the interrupt library and the print
// as stubs, the MDEC and DMA registers from the fixture devices, whose
// accesses are checked in order.
#pragma once

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "translated/game/mdec/guest_game_mdec.h"
#include "tests/core/bus/fake_devices.h"
#include "tests/support/guest_harness.h"

#include <ostream>
#include <vector>

namespace mdec_test {

using core_test::DeviceCall;
using core_test::FakeDevices;
using psx_test::RunMode;

constexpr u32 kPrint = 0x801282DCu, kSetDmaCallback = 0x8010635Cu, kInterruptsStart = 0x801062FCu;
constexpr u32 kCommand = 0x1F801820u, kControl = 0x1F801824u;
constexpr u32 kMadr0 = 0x1F801080u, kBcr0 = 0x1F801084u, kChcr0 = 0x1F801088u;
constexpr u32 kMadr1 = 0x1F801090u, kBcr1 = 0x1F801094u, kChcr1 = 0x1F801098u, kDpcr = 0x1F8010F0u;
constexpr u32 kMdecBusy = 0x20000000u, kDma1Busy = 0x01000000u;
constexpr u32 kDpcrBefore = 0x07654321u; // what DPCR reads before a transfer enables its channels

// One device access: a read ('r', value 0) or a write ('w').
struct Io {
  char kind;
  u32 address, value;
  bool operator==(const Io &) const = default;
};
inline std::ostream &operator<<(std::ostream &os, const Io &io) {
  return os << io.kind << std::hex << "[0x" << io.address << "]=0x" << io.value << std::dec;
}
inline Io rd(u32 address) { return {'r', address, 0}; }
inline Io wr(u32 address, u32 value) { return {'w', address, value}; }
inline std::vector<Io> operator+(std::vector<Io> a, const std::vector<Io> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The register sequences every caller shares.
inline std::vector<Io> hardware_reset() {
  return {wr(kControl, 0x80000000u), wr(kChcr0, 0), wr(kChcr1, 0), rd(kChcr1), wr(kControl, 0x60000000u)};
}
inline std::vector<Io> input_transfer(u32 buffer, u32 command, u32 n) {
  return {rd(kDpcr),         wr(kDpcr, kDpcrBefore | 0x88u),          wr(kMadr0, buffer + 4),
          wr(kBcr0, ((n >> 5) << 16) | 32u), wr(kCommand, command), wr(kChcr0, 0x01000201u)};
}
inline std::vector<Io> output_transfer(u32 buffer, u32 n) {
  return {rd(kDpcr),         wr(kDpcr, kDpcrBefore | 0x88u), wr(kChcr1, 0), wr(kMadr1, buffer),
          wr(kBcr1, ((n >> 5) << 16) | 32u), wr(kChcr1, 0x01000200u)};
}

class MdecDriverTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("mdec_transfers.s"), 0x801255CCu);
    const u32 cells[] = {guest_mdec_in_address,  kMadr0, guest_mdec_in_block,     kBcr0,
                         guest_mdec_in_control,  kChcr0, guest_mdec_out_address,  kMadr1,
                         guest_mdec_out_block,   kBcr1,  guest_mdec_out_control,  kChcr1,
                         guest_mdec_command_port, kCommand, guest_mdec_control_port, kControl,
                         guest_mdec_dma_enable,  kDpcr};
    for (u32 i = 0; i < 18; i += 2) put_word(cells[i], cells[i + 1]);
    stub(kPrint, 0x11u);
    stub(kSetDmaCallback, 0);
    stub(kInterruptsStart, 0);
    FakeDevices::regs[{"dma_read", kDpcr}] = kDpcrBefore;
  }

  static void status(u32 v) { FakeDevices::regs[{"mdec_read", kControl}] = v; }
  static void dma1_control(u32 v) { FakeDevices::regs[{"dma_read", kChcr1}] = v; }

  // MDEC and DMA accesses since the mode started, in order.
  static std::vector<Io> io() {
    std::vector<Io> out;
    for (const DeviceCall &c : FakeDevices::calls) {
      if (c.fn == "mdec_read" || c.fn == "dma_read") out.push_back(rd(c.P));
      if (c.fn == "mdec_write" || c.fn == "dma_write") out.push_back(wr(c.P, c.v));
    }
    return out;
  }
  // Each mode starts with an empty device log.
  void each_mode(const std::function<void(RunMode)> &body) {
    in_all_modes([&](RunMode mode) {
      FakeDevices::calls.clear();
      body(mode);
    });
  }
};

} // namespace mdec_test
