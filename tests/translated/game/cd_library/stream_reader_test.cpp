// The streaming sector reader: its outcomes, the ring's room and wrap, the
// start and end frames, with a memory source and with the drive.
#include "tests/translated/game/cd_library/stream_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cd_test {
namespace {

// Calls the sector reader once per stream sector and checks its outcome code, the slot headers,
// the ring's indices and the port traffic. The first fixture feeds it from an image in guest RAM;
// the one derived from it clears the source, so that sectors come through a stubbed transfer
// routine. Stored sectors advance the write index while the frame start stays on the frame's first
// slot. The last sector completes the frame and moves the frame start up, whereas a break in the
// sequence takes the write index back to it.
constexpr u32 kReader = 0x8010A39Cu, kReport = 0x80107090u, kTransfer = 0x8010ACE4u;
constexpr u32 kImage = 0x80120000u, kEndCallback = 0x80105200u;
// Put into the outcome word beforehand, so that a call which returns without writing any outcome
// can be told from the others.
constexpr u32 kUnchanged = 0xEEEEu;
constexpr u32 kDataPort = 0x1F801802u, kRequestPort = 0x1F801803u;
constexpr u32 kOtherChcr = 0x1F8010C8u; // the busy check's register, kept apart in these tests

class StreamReaderTest : public StreamTest {
 protected:
  void SetUp() override {
    StreamTest::SetUp();
    load_listing(PSX_LISTING("stream_start.s"), 0x80109F3Cu);
    load_listing(PSX_LISTING("stream_ring.s"), 0x8010A0D8u);
    load_listing(PSX_LISTING("stream_reader.s"), kReader);
    load_listing(PSX_LISTING("stream_transfers.s"), 0x8010ACB8u);
    // The guest code reaches the hardware through these pointers in RAM. Two of them serve the
    // same DMA channel: the busy check on entry uses the first, the wait after the header's move
    // the second. With the first aimed at another register, a test can script either one without
    // disturbing the other.
    const u32 pointers[][2] = {{guest_stream_index_port_pointer, kIndexPort},
                               {guest_stream_data_port_pointer, kDataPort},
                               {guest_stream_request_port_pointer, kRequestPort},
                               {guest_stream_delay_size_pointer, kDelaySize},
                               {guest_stream_common_delay_pointer, kCommonDelay},
                               {guest_stream_dma3_chcr_pointer, kOtherChcr},
                               {guest_stream_dma3_chcr_pointer_b, kChcr3},
                               {guest_stream_dpcr_pointer, kDpcr},
                               {guest_stream_dicr_pointer, kDicr}};
    for (const auto &p : pointers) put_word(p[0], p[1]);
    put_word(guest_stream_reader_outcome, kUnchanged);
    put_word(guest_stream_sector_size, 1);
    put_word(guest_stream_end_callback, kEndCallback);
    stub(kEndCallback, 0);
    drive_report(1, 0x22);
  }
  // func_80107090: the report code and the status byte it copies.
  void drive_report(u32 code, u8 status) {
    stub(kReport, code, psx_test::kCallerSaved,
         [status](CPUState &m, const psx_test::StubCall &c) { m.write_byte(c.gpr[5], status); });
  }
  // A reset ring before each case of a table.
  void fresh() {
    // Clears progress but not settings: channel, start and end frame, transfer mode, overrun count
    // and end callback keep their values, so a table that varies one of them must set it for every
    // case.
    for (const u32 w : {guest_stream_write_index, guest_stream_frame_start, guest_stream_read_index,
                        guest_stream_waiting, guest_stream_current_frame, guest_stream_completion_pending})
      put_word(w, 0);
    put_half(guest_stream_expected_sector, 0);
    put_word(guest_stream_reader_outcome, kUnchanged);
    // This clears just the first word of each header; frame numbers and positions from an earlier
    // case stay in the slots.
    for (u32 i = 0; i < kRingSlots; ++i) put_word(header(i), 0);
  }
  void source(const std::vector<StreamSector> &sectors) {
    // The reset comes first, so write index, frame start, waiting flag or slot states that a test
    // wants must be set after source(), or they are lost.
    fresh();
    for (size_t i = 0; i < sectors.size(); ++i) put_bytes(kImage + 2048 * (u32)i, stream_data(sectors[i]));
    put_word(guest_stream_source, kImage);
    put_word(guest_stream_source_index, 0);
  }
  u32 outcome() { return word(guest_stream_reader_outcome); }
  // Write index, frame start, expected sector and current frame.
  std::vector<u32> progress() {
    return {word(guest_stream_write_index), word(guest_stream_frame_start), half(guest_stream_expected_sector),
            word(guest_stream_current_frame)};
  }
  // Runs the reader once per sector and gives the outcomes.
  std::vector<u32> read(u32 times) {
    // The outcome word is not reset between calls. A call that writes none therefore repeats the
    // code of the call before it, or kUnchanged if it is the first.
    std::vector<u32> out;
    for (u32 i = 0; i < times; ++i) {
      call(kReader);
      out.push_back(outcome());
    }
    return out;
  }
};

TEST_F(StreamReaderTest, APendingCompletionLeavesEverythingAlone) {
  // The inner braces make one default sector: a good mark, channel 0, sector 0 of 1, frame 1. The
  // reader would store it if nothing held it back.
  source({{}});
  put_word(guest_stream_completion_pending, 1);
  record_stores();
  each_mode([&](RunMode mode) {
    call(kReader);
    ASSERT_EQ(stores().size(), 1u) << psx_test::run_mode_name(mode); // the saved return address
    // The one store allowed is in the reader's own stack frame; the stack pointer is back at its
    // old value here, so the slot lies 8 below it.
    EXPECT_EQ(stores()[0].address, cpu.gpr[29] - 8);
    EXPECT_TRUE(ScriptedPorts::log().empty());
    EXPECT_TRUE(stub_calls(kReport).empty());
  });
}

TEST_F(StreamReaderTest, TheEarlyOutcomesTouchNeitherTheSlotNorTheDrive) {
  struct Case {
    const char *name;
    u32 xfer_mode, busy, report;
    u8 status;
    u16 slot_state;
    u32 code, index_after, overrun;
  };
  // A busy channel or a used slot drops the sector, and the source index still moves on to 1. A
  // drive error or a status with bit 0x04 set leaves the index at 0. The error writes no outcome
  // at all, and a report of 0 does not count as one, as the last case gets as far as the slot
  // check. Only the busy channel counts an overrun.
  const Case cases[] = {
      {"busy channel", 1, 1, 1, 0x22, 0, 1, 1, 1},
      {"drive error", 0, 0, 5, 0x22, 0, kUnchanged, 0, 0},
      {"status 0x04", 0, 0, 1, 0x04, 0, 3, 0, 0},
      {"status 0x24", 0, 0, 1, 0x24, 0, 3, 0, 0},
      {"slot in use", 0, 0, 1, 0x22, 3, 4, 1, 0},
      {"slot marked", 1, 0, 0, 0x20, 1, 4, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    source({{}});
    put_word(guest_stream_reader_outcome, kUnchanged);
    put_word(guest_stream_transfer_mode, c.xfer_mode);
    put_word(guest_stream_overrun, 0);
    ScriptedPorts::script(kOtherChcr, 0, {c.busy ? 0x01000000u : 0u});
    drive_report(c.report, c.status);
    set_state(0, c.slot_state);
    // A marker in the header's second word: were the sector's header loaded over the slot, it
    // would be gone.
    put_word(header(0) + 4, 0x12345678u);
    each_mode([&](RunMode mode) {
      call(kReader);
      EXPECT_EQ(outcome(), c.code) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_stream_source_index), c.index_after);
      EXPECT_EQ(word(guest_stream_overrun), c.overrun);
      EXPECT_EQ(state(0), c.slot_state);
      EXPECT_EQ(word(header(0) + 4), 0x12345678u);
      EXPECT_EQ(word(guest_stream_write_index), 0u);
      EXPECT_TRUE(ScriptedPorts::writes().empty());
    });
  }
}

TEST_F(StreamReaderTest, TransferModeZeroNeverReadsTheBusyRegister) {
  source({{}});
  // The register would read as busy, so an outcome of 10 already shows that mode 0 skips the
  // check; the log confirms that the port was not even read.
  ScriptedPorts::script(kOtherChcr, 0, {0x01000000u});
  drive_report(1, 0x20);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(read(1), std::vector<u32>{10}) << psx_test::run_mode_name(mode);
    for (const PortIo &io : ScriptedPorts::log()) EXPECT_NE(io.address, kOtherChcr);
  });
}

TEST_F(StreamReaderTest, AOneSectorFrameIsStoredAndCompletedBeforeTheReaderReturns) {
  source({{STREAM_SECTOR_MARK, 0, 0, 1, 7}});
  const std::vector<u8> sector = stream_data({STREAM_SECTOR_MARK, 0, 0, 1, 7});
  put_word(guest_stream_next_channel, 4);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(read(1), std::vector<u32>{10}) << psx_test::run_mode_name(mode);
    EXPECT_EQ(state(0), STREAM_SLOT_COMPLETE);
    // A sector's first 32 bytes are the stream header and go to the slot header, so 2048 - 32 =
    // 2016 bytes reach the data area.
    EXPECT_EQ(bytes(data(0), 2016), std::vector<u8>(sector.begin() + 32, sector.end()));
    EXPECT_EQ(word(header(0) + STREAM_HDR_FRAME), 7u);
    EXPECT_EQ(word(guest_stream_write_index), 1u);
    EXPECT_EQ(word(guest_stream_frame_start), 1u);
    // From memory the sector is copied and the frame completed within the same call, so the
    // pending flag is already down. With the drive it stays up after the call.
    EXPECT_EQ(word(guest_stream_completion_pending), 0u);
    EXPECT_EQ(word(guest_stream_last_frame), 7u);
    EXPECT_EQ(word(guest_stream_source_index), 1u);
    // Completing a frame makes the next channel the current one. The sector itself was checked
    // against the old channel 0; a sector read after this would have to carry channel 4.
    EXPECT_EQ(word(guest_stream_channel), 4u);
    EXPECT_EQ(half(guest_stream_expected_sector), 0u);
    EXPECT_EQ(word(guest_stream_slot_data), data(0));
  });
}

TEST_F(StreamReaderTest, AFrameFillsConsecutiveSlotsAndCompletesAtItsLastSector) {
  source({{STREAM_SECTOR_MARK, 0, 0, 3, 2}, {STREAM_SECTOR_MARK, 0, 1, 3, 2}, {STREAM_SECTOR_MARK, 0, 2, 3, 2}});
  each_mode([&](RunMode mode) {
    call(kReader);
    call(kReader);
    EXPECT_EQ(state(0), STREAM_SLOT_STORED) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(guest_stream_expected_sector), 2u);
    EXPECT_EQ(word(guest_stream_current_frame), 2u);
    call(kReader);
    // Completion is marked on the frame's first slot alone; slots 1 and 2 stay merely stored.
    // Whoever takes frames out of the ring has to look at the first header.
    EXPECT_EQ(state(0), STREAM_SLOT_COMPLETE);
    EXPECT_EQ(state(1), STREAM_SLOT_STORED);
    EXPECT_EQ(state(2), STREAM_SLOT_STORED);
    EXPECT_EQ(word(guest_stream_write_index), 3u);
    EXPECT_EQ(word(guest_stream_frame_start), 3u);
    EXPECT_EQ(word(data(2)), word(kImage + 2 * 2048 + 32));
  });
}

TEST_F(StreamReaderTest, ABadMarkOrChannelIsRefusedAndRewindsTheSource) {
  // The channel is set once because source() does not reset it. The sector with the bad mark
  // carries the right channel 2, so that each case fails for one reason only.
  put_word(guest_stream_channel, 2);
  const std::pair<const char *, StreamSector> cases[] = {
      {"mark 0x0161", {0x0161, 2, 0, 1, 1}}, {"channel 3", {STREAM_SECTOR_MARK, 3, 0, 1, 1}}};
  for (const auto &[name, sector] : cases) {
    SCOPED_TRACE(name);
    source({sector});
    // Starts at sector 6, so the rewind shows: an ordinary drop would leave 7, the refusal leaves
    // 0.
    put_word(guest_stream_source_index, 6);
    put_bytes(kImage + 6 * 2048, stream_data(sector));
    each_mode([&](RunMode mode) {
      EXPECT_EQ(read(1), std::vector<u32>{5}) << psx_test::run_mode_name(mode);
      EXPECT_EQ(state(0), 0u);
      EXPECT_EQ(word(guest_stream_source_index), 0u);
      EXPECT_EQ(word(guest_stream_write_index), 0u);
    });
  }
}

TEST_F(StreamReaderTest, ASequenceBreakGivesThePartialFrameBack) {
  // Sector 3 arrives where 2 is expected. Slots 5 and 6 are cleared and the write index falls back
  // from 7 to 5. The source index stays at 3, since a sequence break does not rewind the source as
  // a bad mark does.
  source({{STREAM_SECTOR_MARK, 0, 0, 4, 3}, {STREAM_SECTOR_MARK, 0, 1, 4, 3}, {STREAM_SECTOR_MARK, 0, 3, 4, 3}});
  put_word(guest_stream_write_index, 5);
  put_word(guest_stream_frame_start, 5);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(read(3), (std::vector<u32>{10, 10, 6})) << psx_test::run_mode_name(mode);
    for (u32 i = 5; i < 7; ++i) EXPECT_EQ(word(header(i)), 0u) << i; // the frame's slots
    EXPECT_EQ(state(7), 0u); // the breaking sector's header, freed
    EXPECT_EQ(word(guest_stream_write_index), 5u);
    EXPECT_EQ(word(guest_stream_frame_start), 5u);
    EXPECT_EQ(half(guest_stream_expected_sector), 0u);
    EXPECT_EQ(word(guest_stream_current_frame), 0u);
    EXPECT_EQ(word(guest_stream_source_index), 3u);
  });
}

TEST_F(StreamReaderTest, TheEndFrameEndsTheStreamAtItsFirstSector) {
  // end frame -> outcomes of frames 9 and 10 (one sector each), callbacks
  const std::tuple<u32, std::vector<u32>, size_t> cases[] = {
      {10, {10, 7}, 1}, {0xFFFFFFFFu, {10, 10}, 0}, {0, {10, 10}, 0}, {9, {7, 7}, 2}};
  for (const auto &[end, codes, callbacks] : cases) {
    SCOPED_TRACE(end);
    source({{STREAM_SECTOR_MARK, 0, 0, 1, 9}, {STREAM_SECTOR_MARK, 0, 0, 1, 10}});
    put_word(guest_stream_end_frame, end);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(read(2), codes) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kEndCallback).size(), callbacks);
      EXPECT_EQ(word(guest_stream_waiting), callbacks ? 1u : 0u);
      // A sector that ends the stream takes no slot. With end frame 9 both sectors come into slot
      // 0 in turn and both are freed, which leaves the write index at 0.
      EXPECT_EQ(word(guest_stream_write_index), 2u - (u32)callbacks);
      EXPECT_EQ(state(0), end == 9 ? 0u : STREAM_SLOT_COMPLETE);
      EXPECT_EQ(state(1), callbacks ? 0u : STREAM_SLOT_COMPLETE);
    });
  }
}

TEST_F(StreamReaderTest, TheRoomBeforeTheRingsEndDecidesTheWrap) {
  struct Case {
    const char *name;
    u32 w, end;
    u16 zero_state;
    std::vector<u32> codes;
    u32 w_after;
    u16 marker;
  };
  // Slot 31 never takes data. Three sectors from 28 fill 28 to 30 and fit; from 29 they would need
  // 31. Without an end frame the reader marks slot 29 and stops, so later calls find that slot in
  // use and give 4. With one it wraps if slot 0 is free. If slot 0 is busy the sector is dropped
  // and slot 29 freed, and sectors 1 and 2 then break the sequence, as 0 is still expected.
  const Case cases[] = {
      {"fits at 28", 28, 0, 0, {10, 10, 10}, 31, STREAM_SLOT_COMPLETE},
      {"no room at 29, no end frame", 29, 0, 0, {8, 4, 4}, 29, STREAM_SLOT_WRAP},
      {"no room, slot 0 busy", 29, 1000, STREAM_SLOT_COMPLETE, {9, 6, 6}, 29, STREAM_SLOT_FREE},
      {"no room, slot 0 free", 29, 1000, 0, {10, 10, 10}, 3, STREAM_SLOT_WRAP},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    source({{STREAM_SECTOR_MARK, 0, 0, 3, 4}, {STREAM_SECTOR_MARK, 0, 1, 3, 4}, {STREAM_SECTOR_MARK, 0, 2, 3, 4}});
    put_word(guest_stream_write_index, c.w);
    put_word(guest_stream_frame_start, c.w);
    put_word(guest_stream_end_frame, c.end);
    for (u32 i = 0; i < kRingSlots; ++i) put_word(header(i), 0);
    set_state(0, c.zero_state);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(read(3), c.codes) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_stream_write_index), c.w_after);
      EXPECT_EQ(state(c.w), c.marker);
      if (c.w_after == 3) {
        EXPECT_EQ(state(0), STREAM_SLOT_COMPLETE);
        // The header had already been loaded into the slot at the ring's end when the wrap was
        // decided, so it is copied to slot 0; the old slot keeps its type beside the wrap marker.
        EXPECT_EQ(half(header(0) + STREAM_HDR_TYPE), half(header(c.w) + STREAM_HDR_TYPE));
      }
    });
  }
}

TEST_F(StreamReaderTest, AWrapToAFreeSlotZeroLeavesTheMarkerAndGoesOnThere) {
  source({{STREAM_SECTOR_MARK, 0, 0, 1, 8}});
  // In slot 31 even a single sector has no room, so the smallest frame wraps too.
  put_word(guest_stream_write_index, 31);
  put_word(guest_stream_frame_start, 31);
  put_word(guest_stream_end_frame, 1000);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(read(1), std::vector<u32>{10}) << psx_test::run_mode_name(mode);
    EXPECT_EQ(state(31), STREAM_SLOT_WRAP);
    EXPECT_EQ(state(0), STREAM_SLOT_COMPLETE);
    EXPECT_EQ(word(header(0) + STREAM_HDR_FRAME), 8u);
    EXPECT_EQ(word(guest_stream_slot_header), header(0));
    EXPECT_EQ(word(guest_stream_write_index), 1u);
    EXPECT_EQ(word(guest_stream_frame_start), 1u);
  });
}

TEST_F(StreamReaderTest, InconsistentCountsNeverStorePastTheNextToLastSlot) {
  // The first sector's count makes room for two slots (29, 30); the later
  // ones claim five, so the third would land in slot 31.
  source({{STREAM_SECTOR_MARK, 0, 0, 2, 4}, {STREAM_SECTOR_MARK, 0, 1, 5, 4}, {STREAM_SECTOR_MARK, 0, 2, 5, 4}});
  put_word(guest_stream_write_index, 29);
  put_word(guest_stream_frame_start, 29);
  for (u32 i = 0; i < kRingSlots; ++i) put_word(header(i), 0);
  // The word right behind slot 31's 2016 data bytes; together with the marker at their start it
  // would show a sector stored there.
  const u32 past = data(31) + 2016;
  put_word(past, 0xABCDEF01u);
  put_word(data(31), 0x5EEDu);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(read(3), (std::vector<u32>{10, 10, 6})) << psx_test::run_mode_name(mode);
    EXPECT_EQ(state(31), 0u); // its header came in and was freed; its data never
    EXPECT_EQ(word(data(31)), 0x5EEDu);
    EXPECT_EQ(word(header(29)), 0u);
    EXPECT_EQ(word(header(30)), 0u);
    EXPECT_EQ(word(guest_stream_write_index), 29u);
    EXPECT_EQ(word(past), 0xABCDEF01u);
  });
}

TEST_F(StreamReaderTest, TheStartFrameWaitFreesOtherFramesSilently) {
  // start frame -> outcomes of frames 4 and 5, waiting flag after
  const std::tuple<u32, std::vector<u32>, u32, u32> cases[] = {
      {5, {kUnchanged, 10}, 0, 1}, {0, {10, 10}, 1, 2}, {4, {10, 10}, 0, 2}};
  for (const auto &[start, codes, waiting, w] : cases) {
    SCOPED_TRACE(start);
    source({{STREAM_SECTOR_MARK, 0, 0, 1, 4}, {STREAM_SECTOR_MARK, 0, 0, 1, 5}});
    put_word(guest_stream_start_frame, start);
    put_word(guest_stream_waiting, 1);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(read(2), codes) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_stream_waiting), waiting);
      EXPECT_EQ(word(guest_stream_write_index), w);
      EXPECT_EQ(word(guest_stream_source_index), 2u);
      EXPECT_EQ(word(header(0) + STREAM_HDR_FRAME), w == 1 ? 5u : 4u);
    });
  }
}

TEST_F(StreamReaderTest, OnlyTheStartBitMarksTheChannelBusy) {
  source({{}});
  put_word(guest_stream_transfer_mode, 1);
  put_word(guest_stream_overrun, 0);
  // Every bit but bit 24, the start bit, is set. A check for a nonzero register would see a busy
  // channel here and count an overrun.
  ScriptedPorts::script(kOtherChcr, 0, {0xFEFFFFFFu});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(read(1), std::vector<u32>{10}) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_stream_overrun), 0u);
  });
}

TEST_F(StreamReaderTest, TheHeaderIsExaminedOnlyOnceTheChannelIsIdle) {
  source({{STREAM_SECTOR_MARK, 0, 0, 1, 7}});
  // The last value has all the low bits set and only the top byte clear, so the wait must test the
  // start bit as well. At least three reads are asked for, since the data's own move may read the
  // register again.
  ScriptedPorts::script(kChcr3, 0, {0x01000000u, 0x01000000u, 0x00FFFFFFu});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(read(1), std::vector<u32>{10}) << psx_test::run_mode_name(mode);
    EXPECT_GE(ScriptedPorts::accesses('r', kChcr3).size(), 3u) << "busy twice, then idle";
  });
}

TEST_F(StreamReaderTest, OnlyACompletionFlagOfOneHoldsTheReaderBack) {
  source({{STREAM_SECTOR_MARK, 0, 0, 1, 7}});
  // The flag is compared with 1, not with 0: a 2 lets the reader run, and the frame's completion
  // then sets it back to 0.
  put_word(guest_stream_completion_pending, 2);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(read(1), std::vector<u32>{10}) << psx_test::run_mode_name(mode);
    EXPECT_EQ(state(0), STREAM_SLOT_COMPLETE);
    EXPECT_EQ(word(guest_stream_completion_pending), 0u);
  });
}

TEST_F(StreamReaderTest, ASectorCountOfZeroIsStoredButNeverEndsTheFrame) {
  source({{STREAM_SECTOR_MARK, 0, 0, 0, 5}, {STREAM_SECTOR_MARK, 0, 1, 0, 5}});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(read(2), (std::vector<u32>{10, 10})) << psx_test::run_mode_name(mode);
    EXPECT_EQ(state(0), STREAM_SLOT_STORED);
    EXPECT_EQ(state(1), STREAM_SLOT_STORED);
    EXPECT_EQ(word(guest_stream_completion_pending), 0u);
    // Two slots written, frame start still 0, sector 2 expected next, frame 5 current: the frame
    // stays open, as no sector counts as its last.
    EXPECT_EQ(progress(), (std::vector<u32>{2, 0, 2, 5}));
  });
}

TEST_F(StreamReaderTest, AnExpectedSectorFromHalfTheRangeUpMatchesNothing) {
  source({{STREAM_SECTOR_MARK, 0, 0x8000, 1, 3}, {STREAM_SECTOR_MARK, 0, 0, 1, 3}});
  // The expected and the arriving number hold the same 16 bits and still differ, as they do when
  // one is widened with its sign (0xFFFF8000) and the other without (0x8000). The refusal sets the
  // expected number to 0, so the reader recovers at the next first sector.
  put_half(guest_stream_expected_sector, 0x8000);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(read(1), std::vector<u32>{6}) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(guest_stream_expected_sector), 0u);
    EXPECT_EQ(state(0), 0u);
    EXPECT_EQ(read(1), std::vector<u32>{10});
    EXPECT_EQ(state(0), STREAM_SLOT_COMPLETE);
  });
}

// Frame numbers count by the header's low half, unsigned; the start frame is
// compared with it as a whole word.
TEST_F(StreamReaderTest, FrameNumbersAreTheirLowHalfUnsigned) {
  struct Case {
    const char *name;
    u32 start, end;
    std::vector<u32> codes;
    u32 waiting;
  };
  // Frame 0x19000 counts as 0x9000, that is 36864; read as signed it would be negative and never
  // reach an end frame. At end frame 0x9000 the first sector gives 7, and the second, numbered 1
  // where 0 is expected, gives 6. A start frame of 0x19000 keeps its high bits in the comparison
  // and so matches nothing.
  const Case cases[] = {
      {"end frame above it", 0, 0x9001, {10, 10}, 0},
      {"end frame at it", 0, 0x9000, {7, 6}, 1},
      {"start frame at it", 0x9000, 0, {10, 10}, 0},
      {"start frame with the high bits", 0x19000, 0, {kUnchanged, kUnchanged}, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    source({{STREAM_SECTOR_MARK, 0, 0, 2, 0x19000}, {STREAM_SECTOR_MARK, 0, 1, 2, 0x19000}});
    put_word(guest_stream_start_frame, c.start);
    put_word(guest_stream_waiting, c.start ? 1 : 0);
    put_word(guest_stream_end_frame, c.end);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(read(1), std::vector<u32>{c.codes[0]}) << psx_test::run_mode_name(mode);
      if (c.codes[0] == 10) { EXPECT_EQ(word(guest_stream_current_frame), 0x9000u); }
      EXPECT_EQ(read(1), std::vector<u32>{c.codes[1]});
      EXPECT_EQ(word(guest_stream_waiting), c.waiting);
      EXPECT_EQ(word(guest_stream_write_index), c.codes[1] == 10 ? 2u : 0u);
    });
  }
}

// With the drive: DMA moves stood in for by a stub that copies the sector.
class StreamDriveTest : public StreamReaderTest {
 protected:
  void SetUp() override {
    StreamReaderTest::SetUp();
    // A source address of 0 is what turns the reader from the memory image to the drive.
    put_word(guest_stream_source, 0);
  }
  void drive_sector(const std::vector<u8> &data) {
    // The sector is captured by value, because the stub runs after this function has returned and
    // the caller's vector may be gone.
    stub(kTransfer, 0, psx_test::kCallerSaved, [this, data](CPUState &m, const psx_test::StubCall &c) {
      // Each sector takes two moves, told apart by the word count in register 7: 8 words are the
      // 32-byte header, any other count is the data that follows it. The channel control value and
      // the interrupt flag are the fifth and sixth arguments, on the stack.
      const u32 words = c.gpr[7], from = words == 8 ? 0 : 32;
      for (u32 i = 0; i < 4 * words; ++i) m.write_byte(c.gpr[5] + i, data[from + i]);
      moves_.push_back({words, m.read_word(c.gpr[29] + 16), m.read_word(c.gpr[29] + 20),
                        (u32)ScriptedPorts::log().size()});
    });
  }
  // The drive's sectors in turn: each header move takes the next one.
  void drive_sectors(const std::vector<StreamSector> &sectors) {
    stub(kTransfer, 0, psx_test::kCallerSaved, [sectors](CPUState &m, const psx_test::StubCall &c) {
      // Only a header move raises the count, so the data move after it still serves the same
      // sector.
      const u32 words = c.gpr[7], n = m.read_word(kServed) + (words == 8 ? 1u : 0u);
      m.write_word(kServed, n);
      // Past the end of the list the last sector is served again, so a test may call the reader
      // more often than it has sectors.
      const std::vector<u8> data = stream_data(sectors[std::min<size_t>(n - 1, sectors.size() - 1)]);
      for (u32 i = 0; i < 4 * words; ++i) m.write_byte(c.gpr[5] + i, data[(words == 8 ? 0 : 32) + i]);
    });
    put_word(kServed, 0);
  }
  static constexpr u32 kServed = 0x800F0400u;
  struct Move {
    u32 words, chcr, irq, log_at;
  };
  std::vector<Move> moves_;
};

// Without a memory source nothing counts source sectors: the index keeps
// whatever it held through every outcome; with no end-of-stream callback
// the end of the stream and of the ring call nothing.
TEST_F(StreamDriveTest, DroppedSectorsCountNoSourceSectorAndAnEmptyCallbackIsNotCalled) {
  struct Case {
    const char *name;
    std::vector<StreamSector> sectors;
    std::vector<u32> codes;
    u32 w = 0, end = 0, start = 0, busy = 0;
    u16 slot0 = 0;
    u32 w_after = 0;
  };
  // In the case with the changed frame number the third sector is number 2, just as expected, but
  // carries frame 8 inside frame 7; that alone gives 6 and takes the write index back from 6 to 4.
  // A slot 0 state of 0x8000 counts as in use like any other nonzero value, so the reader does not
  // wrap.
  const Case cases[] = {
      {"busy channel", {{}}, {1}, 0, 0, 0, 1, 0, 0},
      {"slot in use", {{}}, {4}, 0, 0, 0, 0, STREAM_SLOT_STORED, 0},
      {"another frame than the start frame", {{STREAM_SECTOR_MARK, 0, 0, 1, 4}}, {kUnchanged}, 0, 0, 5, 0, 0, 0},
      {"a bad mark", {{0x0161, 0, 0, 1, 4}}, {5}, 0, 0, 0, 0, 0, 0},
      {"the frame number changes inside a frame",
       {{STREAM_SECTOR_MARK, 0, 0, 3, 7}, {STREAM_SECTOR_MARK, 0, 1, 3, 7}, {STREAM_SECTOR_MARK, 0, 2, 3, 8}},
       {10, 10, 6}, 4, 0, 0, 0, 0, 4},
      {"the end frame", {{STREAM_SECTOR_MARK, 0, 0, 1, 10}}, {7}, 3, 10, 0, 0, 0, 3},
      {"no room, no end frame", {{STREAM_SECTOR_MARK, 0, 0, 3, 4}}, {8}, 29, 0, 0, 0, 0, 29},
      {"no room, slot 0 with its top bit set", {{STREAM_SECTOR_MARK, 0, 0, 3, 4}}, {9}, 29, 1000, 0, 0, 0x8000u, 29},
  };
  put_word(guest_stream_end_callback, 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    drive_sectors(c.sectors);
    put_word(guest_stream_source_index, 7);
    put_word(guest_stream_write_index, c.w);
    put_word(guest_stream_frame_start, c.w);
    put_word(guest_stream_end_frame, c.end);
    put_word(guest_stream_start_frame, c.start);
    put_word(guest_stream_waiting, c.start ? 1u : 0u);
    put_word(guest_stream_transfer_mode, c.busy);
    put_word(guest_stream_overrun, 0);
    ScriptedPorts::script(kOtherChcr, 0, {c.busy ? 0x01000000u : 0u});
    set_state(0, c.slot0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(read((u32)c.codes.size()), c.codes) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_stream_source_index), 7u);
      EXPECT_EQ(word(guest_stream_overrun), c.busy);
      EXPECT_EQ(word(guest_stream_write_index), c.w_after);
      EXPECT_EQ(state(0), c.slot0);
      // Of all these outcomes only 8 leaves something in the slot at the write index, the wrap
      // marker; in the others that slot is free again.
      if (c.w != 0) { EXPECT_EQ(state(c.w), c.codes.back() == 8 ? STREAM_SLOT_WRAP : STREAM_SLOT_FREE); }
      EXPECT_TRUE(stub_calls(kEndCallback).empty());
    });
  }
}

TEST_F(StreamDriveTest, WholeSectorsGiveTheirPositionAndSkipTheSubHeader) {
  const StreamSector s{STREAM_SECTOR_MARK, 0, 0, 1, 3};
  const u8 position[4] = {0x00, 0x02, 0x16, 0x02};
  const std::vector<u8> whole = whole_sector(s, position);
  // The 12 bytes in front of the data, 4 of position and 8 of sub-header, are read one by one
  // through the data port; what follows comes by the stubbed moves.
  ScriptedPorts::script(kDataPort, 0, std::vector<u32>(whole.begin(), whole.begin() + 12));
  put_word(guest_stream_sector_size, 0);
  drive_sector(stream_data(s));
  record_stores();
  each_mode([&](RunMode mode) {
    // The list of moves lives in the test object, not in guest RAM, and the stub only appends to
    // it; without this the second mode would check the first mode's entries.
    moves_.clear();
    EXPECT_EQ(read(1), std::vector<u32>{10}) << psx_test::run_mode_name(mode);
    ASSERT_EQ(moves_.size(), 2u);
    u32 port_reads = 0;
    // Counts the data port reads logged before the header's move began. All 12 have to come first,
    // or the move would start inside the sub-header.
    for (u32 i = 0; i < moves_[0].log_at; ++i)
      port_reads += ScriptedPorts::log()[i].kind == 'r' && ScriptedPorts::log()[i].address == kDataPort;
    EXPECT_EQ(port_reads, 12u);
    EXPECT_EQ(bytes(header(0) + STREAM_HDR_POSITION, 4), std::vector<u8>(position, position + 4));
    EXPECT_EQ(moves_[0].chcr, 0x11000000u);
    EXPECT_EQ(moves_[0].irq, 0u);
    EXPECT_EQ(moves_[1].words, 504u);
    EXPECT_EQ(moves_[1].chcr, 0x11400100u);
    // The interrupt is asked for on the data move of a frame's last sector only. The stub raises
    // none, so the frame stays pending and its slot merely stored.
    EXPECT_EQ(moves_[1].irq, 1u);
    EXPECT_EQ(word(guest_stream_completion_pending), 1u); // the channel's interrupt completes it
    EXPECT_EQ(state(0), STREAM_SLOT_STORED);
  });
}

TEST_F(StreamDriveTest, TheDriveIsAskedForTheSectorBeforeTheMoves) {
  // Sector 0 of 2, so this is not the frame's last sector and neither move asks for an interrupt.
  const StreamSector s{STREAM_SECTOR_MARK, 0, 0, 2, 3};
  drive_sector(stream_data(s));
  for (const u32 xfer_mode : {0u, 1u}) {
    SCOPED_TRACE(xfer_mode);
    fresh();
    put_word(guest_stream_transfer_mode, xfer_mode);
    record_stores();
    each_mode([&](RunMode mode) {
      moves_.clear();
      EXPECT_EQ(read(1), std::vector<u32>{10}) << psx_test::run_mode_name(mode);
      const std::vector<PortIo> writes = ScriptedPorts::writes();
      // The request port is written 0 and then 0x80, each time after selecting index 0, because
      // the index decides which register the port address reaches.
      const std::vector<PortIo> expected = {cd_write(kIndexPort, 0, 0), cd_write(kRequestPort, 0, 0),
                                            cd_write(kIndexPort, 0, 0), cd_write(kRequestPort, 0, 0x80)};
      EXPECT_EQ(writes, expected);
      std::vector<std::pair<u32, u32>> delays;
      for (const psx_test::Access &a : mmio_stores())
        if (a.address == kDelaySize || a.address == kCommonDelay) delays.push_back({a.address, a.value});
      // The first four delay writes are the same in both modes. For the data move, mode 1 sets the
      // first pair of values again, while mode 0 writes a delay size of its own; both end with
      // 0x1325 in the common delay.
      std::vector<std::pair<u32, u32>> want = {{kDelaySize, 0x00020943u}, {kCommonDelay, 0x1323u},
                                               {kDelaySize, 0x00020843u}, {kCommonDelay, 0x1325u}};
      if (xfer_mode)
        want.insert(want.end(), {{kDelaySize, 0x00020943u}, {kCommonDelay, 0x1323u}});
      else
        want.push_back({kDelaySize, 0x21020843u});
      want.push_back({kCommonDelay, 0x1325u});
      EXPECT_EQ(delays, want);
      ASSERT_EQ(moves_.size(), 2u);
      EXPECT_EQ(moves_[1].chcr, xfer_mode ? 0x11000000u : 0x11400100u);
      EXPECT_EQ(moves_[1].irq, 0u);
    });
  }
}

} // namespace
} // namespace cd_test
