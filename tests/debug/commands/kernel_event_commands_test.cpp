// The kernel event-block and I_MASK commands over a real loopback connection.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/diag/diag.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Seeds guest memory and interrupt state directly in the test process, then checks what the debug
// server reports about them as JSON. Test and server share g_psx_ram and debug_cpu_ptr, so a table
// written just before a request is what the reply describes. The fixture points debug_cpu_ptr at
// its own registers and puts the old pointer back afterwards, because that global outlives the
// test.
class KernelEventCommands : public ::testing::Test {
protected:
  void SetUp() override {
    saved_ = debug_cpu_ptr;
    cpu_.gpr[4] = 0x11;
    cpu_.gpr[2] = 0x22;
    debug_cpu_ptr = &cpu_;
  }
  void TearDown() override {
    debug_cpu_ptr = saved_;
    table(0, 0);
  }
  // Writes the two little-endian words the snapshot command takes its table from: the base
  // address, then the size in bytes. TearDown zeroes both so the next test starts with an empty
  // table.
  static void table(u32 base, u32 size) {
    psx_le_put32(g_psx_ram + 0x120, base);
    psx_le_put32(g_psx_ram + 0x124, size);
  }
  CPUState cpu_{};
  CPUState *saved_ = nullptr;
  psx_test::LiveServer server;
};

TEST_F(KernelEventCommands, SnapshotListsTheBlocksTheTableSizeHolds) {
  // Blocks lie 28 bytes apart and each starts with a different word, so the class of the last
  // listed entry proves where the listing stopped.
  for (u32 i = 0; i < 40; ++i) psx_le_put32(g_psx_ram + 0x8000 + 28 * i, 0xF0000000u + i);
  // The count is the size divided by 28, rounded down and capped at 32: 40 bytes hold one block,
  // 56 hold two, 27 hold none, and 40 full blocks are reported as 32.
  struct Case {
    u32 base, size, count;
    size_t listed;
  } cases[] = {
      {0x80008000u, 0, 0, 0}, {0x80008000u, 40, 1, 1}, {0x80008000u, 56, 2, 2}, {0x80008000u, 28 * 40, 32, 32},
      {0xA0008000u, 27, 0, 0},
  };
  for (const Case &c : cases) {
    table(c.base, c.size);
    const auto r = server.ask(R"({"id":1,"cmd":"evcb_snapshot"})");
    const auto &s = r["snapshot"];
    EXPECT_EQ(s["entry_count"], c.count) << c.size;
    ASSERT_EQ(s["entries"].size(), c.listed) << c.size;
    if (c.listed) {
      char want[16];
      snprintf(want, sizeof want, "0x%08X", 0xF0000000u + (u32)c.listed - 1);
      EXPECT_EQ(s["entries"][c.listed - 1]["class"], want) << c.size;
    }
    EXPECT_EQ(s["tag"], "entry");
    // This is the largest 64-bit value, which needs an unsigned literal because it fits no signed
    // 64-bit type.
    EXPECT_EQ(s["seq"], 18446744073709551615ull);
    EXPECT_EQ(s["a0"], "0x00000011");
    EXPECT_EQ(s["v0"], "0x00000022");
  }
}

TEST_F(KernelEventCommands, ATableRunningPastRamReadsOnlyWhatFits) {
  // The address lies 48 bytes before the end of the 2 MB RAM, so one 28-byte block fits and the
  // second would be cut off after 20 bytes.
  psx_le_put32(g_psx_ram + 0x1FFFD0, 0xC1A55u);
  // The second base checks wrapping: 0xFFFFFFF0 + 28 is 0x0000000C in 32 bits, which must not be
  // read as low RAM.
  for (u32 base : {0x801FFFD0u, 0xFFFFFFF0u}) {
    table(base, 0xFFFFFFFFu);
    const auto s = server.ask(R"({"id":1,"cmd":"evcb_snapshot"})")["snapshot"];
    EXPECT_EQ(s["entry_count"], 32);
    ASSERT_EQ(s["entries"].size(), 32u);
    // Entry 0 is skipped because at the first base it holds the real word written above.
    for (size_t i = 1; i < 32; ++i) EXPECT_EQ(s["entries"][i]["class"], "0x00000000") << base << " " << i;
  }
  table(0x801FFFD0u, 28);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"evcb_snapshot"})")["snapshot"]["entries"][0]["class"], "0x000C1A55");
  debug_cpu_ptr = nullptr;
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"evcb_snapshot"})")["error"], "no cpu ptr");
}

TEST_F(KernelEventCommands, ImaskTraceWindowAndWalkRing) {
  // Bit 7 is set by the first write, cleared by the second and left clear by the third, so just
  // the second counts as a bit 7 clear.
  interrupt_write_mask_masked(0x080, 0xFFFFFFFFu, 32);
  interrupt_write_mask_masked(0x001, 0xFFFFFFFFu, 16);
  interrupt_write_mask_masked(0x005, 0xFFFFFFFFu, 32);
  // Counts below 1 act as 1. The filter works inside the newest count records: with 3 it finds the
  // second write, with 1 it sees just the third and lists nothing.
  struct Case {
    const char *args;
    size_t listed;
  } cases[] = {{R"(,"count":0)", 1}, {R"(,"count":-3)", 1}, {R"(,"count":3)", 3}, {R"(,"count":3,"only_b7c":1)", 1},
               {R"(,"count":1,"only_b7c":1)", 0}};
  for (const Case &c : cases) {
    const std::string line = std::string(R"({"id":2,"cmd":"imask_trace")") + c.args + "}";
    const auto r = server.ask(line);
    EXPECT_EQ(r["entries"].size(), c.listed) << line;
  }
  const auto r = server.ask(R"({"id":2,"cmd":"imask_trace","count":2})");
  // The func and pc values are copied from the reply itself, so this comparison pins the other
  // fields and the set of names but not those two.
  EXPECT_EQ(r["entries"][0], nlohmann::json({{"old", "0x080"}, {"new", "0x001"}, {"func", r["entries"][0]["func"]},
                                              {"pc", r["entries"][0]["pc"]}, {"w", 16}, {"b7s", 0}, {"b7c", 1}, {"exc", 0}}));
  EXPECT_EQ(r["entries"][1]["new"], "0x005");

  EXPECT_EQ(server.ask(R"({"id":3,"cmd":"evcb_walk_dump"})")["snapshots"].size(), 0u) << "allocated at start";
  EXPECT_EQ(server.ask(R"({"id":3,"cmd":"evcb_walk_stats"})")["ring_cap"], 4096);
}

} // namespace
