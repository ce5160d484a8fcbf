// The ring's consumer side: take, release, clear, the stream parameters and
// the restart position.
#include "tests/translated/game/cd_library/stream_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

// Runs the guest routines that take, release and clear ring slots, set the stream parameters and
// work out a restart position, then checks the guest memory they leave. A take hands out the slot
// at the read index r and marks it taken; r stays put unless a wrap marker sends it to slot 0. A
// release later frees the frame's slots and moves r past them. Setup is written before each_mode,
// and its body expects that same starting memory in each run mode.
constexpr u32 kRestart = 0x8010A0D8u, kParameters = 0x8010A13Cu, kRelease = 0x8010A1CCu, kClear = 0x8010A27Cu,
              kTake = 0x8010A2BCu;
constexpr u32 kToSector = 0x8010763Cu, kToPosition = 0x80107538u;
constexpr u32 kOut = 0x800F0100u; // the take's two output words

class StreamRingTest : public StreamTest {
 protected:
  void SetUp() override {
    StreamTest::SetUp();
    load_listing(PSX_LISTING("stream_ring.s"), kRestart);
    // The state is the low half-word, so slot 7 starts as 0x5A5A0007. A test must set the state of
    // each slot it depends on; the 0x5A5A above it shows whether a store touched more than the
    // state.
    for (u32 i = 0; i < kRingSlots; ++i) put_word(header(i), 0x5A5A0000u + i); // state 0, a type per slot
  }
  // Passes two output pointers and returns the routine's result: 0 when a frame was handed out, 1
  // when there was none.
  u32 take() { return call(kTake, {kOut, kOut + 4}); }
};

TEST_F(StreamRingTest, TakeReturnsOneAndChangesNothingUnlessTheFrameIsComplete) {
  for (const u16 s : {0, 3, 4}) {
    SCOPED_TRACE(s);
    put_word(guest_stream_read_index, 5);
    set_state(5, s);
    // Marker values, so that a refused take which still wrote an output word would be noticed.
    put_word(kOut, 0x11111111u);
    put_word(kOut + 4, 0x22222222u);
    const std::vector<u32> before = headers();
    each_mode([&](RunMode mode) {
      EXPECT_EQ(take(), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(headers(), before);
      EXPECT_EQ(word(guest_stream_read_index), 5u);
      EXPECT_EQ(word(kOut), 0x11111111u);
      EXPECT_EQ(word(kOut + 4), 0x22222222u);
    });
  }
}

TEST_F(StreamRingTest, TakeMarksTheFrameTakenAndGivesItsAddressesWithoutMovingR) {
  put_word(guest_stream_read_index, 5);
  set_state(5, STREAM_SLOT_COMPLETE);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(take(), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(state(5), STREAM_SLOT_TAKEN);
    EXPECT_EQ(word(kOut), data(5));
    EXPECT_EQ(word(kOut + 4), header(5));
    EXPECT_EQ(word(guest_stream_read_index), 5u);
    // r still points at slot 5, whose state is now taken, so a second take is refused until a
    // release moves r on.
    EXPECT_EQ(take(), 1u); // taken already
  });
}

TEST_F(StreamRingTest, AWrapMarkerSendsTheTakeToSlotZeroInTheSameCall) {
  // end frame, slot 0's state -> result, marker left, slot 0's state after
  const std::tuple<u32, u16, u32, u16, u16> cases[] = {
      {0, STREAM_SLOT_COMPLETE, 0, STREAM_SLOT_WRAP, STREAM_SLOT_TAKEN},
      {0, STREAM_SLOT_FREE, 1, STREAM_SLOT_WRAP, STREAM_SLOT_FREE},
      {40, STREAM_SLOT_COMPLETE, 0, STREAM_SLOT_FREE, STREAM_SLOT_TAKEN},
      {40, STREAM_SLOT_STORED, 1, STREAM_SLOT_FREE, STREAM_SLOT_STORED},
  };
  // With end frame 40 and slot 0 complete, the take at r = 29 frees the marker, sets r to 0 and
  // returns 0. With end frame 0 the marker stays, so it can send a later pass round again.
  for (const auto &[end, zero_state, result, marker, zero_after] : cases) {
    SCOPED_TRACE(end * 100 + zero_state);
    put_word(guest_stream_end_frame, end);
    put_word(guest_stream_read_index, 29);
    set_state(29, STREAM_SLOT_WRAP);
    set_state(0, zero_state);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(take(), result) << psx_test::run_mode_name(mode);
      // r moves to 0 even when slot 0 has no complete frame and the result is 1; the jump is not
      // undone.
      EXPECT_EQ(word(guest_stream_read_index), 0u);
      EXPECT_EQ(state(29), marker);
      EXPECT_EQ(state(0), zero_after);
      EXPECT_EQ(word(header(29)) >> 16, 0x5A5Au); // only the state half-word changes
      if (result == 0) { EXPECT_EQ(word(kOut), data(0)); }
    });
  }
}

TEST_F(StreamRingTest, ReleaseFindsTheSlotFromAnyAddressInItsData) {
  // address, count at the slot -> slot, r after, slots freed
  const std::tuple<u32, u16, u32, u32, u32> cases[] = {
      {data(6) + 2015, 3, 6, 9, 3},
      {data(7), 2, 7, 9, 2},
      {data(0), 1, 0, 1, 1},
      {data(6) + 100, 0, 6, 6, 0},
      {data(6) + 100, 0x8000, 6, 6, 0},
      // Just below the data area: the quotient truncates toward zero, so
      // slot 0 (the address is not checked).
      {data(0) - 4, 2, 0, 2, 2},
  };
  for (const auto &[address, count, slot, r, freed] : cases) {
    // The difference is unsigned, so the row just below the data area is labelled 4294967292, not
    // -4.
    SCOPED_TRACE(address - data(0));
    // Order matters: the loop also covers the frame's first slot, which must end up taken or the
    // release would refuse it.
    for (u32 i = 0; i < 10; ++i) set_state(i, STREAM_SLOT_STORED);
    set_state(slot, STREAM_SLOT_TAKEN);
    // The count is read as signed. 3 at slot 6 frees slots 6, 7 and 8 and leaves r at 9; 0 and
    // 0x8000 (negative) free nothing, yet the call still returns 0 and sets r to 6.
    put_half(header(slot) + STREAM_HDR_COUNT, count);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kRelease, {address}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_stream_read_index), r);
      for (u32 i = 0; i < 10; ++i) {
        // For data(7) with count 2, slots 7 and 8 become free while slot 9 stays stored. When
        // nothing is freed, the first slot stays taken.
        const bool is_freed = i >= slot && i < slot + freed;
        const u32 kept = i == slot ? STREAM_SLOT_TAKEN : STREAM_SLOT_STORED;
        EXPECT_EQ(state(i), is_freed ? STREAM_SLOT_FREE : kept) << i;
      }
    });
  }
}

TEST_F(StreamRingTest, ReleaseRefusesAFrameThatIsNotTaken) {
  set_state(3, STREAM_SLOT_TAKEN);
  put_half(header(3) + STREAM_HDR_COUNT, 2);
  set_state(4, STREAM_SLOT_STORED);
  set_state(8, STREAM_SLOT_COMPLETE);
  set_state(9, (u16)(0x8000u | STREAM_SLOT_TAKEN)); // read signed: not 4
  // An r that no release here would produce, so the check after the two refusals shows that a
  // refusal leaves r alone.
  put_word(guest_stream_read_index, 17);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kRelease, {data(8)}), 1u) << psx_test::run_mode_name(mode); // complete, never taken
    EXPECT_EQ(state(8), STREAM_SLOT_COMPLETE);
    EXPECT_EQ(call(kRelease, {data(9)}), 1u);
    EXPECT_EQ(state(9), 0x8000u | STREAM_SLOT_TAKEN);
    EXPECT_EQ(word(guest_stream_read_index), 17u);
    // Frees slots 3 and 4 and sets r to 3 + 2 = 5. Slot 3 is then no longer taken, which is why
    // the repeat returns 1 and r remains 5.
    EXPECT_EQ(call(kRelease, {data(3)}), 0u);
    EXPECT_EQ(call(kRelease, {data(3)}), 1u); // the second release of the same frame
    EXPECT_EQ(word(guest_stream_read_index), 5u);
  });
}

TEST_F(StreamRingTest, ClearZeroesTheFirstWordOfEachHeaderInTheRange) {
  // Fills the second header word too, so a clear that wrote more than the first word would show.
  for (u32 i = 0; i < kRingSlots; ++i) put_word(header(i) + 4, 0x77000000u + i);
  const std::vector<u32> before = headers();
  record_stores();
  each_mode([&](RunMode mode) {
    // A count of 0 must store nothing at all. This has to run before the real clear, whose stores
    // would fill the record.
    call(kClear, {4, 0});
    EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode);
    call(kClear, {4, 3});
    for (u32 i = 0; i < kRingSlots; ++i) {
      // headers() yields two words per slot, hence the 2 * i. Start 4 with count 3 zeroes slots 4,
      // 5 and 6, and slot 7 keeps its word.
      EXPECT_EQ(word(header(i)), i >= 4 && i < 7 ? 0u : before[2 * i]) << i;
      EXPECT_EQ(word(header(i) + 4), before[2 * i + 1]);
    }
  });
}

TEST_F(StreamRingTest, TheParametersSetTheStreamWordsAndLeaveTheIndices) {
  const u32 words[] = {guest_stream_source,  guest_stream_channel,       guest_stream_next_channel,
                       guest_stream_current_frame, guest_stream_write_index, guest_stream_read_index,
                       guest_stream_completion_pending};
  // A nonzero start value makes both outcomes visible: the words that are reset drop to 0, while
  // the two indices and the pending flag must still read 0x3C.
  for (const u32 w : words) put_word(w, 0x3Cu);
  put_word(guest_stream_expected_sector, 0x00440044u);
  // 0x100 is nonzero as a word but has a zero low byte, and it gives transfer mode 0, just as 0
  // does.
  for (const auto &[mode_word, transfer] : {std::pair<u32, u32>{0xFF, 1}, {0x100, 0}, {0, 0}}) {
    SCOPED_TRACE(mode_word);
    each_mode([&](RunMode mode) {
      // The first four arguments travel in registers and the fifth, the end callback, on the
      // stack, hence the second list.
      call(kParameters, {mode_word, 7, 0xFFFFFFFFu, 0x80105000u}, {0x80105100u});
      EXPECT_EQ(word(guest_stream_transfer_mode), transfer) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_stream_waiting), 1u);
      EXPECT_EQ(word(guest_stream_start_frame), 7u);
      EXPECT_EQ(word(guest_stream_end_frame), 0xFFFFFFFFu);
      EXPECT_EQ(word(guest_stream_frame_callback), 0x80105000u);
      EXPECT_EQ(word(guest_stream_end_callback), 0x80105100u);
      for (const u32 w : {guest_stream_source, guest_stream_channel, guest_stream_next_channel,
                          guest_stream_current_frame})
        EXPECT_EQ(word(w), 0u) << std::hex << w;
      EXPECT_EQ(word(guest_stream_expected_sector), 0x00440000u); // a half-word store
      for (const u32 w : {guest_stream_write_index, guest_stream_read_index, guest_stream_completion_pending})
        EXPECT_EQ(word(w), 0x3Cu) << std::hex << w;
    });
  }
}

TEST_F(StreamRingTest, TheRestartPositionIsTheSectorAfterTheLastFramesFirst) {
  constexpr u32 kBuffer = 0x800F0200u;
  put_word(guest_stream_last_frame, 41);
  put_bytes(guest_stream_last_position, {0x01, 0x02, 0x03, 0x02});
  stub(kToSector, 4500);
  // Writes three bytes through the second argument, leaving the fourth byte of the buffer for the
  // final check.
  stub(kToPosition, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
    for (u32 b = 0; b < 3; ++b) m.write_byte(c.gpr[5] + b, 0x30u + b);
  });
  for (const u32 size : {1u, 0u}) {
    SCOPED_TRACE(size);
    put_word(guest_stream_sector_size, size);
    put_word(kBuffer, 0xA5A5A5A5u);
    each_mode([&](RunMode mode) {
      const u32 v0 = call(kRestart, {kBuffer});
      if (size) {
        EXPECT_EQ(v0, 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
        EXPECT_TRUE(stub_calls(kToSector).empty());
        EXPECT_EQ(word(kBuffer), 0xA5A5A5A5u);
        // Leaves the lambda, not the test, so the remaining modes and the size 0 case still run. A
        // nonzero sector size makes the routine return -1 before any conversion.
        return;
      }
      EXPECT_EQ(v0, 41u) << psx_test::run_mode_name(mode);
      ASSERT_EQ(stub_calls(kToSector).size(), 1u);
      EXPECT_EQ(stub_calls(kToSector)[0].gpr[4], guest_stream_last_position);
      ASSERT_EQ(stub_calls(kToPosition).size(), 1u);
      // The stub reports sector 4500 for the stored position, and the routine asks for the
      // position of 4500 + 1.
      EXPECT_EQ(stub_calls(kToPosition)[0].gpr[4], 4501u);
      EXPECT_EQ(stub_calls(kToPosition)[0].gpr[5], kBuffer);
      EXPECT_EQ(word(kBuffer), 0xA5323130u); // three bytes, the fourth kept
    });
  }
}

} // namespace
} // namespace cd_test
