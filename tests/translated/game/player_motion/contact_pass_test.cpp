// The per-frame contact pass between the players: the radii and the pair
// flag of the first pass and its loaded-code calls, the pairs of the second
// pass, the pushes by weight and the stop with its reaction and sound. The
// math, the double routines and the callees are stubs.
#include "tests/translated/game/player_motion/player_fixture.h"

#include <optional>

namespace {

using namespace player_test;
using psx_test::StubCall;

constexpr u32 kPass = 0x800EEC78u;
constexpr u32 kSquares = 0x8010C084u;
constexpr u32 kSqrt = 0x8010B10Cu;
constexpr u32 kRotateY = 0x8010C65Cu;
constexpr u32 kTimesShort = 0x8010B9FCu;
constexpr u32 kMultiply = 0x800FD4ECu;
constexpr u32 kReaction = 0x800ED62Cu;
constexpr u32 kPair = 0x800EE3C8u;
constexpr u32 kDefaultMatrix = 0x801ACD38u;
constexpr u32 kRadiusBefore = 0x7777u; // + i: last frame's radius

// What the reaction saw: its arguments, the push vector and j's lift value.
struct Seen {
  u32 a0, a1, a2, a3, sixth;
  s16 push[3];
  s32 lift;
};

class ContactPassTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("contact_pass.s"), kPass);
    fill_records();
    for (u32 k = 0; k < 32; k += 4) put_word(kDefaultMatrix + k, 0x3C000000u + 0x01010101u * k);
    for (u32 i = 0; i < 2; ++i) {
      put_word(pr(i, PR_PAIR_EXEMPT), 0);
      put_word(pr(i, PR_TYPE), 0);
      for (u32 f : {PR_STATE, PR_CONTACT_STATE, PR_CONTACT_HOLD, PR_BLOCK_A, PR_BLOCK_B, PR_CONTACT_SOUND_WAIT,
                    PR_STRONG_WAIT})
        put_shalf(pr(i, f), 0);
      put_shalf(pr(i, PR_PARTNER_AMOUNT), 40 + (s32)i);
      put_word(pr(i, PR_WEIGHT), 100);
      put_shalf(pr(i, PR_LIFT_VALUE), 200 + (s32)i);
      put_shalf(pr(i, PR_PUSH_ANGLE), 1024 * (s32)i);
      put_shalf(guest_player_status(i), 5);
      put_word(guest_contact_radius(i), kRadiusBefore + i);
      for (u32 k = 0; k < 3; ++k) put_word(pr(i, PR_MOTION + 4 * k), 1000 * (i + 1) + k);
    }
    place(100);
    put_shalf(guest_player_count, 2);
    stub_squares_and_root(kSquares, kSqrt);
    // A turn about Y by the angle's quarter: the drive axis (0, 0, 1) goes to
    // (sin, 0, cos). The copy it turns must be the default record's.
    stub(kRotateY, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      for (u32 k = 0; k < 32; k += 4) copied_ &= c.read_word(s.gpr[5] + k) == c.read_word(kDefaultMatrix + k);
      static const s16 kSin[4] = {0, 4096, 0, -4096};
      const u32 q = (s.gpr[4] >> 10) & 3;
      const s16 sn = kSin[q], cs = kSin[(q + 1) & 3];
      const s16 m[9] = {cs, 0, sn, 0, 4096, 0, (s16)-sn, 0, cs};
      for (u32 k = 0; k < 9; ++k) c.write_half(s.gpr[5] + 2 * k, (u16)m[k]);
    });
    stub(kTimesShort, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      for (u32 r = 0; r < 3; ++r) {
        s32 sum = 0;
        for (u32 k = 0; k < 3; ++k)
          sum += (s16)c.read_half(s.gpr[4] + 2 * (3 * r + k)) * (s16)c.read_half(s.gpr[5] + 2 * k);
        c.write_word(s.gpr[6] + 4 * r, (u32)(sum >> 12));
      }
    });
    stub_host_doubles(kMultiply, std::multiplies<double>());
    stub(kReaction, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      Seen v{s.gpr[4], s.gpr[5], s.gpr[6], s.gpr[7], c.read_word(s.gpr[29] + 20), {}, 0};
      for (u32 k = 0; k < 3; ++k) v.push[k] = (s16)c.read_half(c.read_word(s.gpr[29] + 16) + 2 * k);
      v.lift = (s16)c.read_half(pr(s.gpr[4] & 1, PR_LIFT_VALUE));
      seen_.push_back(v);
    });
    // The loaded code may change the radius the pass reads again.
    stub(guest_loaded_clear, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &) {
      if (cut_radius_) c.write_word(guest_contact_radius(0), (u32)*cut_radius_);
    });
    stub(kPair, 0);
    stub(kPlayRandomSound, 0);
  }
  // Player 1 dx from player 0 in x, the same z; the heights differ and
  // must not count.
  void place(s32 dx) {
    const s32 at[3] = {10000, 77, 20000};
    for (u32 k = 0; k < 3; ++k) {
      put_word(pr(0, PR_POSITION + 4 * k), (u32)at[k]);
      put_word(pr(1, PR_POSITION + 4 * k), (u32)(at[k] + (k == 0 ? dx : k == 1 ? -300 : 0)));
    }
  }
  std::vector<u32> first_args(u32 address) {
    std::vector<u32> v;
    for (const StubCall &c : stub_calls(address)) v.push_back(arg(c, 0));
    return v;
  }
  std::vector<std::array<u32, 3>> pairs() {
    std::vector<std::array<u32, 3>> v;
    for (const StubCall &c : stub_calls(kPair)) v.push_back({arg(c, 0), arg(c, 1), arg(c, 2)});
    return v;
  }
  std::array<s32, 3> motion(u32 i) {
    return {sword(pr(i, PR_MOTION)), sword(pr(i, PR_MOTION + 4)), sword(pr(i, PR_MOTION + 8))};
  }
  void reset_logs() {
    seen_.clear();
    copied_ = true;
  }
  std::vector<Seen> seen_;
  bool copied_ = true;
  std::optional<s32> cut_radius_;
};

struct Player {
  u32 type;
  s16 code, state;
};

struct PassCase {
  const char *name;
  s16 count;
  s32 dx;
  Player p[2];
  std::array<u32, 2> radius;  // kRadiusBefore + 1: player 1 keeps last frame's
  std::vector<u32> loaded;    // a0 of each loaded-code call
  std::vector<std::array<u32, 3>> pairs;
  std::vector<u32> reactions; // j of each stop's reaction
  s16 hold0 = 0, strong0 = 0;
  u32 exempt1 = 0;
  std::optional<s32> cut_radius = {}; // what the loaded code leaves in player 0's radius
};

constexpr u32 kKept = kRadiusBefore + 1;

const PassCase kPassCases[] = {
    {"far apart: radii set, no call", 2, 5000, {{0, 0, 0}, {0, 0, 0}}, {350, 350}, {}, {}, {}},
    {"350 apart against 350: no contact", 2, 350, {{0, 0, 0}, {0, 0, 0}}, {350, 350}, {}, {}, {}},
    {"349 apart: both pairs", 2, 349, {{0, 0, 0}, {0, 0, 0}}, {350, 350}, {}, {{0, 1, 0}, {1, 0, 0}}, {}},
    {"40000 apart counts as 25536", 2, 40000, {{0, 0, 0}, {0, 0, 0}}, {350, 350}, {}, {}, {}},
    {"65636 apart counts as 100", 2, 65636, {{0, 0, 0}, {0, 0, 0}}, {350, 350}, {}, {{0, 1, 0}, {1, 0, 0}}, {}},
    {"type 0 in state 1: radius 0, the other still approaches and stops",
     2, 100, {{0, 0, 1}, {2, 21, 0}}, {0, 350}, {1}, {}, {0}},
    {"count 1: player 0 against record 1, no pair",
     1, 100, {{0, 25, 0}, {0, 25, 0}}, {350, kKept}, {0, 1}, {}, {}},
    {"low types both in group 2: the flag and both calls",
     2, 100, {{0, 25, 0}, {0, 25, 0}}, {350, 350}, {0, 1, 1, 0}, {{0, 1, 1}, {1, 0, 1}}, {}},
    {"low types in group 2 take the flag's radius even in state 1",
     2, 100, {{0, 25, 1}, {0, 25, 0}}, {350, 350}, {0, 1, 1, 0}, {{0, 1, 1}}, {}},
    {"a flag raised by player 0 holds for player 1",
     2, 100, {{8, 25, 0}, {3, 25, 0}}, {350, 350}, {0, 1, 1, 0}, {{0, 1, 1}, {1, 0, 1}}, {}},
    {"group 2 needs both: -25 is group -2",
     2, 100, {{0, 29, 0}, {0, -25, 0}}, {350, 350}, {}, {{0, 1, 0}, {1, 0, 0}}, {}},
    {"types 2 and 7 pair", 2, 100, {{2, 20, 0}, {7, 29, 0}}, {350, 350}, {0, 1, 1, 0}, {{0, 1, 1}, {1, 0, 1}}, {}},
    {"types 2 and 3 do not", 2, 100, {{2, 20, 0}, {3, 29, 0}}, {350, 350}, {}, {{0, 1, 0}, {1, 0, 0}}, {}},
    {"a stop of type 1 pushes", 2, 100, {{1, 21, 0}, {1, 0, 0}}, {350, 350}, {}, {{0, 1, 0}, {1, 0, 0}}, {}},
    {"type -1 is above 2: radius 350 in state 1",
     2, 100, {{0xFFFFFFFFu, 0, 1}, {0, 0, 0}}, {350, 350}, {}, {{0, 1, 0}}, {}},
    {"a stop of type -1 is a high type's", 2, 100, {{0xFFFFFFFFu, 21, 0}, {0, 25, 0}}, {350, 350}, {1}, {{1, 0, 0}}, {1}},
    {"a stop of type 2 calls for a group-2 type 4",
     2, 100, {{2, 21, 0}, {4, 22, 0}}, {350, 350}, {1}, {{1, 0, 0}}, {1}},
    {"a stop of type 5 calls for a group-2 type 0",
     2, 100, {{5, 21, 0}, {0, 25, 0}}, {350, 350}, {1}, {{1, 0, 0}}, {1}},
    {"a stop of type 7 against type 0: no call, still the reaction",
     2, 100, {{7, 21, 0}, {0, 25, 0}}, {350, 350}, {}, {{1, 0, 0}}, {1}},
    {"the approach call for a group-2 type 7",
     2, 100, {{0, 0, 2}, {7, 24, 0}}, {350, 350}, {1}, {{0, 1, 0}}, {}},
    {"no approach call at 350", 2, 350, {{0, 0, 2}, {7, 24, 0}}, {350, 350}, {}, {}, {}},
    {"the radius is read again after the approach call",
     2, 100, {{0, 0, 2}, {7, 24, 0}}, {0, 350}, {1}, {}, {}, 0, 0, 0, 0},
    {"a radius of -1 read again is below every distance: the flag's calls are player 1's only",
     2, 100, {{2, 25, 2}, {7, 24, 0}}, {0xFFFFFFFFu, 350}, {1, 1, 0}, {}, {}, 0, 0, 0, -1},
    {"a held-off player starts no outcome", 2, 100, {{0, 0, 0}, {0, 0, 0}}, {350, 350}, {}, {{1, 0, 0}}, {}, 5},
    {"a strong-contact player takes no part in pass 2",
     2, 100, {{0, 25, 0}, {0, 25, 0}}, {350, 350}, {0, 1, 1, 0}, {}, {}, 0, 4},
    {"an exempt player takes no part in pass 2",
     2, 100, {{0, 25, 0}, {0, 25, 0}}, {350, 350}, {0, 1, 1, 0}, {}, {}, 0, 0, 1},
    {"a negative strong-contact count counts too",
     2, 100, {{0, 25, 0}, {0, 25, 0}}, {350, 350}, {0, 1, 1, 0}, {}, {}, 0, -4},
    {"a stop of type 0 against a group-2 type 3: no call",
     2, 100, {{0, 21, 0}, {3, 25, 0}}, {350, 350}, {}, {{0, 1, 0}, {1, 0, 0}}, {}},
    {"a stop of type 5 against a group-2 type 7: no call, still the reaction",
     2, 100, {{5, 21, 0}, {7, 25, 0}}, {350, 350}, {}, {{1, 0, 0}}, {1}},
    {"a negative hold-off with a negative state starts the outcome; a negative state stops the other's",
     2, 100, {{0, 0, -1}, {0, 0, 0}}, {350, 350}, {}, {{0, 1, 0}}, {}, -5},
};

// Nothing either pass stores or calls writes the count, so each loop test
// reads again the count above 0 that let the pass in; and a player's
// strong-contact count is 0 where a push reads it again (only the pair
// routine sets one, the other player's, after the pushes). No row can make
// those readings negative.
TEST_F(ContactPassTest, RadiiFlagCallsAndPairs) {
  for (const PassCase &c : kPassCases) {
    SCOPED_TRACE(c.name);
    put_shalf(guest_player_count, c.count);
    place(c.dx);
    for (u32 i = 0; i < 2; ++i) {
      put_word(pr(i, PR_TYPE), c.p[i].type);
      put_shalf(pr(i, PR_STATE), c.p[i].code);
      put_shalf(pr(i, PR_CONTACT_STATE), c.p[i].state);
      put_shalf(pr(i, PR_PASS_CLEARED), 0x1234);
      put_word(guest_contact_radius(i), kRadiusBefore + i);
    }
    put_shalf(pr(0, PR_CONTACT_HOLD), c.hold0);
    put_shalf(pr(0, PR_STRONG_WAIT), c.strong0);
    put_word(pr(1, PR_PAIR_EXEMPT), c.exempt1);
    cut_radius_ = c.cut_radius;
    in_all_modes([&](RunMode mode) {
      reset_logs();
      call(kPass);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ((std::array<u32, 2>{word(guest_contact_radius(0)), word(guest_contact_radius(1))}), c.radius);
      EXPECT_EQ(first_args(guest_loaded_clear), c.loaded);
      EXPECT_EQ(pairs(), c.pairs);
      EXPECT_EQ(first_args(kReaction), c.reactions);
      for (u32 i = 0; i < 2; ++i) EXPECT_EQ(shalf(pr(i, PR_PASS_CLEARED)), (s32)i < c.count ? 0 : 0x1234) << i;
    });
  }
}

// No player: nothing is read for a step, written or called.
TEST_F(ContactPassTest, NoPlayerTouchesNothing) {
  for (s16 count : {0, -1}) {
    SCOPED_TRACE(count);
    put_shalf(guest_player_count, count);
    const std::vector<u8> r0 = record_bytes(0), r1 = record_bytes(1);
    in_all_modes([&](RunMode mode) {
      call(kPass);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(record_bytes(0), r0);
      EXPECT_EQ(record_bytes(1), r1);
      EXPECT_EQ(word(guest_contact_radius(0)), kRadiusBefore);
      EXPECT_EQ(word(guest_contact_radius(1)), kRadiusBefore + 1);
      for (u32 a : {kSquares, guest_loaded_clear, kPair, kReaction, kRotateY}) EXPECT_TRUE(stub_calls(a).empty());
    });
  }
}

// Both visits push: (0, 1) along z (angles 0 and half a turn), (1, 0) along
// x (a quarter and three quarters), each by the other's weight over its own,
// halved toward zero; the divisions are the console's.
TEST_F(ContactPassTest, PushesByWeight) {
  struct Case {
    const char *name;
    s32 w0, w1;
    s32 dx0, dz0, dx1, dz1;
    s16 angle0 = 0; // player 0's push angle
  } cases[] = {
      {"equal weights", 100, 100, 500, -500, -500, 500},
      {"the lighter moves more, halves toward zero", 100, 300, 1500, -1500, -166, 166},
      {"a weight of 0: nobody moves", 0, 100, 0, 0, 0, 0},
      {"a wrapped product over -1", -1, 0x10000000, -1073741824, -1073741824, 0, 0},
      {"the wrapped product over -1 the other way", 0x10000000, -1, 0, 0, -1073741824, -1073741824},
      {"a weight of -1 turns the pushes round", -1, 3, -1500, 1500, 166, -166},
      {"an angle of -1024 is three quarters", 100, 100, 1000, 0, -1000, 0, -1024},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    put_word(pr(0, PR_WEIGHT), (u32)c.w0);
    put_word(pr(1, PR_WEIGHT), (u32)c.w1);
    put_shalf(pr(0, PR_PUSH_ANGLE), c.angle0);
    const std::array<s32, 3> m0 = motion(0), m1 = motion(1);
    in_all_modes([&](RunMode mode) {
      reset_logs();
      call(kPass);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(motion(0), (std::array<s32, 3>{m0[0] + c.dx0, m0[1], m0[2] + c.dz0}));
      EXPECT_EQ(motion(1), (std::array<s32, 3>{m1[0] + c.dx1, m1[1], m1[2] + c.dz1}));
      EXPECT_EQ(first_args(kRotateY), (std::vector<u32>{(u32)(c.angle0 + 2048), (u32)(s32)c.angle0, 3072, 1024}));
      EXPECT_TRUE(copied_);
      EXPECT_EQ(pairs(), (std::vector<std::array<u32, 3>>{{0, 1, 0}, {1, 0, 0}}));
    });
  }
}

// Either record in a contact state stops every push; the outcome still runs
// for a pair whose second player is in none.
TEST_F(ContactPassTest, AContactStateStopsThePushes) {
  const struct {
    s16 state0, state1;
    std::vector<std::array<u32, 3>> pairs;
  } cases[] = {{3, 0, {{0, 1, 0}}}, {0, -2, {{1, 0, 0}}}, {-1, -2, {}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.state0);
    SCOPED_TRACE(c.state1);
    put_shalf(pr(0, PR_CONTACT_STATE), c.state0);
    put_shalf(pr(1, PR_CONTACT_STATE), c.state1);
    const std::array<s32, 3> m0 = motion(0), m1 = motion(1);
    in_all_modes([&](RunMode mode) {
      call(kPass);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(motion(0), m0);
      EXPECT_EQ(motion(1), m1);
      EXPECT_TRUE(stub_calls(kRotateY).empty());
      EXPECT_EQ(pairs(), c.pairs);
    });
  }
}

// Player 0 stops against player 1: its motion cut to a fifth, player 1's
// reaction from player 0's position with its lift value half as large again
// for the call, then the contact sound unless held off.
TEST_F(ContactPassTest, TheStopHandsTheOtherAReaction) {
  struct Case {
    const char *name;
    s16 lift, during;
    s16 wait, value, block_a, block_b;
    u32 type1;
    bool reaction;
    u32 sound; // 0: none
  } cases[] = {
      {"30000 is seen as 45000 in 16 bits", 30000, -20536, 0, 5, 0, 0, 4, true, 142},
      {"-3 gives -4; held off: no sound", -3, -4, 37, 5, 0, 0, 3, true, 0},
      {"21845 gives 32767", 21845, 32767, 0, 5, 0, 0, 3, true, 122},
      {"no remaining value: no sound", 100, 150, 0, 0, 0, 0, 3, true, 0},
      {"a negative remaining value is not 0: the sound", 100, 150, 0, -1, 0, 0, 3, true, 122},
      {"a negative hold-off holds the sound off too", 100, 150, -37, 5, 0, 0, 3, true, 0},
      {"blocked: no reaction", 100, 0, 0, 5, 1, 0, 3, false, 0},
      {"blocked by the second counter", 100, 0, 0, 5, 0, 2, 3, false, 0},
  };
  put_word(pr(0, PR_TYPE), 2);
  put_shalf(pr(0, PR_STATE), 21);
  put_shalf(pr(0, PR_PARTNER_AMOUNT), -7);
  put_shalf(pr(1, PR_CONTACT_STATE), 3); // no push on the way back
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    put_word(pr(0, PR_MOTION), (u32)-29);
    put_word(pr(0, PR_MOTION + 4), 0x12345u);
    put_word(pr(0, PR_MOTION + 8), 12);
    put_shalf(pr(1, PR_LIFT_VALUE), c.lift);
    put_shalf(pr(1, PR_CONTACT_SOUND_WAIT), c.wait);
    put_shalf(guest_player_status(1), c.value);
    put_shalf(pr(1, PR_BLOCK_A), c.block_a);
    put_shalf(pr(1, PR_BLOCK_B), c.block_b);
    put_word(pr(1, PR_TYPE), c.type1);
    in_all_modes([&](RunMode mode) {
      reset_logs();
      call(kPass);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(motion(0), (std::array<s32, 3>{-5, 0x12345, 2}));
      ASSERT_EQ(seen_.size(), c.reaction ? 1u : 0u);
      EXPECT_EQ(shalf(pr(1, PR_LIFT_VALUE)), c.lift);
      if (c.reaction) {
        const Seen &s = seen_[0];
        EXPECT_EQ((std::vector<u32>{s.a0, s.a1, s.a2, s.a3, s.sixth}),
                  (std::vector<u32>{1, (u32)-7, 2, pr(0, PR_BODY_T(0)), 0}));
        EXPECT_EQ((std::vector<s32>{s.push[0], s.push[1], s.push[2]}), (std::vector<s32>{-5, 0x2345, 2}));
        EXPECT_EQ(s.lift, c.during);
        ASSERT_EQ(stub_calls(kIntToDouble).size(), 1u);
        EXPECT_EQ(arg(stub_calls(kIntToDouble)[0], 0), (u32)(s32)c.lift);
        const StubCall &m = stub_calls(kMultiply)[0];
        EXPECT_EQ((std::vector<u32>{arg(m, 2), arg(m, 3)}), (std::vector<u32>{0, 0x3FF80000u}));
      }
      const auto &sounds = stub_calls(kPlayRandomSound);
      ASSERT_EQ(sounds.size(), c.sound ? 1u : 0u);
      EXPECT_EQ(shalf(pr(1, PR_CONTACT_SOUND_WAIT)), c.sound ? 100 : c.wait);
      if (c.sound) {
        const StubCall &s = sounds[0];
        EXPECT_EQ((std::vector<u32>{arg(s, 0), arg(s, 1), arg(s, 2), arg(s, 3), fifth(s)}),
                  (std::vector<u32>{1, c.sound, 60, 127, 127}));
      }
      // The stop ends the pair's visit: no push, no outcome for (0, 1).
      EXPECT_EQ(pairs(), (std::vector<std::array<u32, 3>>{{1, 0, 0}}));
    });
  }
}

} // namespace
