// Card format and erase: the hardware card event that ends each kernel
// call is raised by the fake kernel as the call starts, in every run mode.
#include "tests/translated/game/card_manager/card_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace card_test;
using psx_test::RunMode;

constexpr u32 kFormat = 0x80127418u, kErase = 0x801274A4u, kChannel = 0x10u;
// Hardware event bits in flag order: completion, error, time-out, new card.
constexpr u32 kDone = 0x1u, kError = 0x2u, kTimeOut = 0x4u, kNewCard = 0x8u;

// Runs format and erase against a kernel that raises the hardware flags inside the call itself, so
// their waits find an event at once. The members script that event and collect what the kernel
// saw; they live on the host, so tests that check the log clear it in each mode.
class CardFormatEraseTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
    load_listing(PSX_LISTING("card_format_erase.s"), kFormat);
    put_handles();
    serve_paths();
    put_word(guest_card_op, 0);
    // The channel word is 1 while the tests pass 0x10 as the argument. The mask 0x6 expected after
    // a format is the 0x4 set here plus bit 1.
    put_word(guest_card_channel, 1);
    put_word(guest_card_known_mask, 0x4u);
    kernel_call(0xB0, 0x41, 0, psx_test::kCallerSaved,
                [this](CPUState &, const psx_test::StubCall &) { put_flags(0, format_event); });
    // Each sector write checks its buffer and raises its event; the log
    // keeps the order of reset (R), acknowledgement (A) and write (W).
    kernel_call(0xB0, 0x4E, 1, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      // The flag can only go from true to false, so one wrong byte in one of the writes is still
      // visible after the last.
      for (u32 i = 0; i < 128; ++i) buffer_full &= m.read_byte(c.gpr[6] + i) == 0xFFu;
      // The flags are replaced, not added to, so each write ends with exactly one event: an error
      // at the scripted sector, a completion at the others.
      put_flags(0, c.gpr[5] == error_sector ? kError : kDone);
      log += 'W';
    });
    kernel_call(0xB0, 0x50, 1, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) { log += 'A'; });
    // Reset tests every hardware event in turn. Only the first handle is logged, so one reset
    // gives one R and not four.
    kernel_call(0xB0, 0x0B, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &c) {
      if (c.gpr[4] == handle(4)) log += 'R';
    });
  }
  // Sector 99 lies outside the 0 to 14 that erase writes, so by default no write fails.
  u32 format_event = kDone, error_sector = 99;
  bool buffer_full = true;
  std::string log;
};

TEST_F(CardFormatEraseTest, FormatGivesTheResultOfItsEvent) {
  struct Case {
    u32 event, want;
  };
  // A single flag has a result of its own, while error and time-out together give 0x8003, with or
  // without completion.
  const Case cases[] = {{kDone, 0},          {kTimeOut, 1},          {kError, 2},
                        {kNewCard, 3},       {kError | kTimeOut, 0x8003}, {kDone | kError | kTimeOut, 0x8003}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.event);
    format_event = c.event;
    in_all_modes([&](RunMode mode) {
      log.clear();
      EXPECT_EQ(call(kFormat, {kChannel}), c.want) << psx_test::run_mode_name(mode);
      const auto formats = kernel_calls(0xB0, 0x41);
      ASSERT_EQ(formats.size(), 1u);
      EXPECT_EQ(text(formats[0].gpr[4], 16), "bu10:");
      EXPECT_EQ(log.substr(0, 1), "R");  // the events are reset before the format
      // The same mask is expected in every case, including those whose result is an error.
      EXPECT_EQ(word(guest_card_known_mask), 0x6u);
      EXPECT_EQ(flags(4), 0u);
    });
  }
}

TEST_F(CardFormatEraseTest, EraseWritesSectorsZeroToFourteenUntilAnEventFails) {
  struct Case {
    const char *what;
    u32 error_sector, want, writes;
  };
  // A failing sector is still written before its event is seen, so an error at sector 3 means four
  // writes, 0 to 3. An error at sector 14 makes as many writes as a full erase, and only the
  // result, 0 and not 1, tells them apart.
  const Case cases[] = {
      {"every write accepted", 99, 1, 15},
      {"error at sector 3", 3, 0, 4},
      {"error at sector 0", 0, 0, 1},
      {"error at the last sector", 14, 0, 15},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    error_sector = c.error_sector;
    in_all_modes([&](RunMode mode) {
      log.clear();
      buffer_full = true;
      EXPECT_EQ(call(kErase, {kChannel}), c.want) << psx_test::run_mode_name(mode);
      const auto writes = kernel_calls(0xB0, 0x4E);
      ASSERT_EQ(writes.size(), c.writes);
      for (u32 n = 0; n < writes.size(); ++n)
        EXPECT_EQ((std::vector<u32>{writes[n].gpr[4], writes[n].gpr[5]}), (std::vector<u32>{kChannel, n}));
      std::string want_log;
      // Each sector needs its own reset, acknowledgement and write in that order. A reset after
      // the write would wipe the event that the wait is looking for.
      for (u32 n = 0; n < c.writes; ++n) want_log += "RAW";
      EXPECT_EQ(log, want_log);
      EXPECT_TRUE(buffer_full);
      EXPECT_EQ(word(guest_card_known_mask), 0x4u);
    });
  }
}

TEST_F(CardFormatEraseTest, EraseFillsItsBufferFromTheTopByteByByte) {
  // An error at the first sector ends the erase after one write, which keeps the recorded stores
  // short.
  error_sector = 0;
  in_all_modes([&](RunMode mode) {
    record_stores();
    EXPECT_EQ(call(kErase, {kChannel}), 0u) << psx_test::run_mode_name(mode);
    // The buffer's address is taken from the write call, so the test does not depend on where the
    // routine keeps it.
    const u32 buffer = kernel_calls(0xB0, 0x4E)[0].gpr[6];
    std::vector<u32> bytes;
    // The window is 0x100 bytes, twice the buffer, so byte stores just past its end are counted
    // too and break the expected 128.
    for (const auto &a : stores())
      if (a.width == 1 && a.address - buffer < 0x100u) bytes.push_back(a.address - buffer);
    ASSERT_EQ(bytes.size(), 128u);
    for (u32 i = 0; i < 128; ++i) EXPECT_EQ(bytes[i], 127u - i);
  });
}

TEST_F(CardFormatEraseTest, BothRefuseWhenBusyWithNoKernelCall) {
  for (u32 routine : {kFormat, kErase}) {
    SCOPED_TRACE(routine);
    put_word(guest_card_op, 5);
    in_all_modes([&](RunMode mode) {
      // Busy is -1 for both routines, because 0 already means success for format and a failed
      // write for erase.
      EXPECT_EQ(call(routine, {kChannel}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
      const auto prints = stub_calls(kPrint);
      ASSERT_EQ(prints.size(), 1u);
      EXPECT_EQ(prints[0].gpr[4], guest_card_op_busy_message);
      EXPECT_TRUE(kernel_calls(0xB0, 0x41).empty());
      EXPECT_TRUE(kernel_calls(0xB0, 0x4E).empty());
      EXPECT_TRUE(kernel_calls(0xB0, 0x0B).empty());
      EXPECT_EQ(word(guest_card_known_mask), 0x4u);
    });
  }
}

} // namespace
