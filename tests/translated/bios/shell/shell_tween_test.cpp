// The shell's animation routines in every run mode: the tween set-up of
// each phase on a fixture of seven records, the colour blend and the vertex
// output with the registers their caller keeps, and the frame hook's calls.
#include "translated/bios/shell/guest_bios_shell.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

// Runs the routines of one listing through the guest harness and compares guest memory, registers
// and logged stores with values worked out by hand. The set-up tests write seven records and the
// words they animate, call the routine with a mode and read the records back. The blend and vertex
// tests first fill registers with marks, so that a register the routine changes shows up. The hook
// test puts stubs in place of the two routines the hook calls and looks at the registers they were
// entered with.
constexpr u32 kVertex = 0x80031BDCu, kSetup = 0x80031C10u, kHook = 0x80031DACu, kBlend = 0x80031DC8u;
constexpr u32 kCdStep = 0x80030DB0u, kTick = 0x80032798u;
constexpr u32 kVars = 0x80050000u; // the animated words of the fixture
constexpr u32 kStack = 0x801FFF00u;

using Record = std::array<u32, 6>;

u32 rec(u32 i) { return shell_tweens + shell_tween_size * i; }

class ShellTweenTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // The listing goes in at the address of the vertex output, the lowest of the four routines
    // under test.
    load_listing(PSX_LISTING("shell_tween.s"), kVertex);
    cpu.gpr[29] = kStack;
  }
  // Records whose every word differs; record i animates the word at
  // kVars + 4i, which holds 0xA0A0A000 + i.
  void fixture(u32 step) {
    put_word(shell_tween_step, step);
    for (u32 i = 0; i < 7; ++i) {
      put_word(kVars + 4 * i, 0xA0A0A000u + i);
      // In order: the start value the set-up copies from the variable, the target, the variable's
      // address, a word the set-up clears, the speed and the kind. Each word has its own pattern,
      // so a store to the wrong word or record shows.
      const Record r = {0x11000000u + i, 0x22000000u + i, kVars + 4 * i, 0x00330000u + i, 0x44u + i, i < 3 ? 3u : 2u};
      for (u32 k = 0; k < 6; ++k) put_word(rec(i) + 4 * k, r[k]);
    }
  }
  Record record(u32 i) {
    Record r;
    for (u32 k = 0; k < 6; ++k) r[k] = word(rec(i) + 4 * k);
    return r;
  }
  std::vector<Record> all() {
    std::vector<Record> v;
    for (u32 i = 0; i < 7; ++i) v.push_back(record(i));
    return v;
  }
};

// Colour targets as words: the fixture's byte +7 (0x22) stays on top.
u32 colour(u32 r, u32 g, u32 b) { return 0x22000000u | b << 16 | g << 8 | r; }

TEST_F(ShellTweenTest, EachPhaseRestartsTheRecordsWithItsTargets) {
  constexpr u32 S = 0x111111u;
  struct Case {
    u32 mode;
    std::array<u32, 6> targets; // records 0-5
  };
  // Modes 0 to 2 give records 0 and 1 new colours and records 3 to 5 whole-word targets, and leave
  // record 2's target alone. Modes 3 and 4 recolour records 0 to 2 and keep the fixture's targets
  // in 3 to 5.
  const Case cases[] = {
      {0, {colour(0x00, 0x40, 0x5B), colour(0x9C, 0xDC, 0xDA), 0x22000002u, 0x3000, 0x2AAA, 0x2000}},
      {1, {colour(0x24, 0x5B, 0x00), colour(0x98, 0xE0, 0x9B), 0x22000002u, 0x3000, 0x2AAA, 0x2000}},
      {2, {colour(0x3C, 0x12, 0x00), colour(0xDC, 0x9C, 0x9C), 0x22000002u, 0, 0x0AAA, 0}},
      {3, {colour(0xFF, 0xFF, 0xFF), colour(0xFF, 0xFF, 0xFF), colour(0xFF, 0xFF, 0xFF), 0x22000003u, 0x22000004u,
           0x22000005u}},
      {4, {colour(0, 0, 0), colour(0, 0, 0), colour(0, 0, 0), 0x22000003u, 0x22000004u, 0x22000005u}},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      // The set-up overwrites the records, so the fixture is written again in each run.
      fixture(S);
      call(kSetup, {c.mode});
      for (u32 i = 0; i < 6; ++i) {
        const Record r = record(i);
        EXPECT_EQ(r[0], 0xA0A0A000u + i) << "mode " << c.mode << " record " << i << ": the variable's word";
        EXPECT_EQ(r[1], c.targets[i]) << "mode " << c.mode << " record " << i;
        EXPECT_EQ(r[2], kVars + 4 * i);
        EXPECT_EQ(r[3], 0u);
        EXPECT_EQ(r[5], i < 3 ? 3u : 2u) << "the kind stays";
      }
      const bool quarter = c.mode == 3 || c.mode == 4;
      // The step 0x111111 shifted right by two is 0x44444. The values 0x46 and 0x4A are the
      // fixture's own speeds for records 2 and 6, so they stand for a speed left untouched.
      const u32 speeds[7] = {quarter ? S >> 2 : S, quarter ? S >> 2 : S, quarter ? S >> 2 : 0x46u,
                             c.mode == 3 ? 0 : S, c.mode == 3 ? 0 : S, c.mode == 3 ? 0 : S,
                             c.mode == 3 ? S >> 2 : 0x4Au};
      for (u32 i = 0; i < 7; ++i) EXPECT_EQ(record(i)[4], speeds[i]) << "mode " << c.mode << " speed of " << i;
      // Unlike the others, this record is not restarted: its start value and its fourth word keep
      // the fixture's patterns in all five modes.
      const Record six = {0x11000006u, 0x22000006u, kVars + 24, 0x00330006u, speeds[6], 2};
      EXPECT_EQ(record(6), six) << "record 6 gets a speed at most";
    });
  }
}

TEST_F(ShellTweenTest, ModesOutsideOneToFourAreTheStartUpAndAQuarterStepShiftsArithmetically) {
  std::vector<Record> start_up;
  in_all_modes([&](RunMode) {
    fixture(0x147AE1u);
    call(kSetup, {0});
    start_up = all();
    // One mode just above the handled range and one that is -1 when read as signed, so neither end
    // may slip into another phase.
    for (const u32 mode : {5u, 0xFFFFFFFFu}) {
      fixture(0x147AE1u);
      call(kSetup, {mode});
      EXPECT_EQ(all(), start_up) << mode;
    }
  });
  // The last step is negative as a signed word: 0x80000007 becomes 0xE0000001, where a logical
  // shift would give 0x20000001. A step of 3 leaves a speed of 0.
  for (const auto &[step, quarter] : {std::pair{7u, 1u}, {3u, 0u}, {0x80000007u, 0xE0000001u}}) {
    in_all_modes([&](RunMode) {
      fixture(step);
      call(kSetup, {3});
      EXPECT_EQ(record(0)[4], quarter) << step;
      EXPECT_EQ(record(6)[4], quarter);
    });
  }
}

TEST_F(ShellTweenTest, BlendWeighsEachChannelAndChangesOnlyItsScratchRegisters) {
  constexpr u32 kOut = 0x80050100u;
  struct Case {
    u32 c1[3], c2[3], t, out[3];
  };
  // A channel is (c1 * (256 - t) + c2 * t) >> 8, cut to its low byte. With t = 128, 255 * 128 >> 8
  // is 0x7F. The weight is not clamped: at t = 307 red is 255 * -51 >> 8 = -51, stored as 0xCD,
  // and green is 305, stored as 0x31.
  const Case cases[] = {
      {{0x10, 0x80, 0xFF}, {0x90, 0x00, 0x01}, 0, {0x10, 0x80, 0xFF}},
      {{0x10, 0x80, 0xFF}, {0x190, 0xF00, 0x201}, 256, {0x90, 0x00, 0x01}},
      {{0, 0, 0}, {0xFF, 0xFF, 0xFF}, 128, {0x7F, 0x7F, 0x7F}},
      {{0xFF, 0x00, 0x20}, {0x00, 0xFF, 0x20}, 307, {0xCD, 0x31, 0x20}},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      put_word(kOut, 0x99999999u);
      for (u32 r = 8; r < 26; ++r) cpu.gpr[r] = 0x5EED0000u + r;
      EXPECT_EQ(call(kBlend, {kOut, c.c1[0], c.c1[1], c.c1[2]}, {c.c2[0], c.c2[1], c.c2[2], c.t}), kOut);
      // The byte above the three channels keeps its 0x99, so the routine may not store a whole
      // word of its own.
      EXPECT_EQ(word(kOut), 0x99000000u | c.out[2] << 16 | c.out[1] << 8 | c.out[0]) << c.t;
      EXPECT_EQ(cpu.gpr[6], c.c1[1]);
      EXPECT_EQ(cpu.gpr[7], c.c1[2]);
      // Starts at 9 because register 8 is free for the routine to change.
      for (u32 r = 9; r < 26; ++r) EXPECT_EQ(cpu.gpr[r], 0x5EED0000u + r) << "register " << r;
    });
  }
}

TEST_F(ShellTweenTest, VertexOutputSendsOnePixelWordAndChangesOnlyV0V1) {
  constexpr u32 kPoint = 0x80050200u;
  struct Case {
    u32 x, y, word;
  };
  // Each coordinate is shifted right by 17 with its sign, then 0x140 is added to x and 0xF0 to y.
  // For 0xFD600000 that is -0x150 + 0x140 = -0x10, which must stay in the low half as 0xFFF0
  // without disturbing y. The last case shows rounding down: y = -1 gives 0xEF.
  const Case cases[] = {
      {0, 0, 0x00F00140u},
      {0x01000000u, 0xFF000000u, 0x007001C0u},
      {0xFD600000u, 0, 0x00F0FFF0u},
      {0x0001FFFFu, 0xFFFFFFFFu, 0x00EF0140u},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      put_word(kPoint, c.x);
      put_word(kPoint + 4, c.y);
      record_stores();
      for (u32 r = 8; r < 26; ++r) cpu.gpr[r] = 0x5EED0000u + r;
      // The spare arguments carry the same marks as registers 8 to 25, so one loop can check 5 to
      // 25.
      call(kVertex, {kPoint, 0x5EED0005u, 0x5EED0006u, 0x5EED0007u});
      ASSERT_EQ(mmio_stores().size(), 1u);
      // The mask drops the segment bits, so a store through any mirror of the GPU's GP0 port
      // counts.
      EXPECT_EQ(mmio_stores()[0].address & 0x1FFFFFFFu, 0x1F801810u);
      EXPECT_EQ(mmio_stores()[0].value, c.word) << std::hex << c.x << "," << c.y;
      EXPECT_EQ(cpu.gpr[4], kPoint);
      for (u32 r = 5; r < 26; ++r) EXPECT_EQ(cpu.gpr[r], 0x5EED0000u + r) << "register " << r;
    });
  }
}

TEST_F(ShellTweenTest, FrameHookStepsTheDriveWithoutRetriesAndTailJumpsIntoTheTick) {
  in_all_modes([&](RunMode) {
    stub(kCdStep, 0);
    stub(kTick, 0x1234u);
    EXPECT_EQ(call(kHook, {0x77u}), 0x1234u);
    ASSERT_EQ(stub_calls(kCdStep).size(), 1u);
    // The hook was entered with 0x77 in this register, so the 0 must be its own argument.
    EXPECT_EQ(stub_calls(kCdStep)[0].gpr[4], 0u);
    ASSERT_EQ(stub_calls(kTick).size(), 1u);
    EXPECT_EQ(stub_calls(kTick)[0].gpr[31], psx_test::kSentinelRa) << "the tick returns to the hook's caller";
    EXPECT_EQ(stub_calls(kTick)[0].gpr[29], kStack - 16) << "the frame closed (the call reserves 16 bytes)";
  });
}

} // namespace
