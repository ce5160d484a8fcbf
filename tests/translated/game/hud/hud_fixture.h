// Shared fixture of the round's rules and HUD routines: the player records
// and game words of the player fixture, the main program's services as
// stubs that log their order, and the per-player reset and entry-list clear.
#pragma once
#include "translated/game/hud/guest_game_hud.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/translated/game/player_motion/player_fixture.h"

#include <set>

namespace hud_test {

using namespace player_test;

constexpr u32 kPlayStop = 0x800E6850u;   // the object-logic predicate
constexpr u32 kPlayerReset = 0x800F3F98u;
constexpr u32 kEntryClear = 0x800F546Cu;
constexpr u32 kRandom = 0x801282BCu;

class HudFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    fill_records();
    for (u32 a : {kPlaySound, kPlayRandomSound, kPadOutput, kPlayerReset, kEntryClear, kRandom})
      stub(a, 0, psx_test::kCallerSaved, [this, a](CPUState &, const psx_test::StubCall &) { order_.push_back(a); });
    stub(kGameStateTest, 0, psx_test::kCallerSaved & ~(1u << 4), [this](CPUState &c, const psx_test::StubCall &s) {
      order_.push_back(kGameStateTest);
      c.gpr[2] = (shalf(guest_game_state) == 12 && s.gpr[4] == 1) ? 0u : 1u;
    });
    stub(kPlayStop, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
      order_.push_back(kPlayStop);
      c.gpr[2] = play_stopped_;
    });
  }
  // Fresh logs for one mode's run.
  void fresh() { order_.clear(); }
  // Record i as it is now, to compare against after a run.
  std::vector<u8> snapshot(u32 i) { return record_bytes(i); }
  // Record i equals `before` but for the bytes of the listed fields.
  void expect_record_kept(u32 i, const std::vector<u8> &before, const std::vector<std::pair<u32, u32>> &fields) {
    std::set<u32> skip;
    for (auto [off, width] : fields)
      for (u32 k = 0; k < width; ++k) skip.insert(off + k);
    const std::vector<u8> now = record_bytes(i);
    for (u32 k = 0; k < PLAYER_BYTES; ++k) {
      if (!skip.count(k)) {
        EXPECT_EQ(now[k], before[k]) << "player " << i << " byte " << k;
      }
    }
  }
  u32 sprite(u32 base, u32 i) { return guest_hud_sprite(base, i); }
  std::vector<u32> order_;
  u32 play_stopped_ = 0;
};

} // namespace hud_test
