// The trace, profiling and switch commands, run as the server runs them.
#include "tests/debug/debug_fixture.h"

#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/diag/trace_hooks.h"
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "debug/commands/commands.h"
#include "debug/commands/profiling_commands.h"
#include "debug/commands/trace/trace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

using psx_test::parse_reply;
using psx_test::run_command;

// Calls the command handlers directly through run_command with a request id and request text, then
// checks the parsed JSON reply. The TraceCommands tests first write records into the process-wide
// parity and device rings, which their fixture resets and arms before a test and disarms and
// resets after it. The ProfilingCommands tests walk the command table and then probe single
// handlers. tcb_word is the memory reader handed to the parity recorder: it ignores its CPU
// argument, gives 0 at 0x108 and echoes other addresses, so recording needs no emulated RAM.
u32 tcb_word(CPUState *, u32 addr) { return addr == 0x108 ? 0 : addr; }

class TraceCommands : public ::testing::Test {
protected:
  void SetUp() override {
    parity_trace_reset();
    parity_trace_config(0, 0, 0x88, 0, nullptr, 0);
    parity_trace_arm(1);
    device_trace_reset();
    device_trace_arm(1);
  }
  void TearDown() override {
    parity_trace_arm(0);
    parity_trace_reset();
    device_trace_arm(0);
    device_trace_reset();
  }
  // Kind 0 is the one the dump names "dispatch". Calls with the same pc give equal records, which
  // the collapsing test relies on.
  static void dispatch(u32 pc) { parity_trace_record(0, pc, 0, 0, pc, tcb_word, nullptr); }
};

TEST_F(TraceCommands, ParityDumpCountIsClampedToTheRing) {
  // The five pcs run from 0x80010000 to 0x80010010, so the last one identifies the newest record.
  for (int i = 0; i < 5; ++i) dispatch(0x80010000u + (u32)i * 4u);
  struct Case {
    const char *request;
    unsigned count;
  } cases[] = {{R"({"count":0})", 1}, {R"({"count":-4})", 1}, {R"({"count":3})", 3}, {R"({"count":500000})", 5}};
  for (const Case &c : cases) {
    const nlohmann::json r = parse_reply(run_command(handle_parity_dump, 4, c.request));
    EXPECT_EQ(r["count"], c.count) << c.request;
    EXPECT_EQ(r["emitted"], c.count) << c.request;
    // The newest record ends the list for every count, so a small count drops older records and
    // not newer ones.
    EXPECT_EQ(r["entries"].back()["pc"], "0x80010010") << c.request;
  }
  const nlohmann::json r = parse_reply(run_command(handle_parity_dump, 4, "{}"));
  EXPECT_EQ(r["id"], 4);
  EXPECT_EQ(r["total"], 5);
  EXPECT_EQ(r["entries"][0]["kind"], "dispatch");
  EXPECT_EQ(r["entries"][0]["w"].size(), 6u);
}

TEST_F(TraceCommands, ParityDumpCollapsesRunsOfEqualDispatches) {
  for (int i = 0; i < 4; ++i) dispatch(0x80010000u);
  parity_trace_record(3, 0x80020000u, 0, 0, 0xA000E000u, tcb_word, nullptr);
  // With transitions set, count still gives the five records looked at while emitted gives the two
  // runs: four equal dispatches folded into one entry with reps 4, then the yield.
  const nlohmann::json r = parse_reply(run_command(handle_parity_dump, 1, R"({"transitions":1})"));
  EXPECT_EQ(r["count"], 5);
  // Asserted because indexing a const json array past its end is undefined.
  ASSERT_EQ(r["emitted"], 2);
  EXPECT_EQ(r["entries"][0]["reps"], 4);
  EXPECT_EQ(r["entries"][1]["kind"], "yield");
}

TEST_F(TraceCommands, CtlResetsAndArms) {
  dispatch(0x80010000u);
  nlohmann::json r = parse_reply(run_command(handle_parity_ctl, 2, R"({"reset":1,"arm":0})"));
  EXPECT_EQ(r["armed"], 0);
  EXPECT_EQ(r["total"], 0);
  r = parse_reply(run_command(handle_parity_ctl, 2, R"({"arm":5})")); // not 0 or 1: ignored
  EXPECT_EQ(r["armed"], 0);
  // Noted before the reset so that total 0 proves the reset. The request has no arm member, so the
  // trace stays armed from SetUp.
  device_trace_note(1, 0);
  r = parse_reply(run_command(handle_devtrace_ctl, 3, R"({"reset":1})"));
  EXPECT_EQ(r["armed"], 1);
  EXPECT_EQ(r["total"], 0);
}

TEST_F(TraceCommands, DevtraceDumpFilters) {
  device_trace_note(7, 1);
  device_trace_note(2, 2);
  device_trace_note(7, 3);
  struct Case {
    const char *request;
    int emitted;
  } cases[] = {{"{}", 3}, {R"({"src":7})", 2}, {R"({"cyc_hi":0})", 0}, {R"({"src":9})", 0}};
  // Filters lower emitted, while count stays at the three records held. A cyc_hi of 0 lets nothing
  // through, so zero is a real bound and not "no bound".
  for (const Case &c : cases) {
    const nlohmann::json r = parse_reply(run_command(handle_devtrace_dump, 5, c.request));
    EXPECT_EQ(r["emitted"], c.emitted) << c.request;
    EXPECT_EQ(r["count"], 3) << c.request;
    for (const auto &e : r["events"])
      if (std::strstr(c.request, "src")) { EXPECT_EQ(e["src"], "sio0"); }
  }
}

TEST(ProfilingCommands, EveryReplyParsesWithItsIdAndOk) {
  // The table ends at a row with a null name. A new row must answer "{}" with its id and an ok
  // member, or be exempted in this loop.
  for (const DebugCommand *row = debug_command_table(); row->name; ++row) {
    SCOPED_TRACE(row->name);
    if (!std::strcmp(row->name, "parity_dump") || !std::strcmp(row->name, "devtrace_dump")) continue;
    if (!std::strcmp(row->name, "synth_recurse")) {
      EXPECT_EQ(run_command(row->handler, 11, "{}"), "") << "answers nothing by design";
      continue;
    }
    const nlohmann::json r = parse_reply(run_command(row->handler, 11, "{}"));
    // value() turns a missing id into -1, which fails the check instead of indexing an absent key.
    EXPECT_EQ(r.value("id", -1), 11);
    // Presence is enough here: a command may refuse an empty request with ok false.
    EXPECT_TRUE(r.contains("ok"));
  }
}

TEST(ProfilingCommands, RepliesOfTheirSubsystems) {
  nlohmann::json r = parse_reply(run_command(handle_starv_ring, 1, R"({"count":5})"));
  EXPECT_TRUE(r["entries"].is_array());
  EXPECT_EQ(r["returned"], r["entries"].size());
  r = parse_reply(run_command(handle_xlate, 1, "{}"));
  const nlohmann::json stats = parse_reply(run_command(handle_xlate, 1, R"({"sub":"stats"})"));
  EXPECT_EQ(r["xlate"], stats["xlate"]); // no sub asks for stats
  r = parse_reply(run_command(handle_ce_profile, 1, "{}"));
  // 4294967295 is 0xFFFFFFFF, the all-ones 32-bit value, reported here together with an empty
  // frame list.
  EXPECT_EQ(r["ce"]["cur_frame"], 4294967295u);
  EXPECT_TRUE(r["ce"]["frames"].empty());
  // Numbers may also arrive as hex strings: "0x4" is read as 4.
  r = parse_reply(run_command(handle_xprobe_arm, 1, R"({"frame_trip":0,"stk_kb":"0x4","warmup":0})"));
  EXPECT_EQ(r["stk_kb"], 4);
  r = parse_reply(run_command(handle_ping, 1, "ping"));
  EXPECT_TRUE(r.contains("dispatch_miss_unique"));
}

TEST(ProfilingCommands, LockstepWindowNeedsBothEnds) {
  // The whole reply text is compared, so the queries before and after must use the same id. A lo
  // without hi has to leave that text unchanged.
  const std::string before = run_command(handle_lockstep, 1, "{}");
  run_command(handle_lockstep, 1, R"({"lo":5,"record_only":-1})");
  EXPECT_EQ(run_command(handle_lockstep, 1, "{}"), before);
  const nlohmann::json r = parse_reply(run_command(handle_lockstep_func, 2, R"({"lo":1,"hi":9})"));
  EXPECT_TRUE(r["lockstep_func"].is_object());
}

} // namespace
