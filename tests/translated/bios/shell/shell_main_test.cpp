// The shell's entry and main program in every run mode, every routine it
// calls a stub: the entry's memory control and clear, the start-up by the
// region letter, the opening's scale and angle, the angle wraps, the
// outline, the check reactions and the ending down to the return.
#include "translated/bios/shell/guest_bios_shell.h"
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

#include <array>
#include <map>
#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kEntry = 0x80030000u, kMain = 0x80030064u;
constexpr u32 kCosTable = 0x800313CCu, kTweens = 0x80031C10u, kDisplay = 0x80031694u, kMusicStart = 0x80032740u,
              kCdStart = 0x80030D18u, kCdStep = 0x80030DB0u, kFinished = 0x80030D50u, kPassed = 0x80030D80u,
              kMusicIdle = 0x80032978u, kMusicOn = 0x800328ECu, kMusicOff = 0x80032920u, kMusicEnd = 0x80032874u,
              kFieldWait = 0x800315A8u, kClear = 0x8003144Cu, kBlend = 0x80031DC8u, kRotate = 0x80031EC0u,
              kProduct = 0x80031FA8u, kScale = 0x80032328u, kTransform = 0x80032470u, kDepth = 0x800325B0u,
              kDivide = 0x80032620u, kHull = 0x800319ACu, kPoll = 0x8003288Cu, kVertex = 0x80031BDCu,
              kGpuWait = 0x80031428u;
constexpr u32 kStack = 0x801FFF00u;

class ShellMainTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("shell_main.s"), kEntry);
    cpu.gpr[29] = kStack;
    // These routines answer 0 and write nothing, so memory a test prepares, such as the tween
    // records, is changed by the main program alone.
    for (u32 a : {kCosTable, kTweens, kDisplay, kMusicStart, kCdStart, kCdStep, kMusicIdle, kMusicOn, kMusicOff,
                  kMusicEnd, kClear, kBlend, kRotate, kProduct, kScale, kTransform, kDepth, kHull, kPoll,
                  kVertex, kGpuWait})
      stub(a, 0);
    // The quotient is 0.875 with 24 fraction bits. Being neither 0 nor 1, it makes a projected
    // corner differ from the transformed one.
    stub(kDivide, 0x00E00000u);
    kernel_call(0xA0, 0x3F, 0);
    // The check's answers by pass, the last one holding on.
    stub(kFinished, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) { m.gpr[2] = at(finished_); });
    // Both answers are looked up by the number of field waits so far, so they stay the same
    // throughout one pass however often they are asked for.
    stub(kPassed, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) { m.gpr[2] = at(passed_); });
    // Each field wait ends a pass; after `passes_` the next pass leaves.
    stub(kFieldWait, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) {
      // The colours are written during the wait, and the blends for faces and outline that come
      // after it read them; start-up has by then cleared the colour bytes.
      if (colours_[1]) {
        m.write_word(shell_colour_shade, colours_[0]);
        m.write_word(shell_colour_lit, colours_[1]);
        m.write_word(shell_colour_back, colours_[2]);
      }
      // The equality makes this happen once per run. An ending frame of 4 * rate, 240 at 60
      // fields, is the end of the ending's schedule, so the program returns without playing it
      // through.
      if (++waits_ == passes_) {
        m.write_word(shell_ending, 1);
        m.write_word(shell_opening_done, 1);
        m.write_word(shell_ending_frame, 4 * m.read_word(shell_frame_rate));
      }
    });
    // The blend's weight, read from its stack words at the call.
    stub(kBlend, 0, psx_test::kCallerSaved,
         [this](CPUState &m, const StubCall &c) { weights_.push_back(m.read_word(c.gpr[29] + 28)); });
  }
  // Entry i answers for pass i and the last entry for all later passes; an empty list answers 0.
  // With {1, 0, 1, 0} the fifth pass still gets 0.
  u32 at(const std::vector<u32> &v) { return v.empty() ? 0 : v[std::min<size_t>(waits_, v.size() - 1)]; }
  // Corner k transforms to (x, y, z) of its own, y negative, written into
  // the scratch vector the call names; the blend answers one colour whose
  // green has its top bit set.
  static constexpr u8 kBlended[3] = {0x12, 0x9A, 0xC3};
  // Each corner has its own value on each axis, so a swapped corner or axis cannot pass unnoticed.
  // Corner 0 is (0x100000, -0x90000, 0x7000).
  static s32 corner_x(u32 k) { return (s32)(0x100000u * (k + 1)); }
  static s32 corner_y(u32 k) { return -(s32)(0x30000u * (k + 3)); }
  static s32 corner_z(u32 k) { return (s32)(0x7000u + k); }
  void distinct_corners_and_colour() {
    stub(kTransform, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &c) {
      // The current call is already in the log, hence the - 1: the first call is corner 0. The log
      // starts afresh for each mode, as the tests' exact call counts require.
      const u32 k = (u32)stub_calls(kTransform).size() - 1;
      m.write_word(c.gpr[6], (u32)corner_x(k));
      m.write_word(c.gpr[6] + 4, (u32)corner_y(k));
      m.write_word(c.gpr[6] + 8, (u32)corner_z(k));
    });
    // This replaces the stub from SetUp, so it has to record the weight itself.
    stub(kBlend, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &c) {
      weights_.push_back(m.read_word(c.gpr[29] + 28));
      for (u32 i = 0; i < 3; ++i) m.write_byte(c.gpr[4] + i, kBlended[i]);
    });
  }
  // The field wait's frame hook steps the tweens: it leaves the three
  // colours at these.
  void tweened_colours(u32 shade, u32 lit, u32 back) { colours_ = {shade, lit, back}; }
  // The colour word is 0x00C39A12, red in the low byte. A signed load of 0x9A would spread ones
  // through blue and the command byte, so the exact match also proves unsigned loads.
  static u32 blended() { return (u32)kBlended[2] << 16 | (u32)kBlended[1] << 8 | kBlended[0]; }
  std::vector<u32> gp0_words() {
    std::vector<u32> gp0;
    for (const psx_test::Access &a : mmio_stores())
      if ((a.address & 0x1FFFFFFFu) == 0x1F801810u) gp0.push_back(a.value);
    return gp0;
  }
  // Call this before setting any shell variable, as it clears the whole range. It leaves
  // finished_, passed_ and colours_ alone; a test that needs them sets them itself.
  void fresh(u32 passes) {
    waits_ = 0;
    passes_ = passes;
    weights_.clear();
    for (u32 a = shell_vars; a < shell_vars_end; a += 4) put_word(a, 0);
  }
  // The modes the main program passed to the tween routine, in call order; the first comes from
  // start-up.
  std::vector<u32> tween_modes() {
    std::vector<u32> m;
    for (const StubCall &c : stub_calls(kTweens)) m.push_back(c.gpr[4]);
    return m;
  }
  // The main program with the frame rate r: the ROM's region letter at
  // 0xBFC7FF52 decides it.
  void rom_letter(u8 letter) {
    rom_ = std::make_unique<psx_test::RomImageBuilder>(psx_test::RomImageBuilder::empty());
    // The word is little-endian, so a shift by 16 puts the letter in its third byte, at
    // 0xBFC7FF52.
    rom_->words(0xBFC7FF50u, {(u32)letter << 16});
    activate(rom_->install());
  }
  std::unique_ptr<psx_test::RomImageBuilder> rom_;
  std::vector<u32> finished_, passed_, weights_;
  std::array<u32, 3> colours_ = {}; // shade, lit, back; none while lit is 0
  u32 waits_ = 0, passes_ = 1;
};

TEST_F(ShellMainTest, EntryRaisesRegionTwoClearsOnlyTheVariablesAndJumpsToTheMain) {
  struct Case {
    u32 before, after;
  };
  // The upper half, taken as signed, is raised to at least 8 and the lower half is kept:
  // 0x00070777 becomes 0x00080777. 0x80000000 counts as negative and becomes 0x00080000, while
  // 0x7FFFFFFF is already large enough.
  const Case cases[] = {{0x00080777u, 0x00080777u}, {0x00070777u, 0x00080777u}, {0x7FFFFFFFu, 0x7FFFFFFFu},
                        {0x80000000u, 0x00080000u}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      put_word(0x1F80101Cu, c.before);
      // Two guard words on either side catch a clear that starts early or runs long; the address
      // in each value tells them apart.
      for (u32 a = shell_vars - 8; a < shell_vars_end + 8; a += 4) put_word(a, 0xA5A50000u + (a & 0xFFFF));
      stop_at(kMain);
      enter(kEntry);
      EXPECT_EQ(stopped_at(), kMain & 0x1FFFFFFFu);
      EXPECT_EQ(word(0x1F80101Cu), c.after) << std::hex << c.before;
      // The entry hands over 1 and the address of the shell's data, the same arguments the other
      // tests give when they call the main program directly.
      EXPECT_EQ(stop_regs().gpr[4], 1u);
      EXPECT_EQ(stop_regs().gpr[5], shell_data);
      for (u32 a = shell_vars - 8; a < shell_vars_end + 8; a += 4) {
        const bool cleared = a >= shell_vars && a < shell_vars_end;
        ASSERT_EQ(word(a), cleared ? 0u : 0xA5A50000u + (a & 0xFFFF)) << std::hex << a;
      }
    });
  }
}

TEST_F(ShellMainTest, TheRegionLetterChoosesTheRateAndTheStartUpRunsInOrder) {
  struct Case {
    u8 letter;
    u32 rate, step, pal;
  };
  // The step is 2^26 / rate, rounded down: 0x147AE1 for 50 and 0x111111 for 60. Only a capital E
  // selects 50; 0xC5 is E with the top bit set and must not match.
  const Case cases[] = {{'E', 50, 0x147AE1u, 1}, {'e', 60, 0x111111u, 0}, {'J', 60, 0x111111u, 0},
                        {'A', 60, 0x111111u, 0}, {0, 60, 0x111111u, 0}, {0xC5, 60, 0x111111u, 0}};
  for (const Case &c : cases) {
    rom_letter(c.letter);
    in_all_modes([&](RunMode) {
      fresh(1);
      // Only the shade word is set beforehand. The 0x77 expected in the other two colour words,
      // which fresh cleared, shows that they are copied from it.
      put_word(shell_colour_shade, 0x77665544u);
      call(kMain, {1, shell_data});
      EXPECT_EQ(word(shell_frame_rate), c.rate) << c.letter;
      EXPECT_EQ(word(shell_tween_step), c.step);
      EXPECT_EQ(word(shell_colour_shade), 0x77000000u) << "the fourth byte is no colour";
      EXPECT_EQ(word(shell_colour_lit), 0x77000000u);
      EXPECT_EQ(word(shell_colour_back), 0x77000000u);
      ASSERT_EQ(stub_calls(kDisplay).size(), 1u);
      EXPECT_EQ(stub_calls(kDisplay)[0].gpr[4], c.pal);
      ASSERT_GE(kernel_calls(0xA0, 0x3F).size(), 1u);
      EXPECT_EQ(kernel_calls(0xA0, 0x3F)[0].gpr[4], shell_text_start);
      EXPECT_EQ(kernel_calls(0xA0, 0x3F)[0].gpr[5], shell_data);
      EXPECT_EQ(stub_calls(kCdStart).size(), 1u);
      EXPECT_EQ(stub_calls(kMusicStart).size(), 1u);
      EXPECT_EQ(stub_calls(kCdStep)[0].gpr[4], c.rate);
      EXPECT_EQ(stub_calls(kFieldWait)[0].gpr[4], 1u);
      EXPECT_EQ(stub_calls(kFieldWait)[0].gpr[5], 0x80031DACu) << "the frame hook";
    });
  }
}

TEST_F(ShellMainTest, EachPassStepsTheRunningRecordsByKind) {
  constexpr u32 kVars = 0x80050000u;
  struct Record {
    u32 start, target, progress, speed, kind;
    u32 value, progress_after, speed_after; // value: the word written, or untouched
  };
  constexpr u32 kUntouched = 0xEEEEEEEEu;
  struct Set {
    Record records[7];
    u32 weight; // the colour record's blend weight
  };
  const Record idle = {1, 2, 0x10, 0, 0, kUntouched, 0x10, 0};
  // A value is start + ((target - start) * (progress >> 16) >> 8), signed, taken before the
  // progress moves on. Progress 0xFFFFFF weighs 0xFF, so 0x1000 gives 0xFF0. Progress stops at
  // 0x1000000, and the speed goes to 0 only in the pass that starts there, after the target has
  // been written. A speed of 0 skips the record, and kind 4 advances without writing.
  const Set sets[] = {
      {{
           {100, 200, 0x800000, 0x100000, 0, 150, 0x900000, 0x100000},
           {0, 0x1000, 0xFFFFFF, 5, 1, 0xFF0, 0x1000000, 5},
           {0x1000000, 0x3000000, 0x1000000, 7, 2, 0x3000000, 0x1000000, 0},
           {0x00302010, 0x00706050, 0x400000, 9, 3, kUntouched, 0x400009, 9},
           {1, 2, 0x10, 3, 4, kUntouched, 0x13, 3},
           idle,
           {0x40000000, 0xC0000000, 0x800000, 1, 2, 0, 0x800001, 1},
       },
       0x40u},
      // A progress below 0 weighs by its arithmetic shift: past the start.
      {{
           {100, 200, 0xFFFF0000u, 0x10000, 1, 99, 0, 0x10000},
           idle,
           idle,
           {0x00302010, 0x00706050, 0xFFF00000u, 9, 3, kUntouched, 0xFFF00009u, 9},
           idle,
           idle,
           idle,
       },
       0xFFFFFFF0u},
  };
  rom_letter('J');
  for (const Set &set : sets) {
    const Record *records = set.records;
    in_all_modes([&](RunMode) {
      // The records go in after fresh has cleared the variables, and the stubbed tween routine
      // leaves them alone at start-up.
      fresh(1);
      for (u32 i = 0; i < 7; ++i) {
        const Record &r = records[i];
        const u32 at = shell_tweens + shell_tween_size * i;
        for (const auto &[off, v] : {std::pair{shell_tween_start, r.start}, {shell_tween_target, r.target},
                                     {shell_tween_value_ptr, kVars + 4 * i}, {shell_tween_progress, r.progress},
                                     {shell_tween_speed, r.speed}, {shell_tween_kind, r.kind}})
          put_word(at + off, v);
        // Each record points at a word of its own, preset so that a record which writes nothing
        // can be told from one that writes 0.
        put_word(kVars + 4 * i, kUntouched);
      }
      call(kMain, {1, shell_data});
      for (u32 i = 0; i < 7; ++i) {
        const u32 at = shell_tweens + shell_tween_size * i;
        EXPECT_EQ(word(kVars + 4 * i), records[i].value) << "record " << i;
        EXPECT_EQ(word(at + shell_tween_progress), records[i].progress_after) << "record " << i;
        EXPECT_EQ(word(at + shell_tween_speed), records[i].speed_after) << "record " << i;
      }
      // The colour record goes through the blend: its bytes and weight.
      const std::vector<StubCall> &b = stub_calls(kBlend);
      ASSERT_GE(b.size(), 1u);
      // The destination is the colour record's own word. Its start colour 0x00302010 is passed a
      // byte at a time from the low end, as 0x10, 0x20, 0x30.
      EXPECT_EQ(b[0].gpr[4], kVars + 12);
      EXPECT_EQ(b[0].gpr[5], 0x10u);
      EXPECT_EQ(b[0].gpr[6], 0x20u);
      EXPECT_EQ(b[0].gpr[7], 0x30u);
      // The weight is progress >> 16 with the sign kept: 0x400000 gives 0x40, and 0xFFF00000 gives
      // -16, or 0xFFFFFFF0.
      EXPECT_EQ(weights_[0], set.weight);
    });
  }
}

TEST_F(ShellMainTest, TheOpeningGrowsAndTurnsTheCubeAndShowsFaceZeroOnly) {
  struct Case {
    u32 n, scale, angle;
  };
  // At rate 60 the scale runs in a straight line from 0x197AE1 at n = 0 to 0x1000000 at n = 60, so
  // n = 30 is halfway, 0x8CBD70. The angle is 2048 - 3 * (256 * n / 60) with the division rounded
  // down: n = 59 gives 251, then 2048 - 753 = 1295. A scale of 0 in the table means it is not
  // checked.
  const Case cases[] = {{0, 0x197AE1u, 2048}, {1, 0x1D526Eu, 2036}, {30, 0x8CBD70u, 1664}, {59, 0, 1295}};
  rom_letter('J');
  distinct_corners_and_colour();
  tweened_colours(0x00654321u, 0x00CBA987u, 0x00F0E0D0u);
  static const u32 kFace0[4] = {3, 1, 6, 4};
  for (u32 i = 0; i < 4; ++i) put_word(shell_cube_faces + 4 * i, kFace0[i]);
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      fresh(1);
      put_word(shell_frame_count, c.n);
      record_stores();
      call(kMain, {1, shell_data});
      ASSERT_EQ(stub_calls(kRotate).size(), 1u) << c.n;
      EXPECT_EQ(stub_calls(kRotate)[0].gpr[5], c.angle) << c.n;
      // Axis 2 is z: the opening turns about that axis alone, where the spinning makes three
      // rotations.
      EXPECT_EQ(stub_calls(kRotate)[0].gpr[6], 2u);
      if (c.scale) { EXPECT_EQ(stub_calls(kScale)[0].gpr[5], c.scale) << c.n; }
      EXPECT_EQ(stub_calls(kTransform).size(), 8u);
      EXPECT_TRUE(stub_calls(kDivide).empty()) << "no perspective in the opening";
      // Face 0 gets 1.0 and the others -1.0, with 24 fraction bits. Only shades above 0 are drawn,
      // and 0x01000000 >> 16 is the full weight 256.
      EXPECT_EQ(word(shell_face_shade), 0x01000000u);
      for (u32 i = 1; i < 6; ++i) EXPECT_EQ(word(shell_face_shade + 4 * i), 0xFF000000u);
      EXPECT_EQ(weights_, (std::vector<u32>{256})) << "face 0 in the lit colour";
      // No perspective: each corner's point is its transformed x and y.
      for (u32 k = 0; k < 8; ++k) {
        EXPECT_EQ(word(shell_hull_points + 8 * k), (u32)corner_x(k)) << "corner " << k << " x, n " << c.n;
        EXPECT_EQ(word(shell_hull_points + 8 * k + 4), (u32)corner_y(k)) << "corner " << k << " y, n " << c.n;
      }
      const StubCall &blend = stub_calls(kBlend)[0];
      EXPECT_EQ(blend.gpr[5], 0x21u);
      EXPECT_EQ(blend.gpr[6], 0x43u);
      EXPECT_EQ(blend.gpr[7], 0x65u);
      EXPECT_EQ(blend.stack, (std::vector<u32>{0x87, 0xA9, 0xCB, 256})) << "the lit colour, then the weight";
      // 0x28 is the GPU's flat four-point polygon. It needs its vertex words next, which the four
      // vertex calls below stand for.
      EXPECT_EQ(gp0_words(), (std::vector<u32>{0x28000000u | blended()})) << "the face in the blended colour";
      const std::vector<StubCall> &v = stub_calls(kVertex);
      ASSERT_EQ(v.size(), 4u);
      // The GPU draws a quad as two triangles, points 0-1-2 and 1-2-3, while the face lists its
      // corners around the edge. The last two are therefore swapped: 5 - i turns 2 into 3 and 3
      // into 2, giving corners 3, 1, 4, 6.
      for (u32 i = 0; i < 4; ++i) // corners c0, c1, c3, c2
        EXPECT_EQ(v[i].gpr[4], shell_hull_points + 8 * kFace0[i < 2 ? i : 5 - i]) << "vertex " << i;
    });
  }
}

TEST_F(ShellMainTest, AnglesWrapIntoOneTurnAndAreStoredAgainOnlyWhenTheyChange) {
  rom_letter('J');
  in_all_modes([&](RunMode) {
    fresh(1);
    put_word(shell_opening_done, 1);
    // Frame 200 is past the opening's 60, so the pass takes the spinning branch together with the
    // done flag.
    put_word(shell_frame_count, 200);
    put_word(shell_angle_x, 0x1000000u);
    put_word(shell_angle_y, 0xFFFFFFFFu);
    // Three below the target, so that the spin of 3 brings the angle to 0x2000005 and the wrap
    // leaves 5.
    put_word(shell_angle_z, 0x2000005u - 3);
    put_word(shell_spin_z, 3);
    put_word(shell_spin_y, 0);
    put_word(shell_spin_x, 0);
    put_word(shell_spin_accel_y, 7);
    record_stores();
    call(kMain, {1, shell_data});
    EXPECT_EQ(word(shell_angle_x), 0u);
    // A turn is 2^24 and the wrap keeps the low 24 bits. The spin is added before it gains its
    // acceleration: had the 7 counted already, the angle would have become 6.
    EXPECT_EQ(word(shell_angle_y), 0xFFFFFFu);
    EXPECT_EQ(word(shell_angle_z), 5u);
    EXPECT_EQ(word(shell_spin_y), 7u);
    std::map<u32, u32> count;
    // Entries with a pc of 0 are left out of the count.
    for (const psx_test::Access &a : stores())
      if (a.pc) ++count[a.address];
    // One store adds the spin and a second writes the wrapped angle. In the run below, 0x123456 is
    // already within a turn, so the second store is absent.
    EXPECT_EQ(count[shell_angle_x], 2u);
    EXPECT_EQ(count[shell_angle_z], 2u);
    EXPECT_EQ(stub_calls(kDivide).size(), 8u) << "the perspective of each corner";
    EXPECT_EQ(stub_calls(kDepth).size(), 6u);
  });
  in_all_modes([&](RunMode) {
    fresh(1);
    put_word(shell_opening_done, 1);
    put_word(shell_frame_count, 200);
    put_word(shell_angle_x, 0x123456u);
    record_stores();
    call(kMain, {1, shell_data});
    u32 n = 0;
    for (const psx_test::Access &a : stores()) n += a.pc && a.address == shell_angle_x;
    EXPECT_EQ(n, 1u) << "only the spin's store";
  });
}

TEST_F(ShellMainTest, TheSpinningTurnsByEachAngleShiftedArithmeticallyThenWrapsIt) {
  rom_letter('J');
  in_all_modes([&](RunMode) {
    fresh(1);
    put_word(shell_opening_done, 1);
    put_word(shell_frame_count, 200);
    put_word(shell_angle_z, 0xFFFFE000u);
    put_word(shell_angle_x, 0x80000000u);
    put_word(shell_angle_y, 0x00004000u);
    call(kMain, {1, shell_data});
    const std::vector<StubCall> &r = stub_calls(kRotate);
    ASSERT_EQ(r.size(), 3u);
    // The turn is the angle >> 13 with its sign, so a full 2^24 is 2048 steps: 0xFFFFE000 gives -1
    // and 0x4000 gives 2. The unwrapped angle is used; wrapped first, z would give 0x7FF. The
    // second number is the axis, and the order z, x, y matters because rotations do not commute.
    const std::pair<u32, u32> want[3] = {{0xFFFFFFFFu, 2}, {0xFFFC0000u, 0}, {2, 1}}; // z, x, y
    for (u32 i = 0; i < 3; ++i) {
      EXPECT_EQ(r[i].gpr[5], want[i].first) << i;
      EXPECT_EQ(r[i].gpr[6], want[i].second) << i;
    }
    EXPECT_EQ(word(shell_angle_z), 0xFFE000u);
    EXPECT_EQ(word(shell_angle_x), 0u);
    EXPECT_EQ(word(shell_angle_y), 0x4000u);
  });
}

// Spinning, each corner is projected with f = 12 / (13 - z): the divide
// gets 0x0C000000 and 0x0D000000 - z, and the point is f x and f y >> 24.
TEST_F(ShellMainTest, TheSpinningProjectsEachCornerByItsDepth) {
  // This must equal the quotient the divide stub returns in SetUp. Corner 0's x of 0x100000
  // becomes 0xE0000 and its y of -0x90000 becomes -0x7E000.
  constexpr s32 kF = 0x00E00000;
  rom_letter('J');
  distinct_corners_and_colour();
  in_all_modes([&](RunMode) {
    fresh(1);
    put_word(shell_opening_done, 1);
    put_word(shell_frame_count, 200);
    call(kMain, {1, shell_data});
    const std::vector<StubCall> &d = stub_calls(kDivide);
    ASSERT_EQ(d.size(), 8u);
    for (u32 k = 0; k < 8; ++k) {
      EXPECT_EQ(d[k].gpr[4], 0x0C000000u) << k;
      EXPECT_EQ(d[k].gpr[5], 0x0D000000u - (u32)corner_z(k)) << k;
      // The product needs 64 bits: 0xE00000 * 0x100000 alone is beyond 32, and the shift must come
      // after the full multiplication.
      EXPECT_EQ(word(shell_hull_points + 8 * k), (u32)(s32)(((s64)kF * corner_x(k)) >> 24)) << "corner " << k << " x";
      EXPECT_EQ(word(shell_hull_points + 8 * k + 4), (u32)(s32)(((s64)kF * corner_y(k)) >> 24)) << "corner " << k << " y";
    }
  });
}

// The faces with a shade above 0 are drawn lowest shade first, each with
// its shade >> 16 as the blend's weight (never negative: only those above
// 0 are listed).
TEST_F(ShellMainTest, TheVisibleFacesAreDrawnLowestShadeFirst) {
  // Face 1 is negative and face 4 is exactly 0, so both are stored as shades but left undrawn; the
  // other four are deliberately not in drawing order.
  static const u32 kShades[6] = {0x300000u, 0xFFFF0000u, 0x100000u, 0x200000u, 0, 0x050000u};
  static u32 s_depths;
  stub(kDepth, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &) { m.gpr[2] = kShades[s_depths++ % 6]; });
  rom_letter('J');
  in_all_modes([&](RunMode) {
    fresh(1);
    // The depth stub picks its answer by this counter, so it restarts with each mode to give face
    // i entry i again.
    s_depths = 0;
    put_word(shell_opening_done, 1);
    put_word(shell_frame_count, 200);
    call(kMain, {1, shell_data});
    for (u32 i = 0; i < 6; ++i) EXPECT_EQ(word(shell_face_shade + 4 * i), kShades[i]) << i;
    EXPECT_EQ(weights_, (std::vector<u32>{0x05, 0x10, 0x20, 0x30})) << "faces 5, 2, 3, 0";
  });
}

TEST_F(ShellMainTest, AnOutlineOfThreePointsDrawsFourVerticesAndItsWeightReachesTheBackground) {
  struct Case {
    u8 letter;
    u32 t, weight, count_after;
  };
  // The weight is 384 * t / rate, rounded down: t = 1 at 60 gives 6, t = 40 gives 256 at 60 and
  // 307 at 50. At 256 or more the outline is drawn this last time and its point count is cleared;
  // the weight is not capped.
  const Case cases[] = {{'J', 0, 0, 3}, {'J', 1, 6, 3}, {'J', 40, 256, 0}, {'E', 40, 307, 0}};
  for (const Case &c : cases) {
    rom_letter(c.letter);
    distinct_corners_and_colour();
    tweened_colours(0x00654321u, 0x00CBA987u, 0x00F0E0D0u);
    in_all_modes([&](RunMode) {
      fresh(1);
      put_word(shell_opening_done, 1);
      put_word(shell_frame_count, 200);
      put_word(shell_hull_count, 3);
      put_word(shell_outline_frame, c.t);
      record_stores();
      call(kMain, {1, shell_data});
      // The depth stub answers 0, so no face is drawn and the first blend is the outline's. It
      // goes from the lit colour at weight 0 to the background at 256.
      ASSERT_GE(weights_.size(), 1u);
      EXPECT_EQ(weights_[0], c.weight) << c.letter << " t " << c.t;
      const StubCall &blend = stub_calls(kBlend)[0];
      EXPECT_EQ(blend.gpr[5], 0x87u);
      EXPECT_EQ(blend.gpr[6], 0xA9u);
      EXPECT_EQ(blend.gpr[7], 0xCBu);
      EXPECT_EQ(blend.stack, (std::vector<u32>{0xD0, 0xE0, 0xF0, c.weight})) << "the background, then the weight";
      EXPECT_EQ(word(shell_hull_count), c.count_after);
      EXPECT_EQ(word(shell_outline_frame), c.t + 1);
      const std::vector<u32> gp0 = gp0_words();
      ASSERT_GE(gp0.size(), 2u);
      // 0x48 opens a flat polyline of any length, which the GPU ends at the word 0x50005000. The
      // two are adjacent here because the stubbed vertex calls between them send nothing.
      EXPECT_EQ(gp0[0], 0x48000000u | blended()) << "the outline in the blended colour";
      EXPECT_EQ(gp0[1], 0x50005000u);
      const std::vector<StubCall> &v = stub_calls(kVertex);
      ASSERT_GE(v.size(), 4u);
      // The vertices are checked relative to the first one's address: three points 8 bytes apart,
      // then the first again.
      const u32 sp = v[0].gpr[4];
      EXPECT_EQ(v[1].gpr[4], sp + 8);
      EXPECT_EQ(v[2].gpr[4], sp + 16);
      EXPECT_EQ(v[3].gpr[4], sp) << "the first point closes the outline";
    });
  }
}

TEST_F(ShellMainTest, CheckReactionsEnterAndLeaveTheIdleStateAndReportOnce) {
  struct Case {
    const char *what;
    std::vector<u32> f, p;
    u32 passes, idle_entries, idle_exits, reports;
    std::vector<u32> modes;
  };
  // Finished without passed enters the idle state with tween mode 2, and a later unfinished answer
  // leaves it with mode 0. The leading 0 is start-up's call. Once passed, the check is reported in
  // that pass and not again, as the third pass of the second case shows.
  const Case cases[] = {
      {"idle entered and left twice", {1, 0, 1, 0}, {0}, 4, 2, 2, 0, {0, 2, 0, 2, 0}},
      {"finished, then passed", {1}, {0, 1}, 3, 1, 0, 1, {0, 2}},
      {"nothing yet", {0}, {0}, 3, 0, 0, 0, {0}},
      {"idle held", {1}, {0}, 3, 1, 0, 0, {0, 2}},
  };
  rom_letter('J');
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    in_all_modes([&](RunMode) {
      fresh(c.passes);
      finished_ = c.f;
      passed_ = c.p;
      call(kMain, {1, shell_data});
      EXPECT_EQ(stub_calls(kMusicIdle).size(), c.idle_entries);
      EXPECT_EQ(stub_calls(kMusicOn).size(), c.idle_exits);
      std::vector<u32> prints;
      for (const StubCall &k : kernel_calls(0xA0, 0x3F)) prints.push_back(k.gpr[4]);
      // Start-up prints one text itself, so the report, if there is one, is the second print.
      EXPECT_EQ(prints.size(), 1 + c.reports);
      if (c.reports) {
        EXPECT_EQ(prints[1], shell_text_boot);
        EXPECT_EQ(kernel_calls(0xA0, 0x3F)[1].gpr[5], shell_ram);
        EXPECT_EQ(word(shell_check_reported), 1u);
      }
      const std::vector<u32> modes = tween_modes();
      // Only the listed modes are compared; calls that follow them do not count.
      ASSERT_GE(modes.size(), c.modes.size());
      EXPECT_EQ(std::vector<u32>(modes.begin(), modes.begin() + (long)c.modes.size()), c.modes);
    });
  }
}

TEST_F(ShellMainTest, TheEndingRunsItsScheduleAndLeavesAtFourSeconds) {
  rom_letter('J');
  for (const u32 sr : {0u, 1u}) {
    in_all_modes([&](RunMode) {
      // The limit of 1000 is out of reach, so the wait stub does not force the end and the program
      // leaves by its own schedule.
      fresh(1000);
      // finished_ stays empty and answers 0, so the idle state is not entered and mode 2 is
      // missing from the expected list.
      passed_ = {1};
      put_word(shell_frame_count, 60); // the check passes as the spinning begins
      cpu.cop0[12] = sr;
      EXPECT_EQ(call(kMain, {1, shell_data}), 0u);
      // At rate 60 this is 1 + 4 * 60.
      EXPECT_EQ(waits_, 241u) << "the pass that reports, then 4r passes of the ending";
      EXPECT_EQ(tween_modes(), (std::vector<u32>{0, 1, 3, 4}));
      EXPECT_EQ(word(shell_spin_accel_x), 2503u);
      EXPECT_EQ(stub_calls(kMusicOff).size(), 1u);
      EXPECT_EQ(stub_calls(kMusicEnd).size(), 1u);
      EXPECT_EQ(word(shell_ending_frame), 241u);
      EXPECT_EQ(cpu.cop0[12] & 0x401u, sr ? 0u : 0x401u) << "interrupts back on only if they were on";
    });
  }
}

} // namespace
