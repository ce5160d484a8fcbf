// The pause, the stop and its direct entries in every run mode, alone and
// through the tick.
#include "tests/translated/game/sound_driver/seq_fixture.h"

namespace {

using namespace seq_test;

class SeqStopTest : public SeqTest {
 protected:
  void SetUp() override {
    SeqTest::SetUp();
    load_listing(PSX_LISTING("seq_pause.s"), kPause);
    load_listing(PSX_LISTING("seq_stop.s"), kStop);
    logged(kReleaseVoices, "release");
    logged(kClearRelease, "clear");
  }
  // A record mid-play, every field the stop rewinds away from its start.
  void mid_play(u32 slot, u32 index, u32 flags) {
    const u32 r = rec(slot, index);
    for (u32 k = 0; k < SEQREC_BYTES; ++k) put_byte(r + k, 0xA0 + k);
    put_word(r + SEQREC_DATA_START, 0x80071000u);
    put_word(r + SEQREC_FIRST_EVENT_TIME, 1111);
    put_word(r + SEQREC_START_TEMPO, 2222);
    put_half(r + SEQREC_START_TICKS, 0x8123);
    put_flags(slot, index, flags);
  }
};

// The pause is reached only from the tick's walk, whose slots and indices
// count up from 0: its sign extensions never see a negative value.
TEST_F(SeqStopTest, APauseReleasesTheVoicesAndSilencesTheSequence) {
  const struct {
    u32 slot, index, owner, flags, flags_after;
  } cases[] = {
      {3, 2, 515, 0x7FF, 0x7FD},
      {0x10001, 0x80, 0xFFFF8001u, SEQ_PAUSE_REQUEST | SEQ_PLAYING, SEQ_PLAYING}, // bit 0 stays
  };
  for (const auto &c : cases) {
    mid_play(c.slot & 0xFFFF, c.index, c.flags);
    const u32 r = rec(c.slot & 0xFFFF, c.index);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      call(kPause, {c.slot, c.index});
      ASSERT_EQ(names(log_), "release") << run_mode_name(mode);
      EXPECT_EQ(log_[0].a0, c.owner);
      EXPECT_EQ(byte(r + SEQREC_ACTIVE), 0u);
      EXPECT_EQ(flags(c.slot & 0xFFFF, c.index), c.flags_after);
      EXPECT_EQ(word(r + SEQREC_READ), 0xA3A2A1A0u);
    });
  }
}

TEST_F(SeqStopTest, AStopRewindsTheRecord) {
  const struct {
    u32 entry, slot, index, owner, flags, flags_after;
  } cases[] = {
      {kStop, 3, 2, 515, 0x7FF, 0x3F4},
      {kStop, 1, 0x80, 0xFFFF8001u, SEQ_PLAYING, SEQ_STOP_REQUEST},
      {kStopOne, 0x70003, 0xFFFF0002u, 515, 0, SEQ_STOP_REQUEST}, // not playing: rewound all the same
      {kStopFirst, 0x40006, 0x55, 6, 0x3F0, 0x3F4},              // index 0 of the slot
      // Slot -128 and index -1, sign-extended by the direct entries.
      {kStopOne, 0xFF80, 0xFFFF, 0xFFFFFF80u, 0x7FF, 0x3F4},
      {kStopFirst, 0xFF80, 0x55, 0xFFFFFF80u, 0, SEQ_STOP_REQUEST},
  };
  for (const auto &c : cases) {
    // Slot -128 reads the word 512 bytes below the table, aimed here at slot
    // 6's record 1, so index -1 lands on its record 0.
    const bool below = (c.slot & 0x8000) != 0;
    if (below) put_word(guest_sequence_table - 4 * 128, rec(6, 1));
    const u32 slot = below ? 6 : c.slot & 0xFFFF;
    const u32 index = c.entry == kStopFirst ? (below ? 1 : 0) : below ? 0 : c.index & 0xFFFF;
    mid_play(slot, index, c.flags);
    const u32 r = rec(slot, index);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      call(c.entry, {c.slot, c.index});
      ASSERT_EQ(names(log_), "release clear") << std::hex << c.entry << " " << run_mode_name(mode);
      EXPECT_EQ(log_[0].a0, c.owner);
      EXPECT_EQ(flags(slot, index), c.flags_after);
      EXPECT_EQ(word(r + SEQREC_READ), 0x80071000u);
      EXPECT_EQ(word(r + SEQREC_RESTART), 0x80071000u);
      EXPECT_EQ(word(r + SEQREC_NEXT_EVENT_TIME), 1111u);
      EXPECT_EQ(word(r + SEQREC_TEMPO), 2222u);
      EXPECT_EQ(half(r + SEQREC_TICKS_PER_FRAME), 0x8123u);
      EXPECT_EQ(word(r + SEQREC_ELAPSED), 0u);
      for (u32 k : {20u, 21u, 22u, 23u, 24u, 25u, 26u, 27u, 28u, 29u, 30u, 31u, 33u})
        EXPECT_EQ(byte(r + k), 0u) << k;
      for (u32 ch = 0; ch < 16; ++ch) {
        EXPECT_EQ(byte(r + SEQREC_CHANNEL_PAN + ch), 64u) << ch;
        EXPECT_EQ(byte(r + SEQREC_CHANNEL_MAP + ch), ch) << ch;
        EXPECT_EQ(half(r + SEQREC_CHANNEL_VOLUME + 2 * ch), 127u) << ch;
      }
      EXPECT_EQ(half(r + SEQREC_SAVED_LEFT), 127u);
      EXPECT_EQ(half(r + SEQREC_SAVED_RIGHT), 127u);
      // kept: the loop limit, the range, the successor and the current volume
      for (u32 k : {12u, 13u, 16u, 19u, 32u, 34u, 35u, 88u, 89u, 90u, 91u, 128u, 131u})
        EXPECT_EQ(byte(r + k), (0xA0 + k) & 0xFFu) << k;
    });
  }
}

// The pause and the stop through the tick, with the rest stubbed.
class SeqStopTickTest : public SeqStopTest {
 protected:
  void SetUp() override {
    SeqStopTest::SetUp();
    load_listing(PSX_LISTING("seq_tick.s"), kTick);
    logged(kVoiceService, "voices");
    logged(kResume, "resume");
    put_word(guest_open_slot_mask, 1u << 2);
    put_half(guest_sequence_slot_count, 3);
    put_half(guest_sequences_per_slot, 2);
  }
};

TEST_F(SeqStopTickTest, PauseAndStopInOneFrameReleaseTheVoicesTwice) {
  mid_play(2, 1, SEQ_PAUSE_REQUEST | SEQ_STOP_REQUEST | 0x300);
  in_all_modes([&](RunMode mode) {
    log_.clear();
    call(kTick);
    EXPECT_EQ(names(log_), "voices release release clear") << run_mode_name(mode);
    EXPECT_EQ(flags(2, 1), 0u);
    EXPECT_EQ(word(rec(2, 1) + SEQREC_READ), 0x80071000u);
  });
}

TEST_F(SeqStopTickTest, ADirectStopIsRunAgainByTheNextTick) {
  mid_play(2, 1, 0);
  in_all_modes([&](RunMode mode) {
    log_.clear();
    call(kStopOne, {2, 1});
    EXPECT_EQ(flags(2, 1), SEQ_STOP_REQUEST) << run_mode_name(mode);
    put_word(rec(2, 1) + SEQREC_ELAPSED, 99);
    call(kTick);
    EXPECT_EQ(names(log_), "release clear voices release clear");
    EXPECT_EQ(flags(2, 1), 0u);
    EXPECT_EQ(word(rec(2, 1) + SEQREC_ELAPSED), 0u);
  });
}

} // namespace
