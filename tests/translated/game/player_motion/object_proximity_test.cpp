// The object proximity pass: the pairs of players and their skips, the box
// and sphere tests with the GTE's 16-bit squares, the amount scaling, the
// handlers through a case table the test writes, the hit sound and the
// count. Every callee is a stub.
#include "tests/translated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;
using psx_test::StubCall;

constexpr u32 kPass = 0x800F01B0u;
constexpr u32 kNormalise = 0x8010B228u;
constexpr u32 kReact = 0x800ED62Cu;
constexpr u32 kDefaultLevel = 0x800F0780u;
constexpr u32 kStageSound = 0x800F6890u;
constexpr u32 kSwitch = 0x8013B858u;
constexpr u32 kTypeTable = 0x8012D3D4u;
constexpr u32 kCaseTable = 0x800E1CFCu;

constexpr u32 kH04AC = 0x800F04ACu, kH04FC = 0x800F04FCu, kH0548 = 0x800F0548u, kH0594 = 0x800F0594u,
              kH0608 = 0x800F0608u;
// Kinds 1 .. 5 in the order the test's table gives them.
constexpr u32 kTable[5] = {kH0608, kH04AC, kH04FC, kH0548, kH0594};

u32 object(u32 i, u32 k) { return guest_objects + OBJECT_BYTES * i + 32 * k; }

class ObjectProximityTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("object_proximity.s"), kPass);
    fill_records();
    for (u32 k = 0; k < 5; ++k) put_word(kCaseTable + 4 * k, kTable[k]);
    for (u32 t = 0; t < 16; ++t) put_shalf(kTypeTable + 8 * t + 6, 100 + 10 * (s32)t);
    // The second table starts at entry 8 of the first.
    for (u32 t = 0; t < 8; ++t) put_word(guest_amount_factor + 4 * t, 4096u + 1024u * t);
    for (u32 t = 0; t < 9; ++t) put_word(guest_amount_factor_variant + 4 * t, 8192u + 1024u * t);
    for (u32 a = guest_objects; a < guest_objects + 2 * OBJECT_BYTES; a += 4) put_word(a, 0);
    put_word(kSwitch, 1);
    put_shalf(guest_player_count, 2);
    put_word(guest_reaction_level, 1);
    for (u32 j = 0; j < 2; ++j) {
      put_word(pr(j, PR_TYPE), 2);  // type radius 120
      for (u32 f : {PR_BLOCK_A, PR_BLOCK_B, PR_GROUND, PR_STRONG_WAIT, PR_SCALING, PR_HIT_SOUND_WAIT}) put_shalf(pr(j, f), 0);
      put_shalf(guest_player_status(j), 500);
      for (u32 k = 0; k < 3; ++k) put_word(pr(j, PR_TEST_POINT + 4 * k), 1000u * (j + 1) + 7 * k);
    }
    stub(kNormalise, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      log(kNormalise, s);
      for (u32 k = 0; k < 3; ++k) c.write_half(s.gpr[5] + 2 * k, (u16)(0x100 + k));
    });
    // The reaction answers 0 for level -1, else 1.
    stub(kReact, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      log(kReact, s);
      stack_args_.push_back({c.read_word(s.gpr[29] + 16), c.read_word(s.gpr[29] + 20)});
      c.gpr[2] = (s32)s.gpr[6] == -1 ? 0u : 1u;
    });
    stub(kDefaultLevel, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      log(kDefaultLevel, s);
      c.gpr[2] = c.read_byte(s.gpr[4] + 5) == 7 ? (u32)-1 : 100u;
    });
    stub(kStageSound, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      log(kStageSound, s);
      c.gpr[2] = c.read_byte(s.gpr[4]) == 18 ? 0x30001u : 0x30000u;
    });
    for (u32 a : {guest_loaded_side_call, kPlayRandomSound, kPlaySound})
      stub(a, 0, psx_test::kCallerSaved, [this, a](CPUState &, const StubCall &s) { log(a, s); });
  }
  // An object of player i, slot k, at d from player j's test point.
  void put_object(u32 i, u32 k, u32 j, u8 state, u8 kind, u16 radius, s32 amount, s16 variant, s32 dx, s32 dy,
                  s32 dz) {
    const u32 o = object(i, k);
    cpu.write_byte(o, state);
    cpu.write_byte(o + 5, kind);
    cpu.write_half(o + 6, radius);
    put_word(o + 8, (u32)amount);
    put_shalf(o + 12, variant);
    const s32 d[3] = {dx, dy, dz};
    for (u32 n = 0; n < 3; ++n) put_word(o + 16 + 4 * n, word(pr(j, PR_TEST_POINT + 4 * n)) - (u32)d[n]);
  }
  void log(u32 at, const StubCall &s) { log_.push_back({at, s.gpr[4], s.gpr[5], s.gpr[6]}); }
  struct Call {
    u32 at, a0, a1, a2;
    bool operator==(const Call &) const = default;
  };
  std::vector<Call> log_;
  // The fifth and sixth arguments of each reaction.
  std::vector<std::pair<u32, u32>> stack_args_;
  // The reactions only: (player, amount, level).
  std::vector<Call> reactions() const {
    std::vector<Call> r;
    for (const Call &c : log_)
      if (c.at == kReact) r.push_back(c);
    return r;
  }
};

// Geometry: one object of player 0 against player 1 (r = radius + 120).
TEST_F(ObjectProximityTest, BoxAndSphere) {
  struct Case {
    const char *name;
    u8 state, kind;
    u16 radius;
    s32 type_radius;  // 0: the table's 120
    s32 dx, dy, dz;
    bool reacts;
  };
  const Case cases[] = {
      {"(r, 0, 0): the box passes, the sphere not", 1, 2, 80, 0, 200, 0, 0, false},
      {"(r - 1, 0, 0) reacts", 1, 2, 80, 0, 199, 0, 0, true},
      {"(-(r - 1), 0, 0) reacts", 1, 2, 80, 0, -199, 0, 0, true},
      {"|dy| above r: out", 1, 2, 80, 0, 0, 201, 0, false},
      {"|dz| above r: out", 1, 2, 80, 0, 0, 0, -201, false},
      {"inside the box, outside the sphere", 1, 2, 80, 0, 150, 150, 0, false},
      {"radius 70000: (70000, 0, 0) squares as 4464", 1, 2, 65535, 4465, 70000, 0, 0, true},
      {"state 0: never tested", 0, 2, 80, 0, 0, 0, 0, false},
      {"kind 0: never tested", 1, 0, 80, 0, 0, 0, 0, false},
      {"|dx| above r: out", 1, 2, 80, 0, 201, 0, 0, false},
      {"(0, -(r - 1), 0) reacts", 1, 2, 80, 0, 0, -199, 0, true},
      {"a type radius of -50 leaves r 30", 1, 2, 80, -50, 29, 0, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    if (c.type_radius) {
      put_word(pr(1, PR_TYPE), 15);
      put_shalf(kTypeTable + 8 * 15 + 6, c.type_radius);
    }
    put_object(0, 3, 1, c.state, c.kind, c.radius, 77, 0, c.dx, c.dy, c.dz);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      stack_args_.clear();
      EXPECT_EQ(call(kPass), c.reacts ? 1u : 0u) << psx_test::run_mode_name(mode);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      ASSERT_EQ(stub_calls(kNormalise).size(), c.reacts ? 1u : 0u);
      if (c.reacts) {
        const u32 d = stub_calls(kNormalise)[0].gpr[4];
        EXPECT_EQ((std::vector<s32>{sword(d), sword(d + 4), sword(d + 8)}), (std::vector<s32>{c.dx, c.dy, c.dz}));
        EXPECT_EQ(reactions(), (std::vector<Call>{{kReact, 1, 77, 1}}));
        const StubCall &r = stub_calls(kReact)[0];
        EXPECT_EQ(arg(r, 3), object(0, 3) + 16);
        ASSERT_EQ(stack_args_.size(), 1u);
        EXPECT_EQ(stack_args_[0], (std::pair<u32, u32>{stub_calls(kNormalise)[0].gpr[5], 0}));
      }
    });
    put_word(pr(1, PR_TYPE), 2);
  }
}

// The handlers the table names, the default levels, the loaded call for a
// wide object and the marks. The handlers react with level 1, for which the
// reaction returns 1, so their marks are never passed over for a 0.
TEST_F(ObjectProximityTest, Handlers) {
  struct Case {
    const char *name;
    u8 kind;
    u16 radius;
    s16 level1214, mark;
    u32 handler;      // what the kind leads to, 0 for the default
    s32 level;
    bool side_call, side_first;
    u32 mark_field;
    s16 mark_after;
  };
  const Case cases[] = {
      {"kind 2: 04AC, radius 1000", 2, 1000, 300, 200, kH04AC, 1, false, false, 0, 0},
      {"kind 2: 04AC, radius 1001: the loaded call after", 2, 1001, 300, 200, kH04AC, 1, true, false, 0, 0},
      {"kind 3: 04FC raises mark 2", 3, 60, 300, 200, kH04FC, 1, false, false, PR_HIGH_MARK(1), 300},
      {"kind 3: 04FC keeps a higher mark", 3, 60, 300, 400, kH04FC, 1, false, false, PR_HIGH_MARK(1), 400},
      {"kind 4: 0548 raises mark 3", 4, 60, 300, 300, kH0548, 1, false, false, PR_HIGH_MARK(2), 300},
      {"kind 5: 0594, radius 1001: the loaded call first", 5, 1001, 300, 200, kH0594, 1, true, true, PR_HIGH_MARK(0), 300},
      {"kind 5: 0594, radius 1000", 5, 1000, -5, -9, kH0594, 1, false, false, PR_HIGH_MARK(0), -5},
      {"kind 1: 0608", 1, 60, 300, 200, kH0608, 1, false, false, 0, 0},
      {"kind 6: the default, level 100", 6, 60, 300, 200, 0, 100, false, false, 0, 0},
      {"kind 7: the default, level -1", 7, 60, 300, 200, 0, -1, false, false, 0, 0},
      {"kind 200: the default", 200, 60, 300, 200, 0, 100, false, false, 0, 0},
      {"kind 3: a negative level above a negative mark", 3, 60, -5, -9, kH04FC, 1, false, false, PR_HIGH_MARK(1), -5},
      {"kind 4: a negative level below a negative mark", 4, 60, -9, -5, kH0548, 1, false, false, PR_HIGH_MARK(2), -5},
      {"kind 5: a lower level keeps mark 1", 5, 1000, 300, 400, kH0594, 1, false, false, PR_HIGH_MARK(0), 400},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (u32 j : {0u, 1u}) {
      put_shalf(pr(j, PR_REACT_LEVEL), c.level1214);
      for (u32 m = 0; m < 3; ++m) put_shalf(pr(j, PR_HIGH_MARK(m)), 50);
      if (c.mark_field) put_shalf(pr(j, c.mark_field), c.mark);
    }
    // Either player's object reaching the other: the loaded call names 1
    // for player 0, 2 for player 1.
    for (u32 j : {0u, 1u}) {
      SCOPED_TRACE(j);
      const u32 i = 1 - j;
      put_object(i, 27, j, 1, c.kind, c.radius, 77, 0, 10, 0, 0);
      in_all_modes([&](RunMode mode) {
        log_.clear();
        EXPECT_EQ(call(kPass), 1u) << psx_test::run_mode_name(mode);
        SCOPED_TRACE(psx_test::run_mode_name(mode));
        std::vector<Call> calls;
        for (const Call &l : log_)
          if (l.at == kReact || l.at == guest_loaded_side_call || l.at == kDefaultLevel) calls.push_back(l);
        std::vector<Call> expect;
        const Call side{guest_loaded_side_call, j + 1, 0, 0};
        if (!c.handler) expect.push_back({kDefaultLevel, object(i, 27), j, 0});
        if (c.side_call && c.side_first) expect.push_back(side);
        expect.push_back({kReact, j, 77, (u32)c.level});
        if (c.side_call && !c.side_first) expect.push_back(side);
        // a2 of the callees that take two arguments is whatever was left there.
        for (Call &l : calls)
          if (l.at != kReact) l.a2 = 0;
        EXPECT_EQ(calls, expect);
        for (u32 m = 0; m < 3; ++m) {
          const u32 f = PR_HIGH_MARK(m);
          EXPECT_EQ(shalf(pr(j, f)), f == c.mark_field ? c.mark_after : 50) << f;
        }
      });
      cpu.write_byte(object(i, 27), 0);
    }
  }
}

// The hit sound after a reaction, and the count.
TEST_F(ObjectProximityTest, HitSound) {
  struct Case {
    const char *name;
    u8 state;
    s16 value, hold;
    s32 level_word;
    bool sounds, stage;
  };
  const Case cases[] = {
      {"random sound and effect 33", 1, 500, 0, 1, true, false},
      {"state 18: the stage sound instead of 33", 18, 500, 0, 1, true, true},
      {"hold-off 37: no sound", 1, 500, 37, 1, false, false},
      {"no remaining value: no sound", 1, 0, 0, 1, false, false},
      {"level 2: no sound", 1, 500, 0, 2, false, false},
      {"level 0: sound", 1, 500, 0, 0, true, false},
      {"a remaining value of -5 sounds", 1, -5, 0, 1, true, false},
      {"hold-off -3: no sound", 1, 500, -3, 1, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    put_object(0, 0, 1, c.state, 3, 60, 77, 0, 0, 0, 0);
    put_shalf(guest_player_status(1), c.value);
    put_shalf(pr(1, PR_HIT_SOUND_WAIT), c.hold);
    put_word(guest_reaction_level, (u32)c.level_word);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      EXPECT_EQ(call(kPass), 1u) << psx_test::run_mode_name(mode);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      std::vector<u32> sounds;
      for (const Call &l : log_)
        if (l.at == kPlayRandomSound || l.at == kStageSound || l.at == kPlaySound) sounds.push_back(l.at);
      std::vector<u32> expect;
      if (c.sounds) expect = c.stage ? std::vector<u32>{kPlayRandomSound, kStageSound}
                                     : std::vector<u32>{kPlayRandomSound, kStageSound, kPlaySound};
      EXPECT_EQ(sounds, expect);
      EXPECT_EQ(shalf(pr(1, PR_HIT_SOUND_WAIT)), c.sounds ? 100 : c.hold);
      if (c.sounds) {
        const StubCall &r = stub_calls(kPlayRandomSound)[0];
        EXPECT_EQ((std::vector<u32>{arg(r, 0), arg(r, 1), arg(r, 2), arg(r, 3), fifth(r)}),
                  (std::vector<u32>{1, 118, 60, 127, 127}));
        EXPECT_EQ(arg(stub_calls(kStageSound)[0], 0), object(0, 0));
      }
      if (c.sounds && !c.stage) {
        const StubCall &e = stub_calls(kPlaySound)[0];
        EXPECT_EQ((std::vector<u32>{arg(e, 0), arg(e, 1), arg(e, 2), arg(e, 3)}), (std::vector<u32>{33, 60, 127, 127}));
      }
    });
  }
}

// The pairs, their order and skips, the pass switch, the scaling and the
// stop at a scaled 0.
TEST_F(ObjectProximityTest, PairsScalingAndTheCount) {
  struct Case {
    const char *name;
    u32 on;
    s32 count;
    u32 skip_field;  // a field of player 1 set to stop it being reached (2 for the ground state)
    s16 scaling1;
    s32 type1;
    s16 variant;
    u32 result;
    std::vector<Call> reactions;
    s16 skip_value = 0; // 0: 1, or 2 for the ground state
  };
  // Player 0 owns objects 2 and 9 (amounts 40, 8), player 1 object 5
  // (amount 30); every one is inside.
  const Case cases[] = {
      {"(0, 1) then (1, 0)", 1, 2, 0, 0, 2, 0, 3, {{kReact, 1, 40, 1}, {kReact, 1, 8, 1}, {kReact, 0, 30, 1}}},
      {"the pass switched off", 0, 2, 0, 0, 2, 0, 0, {}},
      {"count 1: only (0, 0), skipped", 1, 1, 0, 0, 2, 0, 0, {}},
      {"count 0", 1, 0, 0, 0, 2, 0, 0, {}},
      {"count -1", 1, -1, 0, 0, 2, 0, 0, {}},
      {"player 1 blocked", 1, 2, PR_BLOCK_A, 0, 2, 0, 1, {{kReact, 0, 30, 1}}},
      {"player 1 blocked (second)", 1, 2, PR_BLOCK_B, 0, 2, 0, 1, {{kReact, 0, 30, 1}}},
      {"player 1 counting down", 1, 2, PR_STRONG_WAIT, 0, 2, 0, 1, {{kReact, 0, 30, 1}}},
      {"player 1 in ground state 2", 1, 2, PR_GROUND, 0, 2, 0, 1, {{kReact, 0, 30, 1}}},
      {"scaled by type 2", 1, 2, 0, 1, 2, 0, 3, {{kReact, 1, 60, 1}, {kReact, 1, 12, 1}, {kReact, 0, 30, 1}}},
      {"scaled by the variant table", 1, 2, 0, 1, 3, 5, 3, {{kReact, 1, 110, 1}, {kReact, 1, 22, 1}, {kReact, 0, 30, 1}}},
      {"type 12 takes entry 0", 1, 2, 0, 1, 12, 0, 3, {{kReact, 1, 40, 1}, {kReact, 1, 8, 1}, {kReact, 0, 30, 1}}},
      {"player 1 blocked at -1", 1, 2, PR_BLOCK_A, 0, 2, 0, 1, {{kReact, 0, 30, 1}}, -1},
      {"player 1 blocked at -1 (second)", 1, 2, PR_BLOCK_B, 0, 2, 0, 1, {{kReact, 0, 30, 1}}, -1},
      {"player 1 counting down from -1", 1, 2, PR_STRONG_WAIT, 0, 2, 0, 1, {{kReact, 0, 30, 1}}, -1},
      {"player 1 in ground state -2 is reached", 1, 2, PR_GROUND, 0, 2, 0, 3,
       {{kReact, 1, 40, 1}, {kReact, 1, 8, 1}, {kReact, 0, 30, 1}}, -2},
      {"scaling -1 scales too", 1, 2, 0, -1, 2, 0, 3, {{kReact, 1, 60, 1}, {kReact, 1, 12, 1}, {kReact, 0, 30, 1}}},
      {"variant -5 takes the variant table", 1, 2, 0, 1, 3, -5, 3,
       {{kReact, 1, 110, 1}, {kReact, 1, 22, 1}, {kReact, 0, 30, 1}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    put_word(kSwitch, c.on);
    put_shalf(guest_player_count, c.count);
    if (c.skip_field) put_shalf(pr(1, c.skip_field), c.skip_value ? c.skip_value : c.skip_field == PR_GROUND ? 2 : 1);
    put_shalf(pr(1, PR_SCALING), c.scaling1);
    put_word(pr(1, PR_TYPE), (u32)c.type1);
    put_object(0, 2, 1, 1, 3, 60, 40, c.variant, 5, 0, 0);
    put_object(0, 9, 1, 1, 3, 60, 8, c.variant, 0, 5, 0);
    put_object(1, 5, 0, 1, 3, 60, 30, 0, 0, 0, 5);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      record_stores();
      EXPECT_EQ(call(kPass), c.result) << psx_test::run_mode_name(mode);
      EXPECT_EQ(reactions(), c.reactions);
      if (c.reactions.empty()) {
        for (const auto &s : stores()) EXPECT_LT(cpu.gpr[29] - s.address - 1, 144u);
      }
    });
    if (c.skip_field) put_shalf(pr(1, c.skip_field), 0);
  }
}

// A negative amount scales with the shift rounding down: -41 x 6144 >> 12.
TEST_F(ObjectProximityTest, ANegativeAmountScalesRoundingDown) {
  put_shalf(pr(1, PR_SCALING), 1);
  put_object(0, 2, 1, 1, 3, 60, -41, 0, 5, 0, 0);
  in_all_modes([&](RunMode mode) {
    log_.clear();
    EXPECT_EQ(call(kPass), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(reactions(), (std::vector<Call>{{kReact, 1, (u32)-62, 1}}));
  });
}

// The count is read again after each player j and i: a reaction that leaves
// it at -1 ends both loops once the objects of the pair are done. Right
// after a test found it above 0 (or above i) it is read again unchanged, so
// those readings never see it at 0 or below.
TEST_F(ObjectProximityTest, TheCountIsReadAgainAfterEachPair) {
  stub(kReact, 1, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
    log(kReact, s);
    c.write_half(guest_player_count, 0xFFFFu);
  });
  put_object(0, 2, 1, 1, 3, 60, 40, 0, 5, 0, 0);
  put_object(0, 9, 1, 1, 3, 60, 8, 0, 0, 5, 0);
  put_object(1, 5, 0, 1, 3, 60, 30, 0, 0, 0, 5);
  in_all_modes([&](RunMode mode) {
    log_.clear();
    EXPECT_EQ(call(kPass), 2u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(reactions(), (std::vector<Call>{{kReact, 1, 40, 1}, {kReact, 1, 8, 1}}));
  });
}

// A scaled amount of 0 ends the pass at once with 0: later objects and
// pairs get nothing.
TEST_F(ObjectProximityTest, AScaledZeroEndsThePass) {
  put_shalf(pr(1, PR_SCALING), 1);
  put_word(guest_amount_factor + 4 * 2, 100);  // 40 * 100 >> 12 = 0
  put_object(0, 2, 1, 1, 3, 60, 40, 0, 5, 0, 0);
  put_object(0, 9, 1, 1, 3, 60, 8, 0, 0, 5, 0);
  put_object(1, 5, 0, 1, 3, 60, 30, 0, 0, 0, 5);
  in_all_modes([&](RunMode mode) {
    log_.clear();
    EXPECT_EQ(call(kPass), 0u) << psx_test::run_mode_name(mode);
    EXPECT_TRUE(reactions().empty());
    EXPECT_EQ(stub_calls(kNormalise).size(), 1u);
  });
}

} // namespace
