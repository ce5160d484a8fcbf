// The music's timing and sound control in every run mode: root counter 1
// in horizontal-blank mode (so it stands still over a call), the sequencer
// tick and the loader as stubs, the display mode from a fixture status word
// and the region letter in the ROM.
#include "translated/bios/shell_music/guest_bios_shell_music.h"
#include "tests/translated/bios/shell_music/music_fixture.h"

#include "core/bus/bus.h"
#include "core/bus/timers.h"

namespace music_test {
namespace {

// Drives the timing routines with a root counter whose value the tests choose, and reads the
// deadline, the interval and the jump request back from the player's words. Most tests set those
// words and the counter first, then repeat the call in each run mode. Where the sequencer tick or
// the loader is a stub, it either counts calls or writes what the real one might leave behind,
// which shows when the caller reads a value. The tempo test instead varies the GPU status and a
// ROM byte.
constexpr u32 kCount1 = 0x1F801110u, kMode1 = 0x1F801114u;
// At file scope because the status callback is a lambda without captures, which cannot reach a
// fixture member.
u32 s_gpustat = 0;

class MusicTimingTest : public MusicTest {
 protected:
  void SetUp() override {
    MusicTest::SetUp();
    // Copies the scripted device table and replaces the GPU status read alone, so SPU and DMA
    // accesses are still scripted. The copy is a member because the bus is handed a pointer to it;
    // the base TearDown uninstalls it before the fixture is destroyed.
    ports_ = *g_mmio_devices;
    ports_.gpu_read_gpustat = [] { return s_gpustat; };
    mmio_devices_install(&ports_);
    // The tempo test overwrites this byte of the ROM image, so it is kept here and put back in
    // TearDown for the tests that follow.
    rom_letter_ = memory_get_bios_rom_ptr()[0x7FF52];
    timers_init();
  }
  void TearDown() override {
    memory_get_bios_rom_ptr()[0x7FF52] = rom_letter_;
    timers_init();
    MusicTest::TearDown();
  }
  // Counting horizontal blanks from `count`.
  static void counter(u32 count) {
    // The mode goes first because writing it resets the counter to 0, which would wipe out a count
    // written earlier.
    timers_write(kMode1, 0x0100u);
    timers_write(kCount1, count);
  }
  MmioDevices ports_{};
  u8 rom_letter_ = 0;
};

TEST_F(MusicTimingTest, TheTickIsDueOnceTheCountReachesTheDeadlineAcrossTheWrap) {
  struct Case {
    u32 deadline, count;
    bool due;
  };
  // The tick is due when deadline minus count, as a signed 16-bit number, is not above 0. For
  // 0xFFF0 and 0x0005 that is -21, so it is due although the count looks smaller. At a distance of
  // 0x8000 it still counts as passed; at 0x8001 the difference is 0x7FFF and the deadline lies
  // ahead.
  const Case cases[] = {{0xFFF0u, 0x0005u, true},  {0x0005u, 0xFFF0u, false}, {0x1234u, 0x1234u, true},
                        {0x0000u, 0x8000u, true},  {0x0000u, 0x8001u, false}, {0x1235u, 0x1234u, false}};
  put_word(shell_music_step_interval, 314);
  stub(kSeqTick, 0);
  for (const Case &c : cases) {
    put_half(shell_music_deadline, (u16)c.deadline);
    counter(c.count);
    each_mode([&](RunMode mode) {
      call(kTimerTick);
      EXPECT_EQ(stub_calls(kSeqTick).size(), c.due ? 1u : 0u) << std::hex << c.deadline << " " << c.count << " "
                                                              << psx_test::run_mode_name(mode);
      // The new deadline is counted from the old one, not from the current count, so a late call
      // does not make the music drift: 0xFFF0 + 314 wraps to 0x012A.
      EXPECT_EQ(half(shell_music_deadline), c.due ? (c.deadline + 314u) & 0xFFFFu : c.deadline);
    });
  }
}

TEST_F(MusicTimingTest, TicksThatFellDueAreMadeUpOnePerCall) {
  struct Case {
    u32 behind; // counts the deadline lies behind the count
    u32 ticks;  // of four calls
  };
  // From 785 behind, three ticks leave the deadline 471 and 157 behind and then 157 ahead, so the
  // fourth call does nothing. From 942, exactly three intervals, the third tick lands on the count
  // itself, which is still due, so all four calls tick.
  const Case cases[] = {{785, 3}, {942, 4}, {0, 1}};
  put_word(shell_music_step_interval, 314);
  stub(kSeqTick, 0);
  for (const Case &c : cases) {
    counter(0x0100u);
    put_half(shell_music_deadline, (u16)(0x0100u - c.behind));
    each_mode([&](RunMode mode) {
      for (int i = 0; i < 4; ++i) call(kTimerTick);
      EXPECT_EQ(stub_calls(kSeqTick).size(), c.ticks) << c.behind << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(MusicTimingTest, TheNewDeadlineTakesTheIntervalTheTickLeftAndRowSixtyIsHeldPastPositionZero) {
  struct Case {
    u32 position, row_after_tick, row;
  };
  const Case cases[] = {{2, 60, 59}, {0, 60, 60}, {7, 59, 59}, {3, 61, 61}};
  for (const Case &c : cases) {
    put_word(shell_music_step_interval, 314);
    put_half(shell_music_deadline, 0x0100u);
    counter(0x0100u);
    // The stub changes the interval from 314 to 500 during the tick. A deadline of 0x0100 + 500
    // therefore shows that the interval is read after the sequencer has run, so a tempo change
    // takes effect at once.
    stub(kSeqTick, 0, psx_test::kCallerSaved, [&](CPUState &m, const psx_test::StubCall &) {
      m.write_word(shell_music_step_interval, 500);
      m.write_word(shell_music_position, c.position);
      m.write_word(shell_music_row, c.row_after_tick);
    });
    each_mode([&](RunMode mode) {
      call(kTimerTick);
      EXPECT_EQ(half(shell_music_deadline), 0x0100u + 500u) << psx_test::run_mode_name(mode);
      // The row goes back from 60 to 59 only when the position is not 0; rows 59 and 61 are left
      // as the tick set them.
      EXPECT_EQ(word(shell_music_row), c.row) << c.position << " " << c.row_after_tick;
    });
  }
}

// A rejected module leaves the channel count and the interval at 0: the
// deadline never moves on and every call ticks, whatever the channel count.
TEST_F(MusicTimingTest, WithTheIntervalUnsetEveryCallTicks) {
  for (u32 channels : {0u, 4u}) {
    put_word(shell_music_channel_count, channels);
    put_word(shell_music_step_interval, 0);
    put_half(shell_music_deadline, 0x0100u);
    counter(0x0100u);
    stub(kSeqTick, 0);
    each_mode([&](RunMode mode) {
      for (int i = 0; i < 3; ++i) call(kTimerTick);
      EXPECT_EQ(stub_calls(kSeqTick).size(), 3u) << channels << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(shell_music_deadline), 0x0100u);
    });
  }
}

// The same with the player's own tick after a rejected first load (every
// player word still 0 from the shell's clear): each call is a row start that
// walks no channel and moves on a row, touching no voice.
TEST_F(MusicTimingTest, ARejectedFirstModuleStillMovesTheRows) {
  put_word(shell_music_channel_count, 0);
  put_word(shell_music_step_interval, 0);
  put_half(shell_music_deadline, 0x0100u);
  counter(0x0100u);
  each_mode([&](RunMode mode) {
    // No stub here: the sequencer tick from the listing runs, with speed and tick count both 0.
    for (int i = 0; i < 3; ++i) call(kTimerTick);
    EXPECT_EQ(word(shell_music_row), 3u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(shell_music_tick), 0u);
    EXPECT_EQ(word(shell_music_position), 0u);
    EXPECT_EQ(half(shell_music_deadline), 0x0100u);
  });
}

TEST_F(MusicTimingTest, TempoDividesTwoAndAHalfLineRatesByTheBeats) {
  struct Case {
    u32 gpustat;
    u8 letter;
    u32 tempo, interval;
  };
  // The quotient is rounded down: with a dividend of 38977, which tempo 1 shows whole, tempo 125
  // gives 311. Bit 20 of the GPU status selects PAL, and the last case sets all bits but that one
  // to show that the others do not matter. The letter 'E' gives a slightly lower rate than 'J' or
  // 'A' in the same display mode.
  const Case cases[] = {{0, 'J', 125, 314},          {0, 'E', 125, 311},         {0x00100000u, 'A', 125, 315},
                        {0x00100000u, 'E', 125, 312}, {0x00100000u, 'E', 255, 153}, {0x00100000u, 'A', 32, 1231},
                        {0xFFEFFFFFu, 'E', 1, 38977}};
  for (const Case &c : cases) {
    s_gpustat = c.gpustat;
    memory_get_bios_rom_ptr()[0x7FF52] = c.letter;
    each_mode([&](RunMode mode) {
      call(kTempo, {c.tempo});
      EXPECT_EQ(word(shell_music_step_interval), c.interval) << c.tempo << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.gpr[4], c.tempo);
    });
  }
}

TEST_F(MusicTimingTest, SectionRoutinesAskForTheirPositionsByThePlayersState) {
  struct Case {
    u32 routine, enabled, position, row;
    bool request;
    u32 target, enabled_after;
  };
  // The poll and the disable ask for a jump only past row 30 of position 1, with the position
  // compared first: position 0 at row 50 does not qualify, position 9 at row 0 does. Position
  // 0x100 shows that the whole word is compared, not its low byte. Disabling clears the flag with
  // or without a jump, and the last routine jumps from anywhere.
  const Case cases[] = {
      {kSectionPoll, 0, 5, 0, false, 0, 0},   {kSectionPoll, 1, 0, 40, false, 0, 1},
      {kSectionPoll, 1, 1, 30, false, 0, 1},  {kSectionPoll, 1, 1, 31, true, 2, 1},
      {kSectionPoll, 1, 9, 0, true, 2, 1},    {kEnable, 0, 0, 0, true, 2, 1},
      {kEnable, 1, 4, 10, false, 0, 1},       {kDisable, 1, 1, 30, false, 0, 0},
      {kDisable, 1, 1, 31, true, 3, 0},       {kDisable, 1, 0, 50, false, 0, 0},
      {kDisable, 0, 0x100u, 0, true, 3, 0},   {kDisableJump, 1, 0, 0, true, 4, 0},
      {kDisableJump, 0, 3, 12, true, 4, 0},
  };
  for (const Case &c : cases) {
    put_word(shell_music_enabled, c.enabled);
    put_word(shell_music_position, c.position);
    put_word(shell_music_row, c.row);
    put_word(shell_music_jump_pending, 0);
    // A mark that is none of the targets, so a position written without a request is noticed.
    put_word(shell_music_jump_position, 0x77u);
    each_mode([&](RunMode mode) {
      record_stores();
      const u32 v0 = call(c.routine);
      const std::string what = std::to_string(c.routine) + " " + std::to_string(c.position) + "/" +
                               std::to_string(c.row) + " " + psx_test::run_mode_name(mode);
      EXPECT_EQ(word(shell_music_jump_pending), c.request ? 1u : 0u) << what;
      EXPECT_EQ(word(shell_music_jump_position), c.request ? c.target : 0x77u) << what;
      EXPECT_EQ(word(shell_music_enabled), c.enabled_after) << what;
      if (c.routine == kSectionPoll) {
        // Pins the exact register value the poll leaves, not just zero or non-zero: 1 means
        // position 1 was reached but its row is still too early.
        EXPECT_EQ(v0, c.request ? 0x80040000u : (c.enabled && c.position == 1 ? 1u : 0u)) << what;
      }
      // Enabling twice must not ask for the jump again, which would restart the section; it may
      // not even rewrite the flag.
      if (c.routine == kEnable && c.enabled) { EXPECT_TRUE(stores().empty()) << what; }
    });
  }
}

TEST_F(MusicTimingTest, MusicStartSwitchesCounterOneToLinesAndSetsTheFirstDeadline) {
  // Stands in for a load that takes time: it sets the interval and moves the counter on, so the
  // deadline is right only if the count is read after the loader returns.
  stub(kLoadOwn, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
    m.write_word(shell_music_step_interval, 314);
    timers_write(kCount1, 0xFF00u);
  });
  each_mode([&](RunMode mode) {
    timers_write(kMode1, 0x0008u);
    call(kMusicStart);
    ASSERT_EQ(stub_calls(kLoadOwn).size(), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kLoadOwn)[0].gpr[4], shell_music_module);
    // The mask keeps the ten setting bits of the mode and ignores the status flags above them.
    EXPECT_EQ(half(shell_timer1_saved_mode) & 0x3FFu, 0x0008u);
    EXPECT_EQ(timers_read(kMode1) & 0x3FFu, 0x0100u);
    // 0xFF00 + 314 passes 16 bits and wraps to 0x003A. Switching the mode after the load would
    // have reset the count and given 314 instead.
    EXPECT_EQ(half(shell_music_deadline), (0xFF00u + 314u) & 0xFFFFu);
  });
}

TEST_F(MusicTimingTest, MusicEndPutsTheModeBackAndStopsTheSound) {
  put_half(shell_timer1_saved_mode, 0x0058u);
  stub(kSoundStop, 0);
  each_mode([&](RunMode mode) {
    counter(0);
    call(kMusicEnd);
    EXPECT_EQ(stub_calls(kSoundStop).size(), 1u) << psx_test::run_mode_name(mode);
    // The sound stop is entered with the return address of the music end's own caller, so it is a
    // tail jump and must be the last step, after the mode is restored.
    EXPECT_EQ(stub_calls(kSoundStop)[0].gpr[31], psx_test::kSentinelRa);
    EXPECT_EQ(timers_read(kMode1) & 0x3FFu, 0x0058u);
  });
}

} // namespace
} // namespace music_test
