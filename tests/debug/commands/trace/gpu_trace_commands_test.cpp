// The GPU command-trace commands over a real loopback connection, on GP0
// traffic through the command processor and the software renderer.
#include "core/hooks/host_frames/host_frames.h"
#include "gpu/gpu.h"
#include "gpu/trace/gpu_trace_read.h"
#include "gpu/renderer.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// Feeds GP0 words to the command processor and checks how the server reports them by frame, by
// opcode and as upload, read-back and quad histories. A hook supplies a fixed frame number, so a
// test can ask for exactly the frame its words were logged under. SetUp installs that hook before
// it sends the draw area, which makes those two commands the first entries of the frame. The GPU
// state is global and set up again for each test.
constexpr u32 kFrame = 4242;
u64 test_frame() { return kFrame; }

class GpuTraceCommands : public ::testing::Test {
protected:
  void SetUp() override {
    gpu_init();
    gr_set_backend(GR_SOFTWARE);
    psx_host_frame_count_install(test_frame);
    // The lower right corner is inclusive: y 239 goes in from bit 10 and x 319 below it.
    for (u32 w : {0xE3000000u, 0xE4000000u | 239u << 10 | 319u}) gpu_write_gp0(w); // draw area 320 x 240
  }
  void TearDown() override { psx_host_frame_count_install(nullptr); }
  static void gp0(std::initializer_list<u32> words) {
    for (u32 w : words) gpu_write_gp0(w);
  }
  psx_test::LiveServer server;
};

TEST_F(GpuTraceCommands, FrameDumpListsAtMostTwelveWords) {
  gp0({0x60FFFFFFu, 0x00100010u, 0x00040004u});
  // The size word asks for 26 by 1 pixels. At two pixels per word that takes the 13 words sent
  // next, which makes the whole packet longer than the twelve-word limit.
  gp0({0xA0000000u, 0x00000000u, 0x0001001Au});
  for (u32 i = 0; i < 13; ++i) gpu_write_gp0(0x11110000u + i);

  auto r = server.ask(R"({"id":1,"cmd":"gpu_frame_dump","frame":4242})");
  ASSERT_GE(r["count"].get<int>(), 4);
  // Entries 0 and 1 are the draw area commands from SetUp, so the rectangle is the third.
  const auto &rect = r["entries"][2];
  EXPECT_EQ(rect["op"], "0x60");
  EXPECT_EQ(rect["w"], nlohmann::json({"0x60FFFFFF", "0x00100010", "0x00040004"}));
  EXPECT_FALSE(rect.contains("bld"));
  for (const auto &e : r["entries"]) {
    const unsigned n = e["n"];
    // The field n keeps the full length even when the word list is cut.
    EXPECT_EQ(e["w"].size(), std::min(n, 12u)) << e.dump();
  }

  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"gpu_frame_dump","frame":1})")["count"], 0);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"gpu_frame_dump"})")["error"], "missing frame");
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"gpu_frame_dump","frame":-3})")["error"], "missing frame");

  r = server.ask(R"({"id":1,"cmd":"gpu_ring_stats"})");
  EXPECT_EQ(r["capacity"], gpu_gp0_ring_capacity());
  EXPECT_EQ(r["newest_frame"], kFrame);
  r = server.ask(R"({"id":1,"cmd":"gpu_opcodes"})");
  EXPECT_EQ(r["opcodes"]["0x60"], gpu_get_opcode_count(0x60));
}

TEST_F(GpuTraceCommands, HistoriesAndQuadCapture) {
  gp0({0xA0000000u, 0x00200010u, 0x00010002u, 0x11112222u});
  gp0({0xC0000000u, 0x00200010u, 0x00010002u});
  auto r = server.ask(R"({"id":1,"cmd":"a0_history"})");
  ASSERT_GE(r["count"].get<int>(), 1);
  // The last entry is this test's upload; earlier ones may remain from other tests.
  EXPECT_EQ(r["uploads"].back()["stk"].size(), 10u);
  r = server.ask(R"({"id":1,"cmd":"c0_history"})");
  ASSERT_GE(r["count"].get<int>(), 1);
  EXPECT_TRUE(r["reads"].back().contains("reads"));

  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"capture_quads"})")["ok"], true);
  // Colours and vertices alternate, with y in the upper half of a vertex word: 0x00100020 is x 32,
  // y 16. The first word also carries the opcode, which the reported colour leaves out.
  gp0({0x38FF0000u, 0x00100010u, 0x0000FF00u, 0x00100020u, 0x000000FFu, 0x00200010u, 0x00FFFFFFu, 0x00200020u});
  const auto first = server.ask(R"({"id":1,"cmd":"get_quads"})");
  ASSERT_EQ(first["count"], 1);
  EXPECT_EQ(first["quads"][0]["v"], nlohmann::json({16, 16, 32, 16, 16, 32, 32, 32}));
  EXPECT_EQ(first["quads"][0]["c"][0], "0xFF0000");
  // Sends the same quad again; a capture still running could add a second entry to the list.
  gp0({0x38FF0000u, 0x00100010u, 0x0000FF00u, 0x00100020u, 0x000000FFu, 0x00200010u, 0x00FFFFFFu, 0x00200020u});
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"get_quads"})")["quads"], first["quads"]) << "the capture stopped";
}

} // namespace
