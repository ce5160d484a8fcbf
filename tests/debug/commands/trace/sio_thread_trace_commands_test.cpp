// The SIO byte trace, the thread-context ring and the trace commands kept
// only for their clients, over a real loopback connection.
#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler.h"
#include "devices/sio/sio.h"
#include "tests/debug/debug_fixture.h"
#include "tests/devices/sio/memcard_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives a memory-card read through the card fixture and then looks at the recorded bytes through
// the debug server. The thread-context test instead writes the global ring itself, so that the
// wrap point is known exactly. The last test covers commands that answer with no entries, and
// window commands that insist on a sequence number.
class SioThreadTraceCommands : public sio_test::CardTest {
protected:
  psx_test::LiveServer server;
};

TEST_F(SioThreadTraceCommands, ByteTraceListsAndWindows) {
  const SioTraceEntry *ring = nullptr;
  u32 head = 0;
  // The trace belongs to the process, so the empty reply can be checked only if nothing was
  // recorded before this test.
  if (sio_get_trace(&ring, &head) == 0) {
    const auto r = server.ask(R"({"id":1,"cmd":"sio_trace"})");
    EXPECT_EQ(r["total"], 0);
    EXPECT_EQ(r["count"], 0);
    EXPECT_EQ(r["entries"].size(), 0u);
  }
  bind();
  exchange(sio_test::read_command(0));
  const u32 total = sio_get_trace(&ring, &head);
  // The window cases need this many entries: total - 10 must not drop below zero and sequence 5
  // must exist.
  ASSERT_GT(total, 20u);

  auto r = server.ask(R"({"id":1,"cmd":"sio_trace","count":3})");
  ASSERT_EQ(r["count"], 3);
  EXPECT_EQ(r["entries"][2]["seq"], total - 1) << "oldest first, ending at the newest";
  EXPECT_EQ(r["entries"][0]["seq"], total - 3);

  // Both first and last are included in the window, so the expected count is last - first + 1.
  struct Case {
    std::string args;
    u32 first, last;
  } cases[] = {
      {R"("before":60,"seq":)" + std::to_string(total + 50), total - 10, total - 1},
      {R"("seq":2,"before":10,"after":1)", 0, 3},
      {R"("seq":5,"before":0,"after":0)", 5, 5},
  };
  // Windows are cut to what exists. With seq at total + 50 and before 60, the window starts at
  // total - 10 and stops at total - 1, giving ten entries. With seq 2 and before 10 the start
  // would be -8, so it becomes 0.
  for (const Case &c : cases) {
    const std::string line = R"({"id":2,"cmd":"sio_trace_window",)" + c.args + "}";
    r = server.ask(line);
    // Must be an ASSERT, because front() and back() on an empty array are undefined.
    ASSERT_GE(r["emitted"].get<int>(), 1) << line;
    EXPECT_EQ(r["entries"].front()["seq"], c.first) << line;
    EXPECT_EQ(r["entries"].back()["seq"], c.last) << line;
    EXPECT_EQ(r["emitted"], (int)(c.last - c.first + 1)) << line;
  }
}

TEST_F(SioThreadTraceCommands, ThreadContextRingAfterItWrapped) {
  const u64 was = g_thread_ctx_ring_seq;
  g_thread_ctx_ring_seq = 0;
  // Writes 300 records, so the last 44 overwrite the oldest ones. The low bit of s alternates the
  // operation, which makes even sequences "save" and odd ones "restore".
  for (u32 s = 0; s < 300; ++s)
    g_thread_ctx_ring[s & (PSX_SCHED_RING_SIZE - 1)] = PsxThreadCtxRecord{s, 7, (u8)(s & 1), 0x80100000u + s, 0, 0, 0, 0, 0};
  g_thread_ctx_ring_seq = 300;

  auto r = server.ask(R"({"id":1,"cmd":"thread_ctx_ring","count":256})");
  EXPECT_EQ(r["available"], 256);
  ASSERT_EQ(r["entries"].size(), 256u);
  // 300 written less 256 kept leaves 44 as the oldest sequence.
  EXPECT_EQ(r["entries"][0]["seq"], 44);
  EXPECT_EQ(r["entries"][0]["op"], "save");
  EXPECT_EQ(r["entries"][1]["op"], "restore");
  // The newest record is 299, or 0x12B, added to the base 0x80100000.
  EXPECT_EQ(r["entries"][255]["tcb"], "0x8010012B");
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"thread_ctx_ring"})")["entries"].size(), 64u);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"thread_ctx_ring","count":-4})")["entries"].size(), 0u);
  g_thread_ctx_ring_seq = was;
}

TEST_F(SioThreadTraceCommands, UntracedCommandsAnswerEmptyOrNeedTheirSequence) {
  for (const char *cmd : {"chain_trace", "sio_pc_trace", "sio_ctrl_reg_trace", "restore_trace", "probe_trace",
                          "thread_trace", "sreg_trace_dump", "sreg_trace_find"}) {
    const auto r = server.ask(std::string(R"({"id":4,"cmd":")") + cmd + "\"}");
    EXPECT_EQ(r["ok"], true) << cmd;
    EXPECT_EQ(r["entries"].size(), 0u) << cmd;
  }
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"sreg_trace_stats"})")["capacity"], 262144);
  for (const char *cmd : {"sio_pc_window", "sio_ctrl_reg_window", "restore_trace_window"}) {
    auto r = server.ask(std::string(R"({"id":4,"cmd":")") + cmd + "\"}");
    EXPECT_EQ(r["error"], "missing byte_seq") << cmd;
    // The raw string opens with the quote that closes the command name.
    r = server.ask(std::string(R"({"id":4,"cmd":")") + cmd + R"(","byte_seq":12})");
    EXPECT_EQ(r["byte_seq"], 12) << cmd;
    EXPECT_EQ(r["emitted"], 0) << cmd;
  }
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"sio_trace_window"})")["error"], "missing seq");
}

} // namespace
