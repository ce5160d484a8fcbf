// The GTE state and GTE ring commands over a real loopback connection, on a
// registered CPU record.
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Points the global debug_cpu_ptr at nothing or at a test record and reads GTE state back through
// server replies. The fixture saves that pointer before a test and restores it afterwards, so a
// test may change it freely. The ring test runs no GTE work and expects totals of 0, so it needs
// rings that nothing in the process has filled yet.
class GteCommands : public ::testing::Test {
protected:
  void SetUp() override { was_ = debug_cpu_ptr; }
  void TearDown() override { debug_cpu_ptr = was_; }
  CPUState *was_ = nullptr;
  psx_test::LiveServer server;
};

TEST_F(GteCommands, StateListsBothRegisterFilesOrNeedsACpu) {
  debug_cpu_ptr = nullptr;
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"gte_state"})")["error"], "no cpu");

  // Static, so debug_cpu_ptr stays valid after the test body returns and until TearDown restores
  // it.
  static CPUState cpu{};
  // The two files get different bases, so a swapped list or index would show: control 31 holds
  // 0xC000001F and data 0 holds 0x1000.
  for (u32 i = 0; i < 32; ++i) {
    cpu.gte_data[i] = 0x1000u + i;
    cpu.gte_ctrl[i] = 0xC0000000u + i;
  }
  debug_cpu_ptr = &cpu;
  const auto r = server.ask(R"({"id":2,"cmd":"gte_state"})");
  ASSERT_EQ(r["gte_ctrl"].size(), 32u);
  ASSERT_EQ(r["gte_data"].size(), 32u);
  EXPECT_EQ(r["gte_ctrl"][31], "0xC000001F");
  EXPECT_EQ(r["gte_data"][0], "0x00001000");
  EXPECT_TRUE(r["gte_exec"].is_number());
}

TEST_F(GteCommands, EmptyRingsAnswerEmptyLists) {
  // Counts of 0, -1 and 1000 and a frame span of 9999 must still give a well-formed empty reply. A
  // null total marks the one command whose total is not checked.
  struct Case {
    const char *line;
    const char *total;
    const char *list;
  } cases[] = {
      {R"({"id":1,"cmd":"gte_ring_dump","count":0})", "total", "entries"},
      {R"({"id":1,"cmd":"gte_ring_dump","count":1000,"newest":0,"frame":3})", "total", "entries"},
      {R"({"id":1,"cmd":"gte_intpl_dump","offset":-5})", "total", "entries"},
      {R"({"id":1,"cmd":"gte_frame_stats","frames":9999})", nullptr, "frames"},
      {R"({"id":1,"cmd":"gte_latch_dump","count":-1})", "latch_total", "entries"},
  };
  for (const Case &c : cases) {
    const auto r = server.ask(c.line);
    EXPECT_EQ(r["ok"], true) << c.line;
    if (c.total) { EXPECT_EQ(r[c.total], 0) << c.line; }
    EXPECT_EQ(r["emitted"], 0) << c.line;
    EXPECT_EQ(r[c.list].size(), 0u) << c.line;
  }
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"gte_intpl_dump","offset":-5})")["offset"], 0);
  // A negative offset becomes 0, but one beyond the empty ring is echoed as given.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"gte_intpl_dump","offset":7})")["offset"], 7);
}

} // namespace
