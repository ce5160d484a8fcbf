// The started server over a real loopback client, with a test thread polling
// as the emulation thread.
#include "tests/debug/debug_fixture.h"

#include "core/diag/diag.h"
#include "core/diag/debug_server.h"
#include "debug/commands/commands.h"
#include "core/hle/hle.h"
#include "gpu/trace/gpu_trace_read.h"
#include "gpu/ws/gpu_ws_census.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

std::atomic<bool> g_release_block{false};

void handle_test_big(u32 id, const char *) {
  const std::string chunk(1 << 20, 'x');
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"pieces\":[", (int)id);
  for (int i = 0; i < 70; ++i) debug_server_send_fmt("%s\"%s\"", i ? "," : "", chunk.c_str());
  debug_server_send_line("]}");
}

void handle_test_four_mib(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"x\":\"%s\"}", (int)id, std::string(4 << 20, 'y').c_str());
}

void handle_test_block(u32 id, const char *) {
  while (!g_release_block) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"late\":true}", (int)id);
}

const DebugCommand kTestRows[] = {{"test_big", handle_test_big},
                                  {"test_four_mib", handle_test_four_mib},
                                  {"test_block", handle_test_block},
                                  {nullptr, nullptr}};

class DebugServer : public ::testing::Test {
protected:
  void SetUp() override {
    port = psx_test::free_loopback_port();
    ASSERT_EQ(debug_server_register(kTestRows), 0);
    ASSERT_EQ(debug_server_start(port), 0);
    poller = std::thread([this] {
      while (!stop) {
        if (polling) debug_server_poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
  }
  void TearDown() override {
    g_release_block = true;
    stop = true;
    poller.join();
    debug_server_shutdown();
  }
  nlohmann::json ask(const std::string &line) { return psx_test::parse_reply(psx_test::exchange(port, line)); }

  int port = 0;
  std::atomic<bool> stop{false}, polling{true};
  std::thread poller;
};

TEST_F(DebugServer, RequestFormsGetTheirReplies) {
  struct Case {
    const char *line;
    int id;
    bool ok;
    const char *member; // a member the reply must hold, or the error text
  } cases[] = {
      {"ping\n", 0, true, "dispatch_miss_total"}, // the bare word runs the handler
      {"ping \r\n", 0, true, "dispatch_miss_total"},
      {"{\"cmd\":\"starv_ring\",\"id\":\"0x10\"}\n", 16, true, "entries"},
      {"{\"cmd\":\"starv_ring\",\"id\":3}\r\n", 3, true, "entries"},
      {"{\"cmd\":\"no_such\",\"id\":7}\n", 7, false, "unknown command"},
      {"{\"id\":7,\"note\":\"cmd\"}\n", 7, false, "unknown command"}, // a key inside a value is not a key
      {"{\"cmd\":\"gpu_ring_stats\",\"id\":2}\n", 2, true, "capacity"},
      {"{\"cmd\":\"ping\",\n", 0, false, "malformed request"},
      {"two words\n", 0, false, "malformed request"},
      {"\n", 0, false, "malformed request"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    const nlohmann::json r = ask(c.line);
    EXPECT_EQ(r.value("id", -1), c.id);
    EXPECT_EQ(r.value("ok", !c.ok), c.ok);
    if (c.ok)
      EXPECT_TRUE(r.contains(c.member));
    else
      EXPECT_EQ(r.value("error", ""), c.member);
  }
}

TEST_F(DebugServer, JsonPingIsAnsweredByTheIoThreadWhileNobodyPolls) {
  polling = false;
  const std::string reply = psx_test::exchange(port, "{\"cmd\":\"ping\",\"id\":5}\n");
  EXPECT_EQ(reply, "{\"id\":0,\"ok\":true,\"pong\":true,\"io_thread\":true}\n");
}

TEST_F(DebugServer, OverlongLineIsRefusedNotCut) {
  const std::string line = "{\"cmd\":\"ping_not\",\"pad\":\"" + std::string(9000, 'a') + "\"}\n";
  EXPECT_EQ(ask(line).value("error", ""), "request line too long");
  // Exactly the longest line served still runs.
  std::string fits = "{\"cmd\":\"starv_ring\",\"id\":4,\"pad\":\"";
  fits += std::string(8191 - fits.size() - 2, 'b') + "\"}";
  ASSERT_EQ(fits.size(), 8191u);
  EXPECT_EQ(ask(fits + "\n").value("id", -1), 4);
}

TEST_F(DebugServer, BrokenClientsAreDroppedAndTheNextIsServed) {
  const std::string half = psx_test::exchange(port, "{\"cmd\":\"starv"); // then closes
  EXPECT_EQ(half, "");
  const int silent = psx_test::connect_loopback(port);
  ASSERT_GE(silent, 0);
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(ask("{\"cmd\":\"starv_ring\",\"id\":9}\n").value("id", -1), 9);
  // Served at once: the silent client gives way before its 2 s time-out.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1500));
  char c;
  EXPECT_EQ(recv(silent, &c, 1, 0), 0); // the silent client was closed
  close(silent);
}

TEST_F(DebugServer, ClientLeavingBeforeALargeReplyDoesNotHurtTheServer) {
  const int fd = psx_test::connect_loopback(port);
  const std::string line = "{\"cmd\":\"test_four_mib\",\"id\":1}\n";
  send(fd, line.data(), line.size(), MSG_NOSIGNAL);
  close(fd);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(ask("{\"cmd\":\"starv_ring\",\"id\":2}\n").value("id", -1), 2);
}

TEST_F(DebugServer, PiecesPastTheReplyCeilingAreDroppedEarlierOnesSent) {
  const std::string text = psx_test::exchange(port, "{\"cmd\":\"test_big\",\"id\":1}\n");
  EXPECT_LE(text.size(), (size_t)0x4000000);
  EXPECT_GT(text.size(), (size_t)60 << 20);
  EXPECT_EQ(text.substr(text.size() - 3), "]}\n"); // the closing piece still fits
  EXPECT_EQ(text.substr(0, 32), "{\"id\":1,\"ok\":true,\"pieces\":[\n\"xx");
}

TEST_F(DebugServer, LateReplyNeverReachesTheNextClient) {
  std::string first;
  std::thread a([&] { first = psx_test::exchange(port, "{\"cmd\":\"test_block\",\"id\":1}\n"); });
  a.join(); // the IO thread gives up after about 30 s
  EXPECT_EQ(first, "{\"ok\":false,\"err\":\"emu busy or frozen\"}\n");
  std::string second;
  std::thread b([&] { second = psx_test::exchange(port, "{\"cmd\":\"starv_ring\",\"id\":2}\n"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  g_release_block = true; // the first handler now finishes, late
  b.join();
  EXPECT_EQ(psx_test::parse_reply(second).value("id", -1), 2);
}

TEST_F(DebugServer, ListensOnLoopbackOnly) {
  int listening = 0, p = 0;
  debug_server_get_status(&listening, &p, nullptr);
  EXPECT_EQ(listening, 1);
  EXPECT_EQ(p, port);
  char hex[8];
  snprintf(hex, sizeof hex, ":%04X", port);
  std::ifstream tcp("/proc/net/tcp");
  std::string row, local;
  while (std::getline(tcp, row)) {
    std::istringstream cols(row);
    std::string sl, addr;
    cols >> sl >> addr;
    if (addr.size() > 5 && addr.substr(addr.size() - 5) == hex) local = addr;
  }
  EXPECT_EQ(local, std::string("0100007F") + hex);
}

TEST(DebugServerStopped, ShutdownWithoutStartReturns) {
  debug_server_shutdown();
  int listening = 1;
  debug_server_get_status(&listening, nullptr, nullptr);
  EXPECT_EQ(listening, 0);
  debug_server_poll(); // only the heartbeat
}

// The rings that record only for a reader do so while the server listens.
TEST(DebugServerStopped, TheRingsRecordOnlyWhileItListens) {
  const auto attached = [] {
    return psx_hle_ring_attached() + gpu_gp0_ring_attached() + gpu_ws_census_attached();
  };
  EXPECT_EQ(attached(), 0);
  {
    psx_test::LiveServer server;
    EXPECT_EQ(attached(), 3);
  }
  EXPECT_EQ(attached(), 0);
}

TEST(DebugServerStopped, DuplicateRowsAreRefused) {
  const DebugCommand rows[] = {{"dup_a", handle_test_big}, {"dup_a", handle_test_big}, {nullptr, nullptr}};
  EXPECT_EQ(debug_server_register(rows), 1);
  EXPECT_EQ(debug_server_register(debug_command_table()), 0);
  EXPECT_EQ(debug_server_register(debug_command_table()), 291);
}

} // namespace
