// The players' collision pass with the region test, the push-back and the
// contact response stood in: the look-ahead point, the order of the two
// tests and what each hit does.
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/translated/game/player_motion/player_fixture.h"

#include <array>
#include <deque>
#include <vector>

namespace {

using namespace player_test;
using psx_test::StubCall;

constexpr u32 kPass = 0x800F18F8u;
constexpr u32 kRegion = 0x800F1AECu;
constexpr u32 kPushBack = 0x800F1DE4u;
constexpr u32 kContact = 0x800EDCDCu;
constexpr u32 kMatrixVector = 0x8010B9FCu;

// The coordinates are copied at the moment of the call, because the pass and the push-back change
// the same words afterwards.
struct Seen {
  u32 player_arg;
  s32 x, z;
};

// The stubs share host-side state: the region stub takes its answers from hits_ and logs to
// tested_, and the push-back stub logs to pushed_. The number returned by a hit ties each
// push-back to the test that caused it.
class CollisionPassTest : public PlayerFixture {
protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("collision_pass.s"), kPass);
    fill_records();
    // The row dot products with the s16 vector, >> 12.
    stub(kMatrixVector, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      // Registers 4, 5 and 6 hold the addresses of a row-major 3x3 s16 matrix, an s16 vector and
      // three result words. The sum is kept in 64 bits, and the shift rounds down: -300 >> 12 is
      // -1, while 300 >> 12 is 0.
      for (u32 r = 0; r < 3; ++r) {
        s64 v = 0;
        for (u32 k = 0; k < 3; ++k)
          v += (s64)(s16)c.read_half(s.gpr[4] + 2 * (3 * r + k)) * (s16)c.read_half(s.gpr[5] + 2 * k);
        c.write_word(s.gpr[6] + 4 * r, (u32)(s32)(v >> 12));
      }
    });
    // Scripted answers: a hit returns its edge value and sets found.
    stub(kRegion, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      // A queue that has run out answers with misses, so a test needs to script only the calls it
      // cares about.
      const bool hit = !hits_.empty() && hits_.front();
      if (!hits_.empty())
        hits_.pop_front();
      tested_.push_back({s.gpr[4], (s32)c.read_word(s.gpr[4]), (s32)c.read_word(s.gpr[4] + 8)});
      c.write_word(s.gpr[5], hit ? 1u : 0u);
      // This call is already in tested_, so a hit on the first test answers 0x5001 and a hit on
      // the second 0x5002, whatever the other test answered.
      c.gpr[2] = hit ? 0x5000u + (u32)tested_.size() : 0xFFFFFFFFu;
    });
    // A push-back that shows: x + 1000, z + 2000.
    stub(kPushBack, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      // The third argument is the address of the result word, so it is read through. The log is
      // written before the move below and holds the position as the pass handed it over.
      pushed_.push_back({c.read_word(s.gpr[6]), (s32)c.read_word(s.gpr[4]), (s32)c.read_word(s.gpr[4] + 8)});
      c.write_word(s.gpr[4], c.read_word(s.gpr[4]) + 1000u);
      c.write_word(s.gpr[4] + 8, c.read_word(s.gpr[4] + 8) + 2000u);
    });
    stub(kContact, 0);
  }
  void player(u32 i, s32 x, s32 z, s16 speed, s16 m02, s16 m22) {
    put_word(pr(i, PR_POSITION), (u32)x);
    put_word(pr(i, PR_POSITION + 8), (u32)z);
    put_shalf(pr(i, PR_FORWARD_SPEED), speed);
    // Offsets 4 and 16 are the third elements of rows 0 and 2. For a vector (0, 0, v) they alone
    // decide the x and z of the look-ahead.
    put_shalf(pr(i, PR_ORIENTATION + 4), m02);
    put_shalf(pr(i, PR_ORIENTATION + 16), m22);
    // 0x77 is neither 0 nor 1, so a flag the pass cleared can be told from one it did not write.
    put_shalf(pr(i, PR_CONTACT_CALLED), 0x77);
  }
  // Needed before each run: a run uses up the queue and appends to both logs, and the answer
  // numbers count from the size of tested_.
  void fresh(std::deque<bool> hits) {
    hits_ = std::move(hits);
    tested_.clear();
    pushed_.clear();
  }
  std::deque<bool> hits_;
  std::vector<Seen> tested_, pushed_; // pushed_: player_arg holds the result word
};

TEST_F(CollisionPassTest, TestsAheadThenAtThePositionAndReactsToEachHit) {
  struct Case {
    const char *what;
    s16 speed, m02, m22;
    std::deque<bool> hits;
    s32 ahead_x, ahead_z; // the look-ahead offset
    s32 want_x, want_z;   // from (100, 200)
    s32 flag;
  };
  // With both hits, the first test sees (104, 198) and the push-back makes it (1104, 2198). Taking
  // the offset (4, -2) off again leaves (1100, 2200) for the second test, whose push-back ends at
  // (2100, 4200).
  const Case cases[] = {
      {"no hit", 8, 4096, -2048, {false, false}, 4, -2, 100, 200, 0},
      {"speed 1 looks nowhere", 1, 4096, 4096, {false, false}, 0, 0, 100, 200, 0},
      {"speed -1 looks nowhere", -1, 4096, 4096, {false, false}, 0, 0, 100, 200, 0},
      {"speed -3 halves to -1, then 0", -3, 4096, 4096, {false, false}, 0, 0, 100, 200, 0},
      {"the offset shifts down", 7, -100, 100, {false, false}, -1, 0, 100, 200, 0},
      {"hit ahead keeps its push-back", 8, 4096, -2048, {true, false}, 4, -2, 1100, 2200, 1},
      {"hit at the position", 8, 4096, -2048, {false, true}, 4, -2, 1100, 2200, 1},
      {"both hit: pushed twice", 8, 4096, -2048, {true, true}, 4, -2, 2100, 4200, 1},
  };
  put_shalf(guest_game_state, 3);
  put_shalf(guest_player_count, 1);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    player(0, 100, 200, c.speed, c.m02, c.m22);
    // With a count of 1 the second player's whole record must come through unchanged.
    const std::vector<u8> other = record_bytes(1);
    in_all_modes([&](RunMode mode) {
      fresh(c.hits);
      call(kPass);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(sword(pr(0, PR_POSITION)), c.want_x);
      EXPECT_EQ(sword(pr(0, PR_POSITION + 8)), c.want_z);
      EXPECT_EQ(shalf(pr(0, PR_CONTACT_CALLED)), c.flag);
      EXPECT_EQ(record_bytes(1), other);
      // (0, 0, v) for the orientation.
      const StubCall &mv = stub_calls(kMatrixVector).at(0);
      EXPECT_EQ(mv.gpr[4], pr(0, PR_ORIENTATION));
      // The division truncates toward zero before the clamp: 8 gives 4, 7 gives 3, and -3 gives -1
      // and then 0.
      const s32 v = std::max(0, c.speed / 2);
      EXPECT_EQ(shalf(mv.gpr[5] + 4), v);
      ASSERT_EQ(tested_.size(), 2u);
      EXPECT_EQ(tested_[0].player_arg, pr(0, PR_POSITION));
      EXPECT_EQ(tested_[0].x, 100 + c.ahead_x);
      EXPECT_EQ(tested_[0].z, 200 + c.ahead_z);
      // The second test must already see the first push-back, but no longer the look-ahead offset.
      const s32 back = c.hits[0] ? 1000 : 0;
      EXPECT_EQ(tested_[1].x, 100 + back);
      EXPECT_EQ(tested_[1].z, 200 + 2 * back);
      // Each hit: a push-back given the test's result, then the response.
      u32 n = 0;
      // k numbers the tests and n the push-backs. For {false, true} the only push-back is entry 0
      // and carries 0x5002.
      for (u32 k = 0; k < 2; ++k) {
        if (!c.hits[k])
          continue;
        ASSERT_LT(n, pushed_.size());
        EXPECT_EQ(pushed_[n].player_arg, 0x5001u + k);
        ++n;
      }
      EXPECT_EQ(pushed_.size(), n);
      EXPECT_EQ(stub_calls(kContact).size(), n);
      for (const StubCall &r : stub_calls(kContact))
        EXPECT_EQ(arg(r, 0), 0u);
    });
  }
}

TEST_F(CollisionPassTest, SkipsEveryoneInGameStateTwelveOrWithoutPlayers) {
  struct Case {
    s16 state, count;
  };
  // The count is signed: taken as unsigned, -1 would be 65535 and the pass would run.
  for (const Case &c : {Case{12, 2}, Case{3, 0}, Case{3, -1}}) {
    SCOPED_TRACE(testing::Message() << c.state << " " << c.count);
    put_shalf(guest_game_state, c.state);
    put_shalf(guest_player_count, c.count);
    player(0, 100, 200, 8, 4096, 4096);
    player(1, 300, 400, 8, 4096, 4096);
    // Whole records are compared, so even the contact flag must keep its 0x77: a skipped player's
    // flag is not cleared.
    const std::vector<u8> r0 = record_bytes(0), r1 = record_bytes(1);
    in_all_modes([&](RunMode mode) {
      // Hits are scripted so that a test run by mistake would also move a player and set its flag.
      fresh({true, true, true, true});
      call(kPass);
      EXPECT_EQ(record_bytes(0), r0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(record_bytes(1), r1);
      EXPECT_TRUE(stub_calls(kMatrixVector).empty());
      EXPECT_TRUE(tested_.empty());
      EXPECT_TRUE(stub_calls(kContact).empty());
    });
  }
}

// Only state 12 passes the players by: -12 is another state.
TEST_F(CollisionPassTest, RunsEachPlayerWhileTheCountAllows) {
  for (s16 state : {3, -12}) {
  SCOPED_TRACE(state);
  put_shalf(guest_game_state, state);
  put_shalf(guest_player_count, 2);
  player(0, 100, 200, 0, 0, 0);
  player(1, 300, 400, 0, 0, 0);
  in_all_modes([&](RunMode mode) {
    // Two answers go to each player, so the fourth belongs to player 1's test at its position.
    // Player 0 has no hit and its flag goes from 0x77 to 0.
    fresh({false, false, false, true});
    call(kPass);
    ASSERT_EQ(tested_.size(), 4u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(tested_[2].player_arg, pr(1, PR_POSITION));
    EXPECT_EQ(shalf(pr(0, PR_CONTACT_CALLED)), 0);
    EXPECT_EQ(shalf(pr(1, PR_CONTACT_CALLED)), 1);
    ASSERT_EQ(stub_calls(kContact).size(), 1u);
    EXPECT_EQ(arg(stub_calls(kContact)[0], 0), 1u);
  });
  }
}

// The count is read again before each test: a callee that lowers it to -1
// ends the pass after the player it was called for.
TEST_F(CollisionPassTest, TheCountIsReadAgainAfterEachPlayer) {
  put_shalf(guest_game_state, 3);
  player(0, 100, 200, 0, 0, 0);
  player(1, 300, 400, 0, 0, 0);
  stub(kRegion, 0xFFFFFFFFu, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
    tested_.push_back({s.gpr[4], (s32)c.read_word(s.gpr[4]), (s32)c.read_word(s.gpr[4] + 8)});
    c.write_word(s.gpr[5], 0);
    // This happens during player 0's first test, yet its second still runs: the count is checked
    // per player, not per test.
    c.write_half(guest_player_count, 0xFFFFu);
  });
  in_all_modes([&](RunMode mode) {
    // Set again for each run, since the stub lowers it during the pass.
    put_shalf(guest_player_count, 2);
    fresh({});
    call(kPass);
    ASSERT_EQ(tested_.size(), 2u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(tested_[0].player_arg, tested_[1].player_arg) << "both tests are player 0's";
    EXPECT_EQ(shalf(pr(1, PR_CONTACT_CALLED)), 0x77) << "player 1 is not reached";
  });
}

} // namespace
