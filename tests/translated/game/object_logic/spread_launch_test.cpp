// The spread launch: the aim of the source's matrix, one set-up per free
// slot with the cross-shaped offsets, and the launch sound after.
#include "tests/translated/game/object_logic/object_fixture.h"

namespace {

using namespace object_test;

// Runs the spread at kSpread with set-up, placement, aim and sound replaced by stubs. The routine
// prepares one matrix from the source slot, then makes up to four passes; a pass asks for a free
// slot, initialises it, places it and sets its target. The free-slot stub plays back a scripted
// list, which decides how many passes succeed. The placement and aim stubs copy the vectors they
// are pointed at, and the tests compare those copies pass by pass.
constexpr u32 kSpread = 0x800F58ACu, kInit = 0x800F6994u, kPlace = 0x800F6A18u, kAim = 0x800F6E90u;
constexpr u32 kHelper = 0x800F6278u, kTransform = 0x8010B9FCu, kNormalise = 0x8010B23Cu;
constexpr u32 kSource = 0x80180ED8u + 228u * 20u;

// Four signed half-words widened to s32, with a comparison so that whole vectors can be checked at
// once. The pad is compared too.
struct Short4 {
  s32 x, y, z, pad;
  bool operator==(const Short4 &) const = default;
};

class SpreadLaunchTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("spread_launch.s"), kSpread);
    // x is at the 16-bit maximum so that adding the offset must wrap: 32767 + 5 = 32772, which
    // reads back as -32764.
    put_short4(guest_base_direction, {32767, 100, -300, 0x1234});
    put_short4(guest_spread_offset, {5, 40, -9, 0x5678});
    for (u32 i = 0; i < 32; i += 4) put_word(kSource + OS_MATRIX + i, 0x0A0B0000u + i);
    // The words at 52 to 60 are the translation inside the matrix just filled, so they must be
    // written after it.
    put_word(kSource + 52, 500);
    put_word(kSource + 56, 600);
    put_word(kSource + 60, 700);
    for (u32 c = 0; c < 3; ++c) put_word(pr(1, PR_TEST_POINT + 4 * c), 1000u * (c + 1));
    // These stubs write nothing to memory, so a test can read after the run what the routine
    // itself had put in the buffers.
    stub(kTransform, 0);
    stub(kNormalise, 0);
    stub(guest_loaded_orient, 0);
    stub(kInit, 1);
    stub(kAim, 0);
    // The launch is expected to return this 3, the sound helper's result.
    stub(kHelper, 3);
    // The recorded arguments hold the vector's address alone, so its contents are copied during
    // the call, before a later pass can change them. The fifth argument lies at sp + 16, above the
    // space kept for the four register arguments.
    stub(kPlace, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      launches_.push_back(short4(c, s.gpr[7]));
      place_fifths_.push_back(c.read_word(s.gpr[29] + 16));
    });
    stub(kAim, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      aims_.push_back(short4(c, s.gpr[7]));
    });
  }
  // Answers with the listed results in order, then with -1 for no free slot. The counter also
  // records how often the routine asked.
  void free_slots(std::vector<s32> results) {
    stub(guest_loaded_free_slot, 0, psx_test::kCallerSaved, [this, results](CPUState &c, const StubCall &) {
      c.gpr[2] = (u32)(frees_ < results.size() ? results[frees_] : -1);
      ++frees_;
    });
  }
  void put_short4(u32 a, Short4 v) {
    put_shalf(a, v.x);
    put_shalf(a + 2, v.y);
    put_shalf(a + 4, v.z);
    put_shalf(a + 6, v.pad);
  }
  static Short4 short4(CPUState &c, u32 a) {
    auto h = [&](u32 o) { return (s32)(s16)(c.read_half(a + o) & 0xFFFFu); };
    return {h(0), h(2), h(4), h(6)};
  }
  // The vectors and the counter would otherwise carry over from one run mode to the next, so they
  // are emptied before the run.
  s32 launch(u32 player) {
    launches_.clear();
    place_fifths_.clear();
    aims_.clear();
    frees_ = 0;
    return run(kSpread, {player, kSource});
  }
  std::vector<Short4> launches_, aims_;
  std::vector<u32> place_fifths_; // the fifth word at each placement
  size_t frees_ = 0;
};

TEST_F(SpreadLaunchTest, EachFreeSlotGetsTheNextOffset) {
  put_shalf(kSource + OS_TARGET, -1);
  // B + (x, y, z), (x, -y, z), (y, 0, z), (-y, 0, z), 16-bit sums; B's pad.
  const std::vector<Short4> launches = {
      {-32764, 140, -309, 0x1234}, {-32764, 60, -309, 0x1234}, {-32729, 100, -309, 0x1234}, {32727, 100, -309, 0x1234}};
  // The offsets shifted right by 2 (-9 gives -3, not -2) with O's pad.
  const std::vector<Short4> aims = {{1, 10, -3, 0x5678}, {1, -10, -3, 0x5678}, {10, 0, -3, 0x5678}, {-10, 0, -3, 0x5678}};
  struct Case {
    std::vector<s32> slots;
  };
  // No slot at all, a list that runs out, more slots than passes, and a refusal in the middle.
  // After the -2 the routine must stop, although a 4 would follow.
  const Case cases[] = {{{}}, {{5, 27}}, {{0, 1, 2, 3, 4}}, {{3, -2, 4}}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.slots.size());
    free_slots(k.slots);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(launch(1), 3) << mode_name(mode);
      u32 made = 0;
      while (made < k.slots.size() && made < 4 && k.slots[made] >= 0) ++made;
      // The refused request counts as well: {5, 27} makes two launches and three requests. Four
      // successes end the loop without a fifth request.
      EXPECT_EQ(frees_, std::min<size_t>(made + 1, 4));
      ASSERT_EQ(stub_calls(kInit).size(), made);
      ASSERT_EQ(launches_.size(), made);
      for (u32 n = 0; n < made; ++n) {
        const u32 slot = guest_object_slot(1, k.slots[n]);
        const StubCall &init = stub_calls(kInit)[n], &place = stub_calls(kPlace)[n], &aim = stub_calls(kAim)[n];
        EXPECT_EQ(arg(init, 0), slot);
        EXPECT_EQ(arg(init, 1), guest_spread_definition);
        EXPECT_EQ(arg(init, 2), SPREAD_KIND);
        EXPECT_EQ(arg(init, 3), guest_player(1));
        EXPECT_EQ(arg(place, 0), slot);
        EXPECT_EQ(word(arg(place, 1) + 20), 500u); // the matrix copy
        EXPECT_EQ(arg(place, 2), 0u);
        EXPECT_EQ(place_fifths_[n], 0u);
        EXPECT_EQ(arg(aim, 0), slot);
        EXPECT_EQ(arg(aim, 1), 0xFFFFFFFFu);
        EXPECT_EQ(arg(aim, 2), 0u);
        EXPECT_EQ(launches_[n], launches[n]) << "pass " << n;
        EXPECT_EQ(aims_[n], aims[n]) << "pass " << n;
      }
      // The sound is asked for once per run, even when no slot was free and nothing was launched.
      const std::vector<StubCall> &sound = stub_calls(kHelper);
      ASSERT_EQ(sound.size(), 1u);
      EXPECT_EQ(arg(sound[0], 0), 25u);
      EXPECT_EQ(arg(sound[0], 1), 1u);
      EXPECT_EQ(arg(sound[0], 2), 61u);
      EXPECT_EQ(arg(sound[0], 3), 127u);
      EXPECT_EQ(fifth(sound[0]), 127u);
    });
  }
}

TEST_F(SpreadLaunchTest, TheMatrixAimsAtACountedTarget) {
  struct Case {
    s32 target;
    bool aimed;
  };
  // 2 is no counted player: no target, as a negative one.
  const Case cases[] = {{-1, false}, {-32768, false}, {0, true}, {1, true}, {2, false}};
  // One slot is enough, since the matrix is prepared once and seen through the first placement.
  // launch() resets the counter, so the 6 is handed out again in the next case.
  free_slots({6});
  for (const Case &k : cases) {
    SCOPED_TRACE(k.target);
    put_shalf(kSource + OS_TARGET, k.target);
    in_all_modes([&](RunMode mode) {
      launch(0);
      // Without a counted target the source's matrix transforms the base direction and keeps its
      // orientation; with one, a new orientation is built from the direction to the target.
      ASSERT_EQ(stub_calls(kTransform).size(), k.aimed ? 0u : 1u) << mode_name(mode);
      ASSERT_EQ(stub_calls(kNormalise).size(), k.aimed ? 1u : 0u);
      ASSERT_EQ(stub_calls(guest_loaded_orient).size(), k.aimed ? 1u : 0u);
      const u32 matrix = arg(stub_calls(kPlace).at(0), 1);
      // The target is passed on as stored, so even the uncounted 2 reaches the aim routine, which
      // does its own index check.
      EXPECT_EQ((s32)arg(stub_calls(kAim).at(0), 1), k.target);
      if (!k.aimed) {
        const StubCall &t = stub_calls(kTransform)[0];
        EXPECT_EQ(arg(t, 0), matrix);
        EXPECT_EQ(short4(cpu, arg(t, 1)), (Short4{32767, 100, -300, 0x1234}));
        return;
      }
      const StubCall &norm = stub_calls(kNormalise)[0], &orient = stub_calls(guest_loaded_orient)[0];
      EXPECT_EQ(arg(norm, 0), arg(norm, 1));
      EXPECT_EQ(arg(orient, 0), arg(norm, 0));
      EXPECT_EQ(arg(orient, 1), matrix);
      // The normalise stub left its input alone, so this is the raw difference of test point and
      // source position. For player 1 it is (1000 - 500, 2000 - 600, 3000 - 700) = (500, 1400,
      // 2300).
      for (u32 c = 0; c < 3; ++c)
        EXPECT_EQ(sword(arg(norm, 0) + 4 * c), sword(pr(k.target, PR_TEST_POINT + 4 * c)) - (s32)(500 + 100 * c));
    });
  }
}

TEST_F(SpreadLaunchTest, NegativeOffsetsAndANegativeCount) {
  // O = (-5, -40, -9): the passes take (-5, -40), (-5, 40), (-40, 0) and
  // (40, 0), the last sum wrapping; each shifted right by 2 rounds down.
  put_short4(guest_spread_offset, {-5, -40, -9, 0x5678});
  put_shalf(kSource + OS_TARGET, 0);
  // The count must be compared as signed: read as 65535 it would accept player 0 and take the
  // normalise path.
  put_shalf(guest_player_count, -1); // player 0 is no counted target then
  free_slots({0, 1, 2, 3});
  const std::vector<Short4> launches = {
      {32762, 60, -309, 0x1234}, {32762, 140, -309, 0x1234}, {32727, 100, -309, 0x1234}, {-32729, 100, -309, 0x1234}};
  // Rounding down shows in x: -5 >> 2 is -2, where a division would give -1. The launch vectors
  // use the unshifted offsets.
  const std::vector<Short4> aims = {{-2, -10, -3, 0x5678}, {-2, 10, -3, 0x5678}, {-10, 0, -3, 0x5678}, {10, 0, -3, 0x5678}};
  in_all_modes([&](RunMode mode) {
    launch(1);
    EXPECT_EQ(stub_calls(kTransform).size(), 1u) << mode_name(mode);
    EXPECT_TRUE(stub_calls(kNormalise).empty());
    EXPECT_EQ(launches_, launches);
    EXPECT_EQ(aims_, aims);
  });
}

} // namespace
