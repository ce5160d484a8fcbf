// The sequencer tick in every run mode: the busy flag, the slot and record
// walk and the order in which each record's flag bits reach their steps.
#include "tests/translated/game/sound_driver/seq_fixture.h"

namespace {

using namespace seq_test;

class SeqTickTest : public SeqTest {
 protected:
  void SetUp() override {
    SeqTest::SetUp();
    load_listing(PSX_LISTING("seq_tick.s"), kTick);
    logged(kVoiceService, "voices");
    logged(kTimeEntry, "time");
    logged(kVolumeRamp, "volume");
    logged(kTempoRamp, "tempo");
    logged(kPause, "pause");
    logged(kResume, "resume");
    logged(kStop, "stop");
  }
  void one_slot(u32 records) {
    put_word(guest_open_slot_mask, 1);
    put_half(guest_sequence_slot_count, 1);
    put_half(guest_sequences_per_slot, (u16)records);
  }
};

TEST_F(SeqTickTest, ABusySequencerIsLeftAlone) {
  put_word(guest_sound_lock, 1);
  one_slot(1);
  put_flags(0, 0, SEQ_PLAYING | SEQ_STOP_REQUEST);
  record_stores();
  in_all_modes([&](RunMode mode) {
    log_.clear();
    call(kTick);
    EXPECT_EQ(names(log_), "") << run_mode_name(mode);
    EXPECT_EQ(word(guest_sound_lock), 1u);
    EXPECT_EQ(flags(0, 0), SEQ_PLAYING | SEQ_STOP_REQUEST);
    for (const psx_test::Access &s : stores()) // only the return address on the stack
      EXPECT_EQ(s.pc, 0x800FE210u) << std::hex << s.address;
  });
}

TEST_F(SeqTickTest, NoSlotsRunsTheVoiceServiceAlone) {
  for (u32 count : {0u, 0x8000u, 0xFFFFu}) {
    put_word(guest_sound_lock, 7);
    put_word(guest_open_slot_mask, 0xFFFFFFFFu);
    put_half(guest_sequence_slot_count, (u16)count);
    put_half(guest_sequences_per_slot, 4);
    put_flags(0, 0, SEQ_PLAYING);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      call(kTick);
      EXPECT_EQ(names(log_), "voices") << count << " " << run_mode_name(mode);
      EXPECT_EQ(word(guest_sound_lock), 0u);
    });
  }
}

TEST_F(SeqTickTest, EachFlagBitReachesItsStepInOrder) {
  const struct {
    u32 flags;
    const char *time_effect; // what the time step stub does to the flags
    const char *steps;
    u32 after;
  } cases[] = {
      {SEQ_PLAYING | SEQ_STOP_REQUEST, "", "voices time stop", 0},
      {0x10, "", "voices", 0x10},
      {SEQ_PLAYING | SEQ_PAUSE_REQUEST, "", "voices time pause", 0x3}, // a paused sequence's time runs on
      {0xF0 | SEQ_PAUSE_REQUEST, "", "voices pause", 0xF2},
      {0x31, "", "voices time volume volume", 0x31},
      {0xF1, "", "voices time volume volume tempo tempo", 0xF1},
      {0x0E, "", "voices pause resume stop", 0},
      {0x7FF, "", "voices time volume volume tempo tempo pause resume stop", 0},
      {0x300, "", "voices", 0x300},
      // the end of data in the time step: the ramps still run, then the stop
      {0x51, "end", "voices time volume tempo stop", 0},
      // a ramp that ends at its first step is not stepped again
      {0x31, "ramp", "voices time volume", 0x1},
  };
  for (const auto &c : cases) {
    one_slot(1);
    put_word(guest_sound_lock, 0);
    put_flags(0, 0, c.flags);
    const std::string effect = c.time_effect;
    logged(kTimeEntry, "time", [&, effect](CPUState &, const psx_test::StubCall &) {
      if (effect == "end") put_flags(0, 0, (flags(0, 0) & ~SEQ_PLAYING) | SEQ_STOP_REQUEST | SEQ_ENDED);
    });
    logged(kVolumeRamp, "volume", [&, effect](CPUState &, const psx_test::StubCall &) {
      if (effect == "ramp") put_flags(0, 0, flags(0, 0) & ~SEQ_VOLUME_RAMP);
    });
    in_all_modes([&](RunMode mode) {
      log_.clear();
      call(kTick);
      EXPECT_EQ(names(log_), c.steps) << std::hex << c.flags << " " << run_mode_name(mode);
      EXPECT_EQ(flags(0, 0), c.after) << std::hex << c.flags;
      for (const Call &k : log_)
        if (k.what != "voices") {
          EXPECT_TRUE(k.a0 == 0 && k.a1 == 0) << k.what;
        }
      EXPECT_EQ(word(guest_sound_lock), 0u);
    });
  }
}

TEST_F(SeqTickTest, OnlyOpenSlotsAreWalkedRecordByRecord) {
  // Slots 1 and 3 open of 4; the record of slot 3, index 2 lies 352 bytes
  // into its array; each step sees the slot and index.
  put_word(guest_open_slot_mask, 0xA | 0x10 | 0x80000000u);
  put_half(guest_sequence_slot_count, 4);
  put_half(guest_sequences_per_slot, 3);
  for (u32 s = 0; s < 5; ++s)
    for (u32 i = 0; i < 4; ++i) put_flags(s, i, SEQ_PAUSE_REQUEST);
  put_flags(3, 2, SEQ_RESUME_REQUEST);
  in_all_modes([&](RunMode mode) {
    log_.clear();
    call(kTick);
    const std::vector<Call> want = {{"voices", 0, 0, 0, 0},
                                    {"pause", 1, 0, 0, 0},
                                    {"pause", 1, 1, 0, 0},
                                    {"pause", 1, 2, 0, 0},
                                    {"pause", 3, 0, 0, 0},
                                    {"pause", 3, 1, 0, 0},
                                    {"resume", 3, 2, 0, 0}};
    ASSERT_EQ(log_.size(), want.size()) << names(log_) << " " << run_mode_name(mode);
    for (u32 k = 0; k < want.size(); ++k) {
      EXPECT_EQ(log_[k].what, want[k].what) << k;
      EXPECT_EQ(log_[k].a0, want[k].a0) << k;
      EXPECT_EQ(log_[k].a1, want[k].a1) << k;
    }
    EXPECT_EQ(word(rec(3, 2) + SEQREC_FLAGS), SEQ_RESUME_REQUEST);
  });
}

TEST_F(SeqTickTest, ASlotCountPast32IsNotChecked) {
  // Slot 32 takes mask bit 0 and the word after the table, as the guest does.
  const u32 beyond = rec(9, 0) + 0x100;
  put_word(guest_sequence_table + 4 * 32, beyond);
  put_word(beyond + SEQREC_FLAGS, SEQ_RESUME_REQUEST);
  put_flags(0, 0, SEQ_PAUSE_REQUEST);
  put_word(guest_open_slot_mask, 1);
  put_half(guest_sequence_slot_count, 33);
  put_half(guest_sequences_per_slot, 1);
  in_all_modes([&](RunMode mode) {
    log_.clear();
    call(kTick);
    ASSERT_EQ(names(log_), "voices pause resume") << run_mode_name(mode);
    EXPECT_EQ(log_[2].a0, 32u);
  });
}

TEST_F(SeqTickTest, AStepThatChangesACountIsSeenAtTheNextLoopTest) {
  const struct {
    u32 count_address, new_count;
    const char *steps;
  } cases[] = {
      {guest_sequences_per_slot, 3, "pause pause pause pause pause pause"}, // 2 + 1 in slot 0, 3 in slot 1
      {guest_sequences_per_slot, 0, "pause pause"},
      {guest_sequence_slot_count, 1, "pause pause"},
      {guest_sequence_slot_count, 3, "pause pause pause pause pause pause"},
      // Counts read signed: -1 ends the records and skips slot 1's, or ends
      // the slots. The slot and index counters themselves count up from 0.
      {guest_sequences_per_slot, 0xFFFF, "pause pause"},
      {guest_sequence_slot_count, 0xFFFF, "pause pause"},
  };
  for (const auto &c : cases) {
    put_word(guest_open_slot_mask, 0x7);
    put_half(guest_sequence_slot_count, 2);
    put_half(guest_sequences_per_slot, 2);
    for (u32 s = 0; s < 3; ++s)
      for (u32 i = 0; i < 3; ++i) put_flags(s, i, SEQ_PAUSE_REQUEST);
    logged(kPause, "pause", [&](CPUState &, const psx_test::StubCall &k) {
      if (k.gpr[4] == 0 && k.gpr[5] == 1) put_half(c.count_address, (u16)c.new_count);
    });
    in_all_modes([&](RunMode mode) {
      log_.clear();
      call(kTick);
      std::vector<Call> steps;
      for (const Call &k : log_)
        if (k.what != "voices") steps.push_back(k);
      EXPECT_EQ(names(steps), c.steps) << std::hex << c.count_address << " " << c.new_count << " "
                                       << run_mode_name(mode);
    });
  }
}

} // namespace
