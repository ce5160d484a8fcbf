// A machine for the shell's music player: its listings in RAM where the
// shell runs them, scripted SPU and DMA registers (every access logged in
// order), a stack below the shell, and helpers for the player's words.
#pragma once

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "tests/support/guest_harness.h"
#include "tests/support/scripted_ports.h"

#include <functional>
#include <vector>

namespace music_test {

using psx_test::PortIo;
using psx_test::RunMode;
using psx_test::ScriptedPorts;

// Guest addresses of the routines.
constexpr u32 kByteFill = 0x80030C60u;
constexpr u32 kMusicStart = 0x80032740u, kTimerTick = 0x80032798u, kMusicEnd = 0x80032874u,
              kSectionPoll = 0x8003288Cu, kEnable = 0x800328ECu, kDisable = 0x80032920u,
              kDisableJump = 0x80032978u;
constexpr u32 kSpuReset = 0x8003299Cu, kVoiceReset = 0x80032A14u, kVoiceVolume = 0x80032A50u,
              kIdleWait = 0x80032A90u, kTempo = 0x80032AC0u, kUpload = 0x80033088u;
constexpr u32 kTickEffects = 0x80032B24u;
constexpr u32 kFormatCheck = 0x80033124u, kLoad = 0x80033198u, kLoadOwn = 0x80033384u, kSoundStop = 0x8003338Cu;
constexpr u32 kSeqTick = 0x800333C4u;

constexpr u32 kStackTop = 0x801FFF00u;
constexpr u32 kDpcr = 0x1F8010F0u, kMadr4 = 0x1F8010C0u, kBcr4 = 0x1F8010C4u, kChcr4 = 0x1F8010C8u;
constexpr u32 kSpuControl = 0x1F801DAAu, kSpuStatus = 0x1F801DAEu;

inline PortIo rd(u32 address) { return {'r', address, 0, 0}; }
inline PortIo wr(u32 address, u32 value) { return {'w', address, 0, value}; }
inline u32 voice(u32 v, u32 offset) { return 0x1F801C00u + 16u * v + offset; }

class MusicTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("music_player.s"), kMusicStart);
    load_listing(PSX_LISTING("byte_fill.s"), kByteFill);
    ScriptedPorts::install();
    cpu.gpr[29] = kStackTop;
  }
  void TearDown() override {
    mmio_devices_install(nullptr);
    GuestHarness::TearDown();
  }
  // Each mode starts from rewound scripts.
  void each_mode(const std::function<void(RunMode)> &body) {
    in_all_modes([&](RunMode mode) {
      ScriptedPorts::rewind();
      body(mode);
    });
  }
  void put_byte(u32 addr, u8 v) { cpu.write_byte(addr, v); }
  u32 byte(u32 addr) { return cpu.read_byte(addr) & 0xFFu; }
};

} // namespace music_test
