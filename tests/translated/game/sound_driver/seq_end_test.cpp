// The end of data, the start and the resume in every run mode: loops with
// and without end, the last play, chained successors and the flag bits.
#include "tests/translated/game/sound_driver/seq_fixture.h"

namespace {

using namespace seq_test;

constexpr u32 kStartAt = kData + 0x40, kRangeAt = kData + 0x80, kHere = kData + 0x20;

class SeqEndTest : public SeqTest {
 protected:
  void SetUp() override {
    SeqTest::SetUp();
    load_listing(PSX_LISTING("seq_end.s"), kEndOfData);
    load_listing(PSX_LISTING("seq_start.s"), kStart);
    logged(kReleaseVoices, "release");
  }
  // A sequence mid-play at kHere: limit and count as given.
  void playing(u32 slot, u32 index, u32 limit, u32 count, u32 flags = SEQ_PLAYING) {
    const u32 r = rec(slot, index);
    put_word(r + SEQREC_READ, kHere);
    put_word(r + SEQREC_DATA_START, kStartAt);
    put_word(r + SEQREC_RESTART, 0x1234);
    put_word(r + SEQREC_RANGE_START, kRangeAt);
    put_byte(r + SEQREC_ACTIVE, 1);
    put_byte(r + SEQREC_LOOP_MARK, 9);
    put_byte(r + SEQREC_LOOP_LIMIT, limit);
    put_byte(r + SEQREC_PLAY_COUNT, count);
    put_byte(r + SEQREC_NEXT_SLOT, 0xFF);
    put_half(r + SEQREC_TICKS_PER_FRAME, 0xFFF0);
    put_word(r + SEQREC_ELAPSED, 777);
    put_word(r + SEQREC_NEXT_EVENT_TIME, 55);
    put_flags(slot, index, flags);
  }
};

// The end's and the resume's slot and index come from the tick's walk,
// counted up from 0: none is negative.
TEST_F(SeqEndTest, WhilePlaysRemainTheSequenceGoesRoundAgain) {
  const struct {
    u32 limit, count, flags;
    u32 read, restart, count_after;
  } cases[] = {
      {0, 0, SEQ_PLAYING, kStartAt, 0x1234, 1},        // without end: the restart point is kept
      {0, 255, SEQ_PLAYING, kStartAt, 0x1234, 0},      // the count wraps
      {0, 7, 0x401, kRangeAt, 0x1234, 8},              // a range play goes to the range start
      {3, 0, SEQ_PLAYING, kStartAt, kStartAt, 1},      // counted: the restart point follows
      {3, 1, SEQ_PLAYING, kStartAt, kStartAt, 2},
      {3, 1, 0x401, kRangeAt, kRangeAt, 2},
      {0x7F, 0x80, SEQ_PLAYING, kStartAt, kStartAt, 0x81}, // -127 < 127, as signed bytes
  };
  for (const auto &c : cases) {
    playing(1, 2, c.limit, c.count, c.flags);
    const u32 r = rec(1, 2);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      call(kEndOfData, {1, 2});
      EXPECT_EQ(names(log_), "") << c.limit << " " << c.count << " " << run_mode_name(mode);
      EXPECT_EQ(word(r + SEQREC_READ), c.read);
      EXPECT_EQ(word(r + SEQREC_RESTART), c.restart);
      EXPECT_EQ(byte(r + SEQREC_PLAY_COUNT), c.count_after);
      EXPECT_EQ(word(r + SEQREC_ELAPSED), 0u);
      EXPECT_EQ(byte(r + SEQREC_LOOP_MARK), 0u);
      EXPECT_EQ(word(r + SEQREC_NEXT_EVENT_TIME), 0u);
      EXPECT_EQ(flags(1, 2), c.flags);
      EXPECT_EQ(byte(r + SEQREC_ACTIVE), 1u);
    });
  }
}

TEST_F(SeqEndTest, TheLastPlayEndsTheSequence) {
  const struct {
    u32 limit, count, flags;
    u32 flags_after, restart;
  } cases[] = {
      {3, 2, SEQ_PLAYING, 0x204, kStartAt},   // the third end of a limit of 3
      {1, 0, 0x10B, 0x304, kStartAt},         // playing, resume and pause off
      {0xFF, 0, 0x4F1, 0x6F4, kRangeAt},       // a negative limit ends at once
      {0x80, 0x7E, SEQ_PLAYING, 0x204, kStartAt}, // 127 is not below -128
  };
  for (const auto &c : cases) {
    playing(1, 2, c.limit, c.count, c.flags);
    const u32 r = rec(1, 2);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      call(kEndOfData, {1, 2});
      ASSERT_EQ(names(log_), "release") << c.limit << " " << run_mode_name(mode);
      EXPECT_EQ(log_[0].a0, 513u);
      EXPECT_EQ(flags(1, 2), c.flags_after) << std::hex << c.flags;
      EXPECT_EQ(byte(r + SEQREC_ACTIVE), 0u);
      EXPECT_EQ(word(r + SEQREC_READ), kHere);
      EXPECT_EQ(word(r + SEQREC_RESTART), c.restart);
      EXPECT_EQ(word(r + SEQREC_NEXT_EVENT_TIME), 0xFFFFFFF0u) << "the ticks per frame, signed";
      EXPECT_EQ(word(r + SEQREC_ELAPSED), 777u);
    });
  }
}

TEST_F(SeqEndTest, AChainedSuccessorStartsAndTheVoicesAreReleasedTwice) {
  const struct {
    u32 slot, index, next_slot, next_index, owner;
  } cases[] = {
      {3, 2, 5, 1, 515},
      {1, 0x80, 0, 0x7F, 0xFFFF8001u}, // the owner id travels sign-extended
      {3, 2, 3, 2, 515},               // its own successor: it starts again
  };
  for (const auto &c : cases) {
    playing(c.next_slot, c.next_index, 4, 3, 0x3AE);
    playing(c.slot, c.index, 1, 0, SEQ_PLAYING);
    const u32 r = rec(c.slot, c.index), n = rec(c.next_slot, c.next_index);
    put_byte(r + SEQREC_NEXT_SLOT, c.next_slot);
    put_byte(r + SEQREC_NEXT_INDEX, c.next_index);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      call(kEndOfData, {c.slot, c.index});
      ASSERT_EQ(names(log_), "release release") << c.slot << " " << run_mode_name(mode);
      EXPECT_EQ(log_[0].a0, c.owner);
      EXPECT_EQ(log_[1].a0, c.owner);
      // the successor: one play from its data start
      EXPECT_EQ(byte(n + SEQREC_LOOP_LIMIT), 1u);
      EXPECT_EQ(byte(n + SEQREC_PLAY_COUNT), 0u);
      EXPECT_EQ(byte(n + SEQREC_ACTIVE), 1u);
      EXPECT_EQ(word(n + SEQREC_READ), kStartAt);
      if (r == n) {
        EXPECT_EQ(flags(c.slot, c.index), SEQ_PLAYING);
      } else {
        EXPECT_EQ(flags(c.next_slot, c.next_index), 0xA1u);
        EXPECT_EQ(flags(c.slot, c.index), 0x204u);
        EXPECT_EQ(byte(r + SEQREC_ACTIVE), 0u);
      }
      EXPECT_EQ(word(r + SEQREC_NEXT_EVENT_TIME), 0xFFFFFFF0u);
    });
  }
}

// The successor's bytes are signed: slot -128 reads the word 512 bytes below
// the table, here aimed at slot 6's record 1, so index -1 starts record 0.
TEST_F(SeqEndTest, ASuccessorOfNegativeSlotAndIndexReadsBelowTheTable) {
  put_word(guest_sequence_table - 4 * 128, rec(6, 1));
  playing(6, 0, 4, 3, 0x3AE);
  playing(6, 1, 4, 3, 0x3AE);
  playing(3, 2, 1, 0, SEQ_PLAYING);
  const u32 r = rec(3, 2), n = rec(6, 0);
  put_byte(r + SEQREC_NEXT_SLOT, 0x80);
  put_byte(r + SEQREC_NEXT_INDEX, 0xFF);
  in_all_modes([&](RunMode mode) {
    log_.clear();
    call(kEndOfData, {3, 2});
    ASSERT_EQ(names(log_), "release release") << run_mode_name(mode);
    EXPECT_EQ(log_[0].a0, 515u);
    EXPECT_EQ(log_[1].a0, 515u);
    EXPECT_EQ(byte(n + SEQREC_LOOP_LIMIT), 1u);
    EXPECT_EQ(byte(n + SEQREC_PLAY_COUNT), 0u);
    EXPECT_EQ(byte(n + SEQREC_ACTIVE), 1u);
    EXPECT_EQ(word(n + SEQREC_READ), kStartAt);
    EXPECT_EQ(flags(6, 0), 0xA1u);
    EXPECT_EQ(flags(6, 1), 0x3AEu) << "the record the slot's word names is not the one started";
    EXPECT_EQ(byte(rec(6, 1) + SEQREC_LOOP_LIMIT), 4u);
    EXPECT_EQ(flags(3, 2), 0x204u);
    EXPECT_EQ(byte(r + SEQREC_ACTIVE), 0u);
  });
}

TEST_F(SeqEndTest, StartAndResumeSetTheirBitsAndTheActiveByte) {
  const struct {
    u32 routine, flags, flags_after, read;
  } cases[] = {
      {kStart, 0x7FF, 0x4F1, kStartAt}, // from the data start even in a range play
      {kStart, 0, SEQ_PLAYING, kStartAt},
      {kResume, 0x7FF, 0x7F7, kHere},
      {kResume, SEQ_RESUME_REQUEST, 0, kHere},
  };
  for (const auto &c : cases) {
    playing(3, 2, 9, 5, c.flags);
    const u32 r = rec(3, 2);
    put_byte(r + SEQREC_ACTIVE, 0);
    in_all_modes([&](RunMode mode) {
      call(c.routine, {0xFFFF0003u, 0x20002u});
      EXPECT_EQ(flags(3, 2), c.flags_after) << std::hex << c.routine << " " << c.flags << " " << run_mode_name(mode);
      EXPECT_EQ(byte(r + SEQREC_ACTIVE), 1u);
      EXPECT_EQ(word(r + SEQREC_READ), c.read);
      EXPECT_EQ(byte(r + SEQREC_LOOP_LIMIT), c.routine == kStart ? 1u : 9u);
      EXPECT_EQ(byte(r + SEQREC_PLAY_COUNT), c.routine == kStart ? 0u : 5u);
      EXPECT_EQ(word(r + SEQREC_NEXT_EVENT_TIME), 55u);
      EXPECT_EQ(word(r + SEQREC_ELAPSED), 777u);
    });
  }
}

} // namespace
