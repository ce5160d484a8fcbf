// The stage-record contacts: the take test against the four records, the
// effect of a take by kind, and the empty routine beside them. The math and
// the projection are stubs: exact roots, the low half-words squared, the
// motion's component along the difference.
#include "tests/translated/game/player_motion/player_fixture.h"

#include <cmath>

namespace {

using namespace player_test;
using psx_test::StubCall;

// The listing is loaded at this address, and kTest and kEmpty are called without a load of their
// own. kEffect has two roles: the contact tests put a stub over it to see only its arguments,
// while EffectOfATake and SeveralTakesInOnePass run the real routine.
constexpr u32 kEffect = 0x800EFA48u;
constexpr u32 kTest = 0x800EFB60u;
constexpr u32 kEmpty = 0x800EFD0Cu;
constexpr u32 kSquares = 0x8010C084u;
constexpr u32 kSqrt = 0x8010B10Cu;
constexpr u32 kProjection = 0x800F2108u;

using Vec = std::array<s32, 3>;

// The motion's component along d and its projection, truncated as the
// game's routine gives them; 0 for a zero difference.
struct Along {
  // Signed component: above 0 the motion goes towards the record, and the cases below expect a
  // take only then.
  s32 q;
  Vec p;
};
// Two truncations in a row, so the projection comes from the whole-number q and not from the exact
// quotient. For d {200, -140, 100} and m {30, -70, 9} the length is about 263.8 and the dot
// product 16700, so q is 63 and p is {47, -33, 23}.
Along along(const Vec &d, const Vec &m) {
  const double len = std::sqrt((double)d[0] * d[0] + (double)d[1] * d[1] + (double)d[2] * d[2]);
  // Without this a player exactly on the test point would divide by zero. The 0 it returns is not
  // above 0, so such a contact gives no take.
  if (len == 0) return {0, {0, 0, 0}};
  const s32 q = (s32)(((double)d[0] * m[0] + (double)d[1] * m[1] + (double)d[2] * m[2]) / len);
  return {q, {(s32)(q * d[0] / len), (s32)(q * d[1] / len), (s32)(q * d[2] / len)}};
}

// The projection stub both answers the routine and records what it was given. That lets a test
// tell a record refused for its distance, with no projection call, from one refused for the
// motion, with a call but no take.
class StageContactTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("stage_contact.s"), kEffect);
    fill_records();
    stub_squares_and_root(kSquares, kSqrt);
    // Registers 4 and 5 point to the difference and the motion, register 6 to the place for the
    // result, and register 2 returns the component. The inputs are copied before the result is
    // written, so the record in seen_ holds even if the buffers overlap.
    stub(kProjection, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      Vec d, m;
      for (u32 k = 0; k < 3; ++k) {
        d[k] = (s32)c.read_word(s.gpr[4] + 4 * k);
        m[k] = (s32)c.read_word(s.gpr[5] + 4 * k);
      }
      seen_.push_back({d, c.read_word(s.gpr[5] + 12)});
      const Along a = along(d, m);
      for (u32 k = 0; k < 3; ++k) c.write_word(s.gpr[6] + 4 * k, (u32)a.p[k]);
      c.gpr[2] = (u32)a.q;
    });
    stub(kPlaySound, 0);
    // These two fields can each keep a player out of the pass, so they are set after
    // fill_records() and both players start as taking part.
    for (u32 i = 0; i < 2; ++i) {
      put_word(pr(i, PR_OUT), 0);
      put_shalf(pr(i, PR_GROUND), 0);
    }
    // Kind 0 makes a record inactive. A test therefore meets only the records it activates itself
    // with stage().
    for (u32 k = 0; k < 4; ++k) put_shalf(guest_rotating_object(k) + RO_KIND, 0);
    put_shalf(guest_player_count, 2);
  }
  // The impulse start values differ by player and axis: 1000, 1010, 1020 for player 0 and 2000,
  // 2010, 2020 for player 1. A change to the wrong axis or player shows up.
  void place(u32 i, const Vec &pos, const Vec &motion) {
    for (u32 k = 0; k < 3; ++k) {
      put_word(pr(i, PR_BODY_T(k)), (u32)pos[k]);
      put_word(pr(i, PR_MOTION + 4 * k), (u32)motion[k]);
      put_word(pr(i, PR_IMPULSE + 4 * k), 1000u * (i + 1) + 10u * k);
    }
  }
  // The handles differ per record and from the 0x80000000 that a take leaves in both: record 2
  // gets 0x3333 and 0x6666.
  void stage(u32 k, s32 kind, const Vec &pos) {
    const u32 s = guest_rotating_object(k);
    put_shalf(s + RO_KIND, kind);
    put_word(s + RO_HANDLE_A, 0x1111u * (k + 1));
    put_word(s + RO_HANDLE_B, 0x2222u * (k + 1));
    for (u32 n = 0; n < 3; ++n) put_word(s + RO_POSITION + 4 * n, (u32)pos[n]);
  }
  Vec impulse(u32 i) { return {sword(pr(i, PR_IMPULSE)), sword(pr(i, PR_IMPULSE + 4)), sword(pr(i, PR_IMPULSE + 8))}; }
  // The difference and the motion's fourth word each projection saw.
  struct Seen {
    Vec d;
    u32 fourth;
  };
  std::vector<Seen> seen_;
  // (player, kind) of every take, in order.
  std::vector<std::pair<u32, u32>> takes() {
    // The kind is kept as the whole argument word, so a negative kind appears sign-extended: -6 is
    // 0xFFFFFFFA.
    std::vector<std::pair<u32, u32>> t;
    for (const StubCall &c : stub_calls(kEffect)) t.push_back({arg(c, 0), arg(c, 1)});
    return t;
  }
};

TEST_F(StageContactTest, OnePlayerAgainstOneRecord) {
  struct Case {
    const char *name;
    Vec pos, motion, stage;  // the stage position; the test point is pos.y + 100
    // near means that the projection is called at all, taken that the component was also above 0.
    // A case can be near without being taken, but not the other way round.
    bool near, taken;
  };
  // The first two rows fix the limit: their y difference is -100 + 200 - 100 = 0, so the distances
  // are exactly 349 and 350, and only the smaller one counts. In the row at the origin the
  // difference is {0, -100, 0}; the motion of -6 in y then gives a component of 6 and a take.
  const Case cases[] = {
      {"349 away, moving towards it", {5000, -200, 700}, {40, 0, 0}, {5349, -100, 700}, true, true},
      {"exactly 350: no take", {5000, -200, 700}, {40, 0, 0}, {5350, -100, 700}, false, false},
      {"moving away", {5000, -200, 700}, {-40, 3, 0}, {5300, -100, 700}, true, false},
      {"moving across", {5000, -200, 700}, {0, 0, 25}, {5300, -100, 700}, true, false},
      {"no motion", {5000, -200, 700}, {0, 0, 0}, {5300, -100, 700}, true, false},
      {"on the spot", {5000, -200, 700}, {40, 40, 40}, {5000, -100, 700}, true, false},
      {"the y difference includes -100", {0, 0, 0}, {0, -6, 0}, {0, 0, 0}, true, true},
      {"diagonal, motion partly towards it", {-100, 50, 90}, {30, -70, 9}, {100, 10, 190}, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    place(0, c.pos, c.motion);
    // Far enough even when only low half-words are squared: from x 5349 the difference is -894651,
    // whose low half-word is 22853, still well over 350.
    place(1, {900000, 0, 0}, {0, 0, 0});
    put_word(pr(0, PR_MOTION_EXTRA), 0x7E57u);
    stage(2, 3, c.stage);
    const Vec d{c.stage[0] - c.pos[0], c.stage[1] - c.pos[1] - 100, c.stage[2] - c.pos[2]};
    const Along a = along(d, c.motion);
    // Each mode is compared with this one value, so each must start from the state set up above; a
    // run that went on from the previous one would find the record's kind already 0.
    const Vec before = impulse(0);
    stub(kEffect, 0);
    in_all_modes([&](RunMode mode) {
      // seen_ is a host-side vector that only grows, so without this a second mode would find the
      // first one's entry too.
      seen_.clear();
      call(kTest);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      const u32 s = guest_rotating_object(2);
      // An assertion that stops the run, since seen_[0] is read next.
      ASSERT_EQ(seen_.size(), c.near ? 1u : 0u);
      if (c.near) {
        EXPECT_EQ(seen_[0].d, d);
        EXPECT_EQ(seen_[0].fourth, 0x7E57u); // the fourth word comes along
      }
      if (c.taken) {
        EXPECT_EQ(takes(), (std::vector<std::pair<u32, u32>>{{0, 3}}));
        EXPECT_EQ((std::vector<u32>{word(s + RO_HANDLE_A), word(s + RO_HANDLE_B)}),
                  (std::vector<u32>{0x80000000u, 0x80000000u}));
        EXPECT_EQ(shalf(s + RO_KIND), 0);
        // The take subtracts the projection from the impulse. In the 349 case it is {40, 0, 0}, so
        // 1000, 1010, 1020 becomes 960, 1010, 1020.
        EXPECT_EQ(impulse(0), (Vec{before[0] - a.p[0], before[1] - a.p[1], before[2] - a.p[2]}));
      } else {
        EXPECT_TRUE(takes().empty());
        EXPECT_EQ(shalf(s + RO_KIND), 3);
        EXPECT_EQ(word(s + RO_HANDLE_A), 0x3333u);
        EXPECT_EQ(impulse(0), before);
      }
    });
  }
}

// Which players take part: the count, read again after each player, and the
// out and ground-state-2 skips.
TEST_F(StageContactTest, PlayersTakingPart) {
  struct Case {
    const char *name;
    s32 count;
    s32 out0;
    s32 ground0;
    s16 count_after;  // what the effect leaves in the count, 0 for no change
    std::vector<std::pair<u32, u32>> takes;
    // One call for each active record a player is tested against, including the one that is too
    // far away. Player 0 meets records 0, 2 and 3; record 0 is then taken, so player 1 meets only
    // 2 and 3, which makes 5.
    u32 square_calls;
  };
  constexpr u32 kMinusSix = 0xFFFFFFFAu;
  // The rows that lower the count during player 0's take still expect 3 square calls: player 0
  // finishes its remaining records, and the count matters only when the next player is due. The
  // skip is for ground state 2 exactly, as -2 and 1 take part.
  const Case cases[] = {
      {"both: the lower index takes the shared record", 2, 0, 0, 0, {{0, 4}, {1, kMinusSix}}, 5},
      {"count 1: player 0 only", 1, 0, 0, 0, {{0, 4}}, 3},
      {"count 0: nothing", 0, 0, 0, 0, {}, 0},
      {"count -1: nothing", -1, 0, 0, 0, {}, 0},
      {"player 0 out", 2, 1, 0, 0, {{1, 4}, {1, kMinusSix}}, 3},
      {"player 0 in ground state 2", 2, 0, 2, 0, {{1, 4}, {1, kMinusSix}}, 3},
      {"ground state 1 still takes part", 2, 0, 1, 0, {{0, 4}, {1, kMinusSix}}, 5},
      {"ground state -2 takes part too", 2, 0, -2, 0, {{0, 4}, {1, kMinusSix}}, 5},
      {"the count read again after player 0", 2, 0, 0, 1, {{0, 4}}, 3},
      {"the count read again, negative", 2, 0, 0, -1, {{0, 4}}, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The test point is at y 100, the same as the records, so the distances lie along x alone, and
    // a motion of +10 in x goes towards every record.
    place(0, {0, 0, 0}, {10, 0, 0});
    place(1, {0, 0, 0}, {10, 0, 0});
    put_word(pr(0, PR_OUT), (u32)c.out0);
    put_shalf(pr(0, PR_GROUND), c.ground0);
    put_shalf(guest_player_count, c.count);
    stage(0, 4, {200, 100, 0});
    stage(1, 0, {200, 100, 0});   // inactive: never looked at
    stage(2, -6, {300, 100, 0}); // kinds are signed
    stage(3, 9, {2000, 100, 0});  // too far for both
    // Player 0 stands 260 from record 0 and 360 from record 2, player 1 200
    // and 300: both reach record 0, only player 1 record 2.
    put_word(pr(0, PR_BODY_T(0)), (u32)-60);
    // Stands in for the effect and changes the count in the middle of the pass, which shows
    // whether the routine keeps an old copy.
    stub(kEffect, 0, psx_test::kCallerSaved, [&](CPUState &cc, const StubCall &) {
      if (c.count_after) cc.write_half(guest_player_count, (u16)c.count_after);
    });
    in_all_modes([&](RunMode mode) {
      call(kTest);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(takes(), c.takes);
      EXPECT_EQ(stub_calls(kSquares).size(), c.square_calls);
    });
  }
}

TEST_F(StageContactTest, EffectOfATake) {
  struct Case {
    const char *name;
    u32 p;
    s32 kind;
    // Unsigned so that a start value such as 65530 fits, while remaining_after is the signed
    // reading of the same half-word.
    u16 remaining, amount;
    s16 index, element;
    s32 remaining_after;
    u32 counted;
  };
  // The cap compares the signed 16-bit sum: 32760 + 20 is 32780, which reads as -32756, is not
  // above 1000 and stays. 65530 + 10 is 65540 and leaves 4. For the other kinds the counter goes
  // up by one, whatever the element's size, if the element picked by the index is above 0.
  const Case cases[] = {
      {"kind 1: 990 + 20 is capped", 0, 1, 990, 20, 0, 0, 1000, 0},
      {"kind 1: 1000 stays", 1, 1, 1000, 20, 0, 0, 1000, 0},
      {"kind 1: 970 + 30 is 1000", 0, 1, 970, 30, 0, 0, 1000, 0},
      {"kind 1: below the cap", 1, 1, 300, 20, 0, 0, 320, 0},
      {"kind 1: past 32767 reads negative, kept", 0, 1, 32760, 20, 0, 0, -32756, 0},
      {"kind 1: the sum wraps at 16 bits", 1, 1, 65530, 10, 0, 0, 4, 0},
      {"kind 2: the element counts", 0, 2, 50, 20, 2, 1, 50, 1},
      {"kind 7: player 1's counter", 1, 7, 50, 20, 1, 300, 50, 1},
      {"kind 2: element 0 does not count", 0, 2, 50, 20, 0, 0, 50, 0},
      {"kind -3: element -1 does not count", 1, -3, 50, 20, 1, -1, 50, 0},
      {"kind 2: index -1 reads the index itself, -1", 0, 2, 50, 20, -1, 0, 50, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const u32 other = 1 - c.p;
    for (u32 i = 0; i < 2; ++i) {
      cpu.write_half(guest_player_status(i), c.remaining);
      put_word(guest_player_stock(i), 40u + i);
      put_shalf(pr(i, PR_SOURCE_INDEX), c.index);
      // The other elements hold 77, which would count. Reading the wrong one therefore fails the
      // rows whose own element is 0 or -1.
      for (s32 n = 0; n < 3; ++n) put_shalf(pr(i, PR_SOURCE_LIST + 2 * n), n == c.index ? c.element : 77);
    }
    cpu.write_half(guest_take_amount, c.amount);
    in_all_modes([&](RunMode mode) {
      call(kEffect, {c.p, (u32)c.kind});
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(shalf(pr(c.p, PR_TAKE_SHOW)), 50);
      EXPECT_EQ(shalf(pr(c.p, PR_TAKE_KIND)), (s16)c.kind);
      ASSERT_EQ(stub_calls(kPlaySound).size(), 1u);
      const StubCall &s = stub_calls(kPlaySound)[0];
      EXPECT_EQ((std::vector<u32>{arg(s, 0), arg(s, 1), arg(s, 2), arg(s, 3)}), (std::vector<u32>{5, 60, 127, 127}));
      EXPECT_EQ(shalf(guest_player_status(c.p)), c.remaining_after);
      EXPECT_EQ(word(guest_player_stock(c.p)), 40u + c.p + c.counted);
      // The other player is left alone.
      EXPECT_EQ(cpu.read_half(guest_player_status(other)), c.remaining);
      EXPECT_EQ(word(guest_player_stock(other)), 40u + other);
    });
  }
}

// A player taking several records in one pass, the real effect behind it:
// each take plays the sound and overwrites the kind shown.
TEST_F(StageContactTest, SeveralTakesInOnePass) {
  // With the test point at y 100, the differences are {100, 50, 100}, {0, 0, 200} and {200, 100,
  // 0}. All are shorter than 350, and the motion gives components 8, 5 and 6, so all three records
  // are taken.
  place(0, {1000, 0, 1000}, {5, 5, 5});
  place(1, {900000, 0, 0}, {0, 0, 0});
  stage(0, 5, {1100, 150, 1100});
  stage(1, 1, {1000, 100, 1200});
  stage(3, 8, {1200, 200, 1000});
  cpu.write_half(guest_player_status(0), 100);
  cpu.write_half(guest_take_amount, 25);
  put_shalf(pr(0, PR_SOURCE_INDEX), 0);
  put_shalf(pr(0, PR_SOURCE_LIST), 1);
  put_word(guest_player_stock(0), 0);
  in_all_modes([&](RunMode mode) {
    call(kTest);
    SCOPED_TRACE(psx_test::run_mode_name(mode));
    EXPECT_EQ(stub_calls(kPlaySound).size(), 3u);
    EXPECT_EQ(shalf(pr(0, PR_TAKE_KIND)), 8);
    // Only the kind 1 record adds the amount, 100 + 25. The kinds 5 and 8 each count one in the
    // stock, because the chosen element is 1.
    EXPECT_EQ(shalf(guest_player_status(0)), 125);
    EXPECT_EQ(word(guest_player_stock(0)), 2u);
    for (u32 k : {0u, 1u, 3u}) EXPECT_EQ(shalf(guest_rotating_object(k) + RO_KIND), 0);
  });
}

TEST_F(StageContactTest, EmptyRoutineReturnsAtOnce) {
  in_all_modes([&](RunMode mode) {
    record_stores();
    const std::vector<u8> both[2] = {record_bytes(0), record_bytes(1)};
    // Every register gets its own value except 29 and 31, the stack pointer and return address the
    // call needs; register 0 is always zero on MIPS.
    for (u32 r = 1; r < 32; ++r)
      if (r != 29 && r != 31) cpu.gpr[r] = 0x1000u * r + 0x55u;
    const u32 a0 = cpu.gpr[4];
    EXPECT_EQ(call(kEmpty, {a0, cpu.gpr[5], cpu.gpr[6], cpu.gpr[7]}), cpu.gpr[2]) << psx_test::run_mode_name(mode);
    EXPECT_TRUE(stores().empty());
    EXPECT_EQ(record_bytes(0), both[0]);
    EXPECT_EQ(record_bytes(1), both[1]);
  });
}

} // namespace
