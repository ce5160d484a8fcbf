// The mixer routine and the master volume from plain levels in every run
// mode, on scripted SPU registers.
#include "tests/translated/game/sound_driver/mixer_fixture.h"

namespace mixer_test {
namespace {

using Log = std::vector<PortIo>;

// A zero mask selects all twelve settings at once, so the full write list shows their fixed order:
// master pair, CD pair, external pair, then four separate updates of the control register. Order
// matters in the comparison, since the logs are compared entry by entry.
TEST_F(MixerTest, MaskZeroAppliesEveryTwelveInTheTablesOrder) {
  each_mode([&](RunMode mode) {
    put_record(0);
    // Mode 2 picks the second sweep, 0x9000, and 200 clamps to 127, giving 0x907F.
    put_half(kRec + MIXER_MASTER_LEFT, 200);
    put_half(kRec + MIXER_MASTER_LEFT_MODE, 2);
    // Mode 9 lies past the eight table entries and falls back to direct: 0x9234 keeps its low 15
    // bits, 0x1234.
    put_half(kRec + MIXER_MASTER_RIGHT, 0x9234);
    put_half(kRec + MIXER_MASTER_RIGHT_MODE, 9);
    put_half(kRec + MIXER_CD_LEFT, 0x1111);
    put_half(kRec + MIXER_CD_RIGHT, 0xFFFF);
    put_half(kRec + MIXER_EXT_LEFT, 0x3333);
    put_half(kRec + MIXER_EXT_RIGHT, 0x8000);
    // Starting at 0xC0F9, each switch builds on the previous write: CD reverb on gives 0xC0FD, CD
    // enable off 0xC0FC, external reverb off 0xC0F4, external enable on 0xC0F6. The 0x100 counts
    // as on because the whole word is tested, not its low byte.
    put_word(kRec + MIXER_CD_REVERB, 1);
    put_word(kRec + MIXER_CD_ENABLE, 0);
    put_word(kRec + MIXER_EXT_REVERB, 0);
    put_word(kRec + MIXER_EXT_ENABLE, 0x100);
    call(kMixer, {kRec});
    const Log expected = {w(SPU_OFS_MAIN_VOLUME_LEFT, 0x907F),     w(SPU_OFS_MAIN_VOLUME_RIGHT, 0x1234),
                          w(SPU_OFS_CD_VOLUME_LEFT, 0x1111),       w(SPU_OFS_CD_VOLUME_RIGHT, 0xFFFF),
                          w(SPU_OFS_EXTERNAL_VOLUME_LEFT, 0x3333), w(SPU_OFS_EXTERNAL_VOLUME_RIGHT, 0x8000),
                          w(SPU_OFS_CONTROL, 0xC0FD),              w(SPU_OFS_CONTROL, 0xC0FC),
                          w(SPU_OFS_CONTROL, 0xC0F4),              w(SPU_OFS_CONTROL, 0xC0F6)};
    EXPECT_EQ(spu_writes(), expected) << psx_test::run_mode_name(mode);
    EXPECT_EQ(ScriptedPorts::accesses('r', spu(SPU_OFS_CONTROL)).size(), 4u);
    // Each switch reads the register between the writes before and after it.
    const Log &log = ScriptedPorts::log();
    // Starts at 1 because it looks back one entry.
    for (size_t i = 1; i < log.size(); ++i)
      if (log[i].kind == 'w' && log[i].address == spu(SPU_OFS_CONTROL)) { EXPECT_EQ(log[i - 1].kind, 'r') << i; }
  });
}

// One master volume at a time, left and right alike: the value and mode
// bits, the mode through the table, the clamp of a sweep, the 15 bits of a
// direct level.
TEST_F(MixerTest, MasterVolumes) {
  // Levels are signed 16-bit values. A sweep clamps to 0..127 and is then joined to its mode's top
  // bits, so mode 7 with 64 gives 0xE000 | 0x40 = 0xE040. A direct level is only cut to 15 bits.
  const struct {
    u32 bits; // of the left side; the right's are twice them
    u16 level, mode;
    int expected; // -1: no write
    const char *why;
  } cases[] = {
      {0x5, 200, 1, 0x807F, "sweep, 200 clamps to 127"}, {0x5, 0xFFFB, 3, 0xA000, "sweep, -5 clamps to 0"},
      {0x5, 64, 7, 0xE040, "the last sweep"},            {0x5, 0xFFFF, 0, 0x7FFF, "direct -1: 15 bits"},
      {0x5, 0x9234, 0xFFFF, 0x1234, "mode -1: direct"},  {0x5, 300, 8, 300, "mode 8: direct, no clamp"},
      {0x1, 0x9234, 2, 0x1234, "no mode bit: direct"},   {0x4, 0x1234, 2, -1, "a mode bit alone"},
      {0x5, 127, 6, 0xD07F, "127 stays"},               {0x5, 0, 4, 0xB000, "0"},
      {0x5, 1, 2, 0x9001, "negative phase"},            {0x5, 128, 5, 0xC07F, "exponential, 128 clamps"},
  };
  for (const auto &c : cases) {
    for (u32 right = 0; right < 2; ++right) {
      each_mode([&](RunMode mode) {
        // Shifting turns the left side's value bit 0x1 and mode bit 0x4 into the right side's 0x2
        // and 0x8, so one row serves both sides.
        put_record(c.bits << right);
        put_half(kRec + (right ? MIXER_MASTER_RIGHT : MIXER_MASTER_LEFT), c.level);
        put_half(kRec + (right ? MIXER_MASTER_RIGHT_MODE : MIXER_MASTER_LEFT_MODE), c.mode);
        // The opposite side holds a level that its clear mask bits must keep from being written.
        put_half(kRec + (right ? MIXER_MASTER_LEFT : MIXER_MASTER_RIGHT), 0x4444);
        call(kMixer, {kRec});
        Log expected;
        if (c.expected >= 0)
          expected.push_back(w(right ? SPU_OFS_MAIN_VOLUME_RIGHT : SPU_OFS_MAIN_VOLUME_LEFT, (u32)c.expected));
        EXPECT_EQ(spu_writes(), expected) << c.why << (right ? " right " : " left ") << psx_test::run_mode_name(mode);
        EXPECT_TRUE(ScriptedPorts::accesses('r', spu(SPU_OFS_CONTROL)).empty());
      });
    }
  }
}

// With shuffled tables, the result has to follow the table word and not the mode number. Left maps
// mode m to case 7 - m, with mode 7 direct; right sends every mode to case 3, so even mode 0
// sweeps there.
TEST_F(MixerTest, TheTablesChooseTheCase) {
  put_modes({7, 6, 5, 4, 3, 2, 1, 8}, {3, 3, 3, 3, 3, 3, 3, 3});
  for (u32 m = 0; m < MIXER_VOLUME_MODES; ++m) {
    each_mode([&](RunMode mode) {
      put_record(0xF);
      put_half(kRec + MIXER_MASTER_LEFT, 0x8010);
      put_half(kRec + MIXER_MASTER_RIGHT, 20);
      put_half(kRec + MIXER_MASTER_LEFT_MODE, (u16)m);
      put_half(kRec + MIXER_MASTER_RIGHT_MODE, (u16)m);
      call(kMixer, {kRec});
      // 0x8010 is negative, so a sweep clamps it to 0 and leaves the bare mode bits: m = 2 gives
      // case 5, 0xC000. Direct keeps the low 15 bits, 0x0010.
      const u32 left = m == 7 ? 0x0010u : 0xE000u - 0x1000u * m;
      EXPECT_EQ(spu_writes(), (Log{w(SPU_OFS_MAIN_VOLUME_LEFT, left), w(SPU_OFS_MAIN_VOLUME_RIGHT, 0xA014)}))
          << m << " " << psx_test::run_mode_name(mode);
    });
  }
}

// One switch at a time: one read and one write of the control register,
// its own bit changed and nothing else; the input volumes as they stand.
TEST_F(MixerTest, SwitchesAndInputVolumes) {
  // A switch already in the wanted state is still written back. The word 0xFFFE0000 at the CD left
  // field covers both CD halves, left 0 and right 0xFFFE. The last row's mask is not zero but
  // selects none of the twelve, so nothing is written.
  const struct {
    u32 mask, field, value;
    Log writes;
  } cases[] = {
      {MIXER_BIT_CD_REVERB, MIXER_CD_REVERB, 1, {w(SPU_OFS_CONTROL, kControlBefore | SPU_CONTROL_CD_REVERB)}},
      {MIXER_BIT_CD_REVERB, MIXER_CD_REVERB, 0, {w(SPU_OFS_CONTROL, kControlBefore)}},
      {MIXER_BIT_CD_ENABLE, MIXER_CD_ENABLE, 0, {w(SPU_OFS_CONTROL, kControlBefore & ~SPU_CONTROL_CD_ENABLE)}},
      {MIXER_BIT_CD_ENABLE, MIXER_CD_ENABLE, 0x80000000u, {w(SPU_OFS_CONTROL, kControlBefore)}},
      {MIXER_BIT_EXT_REVERB, MIXER_EXT_REVERB, 0, {w(SPU_OFS_CONTROL, kControlBefore & ~SPU_CONTROL_EXT_REVERB)}},
      {MIXER_BIT_EXT_ENABLE, MIXER_EXT_ENABLE, (u32)-1, {w(SPU_OFS_CONTROL, kControlBefore | SPU_CONTROL_EXT_ENABLE)}},
      {MIXER_BIT_CD_LEFT | MIXER_BIT_EXT_RIGHT, MIXER_CD_LEFT, 0xFFFE0000u,
       {w(SPU_OFS_CD_VOLUME_LEFT, 0), w(SPU_OFS_EXTERNAL_VOLUME_RIGHT, 0x5555)}},
      {MIXER_BIT_CD_RIGHT | MIXER_BIT_EXT_LEFT, MIXER_CD_LEFT, 0xFFFE0000u,
       {w(SPU_OFS_CD_VOLUME_RIGHT, 0xFFFE), w(SPU_OFS_EXTERNAL_VOLUME_LEFT, 0x5555)}},
      {0x10 | 0x20 | 0x4000 | 0x80000000u, MIXER_CD_ENABLE, 0, {}},
  };
  for (const auto &c : cases) {
    each_mode([&](RunMode mode) {
      put_record(c.mask);
      put_half(kRec + MIXER_EXT_LEFT, 0x5555);
      put_half(kRec + MIXER_EXT_RIGHT, 0x5555);
      put_word(kRec + c.field, c.value);
      call(kMixer, {kRec});
      EXPECT_EQ(spu_writes(), c.writes) << std::hex << c.mask << " " << psx_test::run_mode_name(mode);
      // 0x3300 gathers the four switch bits; volumes alone never read the control register.
      EXPECT_EQ(ScriptedPorts::accesses('r', spu(SPU_OFS_CONTROL)).size(), c.mask & 0x3300u ? 1u : 0u);
    });
  }
}

// Each level's low 16 bits are multiplied by 129 and cut to 15 bits, with no clamp: 127 gives
// 0x3FFF, 128 gives 0x4080, and -127 gives 0xC001, cut to 0x4001.
TEST_F(MixerTest, MasterFromPlainLevels) {
  const struct {
    u32 left, right;
    u16 out_left, out_right;
  } cases[] = {{127, 127, 0x3FFF, 0x3FFF}, {128, 0, 0x4080, 0}, {(u32)-127, (u32)-127, 0x4001, 0x4001},
               {0x1007F, 0xFFFF0001u, 0x3FFF, 0x0081}, {0x7FFF, 1, 0x7F7F, 0x0081}};
  for (const auto &c : cases) {
    each_mode([&](RunMode mode) {
      put_word(kRec, 0x5A5A5A5Au);
      call(kMasterLevel, {c.left, c.right});
      EXPECT_EQ(spu_writes(), (Log{w(SPU_OFS_MAIN_VOLUME_LEFT, c.out_left), w(SPU_OFS_MAIN_VOLUME_RIGHT, c.out_right)}))
          << std::hex << c.left << " " << c.right << " " << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
} // namespace mixer_test
