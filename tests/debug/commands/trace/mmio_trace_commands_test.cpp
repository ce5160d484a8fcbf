// The port and GP1 trace commands and the capture freeze frame over a real
// loopback connection.
#include "debug/commands/trace/mmio_trace_commands.h"
#include "debug/recording/frame_history.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sends the port-trace commands as JSON lines to a live debug server and compares the parsed
// replies. The range test fills the read-range table step by step, so its requests depend on their
// order. The other test reads empty dumps and then moves the capture freeze frame, a process-wide
// value that TearDown puts back to 0.
class MmioTraceCommands : public ::testing::Test {
protected:
  void TearDown() override { g_capture_freeze_frame = 0; }
  psx_test::LiveServer server;
};

TEST_F(MmioTraceCommands, ReadRangesStartWithTheDefaultsAndHoldEight) {
  auto r = server.ask(R"({"id":1,"cmd":"rtrace_ranges"})");
  EXPECT_EQ(r["count"], 2);
  EXPECT_EQ(r["ranges"][0], nlohmann::json({{"slot", 0}, {"lo", "0x1F801800"}, {"hi", "0x1F801804"}}));
  EXPECT_EQ(r["ranges"][1]["lo"], "0x1F801070");
  // 0xBF801100 is the uncached mirror of 0x1F801100, so the reply must show the address with its
  // segment bits removed.
  r = server.ask(R"({"id":2,"cmd":"rtrace_arm","lo":"0xBF801100","hi":"0x1F801000"})");
  EXPECT_EQ(r["slot"], 2);
  EXPECT_EQ(r["lo"], "0x1F801100") << "physical, lo above hi kept";
  EXPECT_EQ(r["hi"], "0x1F801000");
  // Two defaults, slot 2 and these five make eight. Identical ranges are not merged, so each takes
  // a slot of its own.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(server.ask(R"({"id":2,"cmd":"rtrace_arm","lo":"10","hi":"20"})")["ok"], true);
  EXPECT_EQ(server.ask(R"({"id":2,"cmd":"rtrace_arm","lo":"10","hi":"20"})")["error"], "max ranges reached");
  EXPECT_EQ(server.ask(R"({"id":3,"cmd":"rtrace_stats"})")["ranges"], 8);
  // The table is already full here, so this also pins the order of the checks: a missing argument
  // is reported before the lack of room.
  EXPECT_EQ(server.ask(R"({"id":2,"cmd":"rtrace_arm","hi":"20"})")["error"], "missing lo");
  EXPECT_EQ(server.ask(R"({"id":2,"cmd":"rtrace_arm","lo":"20"})")["error"], "missing hi");
}

TEST_F(MmioTraceCommands, DumpsAreEmptyAndFreezeFrameReports) {
  for (const char *line : {R"({"id":1,"cmd":"mmio_dump","count":300000})", R"({"id":1,"cmd":"rtrace_dump"})",
                           R"({"id":1,"cmd":"gp1_dump","count":0})"}) {
    const auto r = server.ask(line);
    EXPECT_EQ(r["ok"], true) << line;
    EXPECT_TRUE(r["entries"].empty()) << line;
    EXPECT_EQ(r["emitted"], 0) << line;
  }
  for (const char *line : {R"({"id":1,"cmd":"mmio_clear"})", R"({"id":1,"cmd":"rtrace_clear"})"})
    EXPECT_EQ(server.ask(line)["ok"], true) << line;

  const unsigned cur = (unsigned)debug_frame_count();
  struct Case {
    const char *args;
    unsigned freeze;
    int frozen;
  } cases[] = {
      {R"(,"frame":1)", 1, cur >= 1 ? 1 : 0},
      {R"(,"frame":-1)", 1, cur >= 1 ? 1 : 0},
      {"", 1, cur >= 1 ? 1 : 0},
      {R"(,"frame":0)", 0, 0},
      {R"(,"frame":4000000)", 4000000, 0},
  };
  // A frame of 1, -1 or none at all freezes at 1, while 0 stays 0 and never counts as frozen.
  // 4000000 is stored although the current frame has not reached it, hence frozen 0.
  for (const Case &c : cases) {
    const std::string line = std::string(R"({"id":2,"cmd":"capture_freeze")") + c.args + "}";
    const auto r = server.ask(line);
    EXPECT_EQ(r["freeze_frame"], c.freeze) << line;
    EXPECT_EQ(r["frozen"], c.frozen) << line;
    EXPECT_EQ(r["cur_frame"], cur) << line;
  }
}

} // namespace
