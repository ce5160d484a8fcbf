// A sector read sector by sector: the ready callback as the drive's data
// reports call it, the DMA completion of the asynchronous transfer, and the
// read's end by its count, by an error and by the blank limit.
#include "tests/translated/game/cd_library/cd_read_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

// kReadDone is a stubbed guest address whose recorded calls show how a read reports its end.
// kHeaderText is the address of the message expected when a sector's header does not match.
constexpr u32 kFirst = 2000, kReadDone = 0x80105200u, kHeaderText = 0x800E2838u;

// Each case starts a read through the guest routine and then plays the drive: it stages a sector,
// calls the ready callback and checks the read's state, its transfers and the commands sent. For
// an asynchronous read the test must also call the DMA completion itself.
class CdSectorCallbackTest : public CdReadTest {
 protected:
  void SetUp() override {
    CdReadTest::SetUp();
    put_word(guest_cd_read_callback, kReadDone);
    // The read takes its first expected sector from this Setloc position. The last Setmode
    // parameter set below, 0xA0, equals 0x80 | 0x20, so a start in mode 0x80 finds the drive's
    // mode already right.
    put_bytes(guest_cd_setloc_parameters, bcd_position(kFirst));
    put_byte(guest_cd_status_word, 0x02);
    put_byte(guest_cd_setmode_parameter, 0xA0);
    stub(kReadDone, 0);
  }
  // One data report: the drive holds `sector` with data words seed + i.
  void sector(s32 at, u32 seed, u32 kind = 1) {
    stage(at, seed);
    call(kReadyCallbackRoutine, {kind, kResult});
  }
  // Compares only the first and last words, which is enough to catch a copy cut short: with seed
  // 0x1000 and 512 words, the word at offset 2044 must be 0x11FF.
  bool data_at(u32 address, u32 seed, u32 words = 512) {
    return word(address) == seed && word(address + 4 * (words - 1)) == seed + words - 1;
  }
  // What the ends of a read have in common: both caller callbacks back, Pause as the last command
  // and exactly one call of the completion routine. Status 2 goes with a finished read, 5 with one
  // given up. Cases without a completion routine cannot use this and check the rest by hand.
  void expect_ended_with(u32 status, u32 result_bytes) {
    EXPECT_EQ(word(guest_cd_ready_callback), kCallerReady);
    EXPECT_EQ(word(guest_cd_sync_callback), kCallerSync);
    EXPECT_EQ(commands().back(), std::make_pair(0x09u | kWithDone, kNoParameter)) << "Pause";
    ASSERT_EQ(stub_calls(kReadDone).size(), 1u);
    EXPECT_EQ(stub_calls(kReadDone)[0].gpr[4], status);
    EXPECT_EQ(stub_calls(kReadDone)[0].gpr[5], result_bytes);
  }
};

TEST_F(CdSectorCallbackTest, ThreeSectorsAreCheckedCopiedAndCountedThenTheReadEnds) {
  each_mode([&](RunMode mode) {
    ASSERT_EQ(call(kStartRead, {3, kDest, 0x80}), 1u) << psx_test::run_mode_name(mode);
    for (u32 k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      // The seeds 0x1000, 0x2000 and 0x3000 lie further apart than the 512 words of a sector, so a
      // sector copied to another one's place cannot match.
      sector((s32)(kFirst + k), 0x1000u * (k + 1));
      EXPECT_TRUE(data_at(kDest + 2048 * k, 0x1000u * (k + 1)));
      EXPECT_EQ(state(CDREAD_NEXT), kDest + 2048 * (k + 1));
      EXPECT_EQ(state(CDREAD_REMAINING), 2 - k);
      EXPECT_EQ(state(CDREAD_EXPECTED), kFirst + k + 1);
      EXPECT_EQ(state(CDREAD_RESULT), kResult);
      const auto &t = stub_calls(kSyncTransfer);
      // A data sector costs two transfers, the header and then the data, so after k = 1 there are
      // four and that sector's own are t[2] and t[3].
      ASSERT_EQ(t.size(), 2 * (k + 1));
      EXPECT_EQ(t[2 * k].gpr[5], 3u) << "the header words first";
      EXPECT_EQ(t[2 * k + 1].gpr[4], kDest + 2048 * k);
      EXPECT_EQ(t[2 * k + 1].gpr[5], 512u);
      // The completion routine may run only at the third report, when the count reaches 0. An
      // earlier call would announce a buffer that is still partly empty.
      EXPECT_EQ(stub_calls(kReadDone).size(), k == 2 ? 1u : 0u);
    }
    expect_ended_with(2, kResult);
    EXPECT_TRUE(stub_calls(kPuts).empty());
  });
}

TEST_F(CdSectorCallbackTest, AWrongHeaderOrAnotherReportRestartsFromTheFirstSector) {
  // The second report varies while the read expects sector 2001. Of kind only the low byte
  // matters: 0x105 gives 5 and fails the read, 0x201 gives 1 and is taken as data. A wrong header
  // also fails it, but that sector's data is still copied, so copied and restarted are separate
  // outcomes.
  const struct {
    const char *name;
    s32 second;
    u32 kind;
    bool copied;
    std::vector<u32> texts;
  } cases[] = {
      {"header of another sector", (s32)kFirst + 7, 1, true, {kHeaderText, kRetryText}},
      {"data end", (s32)kFirst + 1, 4, false, {kRetryText}},
      {"drive error", (s32)kFirst + 1, 0x105, false, {kRetryText}},
      {"only the low byte counts", (s32)kFirst + 1, 0x201, true, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the first word of the second sector's place, so that data left by an earlier case
    // cannot pass for a copy.
    put_word(kDest + 2048, 0);
    fresh();
    each_mode([&](RunMode mode) {
      ASSERT_EQ(call(kStartRead, {3, kDest, 0x80}), 1u) << psx_test::run_mode_name(mode);
      sector((s32)kFirst, 0x1000u);
      // Drops the commands of the start, so that the list below holds only what the second report
      // sent.
      put_word(kCommandCount, 0);
      sector(c.second, 0x2000u, c.kind);
      EXPECT_EQ(data_at(kDest + 2048, 0x2000u), c.copied);
      std::vector<u32> texts;
      for (const auto &p : stub_calls(kPuts)) texts.push_back(p.gpr[4]);
      EXPECT_EQ(texts, c.texts);
      // Each failing case prints the retry text, so an empty list means the sector was taken: 3 -
      // 2 = 1 left, the address 4096 bytes on and sector 2002 expected. A restart sets all three
      // back to the beginning.
      const bool restarted = !c.texts.empty();
      EXPECT_EQ(state(CDREAD_REMAINING), restarted ? 3u : 1u);
      EXPECT_EQ(state(CDREAD_NEXT), restarted ? kDest : kDest + 4096);
      EXPECT_EQ(state(CDREAD_EXPECTED), restarted ? kFirst : kFirst + 2);
      if (restarted) {
        // A retry sends Setmode although 0xA0 is already the last mode. Of the Setloc position
        // only the first byte is compared.
        const std::vector<std::pair<u32, u32>> sent = {
            {0x09, kNoParameter}, {0x02, bcd_position(kFirst)[0]}, {0x0E, 0xA0}, {0x06 | kNoWait, kNoParameter}};
        EXPECT_EQ(commands(), sent);
      }
      EXPECT_EQ(word(guest_cd_ready_callback), kReadyCallbackRoutine);
      EXPECT_TRUE(stub_calls(kReadDone).empty());
    });
  }
}

TEST_F(CdSectorCallbackTest, ACountOfZeroEndsAtTheFirstReportWithOrWithoutACompletionRoutine) {
  for (u32 done : {kReadDone, 0u}) {
    SCOPED_TRACE(done);
    put_word(guest_cd_read_callback, done);
    fresh();
    each_mode([&](RunMode mode) {
      // The start returns 0 for an empty count but still installs its callback and sends ReadN, so
      // the end has to come from the drive's first report.
      EXPECT_EQ(call(kStartRead, {0, kDest, 0x80}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(commands().back(), std::make_pair(0x06u | kNoWait, kNoParameter)) << "ReadN all the same";
      EXPECT_EQ(word(guest_cd_ready_callback), kReadyCallbackRoutine);
      sector((s32)kFirst, 0x1000u);
      EXPECT_TRUE(stub_calls(kSyncTransfer).empty());
      if (done) {
        expect_ended_with(2, kResult);
      } else {
        EXPECT_EQ(word(guest_cd_ready_callback), kCallerReady);
        EXPECT_EQ(word(guest_cd_sync_callback), kCallerSync);
        EXPECT_EQ(commands().back(), std::make_pair(0x09u | kWithDone, kNoParameter));
      }
    });
  }
}

TEST_F(CdSectorCallbackTest, WholeSectorReadsCopyTheirWordsFromTheHeaderOnWithoutACheck) {
  // Mode 0x20 takes 585 words, 0x10 582: the copy starts at the header,
  // whatever position it carries.
  for (const auto &[mode_bits, words] : {std::pair{0x20u, 585u}, std::pair{0x10u, 582u}}) {
    SCOPED_TRACE(words);
    fresh();
    each_mode([&](RunMode mode) {
      ASSERT_EQ(call(kStartRead, {2, kDest, mode_bits}), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(state(CDREAD_WORDS), words);
      for (u32 k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        // Gives 2005 and 2012 where the read expects 2000 and 2001, so a header check would
        // restart the read here and fail the case.
        const s32 elsewhere = (s32)(kFirst + 7 * k + 5);
        stage(elsewhere, 0x5000u + 0x1000u * k, words);
        call(kReadyCallbackRoutine, {1, kResult});
        const u32 at = kDest + 4 * words * k;
        std::vector<u8> header = bcd_position(elsewhere);
        header.push_back(2);
        EXPECT_EQ(bytes(at, 4), header);
        // The data begins after the three header words, 12 bytes in, which leaves 582 of 585 words
        // or 579 of 582.
        EXPECT_TRUE(data_at(at + 12, 0x5000u + 0x1000u * k, words - 3));
        EXPECT_EQ(state(CDREAD_NEXT), kDest + 4 * words * (k + 1));
        EXPECT_EQ(state(CDREAD_REMAINING), 1 - k);
        EXPECT_EQ(state(CDREAD_EXPECTED), kFirst + k + 1);
        const auto &t = stub_calls(kSyncTransfer);
        ASSERT_EQ(t.size(), k + 1) << "no header words first";
        EXPECT_EQ(t[k].gpr[4], at);
        EXPECT_EQ(t[k].gpr[5], words);
      }
      EXPECT_TRUE(stub_calls(kPuts).empty());
      expect_ended_with(2, kResult);
    });
  }
}

// Only an asynchronous read installs the DMA completion: no case runs it for another.
TEST_F(CdSectorCallbackTest, AsynchronousReadsCountInTheDmaCompletion) {
  put_word(guest_cd_read_flags, 1);
  each_mode([&](RunMode mode) {
    ASSERT_EQ(call(kStartRead, {2, kDest, 0x80}), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kDmaCallback), kDmaDoneRoutine);
    for (u32 k = 0; k < 2; ++k) {
      SCOPED_TRACE(k);
      sector((s32)(kFirst + k), 0x3000u + 0x100u * k);
      // The report only starts the data's transfer. Counting here would let the read end before
      // the last sector had arrived.
      EXPECT_EQ(state(CDREAD_REMAINING), 2 - k) << "counted only at the transfer's end";
      EXPECT_EQ(word(kDmaCallback), kDmaDoneRoutine);
      EXPECT_TRUE(stub_calls(kReadDone).empty());
      // The transfers are stubs and raise no interrupt, so the completion is called by hand, once
      // for each sector.
      call(kDmaDoneRoutine, {0x55, 0x66});
      EXPECT_EQ(state(CDREAD_REMAINING), 1 - k);
      EXPECT_EQ(state(CDREAD_NEXT), kDest + 2048 * (k + 1));
      EXPECT_TRUE(data_at(kDest + 2048 * k, 0x3000u + 0x100u * k));
    }
    const auto &t = stub_calls(kChoppedTransfer);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].gpr[5], 3u);
    EXPECT_EQ(t[1].gpr[5], 512u);
    EXPECT_EQ(stub_calls(kChannelWait).size(), 2u) << "each header waited for";
    EXPECT_TRUE(stub_calls(kSyncTransfer).empty());
    // The header's transfer runs with no completion routine: 0, then the read's one back.
    std::vector<u32> installed;
    for (const auto &c : stub_calls(kDmaCallbackSet)) installed.push_back(c.gpr[5]);
    // In order: three calls by the start, a pair for each of the two sectors, and the caller's
    // routine put back at the end.
    const std::vector<u32> expected = {0, 0, kDmaDoneRoutine, 0, kDmaDoneRoutine, 0, kDmaDoneRoutine, kCallerDma};
    EXPECT_EQ(installed, expected);
    expect_ended_with(2, kResult);
    EXPECT_EQ(word(kDmaCallback), kCallerDma);
  });
}

TEST_F(CdSectorCallbackTest, WithoutACompletionRoutineTheDmaCompletionEndsTheReadWithoutACall) {
  put_word(guest_cd_read_flags, 1);
  put_word(guest_cd_read_callback, 0);
  each_mode([&](RunMode mode) {
    ASSERT_EQ(call(kStartRead, {1, kDest, 0x80}), 1u) << psx_test::run_mode_name(mode);
    sector((s32)kFirst, 0x3000u);
    call(kDmaDoneRoutine, {0x55, 0x66});
    EXPECT_EQ(state(CDREAD_REMAINING), 0u);
    EXPECT_TRUE(data_at(kDest, 0x3000u));
    EXPECT_EQ(word(guest_cd_ready_callback), kCallerReady);
    EXPECT_EQ(word(guest_cd_sync_callback), kCallerSync);
    EXPECT_EQ(word(kDmaCallback), kCallerDma);
    EXPECT_EQ(commands().back(), std::make_pair(0x09u | kWithDone, kNoParameter)) << "Pause";
    EXPECT_TRUE(stub_calls(kReadDone).empty());
  });
}

TEST_F(CdSectorCallbackTest, AnAsynchronousReadPastTheBlankLimitEndsAtTheReportAndGivesTheDmaCallbackBack) {
  put_word(guest_cd_read_flags, 1);
  each_mode([&](RunMode mode) {
    ASSERT_EQ(call(kStartRead, {3, kDest, 0x80}), 1u) << psx_test::run_mode_name(mode);
    // 1201 blanks after the start is past the limit, so this report ends the read although sectors
    // are still due.
    put_word(kVblankWord, state(CDREAD_STARTED) + 1201);
    sector((s32)kFirst, 0x3000u);
    EXPECT_EQ(state(CDREAD_REMAINING), 0xFFFFFFFFu);
    expect_ended_with(5, kResult);
    EXPECT_EQ(word(kDmaCallback), kCallerDma);
  });
}

TEST_F(CdSectorCallbackTest, TheBlankLimitEndsAnInstalledReadAndTheNextReadSavesTheCallerCallback) {
  each_mode([&](RunMode mode) {
    ASSERT_EQ(call(kStartRead, {3, kDest, 0x80}), 1u) << psx_test::run_mode_name(mode);
    sector((s32)kFirst, 0x1000u);
    put_word(kVblankWord, state(CDREAD_STARTED) + 1201);
    EXPECT_EQ(call(kSyncRead, {0, 0}), 0xFFFFFFFFu);
    EXPECT_EQ(state(CDREAD_REMAINING), 0xFFFFFFFFu);
    expect_ended_with(5, kResult);
    EXPECT_EQ(stub_calls(kSyncTransfer).size(), 2u) << "nothing taken at the end";
    // A second synchronisation finds the read ended and leaves it.
    EXPECT_EQ(call(kSyncRead, {1, 0}), 0xFFFFFFFFu);
    // Still one call: the read that was given up must not be reported to the caller twice.
    EXPECT_EQ(stub_calls(kReadDone).size(), 1u);
    put_word(kVblankWord, 50000);
    ASSERT_EQ(call(kStartRead, {1, kDest, 0x80}), 1u);
    // This holds only because the end put the caller's callback back. Otherwise the new read would
    // save the old read's routine and later restore that one as the caller's.
    EXPECT_EQ(state(CDREAD_SAVED_READY), kCallerReady) << "the caller's callback, not the read's";
  });
}

} // namespace
} // namespace cd_test
