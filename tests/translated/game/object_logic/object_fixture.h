// Shared fixture of the object-logic routines: the player records with the
// game's gp, the entry rows, the object pools and the stage-sound tables,
// each filled with values that differ per index.
#pragma once
#include "translated/game/object_logic/guest_game_object_logic.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/translated/game/player_motion/player_fixture.h"

namespace object_test {

using psx_test::RunMode;
using psx_test::StubCall;

class ObjectFixture : public player_test::PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    fill_records();
    put_shalf(guest_player_count, 2);
    for (u32 v = 0; v < 64; ++v) put_word(guest_entry_table + 4 * v, 0x00008040u + v * 0x0101u);
  }
  // The byte a row gives at the initialiser (+0) and as the start's result (+1).
  static u32 row_value(u32 v) { return 0x40u + v; }
  static u32 row_result(u32 v) { return 0x80u + v; }
  u32 byte(u32 a) { return cpu.read_byte(a) & 0xFFu; }
  void put_byte(u32 a, u32 v) { cpu.write_byte(a, (u8)v); }
  s32 run(u32 address, std::array<u32, 4> a = {}, std::initializer_list<u32> stack = {}) {
    return (s32)call(address, a, stack);
  }
  static std::string mode_name(RunMode m) { return psx_test::run_mode_name(m); }
};

} // namespace object_test
