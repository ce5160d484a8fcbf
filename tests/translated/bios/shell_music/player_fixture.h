// A loaded song for the sequencer and effect tests: the player's tables in
// the shell's data, a module in RAM whose cells the tests write, the player
// state as the loader leaves it, a master volume that passes levels through
// unchanged and an SPU that is always idle.
#pragma once

#include "translated/bios/shell_music/guest_bios_shell_music.h"
#include "tests/translated/bios/shell_music/music_fixture.h"
#include "tools/shell_music/shell_music_tables.h"

namespace music_test {

constexpr u32 kModule = 0x80100000u;
constexpr u32 kKeyOnLow = 0x1F801D88u, kKeyOnHigh = 0x1F801D8Au;

// The pitch register's value for a period.
inline u32 pitch_of(s32 period) { return (u32)(((7093789 / (2 * period)) << 12) / 44100) & 0xFFFFu; }
inline u32 rec(u32 c, u32 offset) { return shell_music_channels + 16u * c + offset; }

class PlayerTest : public MusicTest {
 protected:
  void SetUp() override {
    MusicTest::SetUp();
    for (u32 i = 0; i < shell_music::kTickEffectSteps.size(); ++i)
      put_word(shell_music_tick_effects + 4 * i, shell_music::kTickEffectSteps[i]);
    for (u32 i = 0; i < shell_music::kRowEffectSteps.size(); ++i)
      put_word(shell_music_row_effects + 4 * i, shell_music::kRowEffectSteps[i]);
    for (u32 i = 0; i < shell_music::kExtEffectSteps.size(); ++i)
      put_word(shell_music_ext_effects + 4 * i, shell_music::kExtEffectSteps[i]);
    periods_ = shell_music::periods();
    for (u32 i = 0; i < periods_.size(); ++i) put_half(shell_music_periods + 2 * i, periods_[i]);
    const auto wave = shell_music::wave_table();
    for (u32 i = 0; i < wave.size(); ++i) put_byte(shell_music_wave_table + i, wave[i]);
    put_word(shell_music_master_volume, 0x10000u);
    song(4, 4, {0, 1, 2, 3});
  }
  // C channels, a song of `length` positions over these patterns; the player
  // at position 0, row 0, its next tick a row start.
  void song(u32 channels, u32 length, std::initializer_list<u8> orders) {
    channels_ = channels;
    put_byte(kModule + 950, (u8)length);
    u32 i = 0;
    for (u8 p : orders) put_byte(kModule + 952 + i++, p);
    put_word(shell_music_channel_count, channels);
    put_word(shell_music_length, length);
    put_word(shell_music_orders, kModule + 952);
    at(0, 0);
    put_word(shell_music_speed, 6);
    put_word(shell_music_tick, 6);
  }
  // A fresh start for the next case: row 0 of position 0 next, at `speed`,
  // all channel records 0.
  void restart(u32 speed = 6) {
    at(0, 0);
    put_word(shell_music_speed, speed);
    put_word(shell_music_tick, speed - 1);
    for (u32 a = shell_music_channels; a < shell_music_channels + 384; a += 4) put_word(a, 0);
    for (u32 a : {shell_music_jump_pending, shell_music_break_pending, shell_music_loop_count}) put_word(a, 0);
    put_byte(shell_music_pattern_delay, 0);
  }
  // The player at an order position and row, with that row's cells current.
  void at(u32 position, u32 row) {
    put_word(shell_music_position, position);
    put_word(shell_music_pattern, byte(kModule + 952 + position));
    put_word(shell_music_row, row);
    put_word(shell_music_row_ptr, cell_address(byte(kModule + 952 + position), row, 0));
  }
  u32 cell_address(u32 pattern, u32 row, u32 c) const { return kModule + 1084 + 4 * (channels_ * (64 * pattern + row) + c); }
  void cell(u32 pattern, u32 row, u32 c, u32 sample, u32 period, u32 effect, u32 parameter) {
    const u32 a = cell_address(pattern, row, c);
    put_byte(a, (u8)((sample & 0xF0u) | (period >> 8)));
    put_byte(a + 1, (u8)period);
    put_byte(a + 2, (u8)((sample & 0x0Fu) << 4 | effect));
    put_byte(a + 3, (u8)parameter);
  }
  // Sample n (1-31): start in 16-byte units, finetune, volume.
  void sample(u32 n, u32 start, u8 finetune, u8 volume) {
    const u32 r = shell_music_samples + 4 * (n - 1);
    put_half(r, (u16)start);
    put_byte(r + 2, finetune);
    put_byte(r + 3, volume);
  }
  u32 period_at(u32 note) const { return periods_[note]; }
  // SPU writes to one register, in order.
  static std::vector<u32> writes_to(u32 address) {
    std::vector<u32> out;
    for (const PortIo &io : ScriptedPorts::accesses('w', address)) out.push_back(io.value);
    return out;
  }
  u32 channels_ = 4;
  std::array<u16, 16 * 36> periods_{};
};

} // namespace music_test
