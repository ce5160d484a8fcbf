// The players' voice value and three-step cycle: the controller's override
// of the speed, the accumulator and the cycle index, the voice value's
// divisions and clamp, and which players take part.
#include "tests/translated/game/player_motion/player_fixture.h"

#include <algorithm>

namespace {

using namespace player_test;
using psx_test::StubCall;

constexpr u32 kVoiceCycle = 0x800F08E4u;
constexpr u32 kSoundUpdate = 0x800E4604u;
constexpr u16 kEntries[3] = {0x111, 0x222, 0x333};
// Differs from all the cycle entries, 0x111 to 0x333 and 0x1111 to 0x1333, so publishing any of
// them is visible.
constexpr u16 kDisplayUntouched = 0xBEEF;

constexpr u32 kUp = 0x1000, kDown = 0x4000, kLeft = 0x8000, kRight = 0x2000;

// The speed is overridden only while the routine runs, so the loaded code's stub samples it at the
// moment of the call; the record afterwards shows the old speed again.
class VoiceCycleTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("voice_cycle.s"), kVoiceCycle);
    fill_records();
    // The loaded code sees the overridden speed.
    stub(guest_loaded_voice, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      loaded_speeds_.push_back((s16)c.read_half(pr(s.gpr[4] & 1, PR_SPEED)));
    });
    stub(kSoundUpdate, 0);
    put_word(guest_flow_mode, 0);
    put_shalf(guest_game_state, 0);
    put_shalf(guest_player_count, 2);
    for (u32 i = 0; i < 2; ++i) {
      // Set after fill_records(), since each of these fields steers the routine: ground state 2
      // skips the player, a second sway forces the accumulator, and a mode other than 0 lets up
      // and down override the speed.
      put_shalf(pr(i, PR_GROUND), 0);
      put_shalf(pr(i, PR_SWAY2), 0);
      put_shalf(pr(i, PR_MODE), 0);
      // Player 1's entries are 0x1000 higher, so an entry taken from the wrong record is noticed.
      for (u32 k = 0; k < 3; ++k) cpu.write_half(pr(i, PR_CYCLE_ENTRY(k)), kEntries[k] + 0x1000u * i);
      cpu.write_half(guest_part_model_table(i), kDisplayUntouched);
      put_word(guest_held_buttons(i), 0);
    }
  }
  // (player, value) of every voice update.
  std::vector<std::pair<u32, s32>> voices() {
    std::vector<std::pair<u32, s32>> v;
    for (const StubCall &c : stub_calls(kSoundUpdate)) v.push_back({arg(c, 0), (s32)arg(c, 1)});
    return v;
  }
  // Grows over the runs and is cleared before each call in the test that reads it.
  std::vector<s32> loaded_speeds_;
};

TEST_F(VoiceCycleTest, SpeedCycleAndVoice) {
  struct Case {
    const char *name;
    u32 p;
    bool state12;
    s16 speed, mode, sway2;
    u32 buttons;
    // The accumulator and index before the run. Reaching 1000 or -1000 sets the accumulator to 0
    // and moves the index one step forwards or backwards around three.
    s16 acc, index;
    s32 loaded;     // the overridden speed the loaded code saw, 0 for no call
    s32 voice;
    s16 acc_after, index_after;
    // The entry is the one at the index before the step: going from 2 to 0 publishes entry 2. As
    // -1 stands for none, a case cannot ask for the entry just before the table.
    s32 published;  // the entry published (below 0: before the table), -1 for none
  };
  // The voice value is the speed's size divided by 20, or by 10 for player 1 in state 12. The
  // clamp to 127 acts on the positive side only: 2000 / 10 gives 127, but -2000 gives 200. Left or
  // right alone at a low speed gives 127 and an accumulator of 2000 without a step. In the wrap
  // row 32000 + 1000 is 33000, or -32536 as a signed half-word, and the step is still forwards, 1
  // to 2.
  const Case cases[] = {
      {"up held: 2000 for the routine", 0, false, 300, 1, 0, kUp, 0, 0, 2000, 100, 0, 1, 0},
      {"up and down held: up", 0, false, 300, 1, 0, kUp | kDown, 0, 0, 2000, 100, 0, 1, 0},
      {"down held: backwards from 0 to 2", 0, false, 300, 1, 0, kDown, 0, 0, -2000, 100, 0, 2, 0},
      {"up held without the mode", 0, false, 300, 0, 0, kUp, 0, 0, 0, 15, 300, 0, -1},
      {"the mode with no vertical held: the speed as it is", 1, false, 300, 1, 0, 0, 0, 0, 0, 15, 300, 0, -1},
      {"499: 24", 0, false, 499, 0, 0, 0, 0, 1, 0, 24, 499, 1, -1},
      {"-19: 0", 0, false, -19, 0, 0, 0, 0, 1, 0, 0, -19, 1, -1},
      {"500: 25", 0, false, 500, 0, 0, 0, 0, 1, 0, 25, 500, 1, -1},
      {"500, player 1 in state 12: 50", 1, true, 500, 0, 0, 0, 0, 1, 0, 50, 500, 1, -1},
      {"up held, player 1 in state 12: clamped to 127", 1, true, 10, 1, 0, kUp, 0, 1, 2000, 127, 0, 2, 1},
      {"down held, player 1 in state 12: -200 gives 200", 1, true, 10, 1, 0, kDown, 0, 1, -2000, 200, 0, 0, 1},
      {"-2000, player 1 in state 12: 200", 1, true, -2000, 0, 0, 0, 0, 1, 0, 200, 0, 0, 1},
      {"1000: overflow, the twentieth", 0, false, 1000, 0, 0, 0, 0, 0, 0, 50, 0, 1, 0},
      {"left alone: 127, accumulator 2000", 0, false, 100, 0, 0, kLeft, 0, 0, 0, 127, 2000, 0, -1},
      {"right alone: 127, accumulator 2000", 1, false, -400, 0, 0, kRight, 0, 2, 0, 127, 2000, 2, -1},
      {"left with another button: the twentieth", 0, false, 100, 0, 0, kLeft | 1, 0, 0, 0, 5, 100, 0, -1},
      {"left alone at 500: the twentieth", 0, false, 500, 0, 0, kLeft, 0, 0, 0, 25, 500, 0, -1},
      {"1000 exactly, from index 2 to 0", 0, false, 100, 0, 0, 0, 900, 2, 0, 5, 0, 0, 2},
      {"-1000 exactly, from index 0 to 2", 0, false, -100, 0, 0, 0, -900, 0, 0, 5, 0, 2, 0},
      {"999: no step", 0, false, 100, 0, 0, 0, 899, 1, 0, 5, 999, 1, -1},
      {"-999: no step", 1, false, -100, 0, 0, 0, -899, 1, 0, 5, -999, 1, -1},
      {"the sum wraps at 16 bits", 0, false, 1000, 0, 0, 0, 32000, 1, 0, 50, 0, 2, 1},
      {"second sway forces 2000", 0, false, 0, 0, 7, 0, 0, 1, 0, 0, 0, 2, 1},
      {"a negative second sway too", 0, false, 0, 0, -7, 0, 0, 1, 0, 0, 0, 2, 1},
      {"the mode at -1 is on", 0, false, 300, -1, 0, kUp, 0, 0, 2000, 100, 0, 1, 0},
      {"index -3 steps to -2: the remainder keeps the sign", 0, false, 1000, 0, 0, 0, 0, -3, 0, 50, 0, -2, -3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const u32 other = 1 - c.p;
    // Ground state 2 takes the other player out, so exactly one voice update is expected and the
    // other record must stay as it was.
    put_shalf(pr(other, PR_GROUND), 2);
    put_shalf(pr(c.p, PR_GROUND), 1);
    put_shalf(guest_game_state, c.state12 ? 12 : 0);
    put_shalf(pr(c.p, PR_SPEED), c.speed);
    put_shalf(pr(c.p, PR_MODE), c.mode);
    put_shalf(pr(c.p, PR_SWAY2), c.sway2);
    put_word(guest_held_buttons(c.p), c.buttons);
    put_shalf(pr(c.p, PR_CYCLE_ACC), c.acc);
    put_shalf(pr(c.p, PR_CYCLE_INDEX), c.index);
    for (u32 i = 0; i < 2; ++i) cpu.write_half(guest_part_model_table(i), kDisplayUntouched);
    const std::vector<u8> other_before = record_bytes(other);
    // Read before the run, with the index scaled to half-words. For -3 the address lies six bytes
    // before the table; for -1 the value is read but not used.
    const u32 entry = cpu.read_half(pr(c.p, PR_CYCLE_ENTRY(0)) + 2 * c.published);
    in_all_modes([&](RunMode mode) {
      loaded_speeds_.clear();
      call(kVoiceCycle);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      // The loaded code is called only when up or down overrides the speed, so an empty list is
      // the expected result for the other rows.
      EXPECT_EQ(loaded_speeds_, c.loaded ? std::vector<s32>{c.loaded} : std::vector<s32>{});
      if (c.loaded) {
        EXPECT_EQ(arg(stub_calls(guest_loaded_voice)[0], 0), c.p);
      }
      EXPECT_EQ(voices(), (std::vector<std::pair<u32, s32>>{{c.p, c.voice}}));
      // The 2000 or -2000 must not stay in the record; the player's own speed is back when the
      // routine returns.
      EXPECT_EQ(shalf(pr(c.p, PR_SPEED)), c.speed);
      EXPECT_EQ(shalf(pr(c.p, PR_CYCLE_ACC)), c.acc_after);
      EXPECT_EQ(shalf(pr(c.p, PR_CYCLE_INDEX)), c.index_after);
      EXPECT_EQ(cpu.read_half(guest_part_model_table(c.p)),
                c.published == -1 ? kDisplayUntouched : entry);
      EXPECT_EQ(record_bytes(other), other_before);
      EXPECT_EQ(cpu.read_half(guest_part_model_table(other)), kDisplayUntouched);
    });
  }
}

// Which players take part: the flow mode, the count read again after each
// player and ground state 2.
TEST_F(VoiceCycleTest, PlayersTakingPart) {
  // The flow mode shuts out both players only at 1, as 2 lets them run. The count is a signed
  // upper limit, so 0 and -1 give nobody.
  struct Case {
    const char *name;
    s32 flow, count;
    s16 ground0;
    s16 count_after;  // what the first voice update leaves in the count, 0 for no change
    std::vector<u32> voiced;
  };
  const Case cases[] = {
      {"both", 0, 2, 0, 0, {0, 1}},
      {"flow mode 1: nobody", 1, 2, 0, 0, {}},
      {"flow mode 2: both", 2, 2, 0, 0, {0, 1}},
      {"count 1: player 0", 0, 1, 0, 0, {0}},
      {"count 0: nobody", 0, 0, 0, 0, {}},
      {"count -1: nobody", 0, -1, 0, 0, {}},
      {"player 0 in ground state 2", 0, 2, 2, 0, {1}},
      {"player 0 in ground state -2 takes part", 0, 2, -2, 0, {0, 1}},
      {"the count read again after player 0", 0, 2, 0, 1, {0}},
      {"the count read again, negative", 0, 2, 0, -1, {0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    put_word(guest_flow_mode, (u32)c.flow);
    put_shalf(guest_player_count, c.count);
    put_shalf(pr(0, PR_GROUND), c.ground0);
    for (u32 i = 0; i < 2; ++i) {
      // From accumulator 0 a speed of 2000 passes 1000 at once, so each player that takes part
      // publishes entry 0 and leaves a trace.
      put_shalf(pr(i, PR_SPEED), 2000);
      put_shalf(pr(i, PR_CYCLE_ACC), 0);
      put_shalf(pr(i, PR_CYCLE_INDEX), 0);
      cpu.write_half(guest_part_model_table(i), kDisplayUntouched);
    }
    // Replaces the plain stub from SetUp() and changes the count during the first player's voice
    // update, before the routine decides about the next one.
    stub(kSoundUpdate, 0, psx_test::kCallerSaved, [&](CPUState &cc, const StubCall &) {
      if (c.count_after) cc.write_half(guest_player_count, (u16)c.count_after);
    });
    const std::vector<u8> before[2] = {record_bytes(0), record_bytes(1)};
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(kVoiceCycle);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      std::vector<u32> voiced;
      for (const auto &v : voices()) voiced.push_back(v.first);
      EXPECT_EQ(voiced, c.voiced);
      for (u32 i = 0; i < 2; ++i) {
        // A player left out must show neither a changed record nor a published entry; one that ran
        // shows 0x111 or, for player 1, 0x1111.
        const bool ran = std::find(c.voiced.begin(), c.voiced.end(), i) != c.voiced.end();
        if (!ran) {
          EXPECT_EQ(record_bytes(i), before[i]);
        }
        EXPECT_EQ(cpu.read_half(guest_part_model_table(i)), ran ? (u32)(kEntries[0] + 0x1000u * i) : kDisplayUntouched);
      }
      // The unsigned subtraction checks both ends at once: an address 1 to 48 bytes below the
      // stack pointer gives 0 to 47, while the stack pointer itself or anything just above it
      // wraps to a huge number and fails.
      if (c.voiced.empty()) {
        // Only the frame is written.
        for (const auto &s : stores()) EXPECT_LT(cpu.gpr[29] - s.address - 1, 48u);
      }
    });
  }
}

} // namespace
