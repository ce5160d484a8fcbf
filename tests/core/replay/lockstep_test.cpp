// Lockstep: the access trace recorded through the bus and replayed against
// it, the shadow-compare protocol and the block and function comparisons
// with their reports.
#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/irq/irq_state.h"
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "tests/core/bus/bus_fixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace core_test {
namespace {

// Fixture for a recorder whose state is global: a trace is recorded, closed, then replayed and
// closed again, in that order. Aborting both before and after each test keeps one that stopped
// halfway from leaving the bus in a recording or replaying mode.
class LockstepTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    ls_shadow_abort();
  }
  void TearDown() override {
    ls_shadow_abort();
    BusTest::TearDown();
  }

  // In kind, 1 is a read that does not fit the trace, 2 a write to another address, 3 a write of
  // another value, and 0 no such difference. expected is what the replay asked for and actual is
  // what the trace holds. ok can be 0 with kind 0 when only the number of accesses differs.
  struct Replay {
    int ok;
    u32 used, kind, pc, addr, expected, actual;
  };
  static Replay end_replay() {
    Replay r{};
    r.ok = ls_shadow_replay_end(&r.used, &r.kind, &r.pc, &r.addr, &r.expected, &r.actual);
    return r;
  }
  // Records the accesses `body` makes on the bus.
  template <typename F> static u32 record(F body) {
    // EXPECT is used because the helper returns a value, where ASSERT would not compile.
    EXPECT_EQ(ls_shadow_record_begin(), 1);
    body();
    u32 count = 0;
    // Starting at 1 shows that closing the recording really writes the 0 checked below.
    int saw = 1;
    EXPECT_EQ(ls_shadow_record_end(&count, &saw), 1);
    EXPECT_EQ(saw, 0);
    return count;
  }
  // lui t1,0x8001; lw t0,0x2000(t1); jr ra; nop at 0x80010000.
  void put_load_program() {
    // The load address is 0x80010000 + 0x2000 = 0x80012000. The nop is the delay slot of jr, and
    // the return goes to 0x80010100. Tests that expect an address or a stop at the jump depend on
    // these four words.
    put_ram_word(0x10000, 0x3C098001u);
    put_ram_word(0x10004, 0x8D282000u);
    put_ram_word(0x10008, 0x03E00008u);
    put_ram_word(0x1000C, 0);
    cpu.pc = 0x80010000u;
    cpu.gpr[31] = 0x80010100u;
  }
  static std::string diverge_json() {
    char buf[4096];
    // The report returns its length without the terminator, which is used here as the size of the
    // string.
    const int n = ls_get_diverge_json(buf, sizeof buf);
    return std::string(buf, (size_t)n);
  }
  static std::string func_json() {
    char buf[4096];
    const int n = ls_get_func_json(buf, sizeof buf);
    return std::string(buf, (size_t)n);
  }
  // A counter of the function report, which counts for the whole process.
  static u64 func_count(const std::string &name) {
    // The quotes and the colon keep a name from matching inside a longer one, and stoull stops at
    // the comma or brace after the number. Tests compare differences of these counts.
    const std::string j = func_json(), key = "\"" + name + "\":";
    return std::stoull(j.substr(j.find(key) + key.size()));
  }
};

TEST_F(LockstepTest, ReplayAnswersReadsFromTheTraceAndNeverWrites) {
  put_ram_word(0x100, 0x11111111u);
  const u32 n = record([] {
    EXPECT_EQ(psx_read_word(0x80000100u), 0x11111111u);
    psx_write_half(0x80000200u, 0xBEEF);
  });
  EXPECT_EQ(n, 2u);
  // Both words change after the recording, so a replay that read memory would return 0x22222222,
  // and one that wrote it would destroy the 0x55555555.
  put_ram_word(0x100, 0x22222222u);
  put_ram_word(0x200, 0x55555555u);

  ASSERT_EQ(ls_shadow_replay_begin(), 1);
  EXPECT_EQ(psx_read_word(0x80000100u), 0x11111111u) << "the recorded value, not memory's";
  psx_write_half(0x80000200u, 0xBEEF);
  const Replay r = end_replay();
  EXPECT_EQ(r.ok, 1);
  // Both entries have to be used up: a replay that makes fewer accesses than were recorded does
  // not pass.
  EXPECT_EQ(r.used, 2u);
  EXPECT_EQ(r.kind, 0u);
  EXPECT_EQ(get_ram_word(0x200), 0x55555555u);
}

TEST_F(LockstepTest, TheAccessAfterAFullTraceSetsOverflowAndTheReplayIsRefused) {
  ASSERT_EQ(ls_shadow_record_begin(), 1);
  // The trace holds 65536 entries. The mask lets i run over 65536 different words and brings the
  // last access, number 65537, back to the first one.
  for (u32 i = 0; i < 65537; ++i) psx_read_word(0x80000000u + 4 * (i & 0xFFFF));
  u32 count = 0;
  EXPECT_EQ(ls_shadow_record_end(&count, nullptr), 0);
  EXPECT_EQ(count, 65536u);
  // A trace that lost an access cannot tell a real difference from the missing entry, so it is not
  // replayed at all.
  EXPECT_EQ(ls_shadow_replay_begin(), 0);
  EXPECT_EQ(g_ls_mode, 0);
}

TEST_F(LockstepTest, AReadAtAnotherAddressGetsZeroAndDoesNotAdvance) {
  put_ram_word(0x100, 0x12345678u);
  record([] { psx_read_word(0x80000100u); });
  ASSERT_EQ(ls_shadow_replay_begin(), 1);
  EXPECT_EQ(psx_read_word(0x80000104u), 0u);
  EXPECT_EQ(psx_read_word(0x80000100u), 0x12345678u) << "the entry is still the next one";
  const Replay r = end_replay();
  // The replay fails although its only entry was used in the end: the first difference is kept,
  // and a later access that fits does not clear it.
  EXPECT_EQ(r.ok, 0);
  EXPECT_EQ(r.used, 1u);
  EXPECT_EQ(r.kind, 1u);
  EXPECT_EQ(r.addr, 0x80000104u);
  EXPECT_EQ(r.expected, 0x80000104u);
  EXPECT_EQ(r.actual, 0x80000100u);
}

TEST_F(LockstepTest, AWriteWithAnotherValueAdvancesAndHoldsTheValueDifference) {
  record([] { psx_write_word(0x80000300u, 1); });
  put_ram_word(0x300, 0x55u);
  ASSERT_EQ(ls_shadow_replay_begin(), 1);
  psx_write_word(0x80000300u, 2);
  const Replay r = end_replay();
  EXPECT_EQ(r.ok, 0);
  // Unlike a wrong address, a wrong value uses up the entry, because the access itself was the
  // recorded one.
  EXPECT_EQ(r.used, 1u);
  EXPECT_EQ(r.kind, 3u);
  EXPECT_EQ(r.expected, 2u);
  EXPECT_EQ(r.actual, 1u);
  EXPECT_EQ(get_ram_word(0x300), 0x55u);
}

TEST_F(LockstepTest, ReplayDifferencesByKind) {
  struct Case {
    const char *name;
    void (*replay)();
    u32 used, kind;
  };
  // The recorded access is one write of 7 at 0x80000400. In the last two rows each access that
  // could be compared fits, so kind stays 0 and only the count makes them fail: none of one used,
  // then one used and one too many, which reads as 0.
  const Case cases[] = {
      {"write to another address", [] { psx_write_word(0x80000404u, 7); }, 0, 2},
      {"a read where a write was recorded", [] { psx_read_word(0x80000400u); }, 0, 1},
      {"entries left unused", [] {}, 0, 0},
      {"more accesses than recorded",
       [] {
         psx_write_word(0x80000400u, 7);
         EXPECT_EQ(psx_read_word(0x80000400u), 0u);
       },
       1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case records its own trace, so no case depends on how far the previous replay got.
    record([] { psx_write_word(0x80000400u, 7); });
    ASSERT_EQ(ls_shadow_replay_begin(), 1);
    c.replay();
    const Replay r = end_replay();
    EXPECT_EQ(r.ok, 0);
    EXPECT_EQ(r.used, c.used);
    EXPECT_EQ(r.kind, c.kind);
  }
}

TEST_F(LockstepTest, OverlappingRequestsAreRefused) {
  ASSERT_EQ(ls_shadow_record_begin(), 1);
  // The refused calls must leave the running recording alone, which the successful end below
  // shows.
  EXPECT_EQ(ls_shadow_record_begin(), 0);
  EXPECT_EQ(ls_shadow_replay_begin(), 0);
  // Null outputs are accepted, here and when a recording is closed.
  EXPECT_EQ(ls_shadow_replay_end(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(ls_shadow_record_end(nullptr, nullptr), 1);
  EXPECT_EQ(ls_shadow_record_end(nullptr, nullptr), 0);
}

TEST_F(LockstepTest, SuppressedAccessesAndExceptionsAreNotedButNotRecorded) {
  ASSERT_EQ(ls_shadow_record_begin(), 1);
  // Two separate reasons keep an access out of the trace: the suppress counter and the
  // in_exception flag. Each is tried alone.
  ls_suppress_begin();
  psx_read_word(0x80000100u);
  ls_suppress_end();
  // This call is what sets the saw flag. It also tells the caller that the segment was
  // interrupted, even though the count stays 0.
  ls_note_exception_entry();
  g_irq.in_exception = 1;
  psx_read_word(0x80000100u);
  psx_write_word(0x80000104u, 9);
  g_irq.in_exception = 0;
  EXPECT_EQ(get_ram_word(0x104), 9u) << "recording still writes";
  // The odd starting value shows that a count of 0 was written and not just left there.
  u32 count = 99;
  int saw = 0;
  EXPECT_EQ(ls_shadow_record_end(&count, &saw), 1);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(saw, 1);
}

// The bus reaches the recorder through the table core/replay fills before
// main; with the inert table the same accesses go to memory unrecorded.
TEST_F(LockstepTest, TheBusRecordsThroughTheTableReplayInstalled) {
  const PsxLockstepRecorder *lockstep = g_psx_lockstep_recorder;
  const PsxDatashardRecorder *datashard = g_psx_datashard_recorder;
  // Installing null puts the inert table back, so the pointers saved above are then compared with
  // that table.
  psx_lockstep_recorder_install(nullptr);
  psx_datashard_recorder_install(nullptr);
  EXPECT_NE(g_psx_lockstep_recorder, lockstep) << "replay's table was in place before the test";
  EXPECT_NE(g_psx_datashard_recorder, datashard);
  struct Case {
    const char *what;
    const PsxLockstepRecorder *table;
    u32 recorded;
    int saw_exception;
  } cases[] = {{"inert table", g_psx_lockstep_recorder, 0u, 0}, {"replay's table", lockstep, 2u, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    psx_lockstep_recorder_install(c.table);
    // Recording can be started with either table in place. The table only decides whether the bus
    // passes its accesses on.
    ASSERT_EQ(ls_shadow_record_begin(), 1);
    psx_write_word(0x80000110u, 0x1234u);
    EXPECT_EQ(psx_read_word(0x80000110u), 0x1234u);
    // With the inert table this answers 0, so the exception is not noted and saw stays 0.
    if (psx_ls_watches_exceptions()) ls_note_exception_entry();
    u32 count = 99;
    int saw = -1;
    EXPECT_EQ(ls_shadow_record_end(&count, &saw), 1);
    EXPECT_EQ(count, c.recorded);
    EXPECT_EQ(saw, c.saw_exception);
  }
  // Both tables have to go back: without them the later tests would record nothing from the bus.
  psx_lockstep_recorder_install(lockstep);
  psx_datashard_recorder_install(datashard);
}

TEST_F(LockstepTest, SuppressEndNeverGoesBelowZero) {
  ls_suppress_end();
  EXPECT_EQ(g_ls_suppress_record, 0);
  ls_suppress_begin();
  ls_suppress_end();
  // One end too many must not leave the counter at -1. The next begin would then only bring it to
  // 0, and the accesses meant to be hidden would be recorded.
  ls_suppress_end();
  EXPECT_EQ(g_ls_suppress_record, 0);
}

// Block lockstep holds one divergence per process: this is the only test
// that makes one.
TEST_F(LockstepTest, BlockReplayReportsAReadAtAnotherAddress) {
  put_load_program();
  ls_set_window(0, 10);
  // The first leader inside the window starts the recording, and the accesses up to the next
  // leader stand for the compiled block.
  ls_at_leader(0x80010000u, &cpu);
  ASSERT_EQ(g_ls_mode, 1);
  psx_read_word(0x80012004u); // the "compiled" block read the wrong word
  // Reaching the next leader closes the block. The interpreter then runs it from 0x80010000
  // against the trace, and its load at 0x80012000 meets an entry for 0x80012004.
  ls_at_leader(0x80010008u, &cpu);
  ls_set_window(0, 0);
  EXPECT_EQ(g_ls_mode, 0);
  const std::string j = diverge_json();
  EXPECT_NE(j.find("\"found\":1,\"kind\":\"read-addr\""), std::string::npos) << j;
  EXPECT_NE(j.find("\"block\":\"0x80010000\""), std::string::npos) << j;
  EXPECT_NE(j.find("\"interp_expected\":\"0x80012000\",\"compiled_actual\":\"0x80012004\""),
            std::string::npos)
      << j;
  // The value is 0 because nothing was stored at that address. The entry shows the access as it
  // was recorded, not the one the interpreter wanted.
  EXPECT_NE(j.find("\"trace\":[\"R4:80012004=00000000\"]"), std::string::npos) << j;
}

TEST_F(LockstepTest, AnArmedFunctionWithoutALeaderEndsUnhandled) {
  if (func_json().find("\"found\":1") != std::string::npos) GTEST_SKIP() << "a divergence is held";
  put_load_program();
  const u64 before = func_count("skipped_unhandled");
  ls_func_set_window(0, 10);
  // Entering only arms the function. Recording starts at a leader, and since none comes before the
  // exit, there is no trace to compare and the call is counted as unhandled.
  ls_func_enter(0x80010000u, &cpu);
  ls_func_exit(0x80010000u, &cpu, 1);
  ls_func_set_window(0, 0);
  EXPECT_EQ(func_count("skipped_unhandled") - before, 1u);
  EXPECT_EQ(g_ls_mode, 0);
}

// Function lockstep holds one divergence per process as well: this is the
// only test that makes one outside a child process.
TEST_F(LockstepTest, FunctionReplayReportsAReadAtAnotherAddressWithTheFirst48Entries) {
  put_load_program();
  const u64 checked = func_count("segments_checked");
  // A distinct value in the first word read makes the first trace entry recognisable in the
  // report.
  put_ram_word(0x12004, 0xCAFEF00Du);
  ls_func_set_window(0, 10);
  ls_func_enter(0x80010000u, &cpu);
  // The leader call after the entry begins the recording, which is why the mode is checked only
  // now.
  ls_at_leader(0x80010000u, &cpu);
  ASSERT_EQ(g_ls_mode, 1);
  // Sixty reads go past the 48 entries that the report prints, while trace_ops still gives the
  // full number.
  for (u32 i = 0; i < 60; ++i) psx_read_word(0x80012004u + 4 * i);
  cpu.gpr[8] = 0xCAFEF00Du;
  // The compiled function is taken as finished, so pc has to stand at the return address before
  // the exit call.
  cpu.pc = cpu.gpr[31];
  ls_func_exit(0x80010000u, &cpu, 1);
  ls_func_set_window(0, 0);
  EXPECT_EQ(g_ls_mode, 0);
  EXPECT_EQ(g_ls_replay_active, 0);

  const std::string j = func_json();
  EXPECT_NE(j.find("\"found\":1,\"kind\":\"read-addr\""), std::string::npos) << j;
  EXPECT_NE(j.find("\"entry\":\"0x80010000\""), std::string::npos) << j;
  EXPECT_NE(j.find("\"addr\":\"0x80012000\""), std::string::npos) << j;
  EXPECT_EQ(func_count("segments_checked") - checked, 1u) << j;
  // No entry was used by the replay: the interpreter's first load already asks for another
  // address, and such a mismatch does not advance.
  EXPECT_NE(j.find("\"trace_ops\":60,\"replay_ops\":0"), std::string::npos) << j;
  size_t entries = 0;
  for (size_t at = j.find("\"R4:"); at != std::string::npos; at = j.find("\"R4:", at + 1)) ++entries;
  EXPECT_EQ(entries, 48u);
  EXPECT_NE(j.find("\"R4:80012004=CAFEF00D\""), std::string::npos) << j;
}

// Each outcome needs a process with no divergence held yet.
TEST_F(LockstepTest, FunctionOutcomesAfterTheAccessesAgree) {
  struct Case {
    const char *name;
    void (*compiled)(CPUState &);
    const char *want;
  };
  // The word at 0x80012000 is 42, or 0x2A, so the first row leaves 0x2B in r8 against the
  // interpreter's 0x2A. The third row has the right register value but made no read, so the
  // interpreter's load finds no entry, which shows that correct results alone are not enough.
  const Case cases[] = {
      {"a register differs", [](CPUState &c) { c.gpr[8] = psx_read_word(0x80012000u) + 1; },
       "\"kind\":\"gpr\",\"frame\":0,\"entry\":\"0x80010000\",\"pc\":\"0x80010100\","
       "\"addr\":\"0x00000000\",\"interp_expected\":\"0x0000002A\","
       "\"compiled_actual\":\"0x0000002B\",\"reg\":8"},
      {"HI differs",
       [](CPUState &c) {
         c.gpr[8] = psx_read_word(0x80012000u);
         c.hi = 5;
       },
       "\"kind\":\"hi\""},
      {"the compiled run made no access", [](CPUState &c) { c.gpr[8] = 42; },
       "\"kind\":\"trace-exhausted\""},
      {"everything agrees", [](CPUState &c) { c.gpr[8] = psx_read_word(0x80012000u); },
       "\"found\":0,\"kind\":\"none\""},
  };
  // In this style each child starts the test program anew instead of only forking, so it begins
  // with no divergence held and with its counters at zero. That is why segments_checked can be
  // compared with exactly 1.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Expectations inside the child would not reach the parent, so the result travels as the exit
    // code and the report goes to stderr for a failure.
    EXPECT_EXIT(
        {
          put_load_program();
          put_ram_word(0x12000, 42);
          cpu.gpr[9] = 0x80010000u; // what lui leaves
          ls_func_set_window(0, 10);
          ls_func_enter(0x80010000u, &cpu);
          ls_at_leader(0x80010000u, &cpu);
          c.compiled(cpu);
          cpu.pc = cpu.gpr[31];
          ls_func_exit(0x80010000u, &cpu, 1);
          const std::string j = func_json();
          const bool ok = j.find(c.want) != std::string::npos && j.find("\"segments_checked\":1") != std::string::npos;
          if (!ok) fprintf(stderr, "%s\n", j.c_str());
          _exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(LockstepTest, ReportsStopAtTheBufferEnd) {
  char buf[16];
  for (int (*report)(char *, int) : {ls_get_diverge_json, ls_get_func_json}) {
    // The filler makes a byte written past the given size visible.
    std::memset(buf, 'x', sizeof buf);
    // With a size of 10 there are nine characters and a terminator at index 9. The return value is
    // the length actually written, not the length of the full report.
    const int n = report(buf, 10);
    EXPECT_EQ(n, 9);
    EXPECT_EQ(buf[9], '\0');
    EXPECT_EQ(buf[10], 'x');
  }
}

} // namespace
} // namespace core_test
