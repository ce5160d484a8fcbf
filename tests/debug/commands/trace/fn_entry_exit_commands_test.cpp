// The function entry/exit commands over a real loopback connection: the
// filter they keep, and the traces that stay empty in this program.
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "debug/commands/trace/fn_entry_exit_commands.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Exercises the entry/exit filter through two routes, commands sent to the server and environment
// variables read by the start function, and reads the result back through fn_stats. The filter,
// the arm list and the environment belong to the process, so TearDown must return them to their
// defaults for the next test. No functions are traced here, so the dumps are checked for the
// window they echo and for empty results.
class FnEntryExitCommands : public ::testing::Test {
protected:
  void TearDown() override {
    // The variables go first, because the start call reads them again and would otherwise bring
    // back the filter and the armed address.
    unsetenv("PSX_FN_FILTER");
    unsetenv("PSX_FNTRACE_ARM");
    fntrace_arm_clear();
    fn_entry_exit_commands_start();
  }
  psx_test::LiveServer server;
};

TEST_F(FnEntryExitCommands, FilterKeepsBoundsNotGivenAndDisableKeepsThem) {
  // The rows build on each other and must stay in this order. The third gives only hi and keeps lo
  // from the second; the fourth gives only lo and keeps hi from the third. The first expects the
  // full default range.
  struct Case {
    const char *line;
    const char *lo, *hi;
  } cases[] = {
      {R"({"id":1,"cmd":"fn_filter"})", "0x00000000", "0xFFFFFFFF"},
      {R"({"id":1,"cmd":"fn_filter","lo":"80010000","hi":"80020000"})", "0x80010000", "0x80020000"},
      {R"({"id":1,"cmd":"fn_filter","hi":"80030000"})", "0x80010000", "0x80030000"},
      {R"({"id":1,"cmd":"fn_filter","lo":"0x80000000"})", "0x80000000", "0x80030000"},
  };
  for (const Case &c : cases) {
    // Disabling before each request shows that only the active flag is dropped: the bounds
    // survive, and fn_filter turns the filter on again.
    server.ask(R"({"id":9,"cmd":"fn_disable"})");
    const auto r = server.ask(c.line);
    EXPECT_EQ(r, nlohmann::json({{"id", 1}, {"ok", true}, {"lo", c.lo}, {"hi", c.hi}, {"active", 1}})) << c.line;
  }
  EXPECT_EQ(server.ask(R"({"id":2,"cmd":"fn_disable"})"), nlohmann::json({{"id", 2}, {"ok", true}, {"active", 0}}));
  const auto s = server.ask(R"({"id":3,"cmd":"fn_stats"})");
  EXPECT_EQ(s["active"], 0);
  EXPECT_EQ(s["filter_lo"], "0x80000000");
  EXPECT_EQ(s["filter_hi"], "0x80030000");
  EXPECT_EQ(s["entry_capacity"], 262144);
  EXPECT_EQ(s["exit_capacity"], 262144);
  for (const char *zero : {"entry_total", "exit_total", "stack_top", "unmatched_returns", "tail_calls", "direct_seen"})
    EXPECT_EQ(s[zero], 0) << zero;
}

TEST_F(FnEntryExitCommands, DumpsAreEmptyAndEchoTheirWindow) {
  // A bare 500 is read as decimal and the quoted 0x20 as 32. The lower bound is echoed unchanged
  // even though it lies beyond the empty trace, while the upper bound is the total, 0.
  struct Case {
    const char *line;
    unsigned long long seq_lo;
  } cases[] = {
      {R"({"id":4,"cmd":"fn_entry_dump","seq_lo":500})", 500},
      {R"({"id":4,"cmd":"fn_exit_dump","seq_lo":"0x20","count":0})", 32},
      {R"({"id":4,"cmd":"fn_exit_dump"})", 0},
  };
  for (const Case &c : cases) {
    const auto r = server.ask(c.line);
    EXPECT_EQ(r["ok"], true) << c.line;
    EXPECT_EQ(r["total"], 0) << c.line;
    EXPECT_EQ(r["oldest"], 0) << c.line;
    EXPECT_EQ(r["seq_lo"], c.seq_lo) << c.line;
    EXPECT_EQ(r["seq_hi"], 0) << c.line;
    EXPECT_TRUE(r["entries"].empty()) << c.line;
    EXPECT_EQ(r["emitted"], 0) << c.line;
  }
  const auto t = server.ask(R"({"id":5,"cmd":"fn_entry_tail","count":1000})");
  EXPECT_EQ(t, nlohmann::json({{"id", 5}, {"ok", true}, {"total", 0}, {"entries", nlohmann::json::array()},
                               {"emitted", 0}}));
  EXPECT_EQ(server.ask(R"({"id":6,"cmd":"fn_clear"})"), nlohmann::json({{"id", 6}, {"ok", true}}));
  EXPECT_EQ(server.ask(R"({"id":7,"cmd":"fn_entry_dump"})")["ok"], true); // still allocated after the clear
}

TEST_F(FnEntryExitCommands, StartReadsTheFilterAndArmListFromTheEnvironment) {
  // A comma, dash, colon or semicolon may part the two numbers, with blanks or tabs around it, and
  // decimal works too: 4096 is 0x1000. Text that is refused leaves the filter off with the full
  // range.
  struct Case {
    const char *text;
    int active;
    const char *lo, *hi;
  } cases[] = {
      {"0x1000,0x2000", 1, "0x00001000", "0x00002000"},
      {"4096 \t- 8192", 1, "0x00001000", "0x00002000"},
      {"0x1000:0x2000", 1, "0x00001000", "0x00002000"},
      {"0x1000 ;\t0x2000", 1, "0x00001000", "0x00002000"},
      {"0x2000,0x1000", 0, "0x00000000", "0xFFFFFFFF"}, // second not greater
      {"0x1000,0x1000", 0, "0x00000000", "0xFFFFFFFF"},
      {"0x1000", 0, "0x00000000", "0xFFFFFFFF"},
      {"0x1000 x 0x2000", 0, "0x00000000", "0xFFFFFFFF"},
      {"", 0, "0x00000000", "0xFFFFFFFF"},
  };
  for (const Case &c : cases) {
    // Without this the refused rows could pass merely because the defaults were still in place.
    server.ask(R"({"id":1,"cmd":"fn_filter","lo":"5","hi":"6"})"); // start must clear this
    setenv("PSX_FN_FILTER", c.text, 1);
    // The server runs in this process, so calling start again changes the state its next reply
    // reports.
    fn_entry_exit_commands_start();
    const auto s = server.ask(R"({"id":3,"cmd":"fn_stats"})");
    EXPECT_EQ(s["active"], c.active) << c.text;
    EXPECT_EQ(s["filter_lo"], c.lo) << c.text;
    EXPECT_EQ(s["filter_hi"], c.hi) << c.text;
  }
  // Emptying the list first makes the count of 1 come from the variable alone.
  fntrace_arm_clear();
  setenv("PSX_FNTRACE_ARM", "0x80010000", 1);
  fn_entry_exit_commands_start();
  EXPECT_EQ(fntrace_arm_count(), 1u);
  EXPECT_EQ(fntrace_arm_get(0), 0x80010000u);
}

} // namespace
