// The event reader and the delta time in every run mode: each event kind by
// its status byte and by the running status, the bytes each one takes, the
// range end, the end of track and a routine word still 0.
#include "tests/translated/game/sound_driver/seq_fixture.h"

namespace {

using namespace seq_test;

// Where the tests' event routines stand.
constexpr u32 kRoutines = 0x80090000u;
constexpr u32 kSlot = 2, kIndex = 1;

class SeqEventsTest : public SeqTest {
 protected:
  void SetUp() override {
    SeqTest::SetUp();
    load_listing(PSX_LISTING("seq_events.s"), kReader);
    const char *kinds[] = {"note", "program", "bend", "meta", "control"};
    for (u32 k = 0; k < 5; ++k) {
      put_word(guest_sequence_event_routines + 4 * k, kRoutines + 0x10 * k);
      logged(kRoutines + 0x10 * k, kinds[k], [this, k](CPUState &, const psx_test::StubCall &) {
        if (k == 0) time_at_note_ = word(r() + SEQREC_NEXT_EVENT_TIME);
      });
    }
    logged(kEndOfData, "end");
  }
  u32 r() { return rec(kSlot, kIndex); }
  // The record reads `bytes` from kData under `status`.
  void sequence(const std::vector<u8> &bytes, u32 status, u32 flags = SEQ_PLAYING) {
    put_bytes(kData, bytes);
    put_word(r() + SEQREC_READ, kData);
    put_byte(r() + SEQREC_STATUS, status);
    put_byte(r() + SEQREC_CHANNEL, 0xE);
    put_word(r() + SEQREC_RANGE_END, kData + 0x100);
    put_word(r() + SEQREC_ELAPSED, 1000);
    put_word(r() + SEQREC_NEXT_EVENT_TIME, 0x5555);
    put_flags(kSlot, kIndex, flags);
  }
  u32 time_at_note_ = 0;
};

// Slots and indices come from the tick's walk, counted up from 0: none is negative.
TEST_F(SeqEventsTest, EachEventTakesItsBytesAndCallsItsRoutine) {
  const struct {
    std::vector<u8> bytes;
    u32 status;      // running status before
    const char *routine;
    u32 a2, a3;      // what the routine sees (a3 only for a note-on)
    u32 taken;       // bytes consumed
    u32 status_after, channel_after;
    u32 next_time;   // offset 144 after a note-on (as the routine saw it)
  } cases[] = {
      {{0x90, 0x3C, 0x64, 0x00, 0x99}, 0xC0, "note", 0x3C, 0x64, 4, 0x90, 0x0, 0},
      {{0x93, 0x3C, 0x64, 0x81, 0x00, 0x99}, 0xC0, "note", 0x3C, 0x64, 5, 0x90, 0x3, 1280},
      {{0x3C, 0x64, 0x81, 0x00, 0x99}, 0x90, "note", 0x3C, 0x64, 4, 0x90, 0xE, 1280},
      {{0x9F, 0x40, 0x7F, 0x7F, 0x99}, 0x00, "note", 0x40, 0x7F, 4, 0x90, 0xF, 1270},
      {{0x91, 0x01, 0x02, 0x83, 0xFF, 0x7F, 0x99}, 0x00, "note", 0x01, 0x02, 6, 0x90, 0x1, 655350},
      {{0xC5, 0x11, 0x22}, 0x90, "program", 0x11, 0, 2, 0xC0, 0x5, 0},
      {{0x11, 0x22}, 0xC0, "program", 0x11, 0, 1, 0xC0, 0xE, 0},
      {{0xB2, 0x07, 0x40}, 0x90, "control", 0x07, 0, 2, 0xB0, 0x2, 0},
      {{0x07, 0x40}, 0xB0, "control", 0x07, 0, 1, 0xB0, 0xE, 0},
      {{0xE1, 0x00, 0x40}, 0x90, "bend", 0, 0, 2, 0xE0, 0x1, 0},   // its first byte is stepped over
      {{0x12, 0x40}, 0xE0, "bend", 0, 0, 1, 0xE0, 0xE, 0},         // the data byte dropped
      {{0xFF, 0x51, 0x03}, 0x90, "meta", 0x51, 0, 2, 0xFF, 0xF, 0},
      {{0xF3, 0x05, 0x03}, 0x90, "meta", 0x05, 0, 2, 0xFF, 0x3, 0}, // 0xF0-0xFE leave 0xFF
      {{0x06, 0x03}, 0xFF, "meta", 0x06, 0, 1, 0xFF, 0xE, 0},
      {{0x84, 0x3C, 0x00}, 0xC0, "", 0, 0, 1, 0xC0, 0x4, 0},       // no event of its own
      {{0xA0, 0x3C, 0x00}, 0x90, "", 0, 0, 1, 0x90, 0x0, 0},
      {{0xDB, 0x3C, 0x00}, 0xB0, "", 0, 0, 1, 0xB0, 0xB, 0},
      {{0x3C, 0x00}, 0x80, "", 0, 0, 1, 0x80, 0xE, 0},             // no such running status
      {{0x3C, 0x00}, 0xD0, "", 0, 0, 1, 0xD0, 0xE, 0},
  };
  for (const auto &c : cases) {
    sequence(c.bytes, c.status);
    in_all_modes([&](RunMode mode) {
      const char *m = run_mode_name(mode);
      log_.clear();
      time_at_note_ = 0xDEAD;
      EXPECT_EQ(call(kReader, {0x10000u | kSlot, 0xFFFF0000u | kIndex}), 0u) << m;
      ASSERT_EQ(names(log_), c.routine) << std::hex << (u32)c.bytes[0] << " " << m;
      if (!log_.empty()) {
        EXPECT_EQ(log_[0].a0, kSlot);
        EXPECT_EQ(log_[0].a1, kIndex);
        if (std::string(c.routine) != "bend") {
          EXPECT_EQ(log_[0].a2, c.a2) << c.routine;
        }
        if (std::string(c.routine) == "note") {
          EXPECT_EQ(log_[0].a3, c.a3);
          EXPECT_EQ(time_at_note_, c.next_time) << "offset 144 is written before the call";
        }
      }
      EXPECT_EQ(word(r() + SEQREC_READ), kData + c.taken) << std::hex << (u32)c.bytes[0];
      EXPECT_EQ(byte(r() + SEQREC_STATUS), c.status_after) << std::hex << (u32)c.bytes[0];
      EXPECT_EQ(byte(r() + SEQREC_CHANNEL), c.channel_after) << std::hex << (u32)c.bytes[0];
      const bool note = std::string(c.routine) == "note";
      EXPECT_EQ(word(r() + SEQREC_NEXT_EVENT_TIME), note ? c.next_time : 0x5555u);
      EXPECT_EQ(word(r() + SEQREC_ELAPSED), 1000u + (note ? c.next_time : 0u));
    });
  }
}

TEST_F(SeqEventsTest, TheEndOfTrackAndTheRangeEndGoToTheEndOfData) {
  const struct {
    std::vector<u8> bytes;
    u32 flags, range_end_at; // offset of the range end in the data
    u32 result;              // v0
    const char *calls;
    u32 taken;
  } cases[] = {
      {{0xFF, 0x2F, 0x00, 0x90}, SEQ_PLAYING, 0x100, 1, "end", 2},
      {{0x2F, 0x00}, SEQ_PLAYING, 0x100, 1, "end", 1}, // under running status 0xFF
      {{0x90, 0x3C, 0x64, 0x00}, 0x401, 0, 0xFFFFFFFFu, "end", 1},
      {{0xFF, 0x2F, 0x00}, 0x401, 0, 0xFFFFFFFFu, "end", 1},          // the byte is not read as an event
      {{0xC1, 0x05}, SEQ_RANGE_PLAY, 0, 0, "program", 2},              // not playing: no range end
      {{0xC1, 0x05}, SEQ_PLAYING, 0, 0, "program", 2},                 // no range play
      {{0xC1, 0x05}, 0x401, 1, 0, "program", 2},                       // another byte
  };
  for (const auto &c : cases) {
    sequence(c.bytes, c.bytes[0] == 0x2F ? 0xFF : 0x90, c.flags);
    put_word(r() + SEQREC_RANGE_END, kData + c.range_end_at);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      EXPECT_EQ(call(kReader, {kSlot, kIndex}), c.result) << std::hex << c.flags << " " << run_mode_name(mode);
      EXPECT_EQ(names(log_), c.calls);
      EXPECT_EQ(log_.at(0).a0, kSlot);
      EXPECT_EQ(log_.at(0).a1, kIndex);
      EXPECT_EQ(word(r() + SEQREC_READ), kData + c.taken);
    });
  }
}

TEST_F(SeqEventsTest, TheDeltaTimeIsScaledByTenIntoTheElapsedTime) {
  const struct {
    std::vector<u8> bytes;
    u32 value, taken;
  } cases[] = {
      {{0x00, 0x40}, 0, 1},       {{0x40, 0x40}, 640, 1},          {{0x7F, 0x40}, 1270, 1},
      {{0x81, 0x00, 0x40}, 1280, 2}, {{0x83, 0xFF, 0x7F, 0x40}, 655350, 3},
      {{0x80, 0x80, 0x80, 0x01}, 10, 4},
  };
  for (const auto &c : cases) {
    sequence(c.bytes, 0x90);
    record_stores();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kDelta, {kSlot, kIndex}), c.value) << run_mode_name(mode);
      EXPECT_EQ(word(r() + SEQREC_READ), kData + c.taken);
      EXPECT_EQ(word(r() + SEQREC_ELAPSED), 1000u + c.value);
      bool elapsed_written = false;
      for (const psx_test::Access &s : stores()) elapsed_written |= s.address == r() + SEQREC_ELAPSED;
      EXPECT_EQ(elapsed_written, c.value != 0) << c.value;
    });
  }
}

// A routine word still 0: the interpreter would call address 0, so these
// cases run without the listing.
class SeqEventsUnsetTest : public SeqTest {
 protected:
  void SetUp() override {
    SeqTest::SetUp();
    logged(kEndOfData, "end");
  }
};

TEST_F(SeqEventsUnsetTest, AZeroRoutineWordCallsNothingAndConsumesTheEvent) {
  const struct {
    std::vector<u8> bytes;
    u32 taken, next_time;
  } cases[] = {
      {{0x90, 0x3C, 0x64, 0x81, 0x00}, 5, 1280},
      {{0xC0, 0x05, 0x01}, 2, 0x5555},
      {{0xE0, 0x05, 0x01}, 2, 0x5555},
      {{0xFF, 0x51, 0x01}, 2, 0x5555},
      {{0xB0, 0x05, 0x01}, 2, 0x5555},
  };
  const u32 r = rec(kSlot, kIndex);
  for (const auto &c : cases) {
    put_bytes(kData, c.bytes);
    put_word(r + SEQREC_READ, kData);
    put_word(r + SEQREC_NEXT_EVENT_TIME, 0x5555);
    put_flags(kSlot, kIndex, SEQ_PLAYING);
    in_all_modes([&](RunMode mode) {
      log_.clear();
      EXPECT_EQ(call(kReader, {kSlot, kIndex}), 0u) << std::hex << (u32)c.bytes[0] << " " << run_mode_name(mode);
      EXPECT_EQ(names(log_), "");
      EXPECT_EQ(word(r + SEQREC_READ), kData + c.taken);
      EXPECT_EQ(word(r + SEQREC_NEXT_EVENT_TIME), c.next_time);
    });
  }
}

} // namespace
