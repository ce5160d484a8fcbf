// A machine for the sound driver's SPU side: the executable's pointer words
// aimed at scripted SPU, DMA channel 4 and DPCR registers (a RAM word stands
// in for the bus delay/size register), the conversion state as a reset
// leaves it and the diagnostic print as a stub.
#pragma once

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"
#include "tests/support/scripted_ports.h"

#include <functional>
#include <vector>

namespace spu_test {

using psx_test::PortIo;
using psx_test::RunMode;
using psx_test::ScriptedPorts;

constexpr u32 kSpuBase = 0x1F801C00u, kMadr4 = 0x1F8010C0u, kBcr4 = 0x1F8010C4u, kChcr4 = 0x1F8010C8u,
              kDpcr = 0x1F8010F0u;
constexpr u32 kDelayWord = 0x800F1014u;
constexpr u32 kPrint = 0x801282DCu, kDeliverEvent = 0x80128C4Cu;
constexpr u32 kWriteReg = 0x800FFDF8u, kConvert = 0x800FFE3Cu, kReadReg = 0x800FFEE0u, kDelay = 0x800FFFC4u;
constexpr u32 kPoll = 3841; // every poll's bound in reads

inline u32 spu(u32 offset) { return kSpuBase + offset; }
inline PortIo spu_read(u32 offset) { return {'r', spu(offset), 0, 0}; }
inline PortIo spu_write(u32 offset, u32 value) { return {'w', spu(offset), 0, value}; }
inline PortIo dma_write(u32 address, u32 value) { return {'w', address, 0, value}; }

class SpuTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    ScriptedPorts::install();
    const u32 pointers[][2] = {{guest_spu_base, kSpuBase},           {guest_spu_dma_addr_reg, kMadr4},
                               {guest_spu_dma_block_reg, kBcr4},     {guest_spu_dma_control_reg, kChcr4},
                               {guest_dma_priority_reg, kDpcr},      {guest_spu_delay_reg, kDelayWord}};
    for (const auto &p : pointers) put_word(p[0], p[1]);
    conversion(2, 3, 8, 7);
    stub(kPrint, 0x21u);
  }
  void conversion(u32 align, u32 shift, u32 unit, u32 mask) {
    put_word(guest_spu_align_mode, align);
    put_word(guest_sound_addr_shift, shift);
    put_word(guest_spu_addr_unit, unit);
    put_word(guest_sound_addr_mask, mask);
  }
  // The accesses of one kind to one SPU register, in order.
  static std::vector<PortIo> at(char kind, u32 offset) { return ScriptedPorts::accesses(kind, spu(offset)); }
  static std::vector<u32> values(const std::vector<PortIo> &ios) {
    std::vector<u32> out;
    for (const PortIo &io : ios) out.push_back(io.value);
    return out;
  }
  // Each mode starts from rewound scripts.
  void each_mode(const std::function<void(RunMode)> &body) {
    in_all_modes([&](RunMode mode) {
      ScriptedPorts::rewind();
      body(mode);
    });
  }
};

} // namespace spu_test
