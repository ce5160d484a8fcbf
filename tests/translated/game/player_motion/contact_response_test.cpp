// The players' contact response: the stop cases, the state-21 stop, the
// tilt and the history, hits on open objects with their sounds, the turns
// by the side of the step, the game-state-11 call and the speed's decay.
#include "tests/translated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;

constexpr u32 kContact = 0x800EDCDCu;
constexpr u32 kTranspose = 0x8010C1ECu;
constexpr u32 kMatrixTimesShort = 0x8010B9FCu;
constexpr u32 kArctangent = 0x8011007Cu;
// Not zero, because a contact object of 0 means there is none. 5 also lies in the range 4 to 11
// that game state 11 reacts to, so the tests of hits and turns rely on the game state staying at
// 3.
constexpr u32 kObject = 5;

// Runs the listing on two prepared player records with its callees stubbed. SetUp leaves a player
// that is in play, above both speed thresholds and touching an object open to a hit, so a test
// changes just the values it is about.
class ContactResponseTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("contact_response.s"), kContact);
    fill_records();
    for (u32 i = 0; i < 2; ++i) {
      put_word(pr(i, PR_PLAY_STATE), 0);
      put_word(pr(i, PR_OUT), 0);
      put_shalf(pr(i, PR_STATE), 3);
      put_shalf(pr(i, PR_REC1_TILT_DEG), 0);
      put_shalf(pr(i, PR_SPEED_LIMIT), 1200); // 2/3: 800, 5/6: 1000
      put_shalf(pr(i, PR_SPEED), 1100);
      put_shalf(pr(i, PR_CONTACT_SOUND_HOLD), 0);
      put_shalf(pr(i, PR_HEADING), 2000);
      put_shalf(pr(i, PR_HEADON_AMOUNT), 321);
      // A value other than 0 in one of these three fields suppresses the game-state-11 call, so
      // they start clear.
      for (u32 f : {PR_BLOCK_A, PR_BLOCK_B, PR_HIGH_MARK(2)}) put_shalf(pr(i, f), 0);
    }
    put_word(guest_contact_object, kObject);
    // With 0 here player 1 turns by 56 instead of 34 and its speed does not decay. 1 gives both
    // players the same rules.
    put_shalf(guest_second_view, 1);
    put_shalf(guest_game_state, 3);
    object(kObject, 1, 1, 0);
    // Logs the sound number and checks the other three arguments on the spot, so the tests need to
    // compare just the list of numbers.
    stub(kPlaySound, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &s) {
      sounds_.push_back(s.gpr[4]);
      EXPECT_EQ(s.gpr[5], 60u);
      EXPECT_EQ(s.gpr[6], 127u);
      EXPECT_EQ(s.gpr[7], 127u);
    });
    stub(kPadOutput, 0);
    // Returns 0, which the routine takes as a refused hit. The hit test stubs it again with each
    // case's own result.
    stub(guest_loaded_hit, 0);
    stub(guest_loaded_position_effect, 0);
    stub(guest_loaded_contact, 0);
    // Does the real transposition, since the turn test checks what reaches the arctangent. Source
    // and destination have to be different matrices: entries are written while others are still to
    // be read.
    stub(kTranspose, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      for (u32 r = 0; r < 3; ++r)
        for (u32 k = 0; k < 3; ++k) c.write_half(s.gpr[5] + FIXMAT_M(k, r), c.read_half(s.gpr[4] + FIXMAT_M(r, k)));
    });
    // Fixed-point product in which 4096 stands for one. The shift rounds down, not toward zero: a
    // sum of -528000 gives -129, and the expected values in the turn test are computed the same
    // way.
    stub(kMatrixTimesShort, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &s) {
      for (u32 r = 0; r < 3; ++r) {
        s32 sum = 0;
        for (u32 k = 0; k < 3; ++k)
          sum += (s16)(c.read_half(s.gpr[4] + FIXMAT_M(r, k)) & 0xFFFFu) * (s16)(c.read_half(s.gpr[5] + 2 * k) & 0xFFFFu);
        c.write_word(s.gpr[6] + 4 * r, (u32)(sum >> 12));
      }
    });
    stub(kArctangent, 0);
  }
  // The hit state selects the branch: 1 is open to a hit, 0 with kind 1 turns the player. The
  // hitter gets a marker that is no player index, so a test can tell "not written" from "written
  // with player 0".
  void object(u32 w, s32 hit_state, s32 kind, s32 sub_kind) {
    put_word(guest_object_hit_state(w), (u32)hit_state);
    put_shalf(guest_world_objects + WORLD_OBJECT_BYTES * w + WO_KIND, kind);
    put_shalf(guest_world_objects + WORLD_OBJECT_BYTES * w + WO_SUBKIND, sub_kind);
    put_word(guest_object_hitter(w), 0xEEEEu);
  }
  // The sound log lives in the test object, not in guest memory, so it must be emptied before
  // every run or the sounds of one mode would be counted again in the next.
  void run(u32 i) {
    sounds_.clear();
    call(kContact, {i});
  }
  std::vector<u32> sounds_;
};

// A play state of 90 or more, or an out value above 0, ends the routine after the position copy.
// Both are compared as signed numbers: -1 in both fields lets it go on, and the tilt's step from 0
// to 5 is the sign that it did.
TEST_F(ContactResponseTest, OutOfPlayOnlyCopiesThePosition) {
  struct Case {
    s32 play_state, out;
    bool stops;
  } cases[] = {{90, 0, true}, {1000, -5, true}, {89, 1, true}, {89, 0x7FFFFFFF, true}, {89, 0, false}, {-1, -1, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.play_state);
    SCOPED_TRACE(c.out);
    put_word(pr(0, PR_PLAY_STATE), (u32)c.play_state);
    put_word(pr(0, PR_OUT), (u32)c.out);
    put_shalf(pr(0, PR_REC1_TILT_DEG), 0);
    // Snapshot of the whole record, taken after the case's fields are set. With the 12 position
    // bytes copied into the body's translation it must match byte for byte, which shows that
    // nothing else was written.
    std::vector<u8> want = record_bytes(0);
    for (u32 k = 0; k < 12; ++k) want[PR_BODY_T(0) + k] = want[PR_POSITION + k];
    in_all_modes([&](RunMode mode) {
      run(0);
      if (c.stops) {
        EXPECT_EQ(record_bytes(0), want) << psx_test::run_mode_name(mode);
        EXPECT_TRUE(sounds_.empty());
        EXPECT_TRUE(stub_calls(guest_loaded_hit).empty());
      } else {
        EXPECT_EQ(shalf(pr(0, PR_REC1_TILT_DEG)), 5) << psx_test::run_mode_name(mode);
      }
    });
  }
}

// The tilt grows by 5 and is held at 30 in any state: 29 would be 34 and becomes 30, 24 becomes
// 29. The sum wraps to 16 bits before the limit is applied, so 0x7FFD ends at -32766 and not at
// 30. The contact state moves from 1 to 2 only in state 21; 0, 2 and -1 stay as they are.
TEST_F(ContactResponseTest, StateStopTiltAndHistory) {
  struct Case {
    s32 state, contact_state, tilt;
    s32 want_contact_state, want_tilt;
  } cases[] = {{21, 1, 29, 2, 30}, {21, 2, 25, 2, 30}, {21, 0, 24, 0, 29}, {20, 1, -10, 1, -5}, {3, 1, 0x7FFD, 1, -32766},
               {-21, 1, 29, 1, 30}, {21, -1, 24, -1, 29}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.state);
    SCOPED_TRACE(c.tilt);
    const u32 i = 1;
    put_word(guest_contact_object, 0); // no object: only these steps and the decay
    put_shalf(pr(i, PR_STATE), c.state);
    put_shalf(pr(i, PR_CONTACT_STATE), c.contact_state);
    put_shalf(pr(i, PR_REC1_TILT_DEG), c.tilt);
    put_shalf(pr(i, PR_SPEED), 1100);
    // Values beyond 16 bits, so a history that kept only halfwords would fail.
    const s32 x = 70000, z = -80000, last_x = 69000, last_z = -79500;
    put_word(pr(i, PR_POSITION), (u32)x);
    put_word(pr(i, PR_POSITION + 8), (u32)z);
    put_word(pr(i, PR_HISTORY + 8), (u32)last_x);
    put_word(pr(i, PR_HISTORY + 12), (u32)last_z);
    // Read before the runs, because a state other than 21 must leave the motion as it was.
    const u32 mx = word(pr(i, PR_MOTION)), mz = word(pr(i, PR_MOTION + 8));
    in_all_modes([&](RunMode mode) {
      run(i);
      const bool stop = c.state == 21;
      EXPECT_EQ(word(pr(i, PR_MOTION)), stop ? 0u : mx) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(pr(i, PR_MOTION + 8)), stop ? 0u : mz);
      EXPECT_EQ(shalf(pr(i, PR_SPEED)), stop ? 1000 : 916); // the limit or the speed, then 100/120 of it
      EXPECT_EQ(shalf(pr(i, PR_CONTACT_STATE)), c.want_contact_state);
      EXPECT_EQ(shalf(pr(i, PR_REC1_TILT_DEG)), c.want_tilt);
      // The history holds two x/z pairs. The newer pair moves down to the older place before the
      // current position takes its own; in the other order the last position would be lost.
      EXPECT_EQ(sword(pr(i, PR_HISTORY)), last_x);
      EXPECT_EQ(sword(pr(i, PR_HISTORY + 4)), last_z);
      EXPECT_EQ(sword(pr(i, PR_HISTORY + 8)), x);
      EXPECT_EQ(sword(pr(i, PR_HISTORY + 12)), z);
      // The last object is written even when there is none, so an earlier index does not linger.
      EXPECT_EQ(half(pr(i, PR_LAST_OBJECT)), 0u);
      EXPECT_TRUE(sounds_.empty());
      EXPECT_TRUE(stub_calls(kArctangent).empty());
    });
  }
}

// A hit needs a speed strictly above two thirds of the limit, so 800 of 1200 fails and 801 passes.
// Sound 15 is played on the attempt, even if the hit is refused. Where an accepted hit adds a
// second sound, its number is 17 plus the sub-kind, as 3 gives 20; sub-kinds 0, 2 and -1 add none.
TEST_F(ContactResponseTest, HitsOnAnOpenObject) {
  struct Case {
    const char *what;
    s32 speed;
    u32 w, hit_v0;
    s32 sub_kind;
    std::vector<u32> sounds;
    s16 limit = 1200;
  };
  const Case cases[] = {
      {"speed at 2/3 of the limit", 800, kObject, 1, 1, {}},
      {"limit -100: 2/3 of it is -66 toward zero, not below -66", -66, kObject, 1, 1, {}, -100},
      {"limit -100: -66 below -65", -65, kObject, 1, 1, {15, 18}, -100},
      {"no object", 1100, 0, 1, 1, {}},
      {"hit refused", 801, kObject, 0, 1, {15}},
      {"sub-kind 1", 801, kObject, 1, 1, {15, 18}},
      {"sub-kind 3", 1100, 9, 7, 3, {15, 20}},
      {"sub-kind 4", 1100, kObject, 1, 4, {15, 21}},
      {"sub-kind 6", 1100, kObject, 1, 6, {15, 23}},
      {"sub-kind 2", 1100, kObject, 1, 2, {15}},
      {"sub-kind 0", 1100, kObject, 1, 0, {15}},
      {"sub-kind -1", 1100, kObject, 1, -1, {15}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (u32 i : {0u, 1u}) {
      SCOPED_TRACE(i);
      put_word(guest_contact_object, c.w);
      // For the case without an object this opens entry 0 as well, so it is the index 0 itself
      // that must prevent the hit.
      object(c.w, 1, 1, c.sub_kind);
      stub(guest_loaded_hit, c.hit_v0);
      put_shalf(pr(i, PR_SPEED), c.speed);
      put_shalf(pr(i, PR_SPEED_LIMIT), c.limit);
      const u32 heading = half(pr(i, PR_HEADING));
      in_all_modes([&](RunMode mode) {
        run(i);
        EXPECT_EQ(sounds_, c.sounds) << psx_test::run_mode_name(mode);
        EXPECT_EQ(half(pr(i, PR_LAST_OBJECT)), c.w);
        EXPECT_EQ(half(pr(i, PR_HEADING)), heading);
        EXPECT_TRUE(stub_calls(kArctangent).empty());
        const auto &hits = stub_calls(guest_loaded_hit);
        // A case that expects any sound is one where the hit is attempted. It takes effect for any
        // result other than 0, as the row returning 7 shows.
        const bool tried = !c.sounds.empty(), took = tried && c.hit_v0 != 0;
        ASSERT_EQ(hits.size(), tried ? 1u : 0u);
        if (tried) {
          EXPECT_EQ((std::vector<u32>{arg(hits[0], 0), arg(hits[0], 1), arg(hits[0], 2), arg(hits[0], 3), fifth(hits[0])}),
                    (std::vector<u32>{c.w, 0, 0xFFFFFFFFu, pr(i, PR_BODY_T(0)), 0xFFFFFFFFu}));
        }
        // Only an accepted hit closes the object, by moving its state from 1 to 2, and records the
        // player as hitter.
        EXPECT_EQ(word(guest_object_hit_state(c.w)), took ? 2u : 1u);
        EXPECT_EQ(word(guest_object_hitter(c.w)), took ? i : 0xEEEEu);
        const auto &pad = stub_calls(kPadOutput);
        ASSERT_EQ(pad.size(), took ? 1u : 0u);
        if (took) { EXPECT_EQ((std::vector<u32>{arg(pad[0], 0), arg(pad[0], 1)}), (std::vector<u32>{i, 6})); }
      });
    }
  }
}

// Angles from -1251 to -797, within 227 of -1024, are head-on: no turn, but a hit. Others turn the
// heading by 34, upward above -1024 and downward below it. 2047 folds to -1025 yet counts as a
// side, so the head-on band is judged before the fold.
TEST_F(ContactResponseTest, TurnsByTheSideOfTheStep) {
  // A turned body, so that the step reaches the arctangent through the
  // transpose.
  const s16 m[9] = {3900, -400, 300, 350, 4000, -600, -250, 500, 3800};
  for (u32 i = 0; i < 2; ++i)
    for (u32 k = 0; k < 9; ++k) put_shalf(pr(i, PR_BODY_M(k / 3, k % 3)), m[k]);
  // Hit state 0 keeps the hit branch out, so any hit call seen here comes from a head-on contact.
  object(kObject, 0, 1, 1);
  // side_fast and head_on come with sound, effect and pad output; side_slow only turns; none does
  // nothing but let the speed decay. A side is fast above five sixths of the limit with no
  // hold-off running, and never for player 1 in mode 0.
  enum Outcome { side_fast, side_slow, head_on, none };
  struct Case {
    const char *what;
    u32 player;
    s32 mode, angle, speed, hold;
    s32 turn;
    Outcome outcome;
    s32 want_speed;
    s16 limit = 1200, amount = 321;
  };
  const Case cases[] = {
      {"a = 1024 folds to -2048", 0, 1, 1024, 1100, 0, -34, side_fast, 916},
      {"a = -1251 is head-on", 0, 1, -1251, 1100, 0, 0, head_on, 916},
      {"a = -1252 is a side", 1, 1, -1252, 1100, 0, -34, side_fast, 916},
      {"a = -796 is a side", 0, 1, -796, 1100, 0, 34, side_fast, 916},
      {"a = -797 is head-on", 1, 1, -797, 1100, 0, 0, head_on, 916},
      {"a = 2047 folds to -1025", 0, 1, 2047, 1100, 0, -34, side_fast, 916},
      {"side at 5/6 of the limit", 0, 1, -796, 1000, 0, 34, side_slow, 833},
      {"limit -120: 5/6 of it, -100, below -79", 0, 1, -796, -79, 0, 34, side_fast, -65, -120},
      {"side held off", 0, 1, 500, 1100, 3, 34, side_slow, 916},
      {"head-on held off", 0, 1, 0 - 1024, 1100, 3, 0, none, 916},
      {"player 1 in mode 0", 1, 0, -796, 900, 0, 56, side_slow, 900},
      {"player 1 in mode 0, the other side", 1, 0, -1252, 1100, 0, -56, side_slow, 1100},
      {"player 0 in mode 0", 0, 0, -796, 1100, 0, 34, side_fast, 916},
      {"player 1 in mode 0, head-on", 1, 0, -1024, 1100, 0, 0, head_on, 1100},
      {"mode -1 is two views", 0, -1, -796, 1100, 0, 34, side_fast, 916},
      {"side held off at -3", 0, 1, 500, 1100, -3, 34, side_slow, 916},
      {"head-on held off at -3", 0, 1, 0 - 1024, 1100, -3, 0, none, 916},
      {"head-on with a negative amount", 0, 1, -1251, 1100, 0, 0, head_on, 916, 1200, -321},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const u32 i = c.player;
    put_shalf(guest_second_view, c.mode);
    // The stub returns the case's angle whatever it is given, so the choice of side and the step's
    // arithmetic are tested independently.
    stub(kArctangent, (u32)c.angle);
    put_shalf(pr(i, PR_SPEED), c.speed);
    put_shalf(pr(i, PR_CONTACT_SOUND_HOLD), c.hold);
    put_shalf(pr(i, PR_SPEED_LIMIT), c.limit);
    put_shalf(pr(i, PR_HEADON_AMOUNT), c.amount);
    // Close to 4096 on purpose: 4090 + 34 must be stored as 4124, not wrapped to 28.
    put_shalf(pr(i, PR_HEADING), 4090);
    put_word(pr(i, PR_POSITION), 0x12345);
    put_word(pr(i, PR_POSITION + 8), (u32)-0x23456);
    // The last position is chosen so that the step comes out as (0x40, 0, -0x90).
    put_word(pr(i, PR_HISTORY + 8), 0x12345 - 0x40);
    put_word(pr(i, PR_HISTORY + 12), (u32)(-0x23456 + 0x90));
    const s32 step[3] = {0x40, 0, -0x90};
    s32 r[3];
    for (u32 row = 0; row < 3; ++row) {
      s32 sum = 0;
      // Indexing by column applies the transpose. For this step r[0] is 285600 >> 12 = 69 and r[2]
      // is -528000 >> 12 = -129. Without the transpose they would be 50 and -138, so a missing
      // call shows up.
      for (u32 k = 0; k < 3; ++k) sum += m[3 * k + row] * step[k];
      r[row] = sum >> 12;
    }
    in_all_modes([&](RunMode mode) {
      run(i);
      const auto &at = stub_calls(kArctangent);
      ASSERT_EQ(at.size(), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ((s32)arg(at[0], 0), r[2]);
      EXPECT_EQ((s32)arg(at[0], 1), r[0]);
      EXPECT_EQ(half(pr(i, PR_HEADING)), (u32)(4090 + c.turn) & 0xFFFFu);
      EXPECT_EQ(shalf(pr(i, PR_SPEED)), c.want_speed);
      const bool effect = c.outcome == side_fast || c.outcome == head_on;
      EXPECT_EQ(sounds_, effect ? std::vector<u32>{15} : std::vector<u32>{});
      // A hold-off is not counted down here. It keeps its value unless an effect plays, which sets
      // it to 20; a negative one holds off like a positive one.
      EXPECT_EQ(shalf(pr(i, PR_CONTACT_SOUND_HOLD)), effect ? 20 : c.hold);
      const auto &fx = stub_calls(guest_loaded_position_effect);
      ASSERT_EQ(fx.size(), effect ? 1u : 0u);
      if (effect) {
        EXPECT_EQ((std::vector<u32>{arg(fx[0], 0), arg(fx[0], 1)}), (std::vector<u32>{0, pr(i, PR_POSITION)}));
      }
      ASSERT_EQ(stub_calls(kPadOutput).size(), effect ? 1u : 0u);
      const auto &hits = stub_calls(guest_loaded_hit);
      ASSERT_EQ(hits.size(), c.outcome == head_on ? 1u : 0u);
      if (c.outcome == head_on) {
        // The amount is stored in 16 bits and must arrive sign-extended, so -321 is passed as
        // 0xFFFFFEBF.
        EXPECT_EQ((std::vector<u32>{arg(hits[0], 0), arg(hits[0], 1), arg(hits[0], 2), arg(hits[0], 3), fifth(hits[0])}),
                  (std::vector<u32>{kObject, (u32)(s32)c.amount, 0xFFFFFFFFu, pr(i, PR_BODY_T(0)), 0xFFFFFFFFu}));
      }
    });
  }
}

TEST_F(ContactResponseTest, NoTurnAtTwoThirdsOfTheLimitOrWithoutAnObject) {
  struct Case {
    const char *what;
    u32 w;
    s32 speed, want_speed;
  };
  const Case cases[] = {
      {"speed at 2/3 of the limit", kObject, 800, 666},
      {"no object", 0, 1100, 916},
  };
  // An angle that would turn the player by 34 if the routine got that far, so an unchanged heading
  // means the turn was really skipped.
  stub(kArctangent, 500);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_word(guest_contact_object, c.w);
    object(c.w, 0, 1, 1); // a turning object, even at index 0
    put_shalf(pr(0, PR_SPEED), c.speed);
    put_shalf(pr(0, PR_HEADING), 4090);
    in_all_modes([&](RunMode mode) {
      run(0);
      EXPECT_TRUE(stub_calls(kArctangent).empty()) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(pr(0, PR_HEADING)), 4090u);
      EXPECT_EQ(shalf(pr(0, PR_SPEED)), c.want_speed);
      EXPECT_TRUE(sounds_.empty());
    });
  }
}

// Speed, object and angle would all allow a turn; only the kind differs from 1.
TEST_F(ContactResponseTest, OnlyKindOneObjectsTurn) {
  for (s32 kind : {2, -1}) {
    SCOPED_TRACE(kind);
    object(kObject, 0, kind, 1);
    stub(kArctangent, 500);
    in_all_modes([&](RunMode mode) {
      run(0);
      EXPECT_TRUE(stub_calls(kArctangent).empty()) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(pr(0, PR_HEADING)), 2000u);
      EXPECT_TRUE(sounds_.empty());
    });
  }
}

// Objects 4 to 11 trigger the call, both ends included. A hold-off silences sound 62 but leaves
// the call, while a block counter or high mark other than 0, negative ones too, stops both.
TEST_F(ContactResponseTest, GameStateElevenCallsTheLoadedCode) {
  struct Case {
    const char *what;
    u32 w, blocker;
    s32 hold;
    bool calls, sound;
    s16 block_value = 1;
  };
  const Case cases[] = {
      {"object 4", 4, 0, 0, true, true},   {"object 11", 11, 0, 0, true, true},
      {"object 3", 3, 0, 0, false, false}, {"object 12", 12, 0, 0, false, false},
      {"held off", 7, 0, 5, true, false},  {"block counter A", 7, PR_BLOCK_A, 0, false, false},
      {"block counter B", 7, PR_BLOCK_B, 0, false, false}, {"high mark 2", 7, PR_HIGH_MARK(2), 0, false, false},
      {"held off at -5", 7, 0, -5, true, false},
      {"block counter A at -1", 7, PR_BLOCK_A, 0, false, false, -1},
      {"block counter B at -1", 7, PR_BLOCK_B, 0, false, false, -1},
      {"high mark 2 at -1", 7, PR_HIGH_MARK(2), 0, false, false, -1},
  };
  put_shalf(guest_game_state, 11);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_word(guest_contact_object, c.w);
    object(c.w, 0, 0, 0); // neither a hit nor a turn
    // All three fields are rewritten for each case, so a blocker from the row before cannot carry
    // over.
    for (u32 f : {PR_BLOCK_A, PR_BLOCK_B, PR_HIGH_MARK(2)}) put_shalf(pr(1, f), f == c.blocker ? c.block_value : 0);
    put_shalf(pr(1, PR_CONTACT_SOUND_HOLD), c.hold);
    in_all_modes([&](RunMode mode) {
      run(1);
      const auto &calls = stub_calls(guest_loaded_contact);
      ASSERT_EQ(calls.size(), c.calls ? 1u : 0u) << psx_test::run_mode_name(mode);
      if (c.calls) { EXPECT_EQ(arg(calls[0], 0), 1u); }
      EXPECT_EQ(sounds_, c.sound ? std::vector<u32>{62} : std::vector<u32>{});
      EXPECT_EQ(shalf(pr(1, PR_CONTACT_SOUND_HOLD)), c.sound ? 20 : c.hold);
    });
  }
}

// Object 7 is in range and nothing blocks it, so the game state alone must prevent the call: it is
// compared with its sign.
TEST_F(ContactResponseTest, GameStateMinusElevenIsNotEleven) {
  put_shalf(guest_game_state, -11);
  put_word(guest_contact_object, 7);
  object(7, 0, 0, 0);
  in_all_modes([&](RunMode mode) {
    run(1);
    EXPECT_TRUE(stub_calls(guest_loaded_contact).empty()) << psx_test::run_mode_name(mode);
    EXPECT_TRUE(sounds_.empty());
  });
}

// The new speed is speed * 100 / 120, cut toward zero: -7 gives -5 where rounding down would give
// -6, and 1 gives 0. The product needs more than 16 bits, as 32767 * 100 / 120 = 27305 shows.
TEST_F(ContactResponseTest, SpeedDecaysTowardZero) {
  // Without an object neither a hit nor a turn can take place, which leaves the decay as the only
  // change to the speed.
  put_word(guest_contact_object, 0);
  struct Case {
    s32 speed, want;
  } cases[] = {{1000, 833}, {-7, -5}, {119, 99}, {-1200, -1000}, {1, 0}, {32767, 27305}, {-32768, -27306}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.speed);
    put_shalf(pr(0, PR_SPEED), c.speed);
    in_all_modes([&](RunMode mode) {
      run(0);
      EXPECT_EQ(shalf(pr(0, PR_SPEED)), c.want) << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
