// The memory-card and SIO0 trace commands over a real loopback connection,
// reading card transactions driven through the port.
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/diag/diag_rings.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard_proto.h"
#include "tests/debug/debug_fixture.h"
#include "tests/devices/sio/memcard_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives card reads through the emulated port, then asks the server for the traces those reads
// left and checks how the commands select, limit and name the entries. The card tests call bind()
// before the first exchange, and the traffic must come before the question because the replies
// describe what is already recorded. The last test needs no traffic: it covers resets, limits and
// replies with nothing in them.
class CardTraceCommands : public sio_test::CardTest {
protected:
  psx_test::LiveServer server;
};

TEST_F(CardTraceCommands, TransactionsShowTheirBytesAndFilterOnSlot) {
  bind();
  exchange(sio_test::read_command(0));
  // The only transaction on the second port, reported as slot 1; the reads before and after it
  // belong to slot 0.
  exchange(sio_test::read_command(1), sio_test::kSelect | sio_test::kPort2);
  exchange(sio_test::read_command(2));

  // A count of 1 picks the newest transaction, the read of sector 2.
  auto r = server.ask(R"({"id":1,"cmd":"card_txn_dump","count":1})");
  EXPECT_EQ(r["open"], false);
  ASSERT_EQ(r["entries"].size(), 1u);
  const auto &t = r["entries"][0];
  EXPECT_EQ(t["bytes"], 140);
  EXPECT_EQ(t["tx"].size(), 140u);
  EXPECT_EQ(t["rx"].size(), 140u);
  EXPECT_EQ(t["tx"][1], "0x52");
  EXPECT_EQ(t["sector"], "0x0002");
  EXPECT_EQ(t["end_reason"], "success");
  EXPECT_EQ(r["emitted"], 1);

  // The count limits how many recent transactions are looked at, and the slot filter then applies
  // to those. With count 1 only the last slot 0 read is looked at, so slot 1 yields nothing, while
  // count 3 on slot 0 finds two. A count of 0 acts as 1.
  struct Case {
    const char *args;
    int emitted;
  } cases[] = {
      {R"(,"slot":1,"count":16)", 1},
      {R"(,"slot":1,"count":1)", 0},
      {R"(,"slot":0,"count":3)", 2},
      {R"(,"count":0)", 1},
  };
  for (const Case &c : cases) {
    const std::string line = std::string(R"({"id":2,"cmd":"card_txn_dump")") + c.args + "}";
    r = server.ask(line);
    EXPECT_EQ(r["emitted"], c.emitted) << line;
    EXPECT_EQ(r["entries"].size(), (size_t)c.emitted) << line;
  }
}

TEST_F(CardTraceCommands, IrqWindowBoundsAndHandoffNames) {
  bind();
  exchange(sio_test::read_command(0));
  const SioIrqEntry *ring = nullptr;
  u32 idx = 0;
  const u32 total = sio_get_irq_ring(&ring, &idx);
  ASSERT_GT(total, 120u);
  // The centre lies 100 past the entry found 120 back from the write index, which leaves room in
  // the ring for the 8 before and the 16 after that the window takes by default.
  const u32 first = ring[(idx - 120) % SIO_IRQ_RING_CAPACITY].byte_seq;
  const int centre = (int)first + 100;

  auto r = server.ask(R"({"id":1,"cmd":"sio_irq_window","byte_seq":)" + std::to_string(centre) + "}");
  ASSERT_FALSE(r["entries"].empty());
  for (const auto &e : r["entries"]) {
    EXPECT_GE(e["byte_seq"].get<int>(), centre - 8);
    EXPECT_LE(e["byte_seq"].get<int>(), centre + 16);
    EXPECT_EQ(e["src"], "card");
  }
  EXPECT_EQ(r["entries"].front()["byte_seq"], centre - 8);
  EXPECT_EQ(r["entries"].back()["byte_seq"], centre + 16);
  // Five less the default 8 falls below zero, so the lower bound must not wrap to a huge number.
  r = server.ask(R"({"id":1,"cmd":"sio_irq_window","byte_seq":5,"after":0})");
  for (const auto &e : r["entries"]) EXPECT_LE(e["byte_seq"].get<int>(), 5) << "no lower bound below before";
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"sio_irq_window"})")["error"], "missing byte_seq");
  // A negative sequence is refused in the same way as a missing one.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"sio_irq_window","byte_seq":-2})")["error"], "missing byte_seq");

  // The four newest entries are looked at, but all come from the card, so a filter on source 2
  // lets none through.
  r = server.ask(R"({"id":2,"cmd":"sio_irq_dump","count":4,"src":2})");
  EXPECT_EQ(r["shown"], 4);
  EXPECT_EQ(r["emitted"], 0);
  EXPECT_EQ(server.ask(R"({"id":2,"cmd":"sio_irq_dump","count":4})")["emitted"], 4);

  // Kind 0 has no name and is shown as a question mark.
  card_handoff_push(0, 0x12);
  r = server.ask(R"({"id":3,"cmd":"card_handoff","count":1})");
  EXPECT_EQ(r["armed"], 1);
  ASSERT_EQ(r["entries"].size(), 1u);
  EXPECT_EQ(r["entries"][0]["kind"], "?");
  EXPECT_EQ(r["entries"][0]["byte"], "0x12");
  // A negative count becomes 0 here, whereas card_txn_dump raises 0 to 1.
  EXPECT_EQ(server.ask(R"({"id":3,"cmd":"card_handoff","count":-1})")["count"], 0);
}

TEST_F(CardTraceCommands, SummariesAndTheEmptyTraces) {
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"card_read_summary_reset"})")["ok"], true);
  auto r = server.ask(R"({"id":1,"cmd":"card_read_summary"})");
  EXPECT_EQ(r["count"], 0);
  EXPECT_EQ(r["cap"], 32);
  EXPECT_TRUE(r["entries"].empty());

  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"card_data_writes_reset"})")["ok"], true);
  r = server.ask(R"({"id":1,"cmd":"card_data_writes"})");
  EXPECT_EQ(r["avail"], 0);
  EXPECT_TRUE(r["entries"].empty());

  // An upper address alone is enough to turn the filter on, and 70000 is cut to the limit of
  // 65536.
  r = server.ask(R"({"id":1,"cmd":"card_trace_dump","addr_hi":"0x100","count":70000})");
  EXPECT_EQ(r["filtered"], 1);
  EXPECT_EQ(r["count"], 65536);
  EXPECT_EQ(r["total"], 0);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"card_trace_dump"})")["filtered"], 0);
  r = server.ask(R"({"id":1,"cmd":"card_mgr_trace","count":5})");
  EXPECT_EQ(r["total"], 0);
  EXPECT_TRUE(r["entries"].empty());
  // Comparing the whole object also proves that the reply has no further fields.
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"card_mgr_clear"})"), nlohmann::json({{"id", 1}, {"ok", true}}));
}

} // namespace
