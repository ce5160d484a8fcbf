// The effect players' machine: synthetic effect tables whose every half-word
// tells its own address, the banks, and the sequencer's entries as stubs
// that keep their register and stack arguments.
#pragma once

#include <vector>

#include "translated/game/cd_music/guest_game_cd_music.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

namespace psx_test {

class SoundEffectsHarness : public GuestHarness {
 protected:
  static constexpr u32 kShortcut = 0x800E4054u, kEffect = 0x800E40F8u, kPlayerEffect = 0x800E425Cu,
                       kVoiceStart = 0x800E4478u, kVoiceStop = 0x800E45E0u, kVoiceBend = 0x800E4604u,
                       kVoicesReset = 0x800E46BCu;
  static constexpr u32 kSoundStart = 0x80101D3Cu, kStartOnVoice = 0x801021DCu, kStop = 0x80102524u,
                       kBend = 0x8010259Cu, kReset = 0x801013BCu, kRandom = 0x801282BCu,
                       kPredicate = 0x800E3570u;
  static constexpr s16 kCommonBank = 0x21, kBank0 = 0x30, kBank1 = -0x31;

  // One sequencer call: a0-a3 and the stack words from the caller's +16.
  struct SoundCall {
    u32 a0, a1, a2, a3;
    std::vector<u32> stack;
    bool operator==(const SoundCall &) const = default;
  };
  std::vector<SoundCall> starts, voice_starts, bends;
  u32 start_answer = 5;

  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("sound_effects.s"), kShortcut);
    // Every table half-word from the shortcut's table up to past the high
    // one holds 0x100 + its index (program and tone of a pair differ).
    for (u32 a = guest_shortcut_effect_table - 16; a < guest_effect_table_high + 4 * 60; a += 2)
      put_half(a, (u16)(0x100 + (a - guest_shortcut_effect_table + 16) / 2));
    put_half(guest_common_sound_bank, (u16)kCommonBank);
    put_half(guest_player0_sound_bank, (u16)kBank0);
    put_half(guest_player1_sound_bank, (u16)kBank1);
    recorder(kSoundStart, starts, 3);
    recorder(kStartOnVoice, voice_starts, 4);
    recorder(kBend, bends, 1);
    stub(kReset, 0);
  }
  // The pair at a table address as the sequencer receives it.
  static u32 program_at(u32 entry) { return 0x100 + (entry - guest_shortcut_effect_table + 16) / 2; }
  static u32 tone_at(u32 entry) { return program_at(entry) + 1; }

  void recorder(u32 address, std::vector<SoundCall> &log, u32 words) {
    stub(address, 0, kCallerSaved, [this, &log, words](CPUState &c, const StubCall &at) {
      SoundCall s{at.gpr[4], at.gpr[5], at.gpr[6], at.gpr[7], {}};
      for (u32 i = 0; i < words; ++i) s.stack.push_back(c.read_word(at.gpr[29] + 16 + 4 * i));
      log.push_back(s);
      c.gpr[2] = start_answer;
    });
  }
  void clear_logs() {
    starts.clear();
    voice_starts.clear();
    bends.clear();
  }
};

} // namespace psx_test
