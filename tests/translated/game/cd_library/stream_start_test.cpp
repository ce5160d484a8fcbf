// Stream start, its ready callback, the ring reset and the frame completion.
#include "tests/translated/game/cd_library/stream_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

// Runs the guest's stream start, ready callback, ring reset and frame completion, with the drive
// command, callback setters and reader replaced by stubs that record their arguments. The start
// sends two drive commands and, when bit 8 of the mode is set, installs the completion as DMA
// callback and the ready routine as ready callback. The reset zeroes the ring indices and calls
// the clear over the ring. The completion then publishes the frame at the frame-start index.
constexpr u32 kStart = 0x80109F3Cu, kReady = 0x80109FC0u, kReset = 0x80109FECu, kComplete = 0x8010A04Cu,
              kReader = 0x8010A39Cu, kClear = 0x8010A27Cu;
constexpr u32 kCommand = 0x801070D8u, kSetReady = 0x801070C4u, kSetDma = 0x801074F4u;
constexpr u32 kFrameDone = 0x80105000u;

class StreamStartTest : public StreamTest {
 protected:
  void SetUp() override {
    StreamTest::SetUp();
    load_listing(PSX_LISTING("stream_start.s"), kStart);
  }
};

TEST_F(StreamStartTest, TheModeByteGoesToSetmodeAndBitEightArmsTheStream) {
  // mode -> Setmode byte, sector size word after (0x55: not written), callbacks installed
  const std::tuple<u32, u32, u32, bool> cases[] = {
      {0x1E0, 0xE0, 0, true}, {0x180, 0x80, 1, true}, {0x0E0, 0xE0, 0x55, false}, {0x3A0, 0xA0, 0, true}};
  // Bits above the low byte do not reach the drive: 0x3A0 sends 0xA0. In the armed rows the sector
  // size word becomes 0 where bit 5 is set (0x1E0, 0x3A0) and 1 where it is clear (0x180).
  for (const auto &[mode_word, setmode, size, armed] : cases) {
    SCOPED_TRACE(mode_word);
    put_word(guest_stream_sector_size, 0x55);
    stub(kCommand, 1, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      // The command receives a pointer, so the byte is copied out during the call; by the time the
      // start returns, that memory may hold something else.
      if (c.gpr[4] == 14) m.write_word(0x800F0300u, m.read_byte(c.gpr[5])); // the parameter byte at the call
    });
    stub(kSetReady, 0);
    stub(kSetDma, 0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kStart, {mode_word}), 1u) << psx_test::run_mode_name(mode);
      const auto &commands = stub_calls(kCommand);
      // Both commands go out whether or not the stream is armed, Setmode (14) before ReadS (27).
      // The assertion also guards the indexing below.
      ASSERT_EQ(commands.size(), 2u);
      EXPECT_EQ(commands[0].gpr[4], 14u);
      EXPECT_EQ(commands[0].gpr[6], 0u);
      EXPECT_EQ(word(0x800F0300u), setmode);
      EXPECT_EQ(commands[1].gpr[4], 27u);
      EXPECT_EQ(commands[1].gpr[5], 0u);
      EXPECT_EQ(commands[1].gpr[6], 0u);
      EXPECT_EQ(word(guest_stream_sector_size), size);
      ASSERT_EQ(stub_calls(kSetDma).size(), armed ? 1u : 0u);
      ASSERT_EQ(stub_calls(kSetReady).size(), armed ? 1u : 0u);
      if (armed) {
        EXPECT_EQ(stub_calls(kSetDma)[0].gpr[4], kComplete);
        EXPECT_EQ(stub_calls(kSetReady)[0].gpr[4], kReady);
      }
    });
  }
}

TEST_F(StreamStartTest, TheStartReturnsTheReadSResult) {
  stub(kCommand, 0);
  // 0x80 has bit 8 clear, so the start does not go on to the callback setters, which have no stub
  // in this test.
  each_mode([&](RunMode mode) { EXPECT_EQ(call(kStart, {0x80}), 0u) << psx_test::run_mode_name(mode); });
}

TEST_F(StreamStartTest, TheReadyCallbackHandsItsArgumentsToTheReader) {
  stub(kReader, 0x2468u);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kReady, {1, 2, 3, 4}), 0x2468u) << psx_test::run_mode_name(mode);
    ASSERT_EQ(stub_calls(kReader).size(), 1u);
    // Registers 4 to 7 carry the four arguments, so register 4 must hold 1 and register 7 must
    // hold 4.
    for (u32 r = 4; r < 8; ++r) EXPECT_EQ(stub_calls(kReader)[0].gpr[r], r - 3);
  });
}

TEST_F(StreamStartTest, TheResetZeroesTheIndicesAndClearsEverySlot) {
  for (const u32 slots : {32u, 0u}) {
    SCOPED_TRACE(slots);
    ring(slots);
    for (const u32 w : {guest_stream_read_index, guest_stream_frame_start, guest_stream_write_index,
                        guest_stream_completion_pending, guest_stream_overrun, guest_stream_current_frame})
      put_word(w, 9);
    put_word(guest_stream_expected_sector, 0x00060006u);
    // With the clear stubbed, its range can be checked directly: start 0 and the ring's slot
    // count. It is called once even for a ring of 0 slots.
    stub(kClear, 0);
    each_mode([&](RunMode mode) {
      call(kReset);
      ASSERT_EQ(stub_calls(kClear).size(), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kClear)[0].gpr[4], 0u);
      EXPECT_EQ(stub_calls(kClear)[0].gpr[5], slots);
      for (const u32 w : {guest_stream_read_index, guest_stream_frame_start, guest_stream_write_index,
                          guest_stream_completion_pending, guest_stream_overrun, guest_stream_current_frame})
        EXPECT_EQ(word(w), 0u) << std::hex << w;
      // Only the low half-word is zeroed; the 0x0006 above it survives.
      EXPECT_EQ(word(guest_stream_expected_sector), 0x00060000u);
    });
  }
}

TEST_F(StreamStartTest, TheResetWithTheRealClearFreesTheHeadersOfTheRingOnly) {
  ring(4);
  for (u32 i = 0; i < 5; ++i) put_word(header(i), 0x01600003u + i);
  // The real clear lives in the ring listing, so that one is loaded beside the start listing. Slot
  // 4 lies just past the four-slot ring and must keep 0x01600003 + 4.
  load_listing(PSX_LISTING("stream_ring.s"), 0x8010A0D8u);
  each_mode([&](RunMode mode) {
    call(kReset);
    for (u32 i = 0; i < 4; ++i) EXPECT_EQ(word(header(i)), 0u) << i << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(header(4)), 0x01600007u);
  });
}

TEST_F(StreamStartTest, TheCompletionMarksTheFrameAndKeepsItsPositionAndNumber) {
  for (const u32 callback : {0u, kFrameDone}) {
    SCOPED_TRACE(callback);
    put_word(guest_stream_frame_start, 6);
    put_word(guest_stream_write_index, 9);
    put_word(guest_stream_completion_pending, 1);
    put_word(guest_stream_frame_callback, callback);
    put_word(header(6), 0x80010160u);
    put_word(header(6) + STREAM_HDR_FRAME, 0x00120034u);
    put_bytes(header(6) + STREAM_HDR_POSITION, {0x00, 0x02, 0x16, 0x02});
    // Guard words around the saved position, to catch a copy that starts too early or runs too
    // far.
    put_word(guest_stream_last_position - 4, 0xCCCCCCCCu);
    put_word(guest_stream_last_position + 8, 0xDDDDDDDDu);
    stub(kFrameDone, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
      // Records the pending flag as the callback sees it. It reads 1 there and 0 after the
      // completion returns, so the flag is cleared after the callback.
      m.write_word(0x800F0304u, m.read_word(guest_stream_completion_pending)); // still pending in the call
    });
    // Stays 7 when no callback is set, which tells "not called" apart from a recorded 0 or 1.
    put_word(0x800F0304u, 7);
    each_mode([&](RunMode mode) {
      call(kComplete, {0x1111u});
      EXPECT_EQ(state(6), STREAM_SLOT_COMPLETE) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(header(6) + 2), 0x8001u);
      EXPECT_EQ(bytes(guest_stream_last_position, 4), (std::vector<u8>{0x00, 0x02, 0x16, 0x02}));
      EXPECT_EQ(word(guest_stream_last_position - 4), 0xCCCCCCCCu);
      EXPECT_EQ(word(guest_stream_last_frame), 0x00120034u);
      EXPECT_EQ(word(guest_stream_last_position + 8), 0xDDDDDDDDu);
      // The next frame starts at the write index, so the frame start goes from 6 to 9.
      EXPECT_EQ(word(guest_stream_frame_start), 9u);
      EXPECT_EQ(word(guest_stream_completion_pending), 0u);
      EXPECT_EQ(stub_calls(kFrameDone).size(), callback ? 1u : 0u);
      if (callback) {
        // The callback finds its own address in the first argument register, not the 0x1111 given
        // to the completion.
        EXPECT_EQ(stub_calls(kFrameDone)[0].gpr[4], kFrameDone);
        EXPECT_EQ(word(0x800F0304u), 1u);
      } else {
        EXPECT_EQ(word(0x800F0304u), 7u);
      }
    });
  }
}

} // namespace
} // namespace cd_test
