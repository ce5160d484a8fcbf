// The function-trace commands over a real loopback connection, reading
// records the core wrote on dispatch.
#include "core/cpu/cpu.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Arms addresses, lets the core's record function log dispatches to them, and checks what the
// server reports. An address must be armed before its dispatch, since a dispatch to any other
// address leaves no record. The arm list and the trace are global, so they are cleared on both
// sides of a test. The dispatch helper stores the loop index in a0, which lets a record be matched
// to its sequence number.
class FntraceCommands : public ::testing::Test {
protected:
  void SetUp() override {
    g_insn_log_frozen = 0;
    fntrace_arm_clear();
    fntrace_clear();
  }
  void TearDown() override {
    fntrace_arm_clear();
    fntrace_clear();
  }
  // n dispatches alternating between the two addresses, a0 = the index.
  void dispatch(int n, u32 even, u32 odd) {
    CPUState cpu{};
    // Registers 29 and 4 are sp and a0 in the MIPS convention, and the dump shows them under those
    // names.
    cpu.gpr[29] = 0x801FFF00u;
    for (int i = 0; i < n; ++i) {
      cpu.gpr[4] = (u32)i;
      fntrace_record(&cpu, i % 2 ? odd : even);
    }
  }
  psx_test::LiveServer server;
};

TEST_F(FntraceCommands, ArmTakesEveryAddressFormAndZeroClears) {
  // A quoted 1F00 is hex and a bare 7936 is decimal, yet both are the same address. Arming it
  // twice leaves the count at 1, so duplicates take no second place.
  struct Case {
    const char *line;
    const char *target;
    unsigned armed;
  } cases[] = {
      {R"({"id":1,"cmd":"fntrace_arm","target":"1F00"})", "0x00001F00", 1},
      {R"({"id":1,"cmd":"fntrace_arm","target":7936})", "0x00001F00", 1},
      {R"({"id":1,"cmd":"fntrace_arm","target":"0x80010000"})", "0x80010000", 2},
  };
  for (const Case &c : cases) {
    const auto r = server.ask(c.line);
    EXPECT_EQ(r["target"], c.target) << c.line;
    EXPECT_EQ(r["armed"], c.armed) << c.line;
  }
  auto r = server.ask(R"({"id":2,"cmd":"fntrace_armed"})");
  EXPECT_EQ(r["count"], 2);
  EXPECT_EQ(r["targets"], nlohmann::json({"0x00001F00", "0x80010000"}));

  // Forty more requests follow the two already armed, but the list stops growing at 32.
  for (int i = 0; i < 40; ++i)
    server.ask(R"({"id":1,"cmd":"fntrace_arm","target":")" + std::to_string(0x80020000 + 4 * i) + "\"}");
  EXPECT_EQ(server.ask(R"({"id":2,"cmd":"fntrace_armed"})")["count"], 32);

  for (const char *clear : {R"({"id":3,"cmd":"fntrace_arm","target":0})", R"({"id":3,"cmd":"fntrace_arm","target":"0"})",
                            R"({"id":3,"cmd":"fntrace_arm_clear"})"}) {
    // Arms an address again because the previous round emptied the list, so that the later clears
    // have something to remove.
    server.ask(R"({"id":1,"cmd":"fntrace_arm","target":"80010000"})");
    r = server.ask(clear);
    EXPECT_EQ(r, nlohmann::json({{"id", 3}, {"ok", true}})) << clear;
    EXPECT_EQ(fntrace_arm_count(), 0u) << clear;
  }
  r = server.ask(R"({"id":4,"cmd":"fntrace_arm"})");
  EXPECT_EQ(r["error"], "missing target");
}

TEST_F(FntraceCommands, DumpWindowsFiltersAndCounts) {
  auto r = server.ask(R"({"id":5,"cmd":"fntrace_dump"})");
  EXPECT_EQ(r["total"], 0);
  EXPECT_EQ(r["available"], 0);
  EXPECT_EQ(r["emitted"], 0);
  EXPECT_TRUE(r["entries"].empty());

  fntrace_arm((int)0x80010000u);
  fntrace_arm((int)0x80020000u);
  dispatch(30, 0x80010000u, 0x80020000u);
  dispatch(4, 0x80030000u, 0x80030000u); // not armed: never recorded
  // Without sequence bounds the newest record comes first (29) and both bounds are echoed as 0.
  // With either bound the order is oldest first over a half-open range: 5 to 8 gives 5, 6 and 7.
  // An upper bound of 0 or past the end becomes the total of 30, and a lower bound of 50 is cut to
  // 30. Target ranges also leave out their upper end, so equal bounds match nothing. A count of 0
  // acts as 1.
  struct Case {
    const char *args;
    int emitted;
    unsigned long long first_seq, seq_lo, seq_hi;
  } cases[] = {
      {"", 30, 29, 0, 0},
      {R"(,"seq_lo":10,"seq_hi":0)", 20, 10, 10, 30},
      {R"(,"seq_lo":"5","seq_hi":"8")", 3, 5, 5, 8},
      {R"(,"seq_hi":40)", 30, 0, 0, 30},
      {R"(,"seq_lo":50)", 0, 0, 30, 30},
      {R"(,"count":3)", 3, 29, 0, 0},
      {R"(,"count":0)", 1, 29, 0, 0},
      {R"(,"target_lo":"80020000","target_hi":"80020004")", 15, 29, 0, 0},
      {R"(,"target_lo":"80010000","target_hi":"80010000")", 0, 0, 0, 0},
      {R"(,"target_lo":"80030000","count":1)", 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    const std::string line = std::string(R"({"id":6,"cmd":"fntrace_dump")") + c.args + "}";
    r = server.ask(line);
    EXPECT_EQ(r["total"], 30) << line;
    EXPECT_EQ(r["armed"], 2) << line;
    EXPECT_EQ(r["emitted"], c.emitted) << line;
    EXPECT_EQ(r["seq_lo"], c.seq_lo) << line;
    EXPECT_EQ(r["seq_hi"], c.seq_hi) << line;
    ASSERT_EQ(r["entries"].size(), (size_t)c.emitted) << line;
    // An empty reply has no first entry to check.
    if (c.emitted) { EXPECT_EQ(r["entries"][0]["seq"], c.first_seq) << line; }
  }
  // The range 7 to 8 holds only record 7, an odd index, so it has the second address and a0 of 7.
  const auto e = server.ask(R"({"id":6,"cmd":"fntrace_dump","seq_lo":7,"seq_hi":8})")["entries"][0];
  EXPECT_EQ(e["target"], "0x80020000");
  EXPECT_EQ(e["a0"], "0x00000007");
  EXPECT_EQ(e["sp"], "0x801FFF00");

  EXPECT_EQ(server.ask(R"({"id":7,"cmd":"fntrace_clear"})")["ok"], true);
  EXPECT_EQ(server.ask(R"({"id":8,"cmd":"fntrace_dump"})")["total"], 0);
}

} // namespace
