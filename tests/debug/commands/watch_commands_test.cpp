// The watchpoint and write-trace commands over a real loopback connection.
#include "core/bus/bus.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test gets a fresh fixture from GoogleTest, so a server is started before its body and shut
// down after it. The tests act purely as clients: they send a command and compare the JSON reply,
// and later steps rely on the table state left by earlier ones.
class WatchCommands : public ::testing::Test {
protected:
  // The body is the inside of a JSON object without its braces; this adds the opening brace, the
  // id and the closing brace. Replies that are compared whole must therefore carry id 7.
  nlohmann::json ask(const std::string &body) const { return server.ask(R"({"id":7,)" + body + "}"); }
  psx_test::LiveServer server;
};

TEST_F(WatchCommands, NineWatchesFillTheTableAndAFreedSlotIsReused) {
  g_psx_ram[0x1000] = 0x5A;
  for (int i = 0; i < 8; ++i) {
    // Here the address goes out as a bare decimal number, below as hex text with and without 0x;
    // the command takes these forms alike.
    const auto r = ask(R"("cmd":"watch","addr":)" + std::to_string(0x80001000 + i));
    EXPECT_EQ(r["slot"], i);
  }
  EXPECT_EQ(ask(R"("cmd":"watch","addr":"80002000")")["error"], "all watchpoint slots full (max 8)");
  EXPECT_EQ(ask(R"("cmd":"unwatch","addr":"80001003")")["ok"], true);
  EXPECT_EQ(ask(R"("cmd":"unwatch","addr":"80001003")")["error"], "watchpoint not found");
  // Address 0x80001003 was the watch added with i = 3, so the hole it left is slot 3, and the new
  // watch must land there.
  const auto r = ask(R"("cmd":"watch","addr":"0x80002000")");
  EXPECT_EQ(r["slot"], 3);
  EXPECT_EQ(r["addr"], "0x80002000");
  EXPECT_EQ(ask(R"("cmd":"watch")")["error"], "missing addr");
  EXPECT_EQ(ask(R"("cmd":"unwatch")")["error"], "missing addr");
}

TEST_F(WatchCommands, RangeListArmsDisarmsAndListsAsGiven) {
  auto r = ask(R"("cmd":"wtrace_ranges")");
  EXPECT_EQ(r["count"], 22) << "the defaults armed at start";
  // Slots count from zero, so the last of the 22 defaults is slot 21.
  EXPECT_EQ(r["ranges"][21], nlohmann::json({{"slot", 21}, {"lo", "0x00007260"}, {"hi", "0x00007270"}}));

  EXPECT_EQ(ask(R"("cmd":"wtrace_disarm_all")")["ok"], true);
  EXPECT_EQ(ask(R"("cmd":"wtrace_ranges")")["ranges"].size(), 0u);
  EXPECT_EQ(ask(R"("cmd":"wtrace_stats")")["ranges"], 0);

  // The replies show the segment bits removed from both bounds: 0x80002000 becomes 0x00002000 and
  // 0xA0001000 becomes 0x00001000.
  r = ask(R"("cmd":"wtrace_arm","lo":"0x80002000","hi":"0xA0001000")");
  EXPECT_EQ(r["slot"], 0);
  EXPECT_EQ(r["lo"], "0x00002000");
  EXPECT_EQ(r["hi"], "0x00001000") << "lo above hi is kept";
  // Slot 0 is taken, so 63 more ranges fill the table of 64. For i = 1 lo is the number 16, listed
  // later as 0x00000010.
  for (int i = 1; i < 64; ++i) ask(R"("cmd":"wtrace_add","lo":)" + std::to_string(i * 16) + R"(,"hi":")" + std::to_string(i * 16 + 8) + "\"");
  EXPECT_EQ(ask(R"("cmd":"wtrace_ranges")")["ranges"].size(), 64u);
  // The 65th range has no slot left and is refused.
  EXPECT_EQ(ask(R"("cmd":"wtrace_add","lo":1,"hi":2)")["ok"], false);

  struct Case {
    const char *body;
    const char *error;
  } failures[] = {
      {R"("cmd":"wtrace_del","slot":64)", "invalid slot"}, {R"("cmd":"wtrace_del","slot":-1)", "invalid slot"},
      {R"("cmd":"wtrace_disarm")", "invalid slot"},        {R"("cmd":"wtrace_arm","hi":"10")", "missing lo"},
      {R"("cmd":"wtrace_range","lo":"10")", "missing hi"},
  };
  for (const Case &c : failures) EXPECT_EQ(ask(c.body)["error"], c.error) << c.body;

  EXPECT_EQ(ask(R"("cmd":"wtrace_del","slot":0)")["ok"], true);
  r = ask(R"("cmd":"wtrace_ranges")");
  EXPECT_EQ(r["count"], 63);
  EXPECT_EQ(r["ranges"][0]["lo"], "0x00000010") << "later ranges move down in order";

  // This command replaces the whole list: 63 ranges go. Equal bounds give an empty range, which is
  // not armed, so the count drops to 0; 1000 to 2000 then leaves exactly one.
  r = ask(R"("cmd":"wtrace_range","lo":"1000","hi":"1000")");
  EXPECT_EQ(r["lo"], "0x00001000");
  EXPECT_EQ(ask(R"("cmd":"wtrace_ranges")")["count"], 0);
  ask(R"("cmd":"wtrace_range","lo":"1000","hi":"2000")");
  EXPECT_EQ(ask(R"("cmd":"wtrace_ranges")")["count"], 1);
}

TEST_F(WatchCommands, BuffersAreAllocatedAtStartAndEmpty) {
  struct Case {
    const char *cmd;
    const char *member;
  } dumps[] = {{"wtrace_dump", "emitted"},       {"wtrace_boot_dump", "emitted"}, {"wtrace_boot_summary", "distinct"},
               {"wtrace_all_dump", "emitted"},   {"wtrace_trans_dump", "emitted"}, {"call_focus_dump", "emitted"},
               {"wtrace_stats", "total"},        {"wtrace_boot_stats", "total"},  {"wtrace_all_stats", "total"},
               {"wtrace_trans_stats", "total"},  {"call_focus_stats", "total"}};
  for (const Case &c : dumps) {
    // The same count is sent to the dump and the stats commands, and an ok reply shows that an
    // empty buffer is not an error.
    const auto r = ask(std::string(R"("cmd":")") + c.cmd + R"(","count":5000)");
    EXPECT_EQ(r["ok"], true) << c.cmd;
    EXPECT_EQ(r[c.member], 0) << c.cmd;
  }
  EXPECT_EQ(ask(R"("cmd":"wtrace_boot_stats")")["ranges"], 1);
  // 4194304 is 4 * 1024 * 1024 entries.
  EXPECT_EQ(ask(R"("cmd":"wtrace_all_stats")")["capacity"], 4194304);
  // The whole object is compared, so a reset reply may hold nothing beyond id and ok.
  for (const char *cmd : {"wtrace_reset", "wtrace_clear", "wtrace_boot_reset", "wtrace_all_reset", "wtrace_trans_reset", "call_focus_reset"})
    EXPECT_EQ(ask(std::string(R"("cmd":")") + cmd + "\""), nlohmann::json({{"id", 7}, {"ok", true}})) << cmd;
  EXPECT_EQ(ask(R"("cmd":"call_focus_dump")")["ok"], true) << "still allocated after its reset";
}

} // namespace
