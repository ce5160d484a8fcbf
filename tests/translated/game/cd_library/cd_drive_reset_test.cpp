// The controller reset and the drive initialisation.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

constexpr u32 kListing = 0x80107C18u, kReset = 0x801085F4u, kInit = 0x80108804u, kWrite = 0x80108160u,
              kCompletionWait = 0x80107C18u, kServiceTable = 0x801062FCu, kInstall = 0x8010632Cu;
constexpr u32 kMarks = 0x800F0020u; // what the stubs saw, for the order of events

class CdDriveResetTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_command_layer.s"), kListing);
    // All three statuses start at a value the reset never stores, so each one must really be
    // written.
    for (u32 a : {guest_cd_sync_status, guest_cd_ready_status, guest_cd_data_end_status}) put_byte(a, 0x77);
  }
  // The frame around the flush is four accesses: select index 1, read the flags, then select index
  // 0 and write 0 to the flag port. Each pass adds four more, ending with the flag read that
  // decides on another pass, so two passes make twelve accesses.
  static std::vector<PortIo> reset_accesses(u32 passes) {
    std::vector<PortIo> out{cd_write(kIndexPort, 0, 1), cd_read(kFlagPort, 1)};
    for (u32 i = 0; i < passes; ++i) {
      for (const PortIo &io : {cd_write(kIndexPort, 1, 1), cd_write(kFlagPort, 1, 7), cd_write(kParameterPort, 1, 7),
                               cd_read(kFlagPort, 1)})
        out.push_back(io);
    }
    out.push_back(cd_write(kIndexPort, 1, 0));
    out.push_back(cd_write(kFlagPort, 0, 0));
    return out;
  }
};

TEST_F(CdDriveResetTest, TheResetFlushesWhatIsPendingAndRestsTheStatuses) {
  // The number of passes is one less than the number of flag reads, since the last read finds
  // nothing pending. 0x04 has type 4 and takes a pass, while 0xF8 and 0x18 have 0 in their low
  // three bits despite the bits above.
  const std::pair<std::vector<u32>, u32> cases[] = {
      {{0xE0}, 0},             // nothing pending: the enable register is never written
      {{0xE3, 0xE0}, 1},       // one report
      {{0xE5, 0xE1, 0xE0}, 2}, // one more arrives during the flush
      {{0x18}, 0},             // only the low three bits are the pending type
      {{0x04, 0xF8}, 1},
  };
  for (const auto &[flags, passes] : cases) {
    SCOPED_TRACE(passes);
    ScriptedPorts::script(kFlagPort, 1, flags);
    each_mode([&](RunMode mode) {
      record_stores();
      EXPECT_EQ(call(kReset), 0x1325u) << psx_test::run_mode_name(mode);
      // The registers left behind are compared as well: a0 ends as 1, and v0 holds the same 0x1325
      // that was last stored to the delay register.
      EXPECT_EQ(cpu.gpr[4], 1u);
      EXPECT_EQ(ScriptedPorts::log(), reset_accesses(passes));
      EXPECT_EQ(byte(guest_cd_sync_status), 2u);
      EXPECT_EQ(byte(guest_cd_ready_status), 0u);
      EXPECT_EQ(byte(guest_cd_data_end_status), 0u);
      const auto io = mmio_stores();
      ASSERT_FALSE(io.empty());
      EXPECT_EQ(io.back().address, kCommonDelay);
      EXPECT_EQ(io.back().value, 0x1325u);
      EXPECT_EQ(io.back().width, 4u);
      // The flush comes before the status bytes, which go data end, ready, sync.
      std::vector<u32> order;
      // The filter takes one store per pass, the one to the parameter port, and every store from
      // the sync status up to the data end status. It relies on the ready status lying between
      // those two.
      for (const psx_test::Access &a : stores())
        if (a.address == kParameterPort || (a.address >= guest_cd_sync_status && a.address <= guest_cd_data_end_status))
          order.push_back(a.address);
      // Parentheses are needed here: they make a vector of so many equal entries, where braces
      // would make a list of two numbers. Two passes give the port twice, then the three statuses.
      std::vector<u32> expected(passes, kParameterPort);
      for (u32 a : {guest_cd_data_end_status, guest_cd_ready_status, guest_cd_sync_status}) expected.push_back(a);
      EXPECT_EQ(order, expected);
    });
  }
}

// How an initialisation goes: the status after Getstat, the command that
// fails (0 none) and what the completion wait returns.
struct InitCase {
  // The waited field is false where a command fails before the completion wait is reached. Most
  // cases leave out the flags and get a single read with nothing pending.
  const char *name;
  u32 status, failing;
  s32 wait;
  std::vector<u32> commands;
  bool waited;
  s32 v0;
  std::vector<u32> flags = {0xE0}; // the interrupt flags the inline reset reads
};

TEST_F(CdDriveResetTest, TheInitialisationRunsGetstatInitDemuteAndTheWait) {
  // The second Getstat hangs on bit 0x10 alone: 0x12 has it, and 0xEF is every bit but that one. A
  // failed Init or Demute ends the sequence at once, whereas a failed Getstat does not. Of the
  // wait results, 2 gives 0, and both 5 and -1 give -1.
  const InitCase cases[] = {
      {"a ready drive", 0x02, 0, 2, {0x01, 0x0A, 0x0C}, true, 0},
      {"shell open: Getstat twice", 0x12, 0, 2, {0x01, 0x01, 0x0A, 0x0C}, true, 0},
      {"every status bit but shell open: Getstat once", 0xEF, 0, 2, {0x01, 0x0A, 0x0C}, true, 0},
      {"Init fails", 0x02, 0x0A, 2, {0x01, 0x0A}, false, -1},
      {"Demute fails", 0x02, 0x0C, 2, {0x01, 0x0A, 0x0C}, false, -1},
      {"a failed Getstat is ignored", 0x02, 0x01, 2, {0x01, 0x0A, 0x0C}, true, 0},
      {"the completion ends in an error", 0x02, 0, 5, {0x01, 0x0A, 0x0C}, true, -1},
      {"the completion times out", 0x02, 0, -1, {0x01, 0x0A, 0x0C}, true, -1},
      {"a report pending: flushed first", 0x02, 0, 2, {0x01, 0x0A, 0x0C}, true, 0, {0xE3, 0xE0}},
      {"one more arrives during the flush", 0x02, 0, 2, {0x01, 0x0A, 0x0C}, true, 0, {0xE5, 0xE1, 0xE0}},
  };
  for (const InitCase &c : cases) {
    SCOPED_TRACE(c.name);
    // The marks start at a value no stub would store, so the zeros expected later prove that the
    // stubs ran.
    put_word(kMarks, 0xFFFFFFFFu);
    put_word(kMarks + 4, 0xFFFFFFFFu);
    // Everything the initialisation has to clear starts nonzero. The old status 0x99 has bit 0x10
    // set, yet a ready drive gets one Getstat, so the choice depends on the status after that
    // command and not on this one.
    put_word(guest_cd_sync_callback, 0x80105000u);
    put_word(guest_cd_ready_callback, 0x80105100u);
    put_word(guest_cd_status_word, 0x99);
    put_word(guest_cd_second_status_word, 0x98);
    put_byte(guest_cd_last_command, 0x1B);
    put_byte(guest_cd_setmode_parameter, 0x80);
    ScriptedPorts::script(kFlagPort, 1, c.flags);
    stub(kPuts, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
      // The number of port accesses logged so far is saved; 0 at the end means that the startup
      // text was printed before the drive was touched.
      m.write_word(kMarks, (u32)ScriptedPorts::log().size());
    });
    stub(kServiceTable, 0);
    stub(kInstall, 0x44);
    const u32 status = c.status, failing = c.failing;
    stub(kWrite, 0, psx_test::kCallerSaved, [this, status, failing](CPUState &m, const psx_test::StubCall &at) {
      const u32 code = at.gpr[4];
      // Only the first command fills these marks. They hold the sync callback word and the number
      // of hardware stores made up to then.
      if (m.read_word(kMarks + 4) == 0xFFFFFFFFu) {
        m.write_word(kMarks + 4, m.read_word(guest_cd_sync_callback));
        m.write_word(kMarks + 8, (u32)mmio_stores().size());
      }
      // The status is stored even when Getstat is the failing command, so the case with the
      // ignored failure still goes on with a ready drive.
      if (code == 1) m.write_word(guest_cd_status_word, status);
      m.gpr[2] = code == failing ? (u32)-1 : 0u;
    });
    stub(kCompletionWait, (u32)c.wait);
    each_mode([&](RunMode mode) {
      record_stores();
      EXPECT_EQ(call(kInit), (u32)c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kMarks), 0u) << "the lines come before any port access";
      ASSERT_EQ(stub_calls(kPuts).size(), 1u);
      EXPECT_EQ(stub_calls(kPuts)[0].gpr[4], guest_cd_startup_text);
      ASSERT_EQ(stub_calls(kPrintf).size(), 1u);
      EXPECT_EQ(stub_calls(kPrintf)[0].gpr[4], guest_cd_startup_format);
      EXPECT_EQ(stub_calls(kPrintf)[0].gpr[5], guest_cd_startup_argument);
      EXPECT_EQ(stub_calls(kServiceTable).size(), 1u);
      ASSERT_EQ(stub_calls(kInstall).size(), 1u);
      EXPECT_EQ(stub_calls(kInstall)[0].gpr[4], 2u);
      EXPECT_EQ(stub_calls(kInstall)[0].gpr[5], 0x80108D44u);
      EXPECT_EQ(word(kMarks + 4), 0u) << "callbacks cleared before the first command";
      std::vector<u32> codes;
      // Each command must go out without parameters or buffer and with the no-wait flag 0, so its
      // first response is waited for before the next is sent.
      for (const psx_test::StubCall &w : stub_calls(kWrite)) {
        codes.push_back(w.gpr[4]);
        EXPECT_EQ(w.gpr[5], 0u);
        EXPECT_EQ(w.gpr[6], 0u);
        EXPECT_EQ(w.gpr[7], 0u);
      }
      EXPECT_EQ(codes, c.commands);
      ASSERT_EQ(stub_calls(kCompletionWait).size(), c.waited ? 1u : 0u);
      if (c.waited) {
        EXPECT_EQ(stub_calls(kCompletionWait)[0].gpr[4], 0u);
        EXPECT_EQ(stub_calls(kCompletionWait)[0].gpr[5], 0u);
      }
      EXPECT_EQ(word(guest_cd_sync_callback), 0u);
      EXPECT_EQ(word(guest_cd_ready_callback), 0u);
      EXPECT_EQ(word(guest_cd_second_status_word), 0u);
      EXPECT_EQ(byte(guest_cd_last_command), 0u);
      EXPECT_EQ(byte(guest_cd_setmode_parameter), 0u);
      // The inline reset must make the same port accesses as the reset routine, with one pass
      // fewer than there are flag reads: {0xE5, 0xE1, 0xE0} means two.
      EXPECT_EQ(ScriptedPorts::log(), reset_accesses((u32)c.flags.size() - 1));
      EXPECT_EQ(byte(guest_cd_sync_status), 2u);
      const auto io = mmio_stores();
      ASSERT_FALSE(io.empty());
      EXPECT_EQ(io.back().address, kCommonDelay);
      // The count taken at the first command equals the final one, so no hardware store came
      // later; as the last store is the delay, it was in place before Getstat.
      EXPECT_EQ(word(kMarks + 8), (u32)io.size()) << "the delay is restored before Getstat";
    });
  }
}

} // namespace
} // namespace cd_test
