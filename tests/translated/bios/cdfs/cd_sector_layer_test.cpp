// The CD-ROM sector layer in every run mode: the address conversion, the
// retry budgets of the sector read and the drive status, the event set-up
// and shutdown, and the driver hooks.
#include "tests/translated/bios/cdfs/cdfs_fixture.h"

#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/bios/cdrom/guest_bios_cdrom.h"

namespace cdfs_test {
namespace {

constexpr u32 kBuffer = kScratch + 0x1000;

// Each test starts with five valid event handles and the scripted drive in place. The base set-up
// comes first, since it activates the image and loads the listing that the handles and the script
// serve.
class SectorLayerTest : public CdfsTest {
 protected:
  void SetUp() override {
    CdfsTest::SetUp();
    put_handles();
    script_drive();
  }
  // Counts refused requests as well as accepted ones. The expectations below treat the count as
  // covering one run mode, across all the calls made within it.
  u32 calls(u32 vector, u32 fn) { return (u32)kernel_calls(vector, fn).size(); }
};

TEST_F(SectorLayerTest, TheSectorNumberBecomesTheDrivesBcdAddress) {
  // The address is the sector number plus 150 frames, at 75 frames a second and 60 seconds a
  // minute, each part in BCD. Sector 16 gives 166 frames, so 00:02:16; sector 4350 gives 4500,
  // exactly one minute. Sector 449850 comes to 100 minutes, whose tens digit of 10 makes 0xA0: the
  // conversion neither wraps nor refuses it.
  struct Case {
    u32 lba;
    u8 minute, second, frame;
  } const cases[] = {{0, 0x00, 0x02, 0x00},      {16, 0x00, 0x02, 0x16},     {74, 0x00, 0x02, 0x74},
                     {75, 0x00, 0x03, 0x00},     {4350, 0x01, 0x00, 0x00},   {449849, 0x99, 0x59, 0x74},
                     {449850, 0xA0, 0x00, 0x00}};
  for (const Case &k : cases) {
    std::vector<u8> seen;
    // Takes the place of the fixture's positioning stub so that the three address bytes can be
    // read from guest memory during the call itself. It sets ready directly and leaves outcomes
    // alone, so the one scripted outcome is still there for the read that follows.
    kernel_call(0xA0, 0x78, 1, psx_test::kCallerSaved, [&](CPUState &m, const StubCall &c) {
      seen = {(u8)m.read_byte(c.gpr[4]), (u8)m.read_byte(c.gpr[4] + 1), (u8)m.read_byte(c.gpr[4] + 2)};
      ready = {0x20};
    });
    in_all_modes([&](RunMode mode) {
      restart_script({{0x20}});
      // Success returns the number of sectors asked for, here 3, and not a status flag.
      EXPECT_EQ(call(kSectorRead, {3, k.lba, kBuffer}), 3u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(seen, (std::vector<u8>{k.minute, k.second, k.frame})) << "sector " << k.lba;
      const auto &read = kernel_calls(0xA0, 0x7E);
      ASSERT_FALSE(read.empty());
      EXPECT_EQ(read.back().gpr[4], 3u);
      EXPECT_EQ(read.back().gpr[5], kBuffer);
      EXPECT_EQ(read.back().gpr[6], bios_cd_data_mode);
    });
  }
}

TEST_F(SectorLayerTest, TheSectorReadKeepsItsBudgets) {
  // The refused map goes from a function number to how many of its requests are turned down before
  // one is accepted. The seeks and reads fields count every request made, refused or not.
  struct Case {
    const char *what;
    std::deque<std::vector<u32>> outcomes;
    std::map<u32, u32> refused;
    u32 result, seeks, reads;
    std::vector<u32> reports;
  };
  // An error after a read is reported as 0x16 and tried again. The tenth one uses up the budget,
  // so ten 0x16 reports are followed by one 0x0C for the read as a whole.
  const std::vector<u32> ten_errors(10, 0x16u);
  std::vector<u32> error_reports = ten_errors;
  error_reports.push_back(0x0C);
  std::deque<std::vector<u32>> always_error;
  // Each attempt needs two outcomes, because a failed read goes back to the positioning:
  // completion for the seek, then an error for the read. Ten attempts therefore take twenty
  // entries and make ten seeks and ten reads.
  for (int i = 0; i < 10; ++i) {
    always_error.push_back({0x20});
    always_error.push_back({0x8000});
  }
  // Refusals and errors have separate budgets. A request may be refused 99,998 times and still
  // succeed on the 99,999th try. An error after positioning or a short read ends the call at once,
  // with 0x0C or 0x17. When completion and error are both ready, completion wins because it is
  // tested first.
  const Case cases[] = {
      {"every positioning refused", {}, {{0x78u, 99999u}}, ~0u, 99999, 0, {0x0B}},
      {"an error after positioning", {{0x8000}}, {}, ~0u, 1, 0, {0x0C}},
      {"every read refused", {{0x20}}, {{0x7Eu, 99999u}}, ~0u, 1, 99999, {0x0C}},
      {"an error after every read", always_error, {}, ~0u, 10, 10, error_reports},
      {"a short read", {{0x20}, {0x80}}, {}, ~0u, 1, 1, {0x17}},
      {"completion and error both ready", {{0x20}, {0x8000, 0x20}}, {}, 0x1234u, 1, 1, {}},
      {"one error, then success", {{0x20}, {0x8000}, {0x20}, {0x20}}, {}, 0x1234u, 2, 2, {0x16}},
      {"positioning refused 99,998 times", {{0x20}, {0x20}}, {{0x78u, 99998u}}, 0x1234u, 99999, 1, {}},
  };
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      // The script is used up as the call runs, so each mode needs a new copy.
      restart_script(k.outcomes, k.refused);
      // The count of 0x1234 sectors only has to come back as the result; the scripted read moves
      // no data.
      EXPECT_EQ(call(kSectorRead, {0x1234, 16, kBuffer}), k.result) << k.what << ", " << psx_test::run_mode_name(mode);
      EXPECT_EQ(calls(0xA0, 0x78), k.seeks) << k.what;
      EXPECT_EQ(calls(0xA0, 0x7E), k.reads) << k.what;
      EXPECT_EQ(reports, k.reports) << k.what;
      for (const StubCall &c : kernel_calls(0xA0, 0xA1)) EXPECT_EQ(c.gpr[4], bios_cd_report_class);
    });
  }
}

TEST_F(SectorLayerTest, TheDriveStatusKeepsItsBudget) {
  // Refusals share a budget of nine requests: after eight refusals the ninth can still succeed,
  // while a ninth refusal gives up and reports 0x1F. An error after an accepted request reports
  // 0x20 and is not tried again.
  struct Case {
    const char *what;
    std::deque<std::vector<u32>> outcomes;
    u32 refused, result, requests;
    std::vector<u32> reports;
  } const cases[] = {
      {"nine refusals", {}, 9, ~0u, 9, {0x1F}},
      {"eight refusals, then the byte", {{0x20}}, 8, 0xE5u, 9, {}},
      {"an error", {{0x8000}}, 0, ~0u, 1, {0x20}},
      {"the byte", {{0x20}}, 0, 0xE5u, 1, {}},
  };
  // The top bit is set on purpose: the result must be 0xE5, so a sign-extended byte, 0xFFFFFFE5,
  // would fail the test.
  status_byte = 0xE5;
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      restart_script(k.outcomes, {{0x7Cu, k.refused}});
      EXPECT_EQ(call(kDriveStatus), k.result) << k.what << ", " << psx_test::run_mode_name(mode);
      EXPECT_EQ(calls(0xA0, 0x7C), k.requests) << k.what;
      EXPECT_EQ(reports, k.reports) << k.what;
    });
  }
}

TEST_F(SectorLayerTest, AFailedEventOpenIsNeverPolled) {
  // All ones is what a failed open leaves in a handle word. Both waits need the completion event,
  // so they must fail before testing anything, even though the script would have made it ready.
  put_word(bios_cd_event_complete, ~0u);
  in_all_modes([&](RunMode) {
    restart_script({{0x20}, {0x20}});
    EXPECT_EQ(call(kDriveStatus), ~0u);
    EXPECT_EQ(reports, (std::vector<u32>{0x20}));
    EXPECT_EQ(call(kSectorRead, {1, 16, kBuffer}), ~0u);
    // The reports pile up over both calls: 0x20 from the drive status, then 0x0C from the sector
    // read, which already fails in its wait after positioning.
    EXPECT_EQ(reports, (std::vector<u32>{0x20, 0x0C}));
    EXPECT_TRUE(kernel_calls(0xB0, 0x0B).empty()) << "nothing waited on";
  });
  put_word(bios_cd_event_complete, handle_of(0x20));
  put_word(bios_cd_event_short_read, ~0u);
  // With no delay the read would see completion on its first test and never get as far as the
  // short read's place in the order. Five empty tests force it past that place more than once.
  polls_before_ready = 5;
  in_all_modes([&](RunMode) {
    restart_script({{0x20}, {0x20}});
    EXPECT_EQ(call(kSectorRead, {1, 16, kBuffer}), 1u) << "the short read's handle is skipped";
    EXPECT_GT(kernel_calls(0xB0, 0x0B).size(), 5u);
    for (const StubCall &c : kernel_calls(0xB0, 0x0B)) EXPECT_NE(c.gpr[4], ~0u);
  });
  // The error's handle alone failed. The read's wait never sees a failed
  // handle: the positioning's wait tested the same two words first.
  put_word(bios_cd_event_short_read, handle_of(0x80));
  // The completion handle is valid here, yet it is not tested either: one failed handle of the
  // pair is enough to end the wait.
  put_word(bios_cd_event_error, ~0u);
  polls_before_ready = 0;
  in_all_modes([&](RunMode) {
    restart_script({{0x20}, {0x20}});
    EXPECT_EQ(call(kDriveStatus), ~0u);
    EXPECT_EQ(call(kSectorRead, {1, 16, kBuffer}), ~0u);
    EXPECT_EQ(reports, (std::vector<u32>{0x20, 0x0C}));
    EXPECT_TRUE(kernel_calls(0xB0, 0x0B).empty()) << "nothing waited on";
  });
}

// Events not yet delivered: each wait tests its events again, in order.
TEST_F(SectorLayerTest, TheWaitsTestAgainUntilAnOutcomeComes) {
  // The first three tests after each request see nothing. The status wait goes complete, error,
  // complete without a hit, then error, which is not ready, then complete, which is: five tests.
  // The read has a third event in its round, so its three empty tests end on the short read and
  // the fourth one hits.
  polls_before_ready = 3;
  status_byte = 0x5A;
  in_all_modes([&](RunMode) {
    restart_script({{0x20}, {0x20}, {0x20}});
    EXPECT_EQ(call(kDriveStatus), 0x5Au);
    EXPECT_EQ(call(kSectorRead, {2, 16, kBuffer}), 2u);
    const u32 complete = handle_of(0x20), error = handle_of(0x8000), short_read = handle_of(0x80);
    std::vector<u32> tested;
    for (const StubCall &c : kernel_calls(0xB0, 0x0B)) tested.push_back(c.gpr[4]);
    EXPECT_EQ(tested, (std::vector<u32>{complete, error, complete, error, complete,   // the status
                                        complete, error, complete, error, complete,   // the positioning
                                        complete, error, short_read, complete}));     // the read
    EXPECT_TRUE(reports.empty());
  });
}

TEST_F(SectorLayerTest, TheEventSetUpOpensFiveEventsAndASecondRunClosesTheOldOnesFirst) {
  u32 next_handle = 0;
  std::vector<u32> order; // 0x100 + fn for each B0 call, in order
  const auto log = [&](u32 fn) {
    return [&, fn](CPUState &m, const StubCall &c) {
      // Packs the function into the top byte, over the specifier for an open or the handle's low
      // 24 bits otherwise. Opening 0x10 logs 0x08000010, and closing handle 0xF2000077 logs
      // 0x09000077.
      order.push_back(fn << 24 | (fn == 0x08 ? c.gpr[5] : c.gpr[4] & 0xFFFFFFu));
      // Handles are numbered in the order of opening, so a handle word shows which open filled it.
      if (fn == 0x08) m.gpr[2] = 0xF2000000u | ++next_handle;
    };
  };
  for (u32 fn : {0x08u, 0x09u, 0x0Cu}) kernel_call(0xB0, fn, 0, psx_test::kCallerSaved, log(fn));
  kernel_call(0xA0, 0xA2, 0);
  // Zero stands for a handle that was never opened. Of the five words only the one set to
  // 0xF2000077 below may lead to a close; zero and all ones must both be passed over.
  for (u32 w : kHandleWords) put_word(w, 0);
  put_word(bios_cd_event_response, ~0u); // a failed open of an earlier run: nothing to close
  put_word(bios_cd_event_error, 0xF2000077u);
  cpu.write_byte(bios_cd_current_dir, 'X');
  in_all_modes([&](RunMode mode) {
    order.clear();
    // The log and the counter live on the host, outside the guest's memory, so they are reset by
    // hand for each mode.
    next_handle = 0;
    EXPECT_EQ(call(kEventSetup), 0u) << psx_test::run_mode_name(mode);
    // One close of the old handle, then all five opens, then all five enables. No event is enabled
    // until the last one has been opened.
    const std::vector<u32> expected = {
        0x09000077u, 0x08000010u, 0x08000020u, 0x08000040u, 0x08000080u, 0x08008000u,
        0x0C000001u, 0x0C000002u, 0x0C000003u, 0x0C000004u, 0x0C000005u};
    EXPECT_EQ(order, expected);
    for (u32 i = 0; i < 5; ++i) EXPECT_EQ(word(kHandleWords[i]), 0xF2000001u + i);
    for (const StubCall &c : kernel_calls(0xB0, 0x08)) {
      EXPECT_EQ(c.gpr[4], bios_cd_event_class);
      EXPECT_EQ(c.gpr[6], bios_cd_event_mark_ready);
      // The fourth argument is the handler's address; zero is right for events that are polled.
      EXPECT_EQ(c.gpr[7], 0u);
    }
    EXPECT_EQ(cpu.read_byte(bios_cd_current_dir), 0u) << "the current directory emptied";
    EXPECT_EQ(kernel_calls(0xA0, 0xA2).size(), 1u);

    // The counter is left running. The second set-up closes handles 1 to 5, and its first open
    // gets number 6, which lands in the first handle word. Five closes, five opens and five
    // enables make the 15 entries.
    order.clear();
    EXPECT_EQ(call(kEventSetup), 0u);
    ASSERT_EQ(order.size(), 15u);
    for (u32 i = 0; i < 5; ++i) EXPECT_EQ(order[i], 0x09000001u + i) << "the old handles closed first";
    EXPECT_EQ(word(bios_cd_event_dma_done), 0xF2000006u);
  });
}

TEST_F(SectorLayerTest, TheShutdownClosesTheFiveEventsAndLeavesThroughA3) {
  kernel_call(0xB0, 0x09, 0);
  kernel_call(0xA0, 0xA3, 0x5A);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kShutdown), 0x5Au) << psx_test::run_mode_name(mode);
    const auto &closes = kernel_calls(0xB0, 0x09);
    ASSERT_EQ(closes.size(), 5u);
    for (u32 i = 0; i < 5; ++i) EXPECT_EQ(closes[i].gpr[4], handle_of(kSpecs[i]));
    // The return address still belongs to the test's own caller, so A0 A3h was reached by a jump
    // and its result, 0x5A, becomes the result of the shutdown.
    EXPECT_EQ(kernel_calls(0xA0, 0xA3)[0].gpr[31], psx_test::kSentinelRa) << "a tail call";
    // The words keep their closed handles; the shutdown does not clear them.
    for (u32 i = 0; i < 5; ++i) EXPECT_EQ(word(kHandleWords[i]), handle_of(kSpecs[i]));
  });
}

TEST_F(SectorLayerTest, TheStartUpWaitsForTheDriverAndEndsInTheMount) {
  for (u32 fn : {0x08u, 0x09u, 0x0Cu}) kernel_call(0xB0, fn, 0);
  kernel_call(0xA0, 0xA2, 0);
  u32 inits = 0;
  // Answers 0, 0, then 1, so the start-up has to ask three times before it may go on.
  kernel_call(0xA0, 0x95, 0, psx_test::kCallerSaved, [&](CPUState &m, const StubCall &) { m.gpr[2] = ++inits >= 3; });
  stub(kMount, 0x77);
  in_all_modes([&](RunMode mode) {
    inits = 0;
    EXPECT_EQ(call(kStart), 0x77u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(inits, 3u);
    EXPECT_EQ(stub_calls(kMount)[0].gpr[31], psx_test::kSentinelRa) << "the mount returns to our caller";
    // Five opens, not fifteen: the event set-up is outside the loop that repeats the driver's
    // initialisation.
    EXPECT_EQ(kernel_calls(0xB0, 0x08).size(), 5u);
  });
}

TEST_F(SectorLayerTest, TheDriverHooks) {
  kernel_call(0xC0, 0x02, 0x21);
  kernel_call(0xC0, 0x03, 0x31);
  kernel_call(0xB0, 0x47, 0x41);
  cpu.write_byte(bios_cd_error_status, 0xA7);
  cpu.write_byte(bios_cd_error_code, 0x3C);
  put_word(bios_cd_handler_flags, 1);
  put_word(bios_cd_dma_handler_flag, 2);
  // Marks the record's fourth word. It must survive the hook-up, which shows that only the first
  // three words of this record are filled in.
  put_word(bios_cd_controller_record + 12, 0x5EA5u);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kHookUp), 0x21u);
    const auto &adds = kernel_calls(0xC0, 0x02);
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[0].gpr[5], bios_cd_controller_record);
    EXPECT_EQ(adds[1].gpr[5], bios_cd_dma_record);
    for (const StubCall &c : adds) EXPECT_EQ(c.gpr[4], 0u);
    // The words of each record in order: a zero link, the handler, the verifier, and the word that
    // follows them.
    const u32 expected[2][4] = {{0, bios_cd_controller_handler, bios_cd_controller_verifier, 0x5EA5u},
                                {0, bios_cd_dma_handler, bios_cd_dma_verifier, 0}};
    for (u32 r = 0; r < 2; ++r)
      for (u32 i = 0; i < 4; ++i)
        EXPECT_EQ(word((r ? bios_cd_dma_record : bios_cd_controller_record) + 4 * i), expected[r][i]);

    EXPECT_EQ(call(kRelease), 0x31u);
    const auto &removes = kernel_calls(0xC0, 0x03);
    ASSERT_EQ(removes.size(), 2u);
    EXPECT_EQ(removes[0].gpr[5], bios_cd_controller_record);
    EXPECT_EQ(removes[1].gpr[5], bios_cd_dma_record);

    // The status byte goes to the first address and the error code to the second; the code is also
    // the result.
    EXPECT_EQ(call(kResponseBytes, {kScratch, kScratch + 1}), 0x3Cu);
    EXPECT_EQ(cpu.read_byte(kScratch), 0xA7u);
    EXPECT_EQ(cpu.read_byte(kScratch + 1), 0x3Cu);

    // The first argument picks the word, the second is its new value, and the result is the old
    // value. Here 1 picks the DMA flag, which goes from 2 to 7, and 0 picks the handler flags,
    // which go from 1 to 0.
    EXPECT_EQ(call(kSwitchExchange, {1, 7}), 2u);
    EXPECT_EQ(call(kSwitchExchange, {0, 0}), 1u);
    EXPECT_EQ(word(bios_cd_dma_handler_flag), 7u);
    EXPECT_EQ(word(bios_cd_handler_flags), 0u);

    EXPECT_EQ(call(kRegisterCd), 0x41u);
    EXPECT_EQ(call(kRegisterCard), 0x41u);
    const auto &regs = kernel_calls(0xB0, 0x47);
    ASSERT_EQ(regs.size(), 2u);
    EXPECT_EQ(regs[0].gpr[4], bios_rom_cd_device);
    EXPECT_EQ(regs[1].gpr[4], bios_rom_card_device);
  });
}

} // namespace
} // namespace cdfs_test
