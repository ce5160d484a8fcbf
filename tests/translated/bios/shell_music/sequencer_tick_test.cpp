// The sequencer tick in every run mode: row starts on a song in RAM, notes
// and samples reaching the voices, the order steps of jumps and breaks; the
// effect handlers, the voice driver and the per-tick step run as
// translated (the per-tick step is a stub where a case counts its calls).
#include "tests/translated/bios/shell_music/player_fixture.h"

#include <string>

namespace music_test {
namespace {

// Drives kSeqTick over small songs and checks three results: the port writes in their order, the
// channel records, and the counters that choose the next row. A case writes cells and channel
// fields first, and then calls the tick once for a single row or several times to follow the song.
// The row counter already points one past the row being played once that row has been read. With
// speed 1 a call is a whole row, which the tests that follow the order of rows rely on.
class SequencerTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    sample(1, 0x101, 0, 40);
    sample(2, 0x180, 1, 20);
    sample(3, 0x1C0, 0, 64);
  }
};

TEST_F(SequencerTest, TheFirstTickReadsRowZeroAndStartsItsNotes) {
  struct Case {
    u32 period, note, pitch;
  };
  // The period is looked up to give a note index, 12 entries to the octave: 856 is entry 0, 428
  // entry 12 and 214 entry 24.
  const Case cases[] = {{856, 0, 0x180}, {428, 12, 0x301}, {214, 24, 0x603}, {113, 35, 0xB63}};
  for (const Case &c : cases) {
    restart();
    cell(0, 0, 1, 1, c.period, 0, 0);
    each_mode([&](RunMode mode) {
      call(kSeqTick);
      // The order is part of the check: volume and start address come before the key-on, the pitch
      // after it. Sample 1 starts at 0x101, which the register takes doubled as 0x202, and channel
      // 1 is bit 1 of the low key-on register.
      const std::vector<PortIo> expected = {wr(voice(1, 0), 40 * 256), wr(voice(1, 2), 40 * 256),
                                            wr(voice(1, 6), 0x202),    wr(kKeyOnLow, 2),
                                            wr(kKeyOnHigh, 0),         wr(voice(1, 4), c.pitch)};
      EXPECT_EQ(ScriptedPorts::writes(), expected) << c.period << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(rec(1, 0)), c.note);
      EXPECT_EQ(half(rec(1, 2)), c.period);
      EXPECT_EQ(byte(rec(1, 7)), 40u);
      EXPECT_EQ(word(shell_music_row), 1u);
      EXPECT_EQ(word(shell_music_tick), 0u);
    });
  }
}

TEST_F(SequencerTest, OnlyTheTicksAfterARowsFirstRunThePerTickStep) {
  struct Case {
    u32 speed, calls, per_tick, row;
  };
  // At speed 3, seven calls read rows on calls 1, 4 and 7 and leave four for the per-tick step. At
  // speed 1 none is left.
  const Case cases[] = {{1, 3, 0, 3}, {6, 6, 5, 1}, {3, 7, 4, 3}};
  stub(kTickEffects, 0);
  for (const Case &c : cases) {
    restart(c.speed);
    each_mode([&](RunMode mode) {
      for (u32 i = 0; i < c.calls; ++i) call(kSeqTick);
      EXPECT_EQ(stub_calls(kTickEffects).size(), c.per_tick) << c.speed << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(shell_music_row), c.row);
    });
  }
}

TEST_F(SequencerTest, ASampleWithoutANoteSetsTheVolumeAndStartOnly) {
  // Note and period get values beforehand so that the checks below can tell "kept" from "never
  // set".
  put_half(rec(0, 0), 7);
  put_half(rec(0, 2), 500);
  cell(0, 0, 0, 2, 0, 0, 0);
  each_mode([&](RunMode mode) {
    call(kSeqTick);
    EXPECT_EQ(ScriptedPorts::writes(),
              (std::vector<PortIo>{wr(voice(0, 0), 20 * 256), wr(voice(0, 2), 20 * 256), wr(voice(0, 6), 0x300)}))
        << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(rec(0, 0)), 7u);
    EXPECT_EQ(half(rec(0, 2)), 500u);
    // Field 8 holds the sample number less one, so sample 2 is stored as 1.
    EXPECT_EQ(byte(rec(0, 8)), 1u);
    EXPECT_EQ(byte(rec(0, 7)), 20u);
  });
}

TEST_F(SequencerTest, ANoteWithoutASampleTakesTheLastSamplesFinetune) {
  put_byte(rec(2, 8), 1); // sample 2, finetune 1
  cell(0, 0, 2, 0, 428, 0, 0);
  each_mode([&](RunMode mode) {
    call(kSeqTick);
    // One step of finetune moves the index on by 36 entries, so the note at 12 becomes 48, and
    // both period and pitch come from that entry. No volume or start is written, because the cell
    // names no sample.
    EXPECT_EQ(half(rec(2, 0)), 36u + 12u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(rec(2, 2)), period_at(48));
    EXPECT_EQ(ScriptedPorts::writes(), (std::vector<PortIo>{wr(kKeyOnLow, 4), wr(kKeyOnHigh, 0),
                                                            wr(voice(2, 4), pitch_of((s32)period_at(48)))}));
  });
}

TEST_F(SequencerTest, PortamentoNotesKeepThePeriodAndKeyNothingOn) {
  struct Case {
    u32 effect, wave_control;
    u8 positions_after;
  };
  // Effects 3 and 5 keep the period of 500 and write its pitch again without a key-on. The two
  // wave positions restart at 0 with wave control 0x00 but stay at 9 with 0x44, and the effect 0
  // row shows that this also holds for a note that is keyed on.
  const Case cases[] = {{3, 0x00, 0}, {5, 0x00, 0}, {3, 0x44, 9}, {0, 0x44, 9}};
  for (const Case &c : cases) {
    restart();
    put_half(rec(0, 2), 500);
    put_byte(rec(0, 9), 9);
    put_byte(rec(0, 10), 9);
    put_byte(rec(0, 13), (u8)c.wave_control);
    cell(0, 0, 0, 0, 428, c.effect, 0);
    each_mode([&](RunMode mode) {
      call(kSeqTick);
      const std::string what = std::to_string(c.effect) + " " + psx_test::run_mode_name(mode);
      EXPECT_EQ(half(rec(0, 0)), 12u) << what;
      EXPECT_EQ(byte(rec(0, 9)), c.positions_after) << what;
      EXPECT_EQ(byte(rec(0, 10)), c.positions_after) << what;
      const bool keyed = c.effect == 0;
      EXPECT_EQ(half(rec(0, 2)), keyed ? 428u : 500u) << what;
      EXPECT_EQ(writes_to(kKeyOnLow).size(), keyed ? 1u : 0u) << what;
      EXPECT_EQ(writes_to(voice(0, 4)), (std::vector<u32>{pitch_of(keyed ? 428 : 500)})) << what;
      if (c.effect == 3) { EXPECT_EQ(half(rec(0, 4)), 428u) << what; }
    });
  }
}

TEST_F(SequencerTest, SampleVolumesOfSixtyFourOrMoreBecomeSixtyThree) {
  struct Case {
    u8 volume, channel_volume;
  };
  // The volume byte counts as unsigned: 0xC0 is 192 and is held at 63, not taken as negative.
  // Unlike the set-volume effect, 64 itself does not pass.
  const Case cases[] = {{64, 63}, {63, 63}, {0xC0, 63}, {0, 0}};
  for (const Case &c : cases) {
    restart();
    sample(5, 0x200, 0, c.volume);
    cell(0, 0, 0, 5, 0, 0, 0);
    each_mode([&](RunMode mode) {
      call(kSeqTick);
      EXPECT_EQ(byte(rec(0, 7)), c.channel_volume) << (int)c.volume << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(writes_to(voice(0, 0)), (std::vector<u32>{c.channel_volume * 256u}));
    });
  }
}

TEST_F(SequencerTest, EffectSevenLeavesTheVoiceVolumeAtASample) {
  cell(0, 0, 0, 1, 0, 7, 0);
  each_mode([&](RunMode mode) {
    call(kSeqTick);
    // Only the start address is written; the sample's volume of 40 still reaches the channel
    // record.
    EXPECT_EQ(ScriptedPorts::writes(), (std::vector<PortIo>{wr(voice(0, 6), 0x202)})) << psx_test::run_mode_name(mode);
    EXPECT_EQ(byte(rec(0, 7)), 40u);
  });
}

// With speed 1 every call reads a row: the first reads row 5 with its
// effects, the second the row they lead to.
TEST_F(SequencerTest, BreaksAndJumpsChooseTheNextRowAndPosition) {
  struct Case {
    std::vector<std::pair<u32, u32>> effects; // (code, parameter) on channels 0, 1, ...
    u32 position, row;
  };
  // A break's parameter is read as decimal digits, 0x12 being row 12, and a row above 63 becomes
  // 0, as for 0x64 and 0xA0. A jump past the last of the four positions goes to 0. Together they
  // land one position after the jump's target in either channel order: jump 1 gives 2, and jump 3
  // gives 4, which wraps to 0. Of two jumps or two breaks in a row, the one on the lower channel
  // counts.
  const Case cases[] = {
      {{{0xD, 0x64}}, 1, 0},         {{{0xD, 0x10}}, 1, 10},          {{{0xD, 0xA0}}, 1, 0},
      {{{0xB, 2}}, 2, 0},            {{{0xB, 4}}, 0, 0},              {{{0xB, 0xFF}}, 0, 0},
      {{{0xB, 1}, {0xD, 0x12}}, 2, 12}, {{{0xD, 0x12}, {0xB, 3}}, 0, 12}, {{{0xB, 2}, {0xB, 3}}, 2, 0},
      {{{0xD, 0x05}, {0xD, 0x20}}, 1, 5},
  };
  for (const Case &c : cases) {
    restart(1);
    at(0, 5);
    // All four cells are emptied first, or a second effect from the case before would still act.
    for (u32 ch = 0; ch < 4; ++ch) cell(0, 5, ch, 0, 0, 0, 0);
    for (u32 ch = 0; ch < c.effects.size(); ++ch) cell(0, 5, ch, 0, 0, c.effects[ch].first, c.effects[ch].second);
    each_mode([&](RunMode mode) {
      call(kSeqTick);
      call(kSeqTick);
      const std::string what = std::to_string(c.effects[0].first) + "/" + std::to_string(c.effects[0].second) + " " +
                               psx_test::run_mode_name(mode);
      EXPECT_EQ(word(shell_music_position), c.position) << what;
      // Pattern and position agree because the song plays pattern n at position n.
      EXPECT_EQ(word(shell_music_pattern), c.position) << what;
      EXPECT_EQ(word(shell_music_row_ptr), cell_address(c.position, c.row, 0)) << what;
      EXPECT_EQ(word(shell_music_row), c.row + 1) << what;
      EXPECT_EQ(word(shell_music_jump_pending), 0u);
      EXPECT_EQ(word(shell_music_break_pending), 0u);
    });
  }
}

TEST_F(SequencerTest, RowSixtyThreeLeadsToTheNextPositionAndTheLastToTheFirst) {
  struct Case {
    u32 position, next;
  };
  const Case cases[] = {{0, 1}, {3, 0}};
  for (const Case &c : cases) {
    restart(1);
    at(c.position, 63);
    each_mode([&](RunMode mode) {
      call(kSeqTick);
      // The position moves on in the call that reads row 63, before any cell of the next pattern
      // is read.
      EXPECT_EQ(word(shell_music_position), c.next) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(shell_music_row), 0u);
      call(kSeqTick);
      EXPECT_EQ(word(shell_music_row_ptr), cell_address(c.next, 0, 0));
    });
  }
}

TEST_F(SequencerTest, AnOffsetStartsTheNextRowWithEffectNineAndASample) {
  put_word(shell_music_speed, 1);
  // Parameter 2 stores an offset of 256 bytes, 0x20 in the start register's units of 8. Row 0
  // still starts at 0x202, since the offset is stored for later; rows 1 and 2 start at 0x222, so
  // it does not add up. Row 3 has a sample without effect 9 and drops the offset, which is why row
  // 4 starts at 0x202 again.
  cell(0, 0, 0, 1, 0, 9, 2);
  cell(0, 1, 0, 1, 0, 9, 0);
  cell(0, 2, 0, 1, 0, 9, 0);
  cell(0, 3, 0, 1, 0, 0, 0);
  cell(0, 4, 0, 1, 0, 9, 0);
  each_mode([&](RunMode mode) {
    for (int i = 0; i < 5; ++i) call(kSeqTick);
    EXPECT_EQ(writes_to(voice(0, 6)), (std::vector<u32>{0x202, 0x222, 0x222, 0x202, 0x202}))
        << psx_test::run_mode_name(mode);
  });
}

TEST_F(SequencerTest, APeriodFoundNowhereLeavesTheNoteAndAPeriodOfZeroThePitch) {
  put_half(rec(0, 0), 12);
  // 429 is in no table entry, so note 12 stays and the pitch written is that of its own period,
  // 428.
  cell(0, 0, 0, 0, 429, 0, 0);
  cell(0, 0, 1, 0, 856, 3, 0); // the channel's period is still 0
  each_mode([&](RunMode mode) {
    call(kSeqTick);
    EXPECT_EQ(half(rec(0, 0)), 12u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(writes_to(voice(0, 4)), (std::vector<u32>{0x301}));
    EXPECT_EQ(half(rec(1, 0)), 0u);
    EXPECT_TRUE(writes_to(voice(1, 4)).empty());
  });
}

} // namespace
} // namespace music_test
