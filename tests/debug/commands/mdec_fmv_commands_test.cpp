// The MDEC and movie-state commands over a real loopback connection.
#include "debug/commands/commands.h"
#include "debug/commands/mdec_fmv_commands.h"
#include "devices/mdec/mdec.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

namespace {

// Checks the decoder's trace and state replies when nothing has been decoded, and how the
// movie-state reply prints values from a registered callback. The decoder is initialised again
// before each test, so its trace counters start from zero. The callback is process-wide and is
// removed inside the test that sets it.
class MdecFmvCommands : public ::testing::Test {
protected:
  void SetUp() override { mdec_init(); }
  psx_test::LiveServer server;
};

TEST_F(MdecFmvCommands, EmptyTraceAnswersZeros) {
  auto r = server.ask(R"({"id":1,"cmd":"mdec_trace"})");
  EXPECT_EQ(r["total"], 0);
  EXPECT_EQ(r["oldest"], 0);
  EXPECT_EQ(r["seq_lo"], 0);
  EXPECT_EQ(r["seq_hi"], 0);
  EXPECT_EQ(r["entries"].size(), 0u);
  EXPECT_EQ(r["emitted"], 0);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"mdec_trace","seq_hi":99,"count":0})")["seq_hi"], 0) << "capped at total";
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"mdec_trace_clear"})")["ok"], true);
  r = server.ask(R"({"id":1,"cmd":"mdec_state"})");
  EXPECT_EQ(r["trace_total"], 0);
  // The command word is printed as 0x and eight digits, ten characters in all.
  EXPECT_EQ(r["command"].get<std::string>().size(), 10u);
  EXPECT_TRUE(r.contains("dma_read_underflows"));
}

// Supplies values that are easy to print wrongly: a path with backslashes, a quote and a tab, and
// a table address whose top bit makes the int negative but which must still appear as 0x800A1234.
void odd_config(int *auto_skip, int *total_table, int *movie_id, int *no_xa_hold, const char **path) {
  *auto_skip = 1;
  *total_table = (int)0x800A1234;
  *movie_id = 3;
  *no_xa_hold = 0;
  *path = "C:\\games\\a\"b\tc.toml";
}

TEST_F(MdecFmvCommands, FmvStateEscapesTheConfigurationPath) {
  auto r = server.ask(R"({"id":1,"cmd":"fmv_state"})");
  EXPECT_EQ(r["config_path"], "(null)") << "no front end";
  EXPECT_EQ(r["auto_skip_fmv"], 0);

  debug_commands_set_fmv_config(odd_config);
  const std::string raw = psx_test::exchange(server.port(), "{\"id\":2,\"cmd\":\"fmv_state\"}\n");
  debug_commands_set_fmv_config(nullptr);
  EXPECT_NE(raw.find(R"("config_path":"C:\\games\\a\"b\u0009c.toml")"), std::string::npos) << raw;
  r = psx_test::parse_reply(raw);
  EXPECT_EQ(r["config_path"], "C:\\games\\a\"b\tc.toml");
  EXPECT_EQ(r["auto_skip_fmv"], 1);
  EXPECT_EQ(r["fmv_skip_total_table"], "0x800A1234");
  EXPECT_EQ(r["fmv_skip_movie_id"], "0x00000003");
}

} // namespace
