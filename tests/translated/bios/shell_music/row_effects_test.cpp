// The row-start effects in every run mode: one row start of a one-cell row
// (speed 1) with the effect under test on channel 0; the voice driver runs
// as translated, the tempo is a stub.
#include "tests/translated/bios/shell_music/player_fixture.h"

#include <string>

namespace music_test {
namespace {

// Checks what an effect code in a song cell does at the moment its row is read, by comparing RAM
// and the recorded port writes after calls to kSeqTick. The single-row tests go through row(),
// which restarts the song and fills the cell, then put the channel fields they depend on, and last
// run their body under each_mode. The setup stands outside that body, so a case is described once
// and checked in the run modes alike. The loop and delay tests lay out their own cell and call the
// tick several times to follow the row counter.
class RowEffectsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    song(1, 4, {0, 1, 2, 3});
    sample(1, 0x101, 0, 40);
  }
  // The row's only cell, read at the next call.
  void row(u32 sample_number, u32 period, u32 effect, u32 parameter) {
    // Callers put their channel fields after row(), so a case's own values are the last thing set
    // before the run.
    restart(1);
    cell(0, 0, 0, sample_number, period, effect, parameter);
  }
};

TEST_F(RowEffectsTest, SetVolumeAndTheFineVolumeSlidesKeepTheVolumeInRange) {
  struct Case {
    u32 effect, parameter, volume, result;
  };
  // Set volume takes 64 as it is but turns 65 and above into 63, while a fine slide ends at 63 at
  // most: 64 + 0 and 60 + 15 both give 63. Downwards the floor is 0, as 3 - 5 shows.
  const Case cases[] = {{0xC, 64, 10, 64},   {0xC, 65, 10, 63},   {0xC, 0, 10, 0},    {0xC, 0xFF, 10, 63},
                        {0xE, 0xA0, 64, 63}, {0xE, 0xAF, 60, 63}, {0xE, 0xA3, 10, 13}, {0xE, 0xB5, 3, 0},
                        {0xE, 0xB2, 10, 8}};
  for (const Case &c : cases) {
    row(0, 0, c.effect, c.parameter);
    put_byte(rec(0, 7), (u8)c.volume);
    each_mode([&](RunMode mode) {
      call(kSeqTick);
      const std::string what = std::to_string(c.effect) + "/" + std::to_string(c.parameter) + " " +
                               psx_test::run_mode_name(mode);
      EXPECT_EQ(byte(rec(0, 7)), c.result) << what;
      // Both sides of the voice get the volume times 256, so a result of 13 is written as 3328.
      EXPECT_EQ(ScriptedPorts::writes(), (std::vector<PortIo>{wr(voice(0, 0), c.result * 256), wr(voice(0, 2), c.result * 256)}))
          << what;
      EXPECT_EQ(word(shell_music_row), 1u) << what;
    });
  }
}

TEST_F(RowEffectsTest, SpeedBelowThirtyTwoAndTempoFromThere) {
  struct Case {
    u32 parameter, speed, tempo_calls;
  };
  const Case cases[] = {{0, 1, 0}, {31, 31, 1 * 0}, {32, 1, 1}, {255, 1, 1}};
  // The mask names registers 2, 3 and 5, the same set the driver test allows kTempo to change.
  stub(kTempo, 0, (1u << 2) | (1u << 3) | (1u << 5));
  for (const Case &c : cases) {
    row(0, 0, 0xF, c.parameter);
    each_mode([&](RunMode mode) {
      call(kSeqTick);
      // Parameter 0 becomes speed 1. From 32 up the speed keeps the 1 that row() started with.
      EXPECT_EQ(word(shell_music_speed), c.speed) << c.parameter << " " << psx_test::run_mode_name(mode);
      // Asserted rather than expected, since the next line indexes the first recorded call.
      ASSERT_EQ(stub_calls(kTempo).size(), c.tempo_calls);
      if (c.tempo_calls) { EXPECT_EQ(stub_calls(kTempo)[0].gpr[4], c.parameter); }
      EXPECT_EQ(word(shell_music_row), 1u);
    });
  }
}

// Effects that set one field of the channel record, the player or a sample.
TEST_F(RowEffectsTest, SettingsTakeTheirDigits) {
  struct Case {
    u32 effect, parameter, address, width, before, after;
  };
  // Effects 4 and 7 store their two digits swapped, and a digit of 0 keeps the old one: 0x40 over
  // 0x33 gives 0x34, 0x08 gives 0x83. Effect 9 stores 128 times its parameter (255 x 128 = 32640),
  // and 0 keeps the stored offset. The extended codes 4 and 7 share one byte, the first replacing
  // its low digit and the second its high one.
  const Case cases[] = {
      {4, 0x48, rec(0, 11), 1, 0x00, 0x84},        {4, 0x40, rec(0, 11), 1, 0x33, 0x34},
      {4, 0x08, rec(0, 11), 1, 0x33, 0x83},        {4, 0x00, rec(0, 11), 1, 0x33, 0x33},
      {7, 0x48, rec(0, 12), 1, 0x00, 0x84},        {7, 0x08, rec(0, 12), 1, 0x33, 0x83},
      {9, 0x00, rec(0, 14), 2, 0x500, 0x500},      {9, 0xFF, rec(0, 14), 2, 0x500, 32640},
      {3, 0x00, rec(0, 6), 1, 0x21, 0x21},         {3, 0x14, rec(0, 6), 1, 0x21, 0x14},
      {0xE, 0x43, rec(0, 13), 1, 0x20, 0x23},      {0xE, 0x71, rec(0, 13), 1, 0x23, 0x13},
      {0xE, 0x57, shell_music_samples + 2, 1, 0, 7}, {0xE, 0xE3, shell_music_pattern_delay, 1, 0, 3},
      {0xE, 0x05, rec(0, 13), 1, 0x23, 0x23},      {0xE, 0xF5, rec(0, 13), 1, 0x23, 0x23},
  };
  for (const Case &c : cases) {
    row(0, 0, c.effect, c.parameter);
    if (c.width == 1) put_byte(c.address, (u8)c.before);
    else put_half(c.address, (u16)c.before);
    each_mode([&](RunMode mode) {
      call(kSeqTick);
      const std::string what = std::to_string(c.effect) + "/" + std::to_string(c.parameter) + " " +
                               psx_test::run_mode_name(mode);
      EXPECT_EQ(c.width == 1 ? byte(c.address) : half(c.address), c.after) << what;
      EXPECT_TRUE(ScriptedPorts::writes().empty()) << what;
    });
  }
}

TEST_F(RowEffectsTest, FineSlidesRewriteThePitchUnlessThePeriodIsZero) {
  struct Case {
    u32 parameter, period, result, pitch; // pitch 0: none written
  };
  // Parameter 0x1y subtracts y and 0x2y adds it, so 111 - 3 = 108 and 902 + 5 = 907. There is no
  // floor at 108 here, unlike in the per-tick slides: 3 - 3 is stored as 0, and then no pitch is
  // written, because the pitch is a quotient by the period.
  const Case cases[] = {{0x10, 428, 428, 0x301}, {0x10, 856, 856, 0x180}, {0x10, 113, 113, 0xB63},
                        {0x10, 108, 108, 3050},  {0x20, 907, 907, 363},   {0x13, 111, 108, 3050},
                        {0x25, 902, 907, 363},   {0x10, 0, 0, 0},         {0x13, 3, 0, 0},
                        // A period below 0 is signed: both divisions truncate towards zero.
                        {0x13, 0xFF9C, 0xFF99, pitch_of(-103)}, {0x25, 0xFF9C, 0xFFA1, pitch_of(-95)}};
  for (const Case &c : cases) {
    row(0, 0, 0xE, c.parameter);
    put_half(rec(0, 2), (u16)c.period);
    each_mode([&](RunMode mode) {
      call(kSeqTick);
      EXPECT_EQ(half(rec(0, 2)), c.result) << c.parameter << " " << c.period << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(writes_to(voice(0, 4)), c.pitch ? std::vector<u32>{c.pitch} : std::vector<u32>{});
    });
  }
}

TEST_F(RowEffectsTest, PortamentoSetUpTakesTheTargetOfTheRowsNote) {
  row(0, 214, 3, 0);
  // 999 differs from the row's 214, so a target left untouched would fail the check.
  put_half(rec(0, 4), 999);
  each_mode([&](RunMode mode) {
    call(kSeqTick);
    EXPECT_EQ(half(rec(0, 4)), 214u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(byte(rec(0, 6)), 0u);
  });
}

TEST_F(RowEffectsTest, ALoopOfTwoPlaysItsRowsThreeTimes) {
  restart(1);
  cell(0, 3, 0, 0, 0, 0xE, 0x62);
  std::vector<u32> rows_read;
  each_mode([&](RunMode mode) {
    rows_read.clear();
    for (int i = 0; i < 12; ++i) {
      // Noted before the call, the counter names the row that call reads. Row 0, three passes over
      // rows 1 to 3 and rows 4 and 5 make up the 12 calls.
      rows_read.push_back(word(shell_music_row));
      call(kSeqTick);
    }
    EXPECT_EQ(rows_read, (std::vector<u32>{0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 5})) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(shell_music_loop_count), 0u);
  });
}

TEST_F(RowEffectsTest, ALoopOfZeroAndExtendedCodesWithoutAnActionChangeNothing) {
  for (u32 parameter : {0x60u, 0x00u, 0xF7u, 0x30u, 0x8Fu}) {
    restart(1);
    // The cell sits in row 3, so the fourth call runs it and the fifth shows that row 4 follows.
    cell(0, 3, 0, 0, 0, 0xE, parameter);
    each_mode([&](RunMode mode) {
      for (int i = 0; i < 5; ++i) call(kSeqTick);
      EXPECT_EQ(word(shell_music_row), 5u) << parameter << " " << psx_test::run_mode_name(mode);
      EXPECT_TRUE(ScriptedPorts::writes().empty());
      for (u32 i = 0; i < 16; ++i) EXPECT_EQ(byte(rec(0, i)), 0u) << i;
    });
  }
}

// A pattern delay holds the row for y more rows, the per-tick step running
// on their first ticks.
TEST_F(RowEffectsTest, APatternDelayHoldsTheRow) {
  restart(1);
  cell(0, 0, 0, 0, 0, 0xE, 0xE2);
  stub(kTickEffects, 0);
  std::vector<u32> rows;
  each_mode([&](RunMode mode) {
    rows.clear();
    // The first call reads row 0 and sets a delay of 2, the next two hold the counter at 1 and run
    // the stub, and the fourth reads row 1.
    for (int i = 0; i < 4; ++i) {
      call(kSeqTick);
      rows.push_back(word(shell_music_row));
    }
    EXPECT_EQ(rows, (std::vector<u32>{1, 1, 1, 2})) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kTickEffects).size(), 2u);
    EXPECT_EQ(byte(shell_music_pattern_delay), 0u);
  });
}

} // namespace
} // namespace music_test
