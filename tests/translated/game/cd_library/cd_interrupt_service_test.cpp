// The drive's interrupt service: one report a call, into the status words,
// the status bytes and the result records.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

// Scripts the drive's ports, calls the interrupt service and compares what it leaves in guest
// memory and in the port log. The service selects index 1, reads the report type until two reads
// agree, drains the response, acknowledges, and then files the report by type. Its result is a
// mask: 2 for the sync side, 4 for the ready side, 1 for an acknowledge whose completion is still
// to come, and 0 when there is nothing to hand on. preset() fills the destinations with
// recognisable values first, so both a missing store and a stray one are caught.
constexpr u32 kService = 0x801076BCu;
// Differs from the status values the cases expect, which run from 1 to 5.
constexpr u8 kUntouched = 0x77;

class CdInterruptServiceTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_interrupt_service.s"), kService);
    preset();
  }
  // The words every case starts from, so that an untouched one shows.
  void preset() {
    // Bit 0x10 is clear here, which lets a later 0x12 count as the shell opening.
    put_word(guest_cd_status_word, 0x02);
    put_word(guest_cd_second_status_word, 0x99);
    put_word(guest_cd_shell_open_count, 5);
    for (u32 a : {guest_cd_sync_status, guest_cd_ready_status, guest_cd_data_end_status}) put_byte(a, kUntouched);
    // 0xAA instead of 0, so that the zero padding of a filled record can be told from a record
    // left alone.
    for (u32 r : {guest_cd_sync_result, guest_cd_ready_result, guest_cd_data_end_result})
      put_bytes(r, std::vector<u8>(8, 0xAA));
  }
  // A report of `type` with these response bytes, the bits 5-7 reading 1.
  static void report(u32 type, const std::vector<u8> &response) {
    // A single value is enough for both reads of the type, since the last scripted value goes on
    // being returned.
    ScriptedPorts::script(kFlagPort, 1, {0xE0u | type});
    // One 0x20 for each response byte says that a byte is waiting, and the closing 0 says that the
    // response is empty: two bytes give {0x20, 0x20, 0}.
    std::vector<u32> status(response.size(), 0x20u), bytes(response.begin(), response.end());
    status.push_back(0);
    ScriptedPorts::script(kIndexPort, 1, status);
    ScriptedPorts::script(kResponsePort, 1, bytes);
  }
  static std::vector<u8> padded(std::vector<u8> v) {
    v.resize(8, 0);
    return v;
  }
};

// With type 0 the service returns after one index write and one flag read: there is no second read
// to confirm it and no acknowledge.
TEST_F(CdInterruptServiceTest, NothingPendingTouchesOneIndexAndOneFlag) {
  ScriptedPorts::script(kFlagPort, 1, {0xE0u});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kService), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(ScriptedPorts::log(), (std::vector<PortIo>{cd_write(kIndexPort, 0, 1), cd_read(kFlagPort, 1)}));
    EXPECT_EQ(word(guest_cd_status_word), 0x02u);
    EXPECT_EQ(word(guest_cd_shell_open_count), 5u);
    EXPECT_EQ(byte(guest_cd_sync_status), kUntouched);
    EXPECT_EQ(byte(guest_cd_ready_status), kUntouched);
    EXPECT_EQ(byte(guest_cd_data_end_status), kUntouched);
    EXPECT_TRUE(stub_calls(kPrintf).empty());
  });
}

// Which record a report fills: 's' sync, 'r' ready, 'e' data end.
struct ReportCase {
  const char *name;
  u32 type, command;
  std::vector<u8> response;
  s32 level;
  u32 v0;
  // Expected status bytes; kUntouched marks one that the report must not write.
  u8 sync, ready, end;
  const char *records;
  bool status_kept; // the status words stay as they were
  u32 prints, puts;
};

TEST_F(CdInterruptServiceTest, EachReportLandsInItsStatusAndRecord) {
  // Bit 0 of the first response byte marks an error and turns the sync status into 5, as with 0x03
  // or 0x05. After command 0x13 the first byte is no status: 0x1D has bit 0 set, yet the sync
  // status is 2 and the status words stay. A data-ready error gives 5 in the two-byte case but 1
  // in the one-byte case. Type 5 fills both sides and returns 6, which is 4 and 2 together.
  const ReportCase cases[] = {
      {"ack, completion follows", 3, 0x0A, {0x02, 0x44}, 0, 1, 3, kUntouched, kUntouched, "s", false, 0, 0},
      {"ack, done", 3, 0x01, {0x02}, 0, 2, 2, kUntouched, kUntouched, "s", false, 0, 0},
      {"ack with error, follows", 3, 0x0A, {0x03, 0x01}, 0, 2, 5, kUntouched, kUntouched, "s", false, 0, 0},
      {"ack with error, done", 3, 0x01, {0x05}, 0, 2, 5, kUntouched, kUntouched, "s", false, 0, 0},
      {"ack without status", 3, 0x13, {0x1D, 0x01}, 0, 2, 2, kUntouched, kUntouched, "s", true, 0, 0},
      {"complete", 2, 0x0A, {0x02, 0x20, 0x30}, 0, 2, 2, kUntouched, kUntouched, "s", false, 0, 0},
      {"complete with error", 2, 0x09, {0x09, 0x20}, 0, 2, 5, kUntouched, kUntouched, "s", false, 0, 0},
      {"data ready", 1, 0x06, {0x22}, 0, 4, kUntouched, 1, kUntouched, "r", false, 0, 0},
      {"data ready, error, one byte", 1, 0x06, {0x05}, 0, 4, kUntouched, 1, kUntouched, "r", false, 0, 0},
      {"data ready, error, two bytes", 1, 0x1B, {0x05, 0x02}, 0, 4, kUntouched, 5, kUntouched, "r", false, 0, 0},
      {"data end", 4, 0x06, {0x02, 0x80}, 0, 4, kUntouched, 4, 4, "er", false, 0, 0},
      {"drive error, silent", 5, 0x1B, {0x03, 0x10}, 0, 6, 5, 5, kUntouched, "sr", false, 0, 0},
      {"drive error, level 1", 5, 0x0E, {0x03, 0x10}, 1, 6, 5, 5, kUntouched, "sr", false, 2, 0},
      {"type 6", 6, 0x01, {0x12, 0x34}, 0, 0, kUntouched, kUntouched, kUntouched, "", false, 1, 1},
      {"type 7", 7, 0x01, {0x0A}, 0, 0, kUntouched, kUntouched, kUntouched, "", false, 1, 1},
  };
  for (const ReportCase &c : cases) {
    SCOPED_TRACE(c.name);
    // The case before has overwritten the records and status words, so the fillings must be put
    // back.
    preset();
    report(c.type, c.response);
    put_byte(guest_cd_last_command, (u8)c.command);
    put_word(guest_cd_message_level, (u32)c.level);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kService), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(byte(guest_cd_sync_status), c.sync);
      EXPECT_EQ(byte(guest_cd_ready_status), c.ready);
      EXPECT_EQ(byte(guest_cd_data_end_status), c.end);
      const std::string records = c.records;
      // A written record is replaced in all eight bytes, so {0x02, 0x44} must read back as those
      // two followed by six zeros.
      const std::vector<u8> untouched(8, 0xAA), filled = padded(c.response);
      EXPECT_EQ(bytes(guest_cd_sync_result, 8), records.find('s') != std::string::npos ? filled : untouched);
      EXPECT_EQ(bytes(guest_cd_ready_result, 8), records.find('r') != std::string::npos ? filled : untouched);
      EXPECT_EQ(bytes(guest_cd_data_end_result, 8), records.find('e') != std::string::npos ? filled : untouched);
      EXPECT_EQ(word(guest_cd_status_word), c.status_kept ? 0x02u : c.response[0]);
      // The second status word takes the second response byte, or 0 from the padding when the
      // response has one byte.
      EXPECT_EQ(word(guest_cd_second_status_word), c.status_kept ? 0x99u : padded(c.response)[1]);
      // These stop the case before the recorded calls are indexed below.
      ASSERT_EQ(stub_calls(kPrintf).size(), c.prints);
      ASSERT_EQ(stub_calls(kPuts).size(), c.puts);
      // The same error prints nothing at level 0 and makes two calls at level 1: a fixed text,
      // then the command's name with the first two response bytes.
      if (c.type == 5 && c.prints == 2) {
        EXPECT_EQ(stub_calls(kPrintf)[0].gpr[4], guest_cd_drive_error_text);
        const auto &r = stub_calls(kPrintf)[1].gpr;
        EXPECT_EQ(r[4], guest_cd_drive_error_format);
        EXPECT_EQ(r[5], 0x800E2430u); // Setmode's name
        EXPECT_EQ(r[6], (u32)c.response[0]);
        EXPECT_EQ(r[7], (u32)c.response[1]);
      }
      if (c.type >= 6) {
        EXPECT_EQ(stub_calls(kPuts)[0].gpr[4], guest_cd_unexpected_text);
        EXPECT_EQ(stub_calls(kPrintf)[0].gpr[4], guest_cd_unexpected_format);
        EXPECT_EQ(stub_calls(kPrintf)[0].gpr[5], c.type);
      }
      // A data-ready report leaves index 0 and the request register at 0.
      const std::vector<PortIo> w = ScriptedPorts::writes();
      // The four writes are the index twice and the two acknowledges; the check also keeps w.end()
      // - 2 below inside the vector.
      ASSERT_GE(w.size(), 4u);
      if (c.type == 1)
        EXPECT_EQ(std::vector<PortIo>(w.end() - 2, w.end()),
                  (std::vector<PortIo>{cd_write(kIndexPort, 1, 0), cd_write(kFlagPort, 0, 0)}));
      else
        EXPECT_EQ(ScriptedPorts::index(), 1u);
    });
  }
}

TEST_F(CdInterruptServiceTest, AReportReadsDrainsAndAcknowledgesInOrder) {
  report(2, {0x02});
  put_byte(guest_cd_last_command, 0x0A);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kService), 2u) << psx_test::run_mode_name(mode);
    // The second flag read confirms the type. The first index read sees the waiting byte and the
    // second finds none left. Index 1 is then selected again before 7 goes to both registers, and
    // comparing the whole log fixes the acknowledge after the drain.
    EXPECT_EQ(ScriptedPorts::log(),
              (std::vector<PortIo>{cd_write(kIndexPort, 0, 1), cd_read(kFlagPort, 1), cd_read(kFlagPort, 1),
                                   cd_read(kIndexPort, 1), cd_read(kResponsePort, 1), cd_read(kIndexPort, 1),
                                   cd_write(kIndexPort, 1, 1), cd_write(kFlagPort, 1, 7),
                                   cd_write(kParameterPort, 1, 7)}));
  });
}

TEST_F(CdInterruptServiceTest, TheTypeSettlesOnTheFirstReadThatAgrees) {
  // 3 first, then 2 until the end: the settled type is 2.
  ScriptedPorts::script(kFlagPort, 1, {0xE3u, 0xE2u});
  ScriptedPorts::script(kIndexPort, 1, {0x20u, 0});
  ScriptedPorts::script(kResponsePort, 1, {0x02u});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kService), 2u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(byte(guest_cd_sync_status), 2u);
    u32 flag_reads = 0;
    for (const PortIo &io : ScriptedPorts::log()) flag_reads += io.kind == 'r' && io.address == kFlagPort;
    EXPECT_EQ(flag_reads, 4u); // the first, the disagreeing one, its re-read, the agreeing one
  });
}

TEST_F(CdInterruptServiceTest, ResponsesAreCutAtEightAndPaddedWithZeros) {
  const struct {
    std::vector<u8> response;
    // Expected reads of the response port: the drain stops at eight even though the index port
    // still announces a byte.
    u32 reads;
  } cases[] = {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 8}, {{0x02, 0x11, 0x22}, 3}};
  for (const auto &c : cases) {
    preset();
    // Type 4 is used because it fills two records, so the cut and the padding are checked in both.
    report(4, c.response);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kService), 4u) << psx_test::run_mode_name(mode);
      u32 reads = 0;
      for (const PortIo &io : ScriptedPorts::log()) reads += io.kind == 'r' && io.address == kResponsePort;
      EXPECT_EQ(reads, c.reads);
      std::vector<u8> expect = c.response;
      // The one resize does both jobs: ten bytes lose their last two, and three bytes gain five
      // zeros.
      expect.resize(8, 0);
      EXPECT_EQ(bytes(guest_cd_data_end_result, 8), expect);
      EXPECT_EQ(bytes(guest_cd_ready_result, 8), expect);
    });
  }
}

// The count follows the change of bit 0x10 and not its level. The first report moves the status
// word from 0x02 to 0x12 and takes the count from 5 to 6; the second finds 0x12 already there and
// adds nothing.
TEST_F(CdInterruptServiceTest, TheShellOpenCountGrowsOnceOverTwoReports) {
  put_word(guest_cd_status_word, 0x02);
  put_byte(guest_cd_last_command, 0x01);
  each_mode([&](RunMode mode) {
    for (int i = 0; i < 2; ++i) {
      ScriptedPorts::rewind();
      report(3, {0x12});
      EXPECT_EQ(call(kService), 2u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_cd_status_word), 0x12u);
    }
    EXPECT_EQ(word(guest_cd_shell_open_count), 6u);
  });
}

} // namespace
} // namespace cd_test
