// A machine for the game's GPU driver: its image data (routine table,
// register cells, limits, copy packet), its listings, the interrupt
// library and print as stubs, GPUSTAT, GPUREAD and the DMA registers from
// the fixture devices' map, whose accesses are checked in order.
#pragma once

#include "translated/game/gpu_driver/guest_game_gpu_driver.h"
#include "tests/core/bus/fake_devices.h"
#include "tests/support/guest_harness.h"
#include "tests/support/test_env.h"

#include <string>
#include <vector>

namespace gpu_test {

using core_test::DeviceCall;
using core_test::FakeDevices;
using psx_test::RunMode;

constexpr u32 kSetMask = 0x80106478u, kSetDmaCallback = 0x8010635Cu, kVblankCount = 0x801060ECu;
constexpr u32 kPrint = 0x801282DCu, kRectCheck = 0x80122390u;
constexpr u32 kRunner = 0x8012444Cu, kOneShot = 0x80124F68u;
constexpr u32 kGp0 = 0x1F801810u, kGp1 = 0x1F801814u;
constexpr u32 kMadr2 = 0x1F8010A0u, kBcr2 = 0x1F8010A4u, kChcr2 = 0x1F8010A8u;
constexpr u32 kMadr6 = 0x1F8010E0u, kBcr6 = 0x1F8010E4u, kChcr6 = 0x1F8010E8u, kDpcr = 0x1F8010F0u;
constexpr u32 kOldMask = 0x00FDu; // what the mask stub reports as the previous mask

// The routine table as the game's image holds it.
struct Slot {
  u32 offset, routine;
};
inline constexpr Slot kSlots[] = {{8, 0x8012419Cu},  {12, 0x8012399Cu}, {16, 0x80124088u}, {20, 0x801240C0u},
                                  {24, 0x80124100u}, {28, 0x80123E08u}, {32, 0x80123BCCu}, {44, 0x801238BCu},
                                  {52, 0x801246ACu}, {56, 0x801238A4u}, {60, 0x801247FCu}};

// A device write as the fixture devices log it: GP0/GP1 by port, DMA
// registers by address.
struct Write {
  u32 address, value;
  bool operator==(const Write &) const = default;
};
inline std::ostream &operator<<(std::ostream &os, const Write &w) {
  return os << std::hex << "[0x" << w.address << "] = 0x" << w.value << std::dec;
}

class GpuDriverTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    if (with_listings()) {
      load_listing(PSX_LISTING("gpu_ports.s"), 0x801238A4u);
      load_listing(PSX_LISTING("gpu_upload.s"), 0x8012399Cu);
      load_listing(PSX_LISTING("gpu_readback.s"), 0x80123E08u);
      load_listing(PSX_LISTING("gpu_queue.s"), 0x80124178u);
      load_listing(PSX_LISTING("gpu_immediate.s"), 0x80124B50u);
      load_listing(PSX_LISTING("gpu_primitives.s"), 0x80124F90u);
    }
    put_word(guest_gpu_driver_table, guest_gpu_driver_routines);
    for (const Slot &s : kSlots) put_word(guest_gpu_driver_routines + s.offset, s.routine);
    const u32 cells[] = {kGp0, kGp1, kMadr2, kBcr2, kChcr2, kMadr6, kBcr6, kChcr6, kDpcr};
    for (u32 i = 0; i < 9; ++i) put_word(guest_gpu_data_port + 4 * i, cells[i]);
    put_word(guest_gpu_copy_packet, 0x04FFFFFFu);
    put_word(guest_gpu_copy_packet + 4, 0x80000000u);
    put_half(guest_gpu_vram_width, 1024);
    put_half(guest_gpu_vram_height, 512);
    cpu.write_byte(guest_gpu_queue_mode, 1);
    stub(kSetMask, kOldMask);
    stub(kSetDmaCallback, 0);
    stub(kPrint, 0);
    stub(kRectCheck, 0);
    // The vertical-blank count: each call gives the next of vblanks_.
    stub(kVblankCount, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
      const size_t n = stub_calls(kVblankCount).size() - 1;
      c.gpr[2] = n < vblanks_.size() ? vblanks_[n] : vblanks_.back();
    });
    status(0x1C802000u); // ready for commands and for VRAM data
  }

  // A case that trips a host guard runs without the listings, which carry
  // no such check.
  virtual bool with_listings() const { return true; }

  static void reg(const char *fn, u32 address, u32 v) { FakeDevices::regs[{fn, address}] = v; }
  static void status(u32 v) { reg("gpu_read_gpustat", kGp1, v); }
  static void gpuread(u32 v) { reg("gpu_read_gpuread", kGp0, v); }
  static void dma(u32 address, u32 v) { reg("dma_read", address, v); }

  // Device writes since the last clear, in order.
  static std::vector<Write> writes() {
    std::vector<Write> out;
    for (const DeviceCall &c : FakeDevices::calls) {
      if (c.fn == "gpu_write_gp0") out.push_back({kGp0, c.v});
      if (c.fn == "gpu_write_gp1") out.push_back({kGp1, c.v});
      if (c.fn == "dma_write") out.push_back({c.P, c.v});
    }
    return out;
  }
  static size_t reads_of(const char *fn) {
    size_t n = 0;
    for (const DeviceCall &c : FakeDevices::calls) n += c.fn == fn;
    return n;
  }
  // Each mode starts with an empty device log.
  void each_mode(const std::function<void(RunMode)> &body) {
    in_all_modes([&](RunMode mode) {
      FakeDevices::calls.clear();
      body(mode);
    });
  }
  u32 queued() { return (word(guest_gpu_queue_write) - word(guest_gpu_queue_read)) & 63u; }
  void put_rect(u32 at, s16 x, s16 y, s16 w, s16 h) {
    put_half(at, (u16)x), put_half(at + 2, (u16)y), put_half(at + 4, (u16)w), put_half(at + 6, (u16)h);
  }

  std::vector<u32> vblanks_{1000};
};

} // namespace gpu_test
