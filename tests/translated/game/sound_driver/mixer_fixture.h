// The mixer routines' fixture: the SPU registers as scripted devices (the
// control register echoing its last write), the mixer listings, the mode
// tables in their natural order (mode 0 direct, m the m-th sweep) and a
// settings record in RAM.
#pragma once

#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"
#include "tests/support/scripted_ports.h"

#include <array>
#include <functional>
#include <vector>

namespace mixer_test {

using psx_test::PortIo;
using psx_test::RunMode;
using psx_test::ScriptedPorts;

constexpr u32 kSpu = 0x1F801C00u, kRec = 0x80050000u;
constexpr u32 kMixer = 0x8010067Cu, kMasterLevel = 0x801009FCu, kSwitch = 0x801005BCu, kInputVolume = 0x80100F3Cu;
constexpr u32 kReader = 0x800FF1DCu, kQuery = 0x800FF0FCu;
constexpr u32 kLeftCases = 0x801006D4u, kRightCases = 0x80100794u;
constexpr u32 kControlBefore = 0xC0F9u;

inline u32 spu(u32 offset) { return kSpu + offset; }

class MixerTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    ScriptedPorts::install();
    ScriptedPorts::echo(spu(SPU_OFS_CONTROL), kControlBefore);
    load_listing(PSX_LISTING("mixer_settings.s"), kMixer);
    load_listing(PSX_LISTING("mixer_master_level.s"), kMasterLevel);
    load_listing(PSX_LISTING("mixer_input_switch.s"), kSwitch);
    load_listing(PSX_LISTING("mixer_input_volume.s"), kInputVolume);
    load_listing(PSX_LISTING("mixer_reader.s"), kReader);
    load_listing(PSX_LISTING("mixer_input_query.s"), kQuery);
    put_word(guest_spu_base, kSpu);
    put_modes({8, 1, 2, 3, 4, 5, 6, 7}, {8, 1, 2, 3, 4, 5, 6, 7});
  }
  // Table word m names case k (1..7 the sweeps 0x8000..0xE000, 8 direct).
  void put_modes(std::array<u32, 8> left, std::array<u32, 8> right) {
    for (u32 m = 0; m < MIXER_VOLUME_MODES; ++m) {
      put_word(guest_volume_mode_table_left + 4 * m, kLeftCases + 8 * (left[m] - 1));
      put_word(guest_volume_mode_table_right + 4 * m, kRightCases + 8 * (right[m] - 1));
    }
  }
  void put_record(u32 mask) {
    for (u32 i = 0; i < MIXER_BYTES; i += 4) put_word(kRec + i, 0);
    put_word(kRec + MIXER_MASK, mask);
  }
  // The record word a 64-byte frame of the next call() keeps at sp+16 set
  // to a stale mask of 0, which would apply every setting.
  void stale_mask() { put_word(cpu.gpr[29] - 16 - 64 + 16, 0); }
  // Each mode from rewound devices.
  void each_mode(const std::function<void(RunMode)> &body) {
    in_all_modes([&](RunMode mode) {
      ScriptedPorts::rewind();
      body(mode);
    });
  }
  static std::vector<PortIo> spu_writes() { return ScriptedPorts::writes(); }
  static PortIo w(u32 offset, u32 value) { return {'w', spu(offset), 0, value}; }
};

} // namespace mixer_test
