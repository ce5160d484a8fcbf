// What each channel moves: the ordering-table clear, GPU blocks and linked
// lists, SPU and PIO blocks, drive words over time and the MDEC channels.
#include "tests/devices/dma/dma_fixture.h"

#include "core/bus/bus.h"
#include "core/bus/code_integrity.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "devices/mdec/mdec.h"
#include "tests/devices/mdec/mdec_fixture.h"
#include "tests/support/test_env.h"

#include <unistd.h>

namespace dma_test {
namespace {

using DmaTransfers = DmaTest;

struct OtcCase {
  u32 madr, bcr;
  std::vector<std::pair<u32, u32>> entries; // (address, value)
};

TEST_F(DmaTransfers, OrderingTableClear) {
  const OtcCase cases[] = {
      {0x80010000u, 4, {{0x10000, 0x00FFFC}, {0xFFFC, 0x00FFF8}, {0xFFF8, 0x00FFF4}, {0xFFF4, 0xFFFFFF}}},
      {0, 2, {{0, 0xFFFFFC}, {0x1FFFFC, 0xFFFFFF}}},
      {0x00020000u, 1, {{0x20000, 0xFFFFFF}}},
  };
  for (const OtcCase &c : cases) {
    SCOPED_TRACE(c.madr);
    SetUp();
    start(6, c.madr, c.bcr, kStepBack | kFromRam); // direction and step play no part
    for (auto [addr, value] : c.entries) EXPECT_EQ(word(addr), value) << std::hex << addr;
    EXPECT_FALSE(busy(6)) << "completes at once";
    EXPECT_EQ(dma_read(madr_port(6)), c.madr) << "MADR stays as written";
  }
}

// The clear's entries are stores as any other: each counted, and each seen
// by the store diagnostics while they are armed.
TEST_F(DmaTransfers, OrderingTableClearEntriesAreCountedAndNotedAsStores) {
  for (const bool armed : {false, true}) {
    SCOPED_TRACE(armed);
    SetUp();
    parity_trace_arm(armed);
    const u64 stores = g_guest_store_count, noted = g_dirty_ram_noted_stores;
    start(6, 0x80100010u, 4, kStepBack | kFromRam);
    parity_trace_arm(0);
    EXPECT_EQ(g_guest_store_count - stores, 4u);
    EXPECT_EQ(g_dirty_ram_noted_stores - noted, armed ? 4u : 0u);
    EXPECT_EQ(word(0x100010), 0x10000Cu);
    EXPECT_EQ(word(0x100004), 0xFFFFFFu);
  }
}

// Clears over many chunks of the store gate, down through address 0, with
// one 4 KiB page under an overlay's watch (each entry stored there is seen
// by it, which only the bus's road does) or none: every entry is right,
// nothing past the table is touched and each entry is one store.
struct OtcRunCase {
  u32 madr, bcr;
  s64 watched; // RAM offset of the watched page, or -1
  bool armed;  // the parity trace notes every store
};

TEST_F(DmaTransfers, OrderingTableClearOverChunksOfTheStoreGate) {
  const OtcRunCase cases[] = {
      {0x80101010u, 0x50, 0x100000, false}, {0x80101010u, 0x50, 0x101000, false},
      {0x80101010u, 0x50, 0x100000, true},  {0x80100110u, 0x50, -1, false},
      {0x00000044u, 0x30, -1, false},       {0x00000044u, 0x30, 0x1FF000, false},
      {0x80120000u, 0, 0x110000, false},    {0x00000008u, 1, -1, false},
  };
  constexpr u32 kUntouched = 0xEEEEEEEEu;
  for (const OtcRunCase &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.madr << " " << c.bcr << " " << c.watched);
    SetUp();
    for (u32 a = 0; a < PSX_RAM_SIZE; a += 4) put_word(a, kUntouched);
    const u32 page = c.watched < 0 ? 0 : (u32)c.watched;
    if (c.watched >= 0) overlay_watch_set_range(page, 0x1000);
    parity_trace_arm(c.armed);
    const u64 stores = g_guest_store_count, noted = g_dirty_ram_noted_stores;
    const u32 seen = overlay_watch_pagegen_sum(page, 0x1000);
    start(6, c.madr, c.bcr, kStepBack | kFromRam);
    parity_trace_arm(0);
    const u32 n = c.bcr ? c.bcr : 0x10000u;
    u32 in_page = 0;
    for (u32 i = 0; i < n; ++i) {
      const u32 a = (c.madr - 4 * i) & 0x1FFFFCu;
      in_page += c.watched >= 0 && (a & ~0xFFFu) == page;
      ASSERT_EQ(word(a), i + 1 == n ? 0xFFFFFFu : (a - 4) & 0xFFFFFCu) << std::hex << a;
    }
    if (c.watched >= 0) {
      EXPECT_EQ(overlay_watch_pagegen_sum(page, 0x1000) - seen, in_page);
      overlay_watch_clear_range(page, 0x1000);
    }
    EXPECT_EQ(g_guest_store_count - stores, n);
    if (c.armed) {
      EXPECT_EQ(g_dirty_ram_noted_stores - noted, n);
    }
    EXPECT_EQ(word((c.madr + 4) & 0x1FFFFCu), kUntouched) << "above the table";
    EXPECT_EQ(word((c.madr - 4 * n) & 0x1FFFFCu), kUntouched) << "below it";
  }
}

// Header words: next node in bits 0-23, packet words in bits 24-31.
static void put_node(u32 addr, u32 next, std::vector<u32> packet) {
  DmaTest::put_word(addr, (u32)packet.size() << 24 | next);
  for (size_t i = 0; i < packet.size(); ++i) DmaTest::put_word(addr + 4 + 4 * (u32)i, packet[i]);
}

TEST_F(DmaTransfers, LinkedListSendsPacketsAndCompletesOneCyclePerWord) {
  put_node(0x1000, 0x2000, {0xA1, 0xA2});
  put_node(0x2000, 0x3000, {});
  put_node(0x3000, 0xFFFFFF, {0xC1, 0xC2, 0xC3});
  start(2, 0x80001000u, 0, kFromRam | kSync2);
  EXPECT_EQ(FakeEnds::gp0, (std::vector<u32>{0xA1, 0xA2, 0xC1, 0xC2, 0xC3}));
  EXPECT_EQ(FakeEnds::gp0_sources, (std::vector<u32>{0x1004, 0x1008, 0x3004, 0x3008, 0x300C}));
  EXPECT_EQ(FakeEnds::nodes, (std::vector<std::pair<u32, u32>>{{0x1000, 2}, {0x2000, 0}, {0x3000, 3}}));
  EXPECT_EQ(FakeEnds::lists_begun, 1);
  EXPECT_EQ(FakeEnds::lists_ended, 1);
  EXPECT_EQ(dma_read(madr_port(2)), 0xFFFFFFu);
  EXPECT_EQ(dma_cycles_to_irq(8), 8u) << "5 packet words and 3 headers";
  dma_advance(7);
  EXPECT_TRUE(busy(2));
  dma_advance(1);
  EXPECT_FALSE(busy(2));
}

// Every RAM word the bus's read path showed the watch, in order.
std::vector<std::pair<u32, u32>> s_watched;

TEST_F(DmaTransfers, LinkedListWordsReachAReadWatchInTheOrderTheyAreRead) {
  // The list's headers and packet words are reads of RAM like any other:
  // a watch on RAM reads sees each one as it is read, empty nodes too.
  put_node(0x1000, 0x2000, {0xA1, 0xA2});
  put_node(0x2000, 0x3000, {});
  put_node(0x3000, 0xFFFFFF, {0xC1});
  s_watched.clear();
  debug_server_read_watch_install([](u32 off, u32 v) { s_watched.emplace_back(off, v); });
  g_ram_read_watch_active = 1;
  start(2, 0x1000, 0, kFromRam | kSync2);
  g_ram_read_watch_active = 0;
  debug_server_read_watch_install(nullptr);
  EXPECT_EQ(s_watched, (std::vector<std::pair<u32, u32>>{{0x1000, 0x02002000},
                                                         {0x1004, 0xA1},
                                                         {0x1008, 0xA2},
                                                         {0x2000, 0x00003000},
                                                         {0x3000, 0x01FFFFFF},
                                                         {0x3004, 0xC1}}));
  EXPECT_EQ(FakeEnds::gp0, (std::vector<u32>{0xA1, 0xA2, 0xC1}));
}

// A watch armed or let go by a packet's GP0 word: the list's reads after
// that word, empty nodes' headers among them, follow the watch's new state.
TEST_F(DmaTransfers, LinkedListReadsFollowAReadWatchThatAPacketArmsOrLetsGo) {
  put_node(0x1000, 0x2000, {0xA1});       // 0xA1 arms the watch
  put_node(0x2000, 0x3000, {});
  put_node(0x3000, 0x4000, {0xC1, 0xD0}); // 0xD0 lets it go
  put_node(0x4000, 0x5000, {});
  put_node(0x5000, 0xFFFFFF, {0xE1});
  DmaDevices ends = FakeEnds::table;
  ends.gpu_write_gp0 = [](u32 w) {
    FakeEnds::gp0.push_back(w);
    if (w == 0xA1) g_ram_read_watch_active = 1;
    if (w == 0xD0) g_ram_read_watch_active = 0;
  };
  dma_devices_install(&ends);
  s_watched.clear();
  debug_server_read_watch_install([](u32 off, u32 v) { s_watched.emplace_back(off, v); });
  start(2, 0x1000, 0, kFromRam | kSync2);
  g_ram_read_watch_active = 0;
  debug_server_read_watch_install(nullptr);
  dma_devices_install(&FakeEnds::table);
  EXPECT_EQ(s_watched, (std::vector<std::pair<u32, u32>>{{0x2000, 0x00003000},
                                                         {0x3000, 0x02004000},
                                                         {0x3004, 0xC1},
                                                         {0x3008, 0xD0}}));
  EXPECT_EQ(FakeEnds::gp0, (std::vector<u32>{0xA1, 0xC1, 0xD0, 0xE1}));
}

// A list that runs through the GPU list window and back: the window's nodes
// and packet words come from it, a word past what is allocated and a next
// node in a RAM mirror from RAM, with or without a read watch on RAM.
TEST_F(DmaTransfers, LinkedListThroughTheGpuListWindow) {
  const u32 guest = psx_mod_gpu_dma_memory_alloc(16, 16);
  ASSERT_NE(guest, 0u);
  const u32 w = guest & 0xFFFFFFu; // the node's address as a list holds it
  const u32 past = (w + 16) & 0x1FFFFCu;
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    SetUp();
    put_node(0x1000, w, {0xA1});
    psx_write_word(guest, 4u << 24 | 0x203000u);
    for (u32 i = 1; i < 4; ++i) psx_write_word(guest + 4 * i, 0xB0 + i);
    put_word(past, 0xB4);
    put_node(0x3000, 0xFFFFFF, {0xC1});
    s_watched.clear();
    debug_server_read_watch_install([](u32 off, u32 v) { s_watched.emplace_back(off, v); });
    g_ram_read_watch_active = watched;
    start(2, 0x80001000u, 0, kFromRam | kSync2);
    g_ram_read_watch_active = 0;
    debug_server_read_watch_install(nullptr);
    EXPECT_EQ(FakeEnds::gp0, (std::vector<u32>{0xA1, 0xB1, 0xB2, 0xB3, 0xB4, 0xC1}));
    EXPECT_EQ(FakeEnds::gp0_sources, (std::vector<u32>{0x1004, w + 4, w + 8, w + 12, past, 0x3004}));
    EXPECT_EQ(FakeEnds::nodes, (std::vector<std::pair<u32, u32>>{{0x1000, 1}, {w, 4}, {0x3000, 1}}));
    EXPECT_EQ(dma_cycles_to_irq(8), 9u) << "6 packet words and 3 headers";
    if (watched) {
      EXPECT_EQ(s_watched, (std::vector<std::pair<u32, u32>>{{0x1000, 1u << 24 | w},
                                                             {0x1004, 0xA1},
                                                             {past, 0xB4},
                                                             {0x3000, 0x01FFFFFF},
                                                             {0x3004, 0xC1}}))
          << "RAM's words, not the window's";
    }
  }
}

// Packets handed over whole, expanded as the GPU takes them.
int s_packets;
void take_packet(const u32 *words, u32 count, u32 addr) {
  ++s_packets;
  for (u32 i = 0; i < count; ++i) {
    FakeEnds::gp0_sources.push_back(addr + 4 * i);
    FakeEnds::gp0.push_back(words[i]);
  }
}

// A list of runs of empty nodes and packets of every size up to 16 words
// and of 255, with next addresses in RAM's mirrors and a packet running
// over the end of RAM or ending at it: each node reaches the GPU, each
// packet word is read from RAM at its header's address plus 4 per word
// (folded into RAM's 2 MiB), and with a read watch on, the watch sees every
// header and packet word in order. With a packet hook, the packets that lie
// in RAM up to its end reach the GPU whole while nobody watches, the same
// words from the same addresses.
TEST_F(DmaTransfers, LinkedListOfEmptyRunsAndPacketsOfEverySize) {
  struct Node {
    u32 addr, n;
  };
  std::vector<Node> list;
  u32 addr = 0x10000;
  for (u32 n = 0; n <= 16; ++n) {
    for (u32 e = 0; e < n % 4; ++e, addr += 0x40) list.push_back({addr, 0});
    list.push_back({addr, n});
    addr += 0x100;
  }
  list.push_back({0x40000, 255});
  const size_t at_end = list.size();
  list.push_back({0, 5}); // at the end of RAM, below
  list.push_back({0x800, 0});
  list.push_back({0x900, 0});
  list.push_back({0xA00, 2});
  const u32 mirrors[] = {0, 0x200000, 0x600000, 0xE00000};
  // Words at 0x1FFFF4 .. 0x1FFFFC, then 0 and 4; or up to 0x1FFFFC.
  for (const u32 end_addr : {0x1FFFF0u, 0x1FFFE8u}) {
    list[at_end].addr = end_addr;
    int whole = 0; // packets inside RAM
    for (const Node &node : list) whole += node.n > 0 && node.addr + 4 + 4 * node.n <= 0x200000;
    for (const bool hooked : {false, true}) {
      for (const bool watched : {false, true}) {
        SCOPED_TRACE(::testing::Message() << std::hex << end_addr << " hooked " << hooked
                                          << " watched " << watched);
        SetUp();
        std::vector<std::pair<u32, u32>> want_nodes, want_reads;
        std::vector<u32> want_gp0, want_sources;
        for (size_t i = 0; i < list.size(); ++i) {
          const Node &node = list[i];
          const u32 next = i + 1 < list.size() ? list[i + 1].addr | mirrors[i % 4] : 0xFFFFFF;
          const u32 header = node.n << 24 | next;
          put_word(node.addr, header);
          want_nodes.emplace_back(node.addr, node.n);
          want_reads.emplace_back(node.addr, header);
          for (u32 k = 0; k < node.n; ++k) {
            const u32 at = (node.addr + 4 + 4 * k) & 0x1FFFFCu;
            const u32 w = 0x20000000u | (u32)i << 8 | k;
            put_word(at, w);
            want_gp0.push_back(w);
            want_sources.push_back(at);
            want_reads.emplace_back(at, w);
          }
        }
        DmaDevices ends = FakeEnds::table;
        if (hooked) ends.gpu_write_gp0_packet = take_packet;
        dma_devices_install(&ends);
        s_packets = 0;
        s_watched.clear();
        debug_server_read_watch_install([](u32 off, u32 v) { s_watched.emplace_back(off, v); });
        g_ram_read_watch_active = watched;
        start(2, 0x80000000u | list[0].addr, 0, kFromRam | kSync2);
        g_ram_read_watch_active = 0;
        debug_server_read_watch_install(nullptr);
        dma_devices_install(&FakeEnds::table);
        EXPECT_EQ(FakeEnds::nodes.size(), want_nodes.size());
        EXPECT_EQ(FakeEnds::nodes, want_nodes);
        EXPECT_EQ(FakeEnds::gp0, want_gp0);
        EXPECT_EQ(FakeEnds::gp0_sources, want_sources);
        const std::vector<std::pair<u32, u32>> none;
        EXPECT_EQ(s_watched, watched ? want_reads : none);
        EXPECT_EQ(s_packets, hooked && !watched ? whole : 0);
        EXPECT_EQ(dma_read(madr_port(2)), 0xFFFFFFu);
        const u32 words = u32(want_nodes.size() + want_gp0.size());
        EXPECT_EQ(dma_cycles_to_irq(8), words) << "one cycle per header and packet word";
      }
    }
  }
}

// A circle of empty nodes is left at its node limit, on the node after the
// last one sent, as a circle with packets is.
TEST_F(DmaTransfers, CircleOfEmptyNodesIsCutAfterItsNodeLimit) {
  for (const u32 ring : {1u, 2u, 3u}) {
    SCOPED_TRACE(ring);
    SetUp();
    for (u32 i = 0; i < ring; ++i) put_node(0x1000 + 0x10 * i, 0x1000 + 0x10 * ((i + 1) % ring), {});
    start(2, 0x1000, 0, kFromRam | kSync2);
    ASSERT_EQ(FakeEnds::nodes.size(), 262145u);
    EXPECT_EQ(FakeEnds::nodes.back(), (std::pair<u32, u32>{0x1000 + 0x10 * (262144 % ring), 0}));
    EXPECT_EQ(FakeEnds::gp0.size(), 0u);
    EXPECT_EQ(dma_read(madr_port(2)), 0x1000 + 0x10 * (262145 % ring)) << "left at the next node";
    EXPECT_EQ(dma_cycles_to_irq(8), 262145u);
  }
}

TEST_F(DmaTransfers, CircularLinkedListIsCutAfterItsNodeLimit) {
  put_node(0x1000, 0x2000, {0x11});
  put_node(0x2000, 0x1000, {});
  start(2, 0x1000, 0, kFromRam | kSync2);
  EXPECT_EQ(FakeEnds::nodes.size(), 262145u);
  EXPECT_EQ(FakeEnds::gp0.size(), 131073u);
  EXPECT_EQ(dma_read(madr_port(2)), 0x2000u) << "left at the next node";
  EXPECT_EQ(dma_cycles_to_irq(8), 262145u + 131073u);
}

TEST_F(DmaTransfers, GpuBlocks) {
  for (u32 i = 0; i < 4; ++i) put_word(0x100 + 4 * i, 0x10 + i);
  start(2, 0x100, 0x00020002u, kFromRam | kSync1);
  EXPECT_EQ(FakeEnds::gp0, (std::vector<u32>{0x10, 0x11, 0x12, 0x13}));
  EXPECT_EQ(dma_read(madr_port(2)), 0x110u);
  EXPECT_EQ(dma_cycles_to_irq(8), 4u);

  SetUp();
  start(2, 0x100, 0x00000010u, kFromRam | kSync1);
  EXPECT_TRUE(FakeEnds::gp0.empty()) << "0 blocks of 16 words move nothing";
  EXPECT_FALSE(busy(2));

  SetUp();
  start(2, 0x100, 0, kFromRam);
  EXPECT_EQ(FakeEnds::gp0.size(), 0x10000u) << "block size 0 in sync mode 0 is 0x10000 words";
  EXPECT_EQ(dma_read(madr_port(2)), 0x40100u);

  SetUp();
  start(2, 0x200, 0x00010003u, kSync1 | kStepBack);
  EXPECT_EQ(word(0x200), 0x1000u);
  EXPECT_EQ(word(0x1FC), 0x1001u);
  EXPECT_EQ(word(0x1F8), 0x1002u);
  EXPECT_EQ(dma_read(madr_port(2)), 0x1F4u);
}

TEST_F(DmaTransfers, SpuBlocksBothWays) {
  for (u32 i = 0; i < 64; ++i) put_word(0x1FFF00 + 4 * i, i);
  start(4, 0x1FFF00, 0x00040010u, kFromRam | kSync1);
  ASSERT_EQ(FakeEnds::spu_in.size(), 64u);
  EXPECT_EQ(FakeEnds::spu_in[63], 63u) << "16-word blocks, 4 of them";
  EXPECT_EQ(dma_read(madr_port(4)), 0u) << "the address wraps at the end of RAM";
  EXPECT_EQ(dma_cycles_to_irq(8), 3072u);
  dma_advance(3071);
  EXPECT_TRUE(busy(4));
  dma_advance(1);
  EXPECT_FALSE(busy(4));

  start(4, 0x300, 2, 0);
  EXPECT_EQ(word(0x300), 0x5000u);
  EXPECT_EQ(word(0x304), 0x5001u);
}

TEST_F(DmaTransfers, PioReadsOrZeroes) {
  put_word(0x500, 0xDEAD);
  put_word(0x504, 0xBEEF);
  start(5, 0x500, 2, kFromRam);
  EXPECT_EQ(word(0x500), 0xDEADu);
  EXPECT_FALSE(busy(5));
  start(5, 0x500, 2, 0);
  EXPECT_EQ(word(0x500), 0u);
  EXPECT_EQ(word(0x504), 0u);
  EXPECT_EQ(dma_read(madr_port(5)), 0x508u);
}

TEST_F(DmaTransfers, DriveWordsMoveOnePerCycleWhileDataIsReady) {
  FakeEnds::cd_sector_words = 585; // 2,340-byte sectors
  FakeEnds::setloc_lba = 4321;
  for (u32 i = 0; i < 585; ++i) FakeEnds::cd_words.push_back(0xC0000000u | i);
  start(3, 0x80040000u, 0, 0);
  EXPECT_TRUE(dma_cdrom_transfer_active());
  EXPECT_EQ(dma_cycles_to_irq(8), 585u);
  EXPECT_EQ(dma_cycles_to_internal_event(), 1u);

  dma_advance(100);
  EXPECT_EQ(word(0x40000 + 4 * 99), 0xC0000063u);
  EXPECT_EQ(word(0x40000 + 4 * 100), 0u) << "100 cycles move 100 words";
  EXPECT_EQ(dma_read(madr_port(3)), 0x40190u);
  EXPECT_EQ(FakeEnds::before_dma, (std::vector<std::pair<u32, u32>>{{0x40000, 2340}}));

  std::deque<u32> rest;
  rest.swap(FakeEnds::cd_words);
  dma_advance(1000);
  EXPECT_EQ(word(0x40000 + 4 * 100), 0u) << "no data, no words and no credit";
  rest.swap(FakeEnds::cd_words);
  dma_advance(484);
  EXPECT_TRUE(busy(3));
  dma_advance(1);
  EXPECT_FALSE(busy(3));
  EXPECT_FALSE(dma_cdrom_transfer_active());
  EXPECT_EQ(word(0x40000 + 4 * 584), 0xC0000248u);
  EXPECT_EQ(FakeEnds::before_dma.size(), 1u) << "only before the first word";
  EXPECT_EQ(FakeEnds::on_dma, (std::vector<std::pair<u32, u32>>{{0x40000, 2340}}));
}

TEST_F(DmaTransfers, DriveTransfersHighInRamAreNeitherCapturedNorLogged) {
  FakeEnds::setloc_lba = 10;
  for (u32 i = 0; i < 4; ++i) FakeEnds::cd_words.push_back(i + 1);
  start(3, 0x1C0000, 4, 0);
  dma_advance(10);
  EXPECT_FALSE(busy(3));
  EXPECT_EQ(word(0x1C000C), 4u);
  EXPECT_TRUE(FakeEnds::before_dma.empty());
  EXPECT_TRUE(FakeEnds::on_dma.empty());
}

TEST_F(DmaTransfers, DriveToRamOnlyAndBusyRestartKeepsTheTransfer) {
  start(3, 0x1000, 4, kFromRam);
  EXPECT_EQ(chcr(3), kFromRam) << "RAM to drive is dropped with busy cleared";
  EXPECT_FALSE(dma_cdrom_transfer_active());

  start(3, 0x1000, 4, 0);
  FakeEnds::cd_words = {7, 8};
  dma_advance(2);
  dma_write(chcr_port(3), kBusy); // busy again while in flight: nothing new
  FakeEnds::cd_words = {9, 10, 11};
  dma_advance(3);
  EXPECT_FALSE(busy(3));
  EXPECT_EQ(word(0x1008), 9u);
  EXPECT_EQ(word(0x100C), 10u);
  EXPECT_EQ(word(0x1010), 0u) << "the first transfer's four words, no more";
}

// Runs `body` in a fresh process with the two linked-list switches set, so
// the switch is read anew.
void expect_in_fresh_process(const char *sib, const char *opaque, bool (*body)()) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  psx_test::ScopedEnv a("PSX_HOBR_SIB_FLAP_LAST", sib ? std::optional<std::string>(sib) : std::nullopt);
  psx_test::ScopedEnv b("PSX_HOBR_OT_OPAQUE_LAST", opaque ? std::optional<std::string>(opaque) : std::nullopt);
  EXPECT_EXIT(_exit(body() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// 1,601 empty nodes, then a 0x36 packet reaching x = 300; true when it was
// left out.
bool wide_packet_skipped() {
  u32 addr = 0x1000;
  for (int i = 0; i < 1601; ++i, addr += 4) DmaTest::put_word(addr, addr + 4);
  put_node(addr, 0xFFFFFF, {0x36000000u, 10, 0, 300, 0, 20, 0});
  dma_devices_install(&FakeEnds::table);
  dma_init();
  FakeEnds::reset();
  DmaTest::start(2, 0x1000, 0, kFromRam | kSync2);
  return FakeEnds::gp0.empty();
}

bool wide_packet_sent() { return !wide_packet_skipped(); }

TEST_F(DmaTransfers, LinkedListSkipSwitch) {
  expect_in_fresh_process("1", nullptr, wide_packet_skipped);
  expect_in_fresh_process(nullptr, "1", wide_packet_skipped);
  expect_in_fresh_process("0", "1", wide_packet_sent);
  expect_in_fresh_process(nullptr, nullptr, wide_packet_sent);
}

// The MDEC end: a decode command and one macroblock go in over channel 0,
// its 15-bit pixels come back over channel 1, the same as through the port.
TEST_F(DmaTransfers, MdecInAndOutOverGuestTime) {
  std::vector<u16> h = mdec_test::dc_macroblock(40, -30, 100);
  const u32 in_words = 1 + (u32)(h.size() + 1) / 2;
  psx_cycle_count = 0;
  mdec_init();
  mdec_write(0x1F801824u, 0x60000000u); // both DMA requests enabled
  put_word(0x10000, 1u << 29 | 3u << 27 | (in_words - 1));
  for (size_t i = 0; i < h.size(); i += 2)
    put_word(0x10004 + 2 * (u32)i, h[i] | (i + 1 < h.size() ? (u32)h[i + 1] << 16 : 0));
  start(0, 0x10000, in_words, kFromRam);
  EXPECT_TRUE(busy(0));
  dma_advance(in_words - 1);
  EXPECT_TRUE(busy(0));
  dma_advance(1);
  EXPECT_FALSE(busy(0)) << "one cycle per word in";
  ASSERT_TRUE(mdec_dma_read_ready());

  start(1, 0x20000, 128, 0);
  EXPECT_EQ(dma_cycles_to_internal_event(), 14u);
  dma_advance(14 * 128 - 1);
  EXPECT_TRUE(busy(1));
  dma_advance(1);
  EXPECT_FALSE(busy(1)) << "14 cycles per word out";
  EXPECT_EQ(dma_read(madr_port(1)), 0x20200u);

  std::vector<u32> via_dma;
  for (u32 i = 0; i < 128; ++i) via_dma.push_back(word(0x20000 + 4 * i));
  mdec_init();
  mdec_write(0x1F801820u, 1u << 29 | 3u << 27 | (in_words - 1));
  for (size_t i = 0; i < h.size(); i += 2)
    mdec_write(0x1F801820u, h[i] | (i + 1 < h.size() ? (u32)h[i + 1] << 16 : 0));
  std::vector<u32> via_port;
  for (u32 i = 0; i < 128; ++i) via_port.push_back(mdec_read(0x1F801820u));
  EXPECT_EQ(via_dma, via_port);
}

// One 8x8 block at 4 bits is 64 bytes here (a pixel a byte); a program
// asking channel 1 for a block of 0x20 words gets the 16 there are and its
// transfer ends, raising the channel's completion. An output transfer started before the decoder
// has anything waits for it.
TEST_F(DmaTransfers, MdecOutputEndsWhenTheDecodedDataIsOut) {
  psx_cycle_count = 0;
  mdec_init();
  mdec_write(0x1F801824u, 0x60000000u);
  dma_write(0x1F8010F4u, 1u << 23 | 1u << 17); // channel 1 completion flags, master on
  start(1, 0x20000, 1u << 16 | 0x20, kSync1);
  dma_advance(100000);
  EXPECT_TRUE(busy(1)) << "nothing decoded yet: it waits";

  const std::vector<u16> h = mdec_test::dc_block(40);
  const u32 in_words = 1 + (u32)(h.size() + 1) / 2;
  put_word(0x10000, 1u << 29 | mdec_test::kDepth4 << 27 | (in_words - 1));
  for (size_t i = 0; i < h.size(); i += 2)
    put_word(0x10004 + 2 * (u32)i, h[i] | (i + 1 < h.size() ? (u32)h[i + 1] << 16 : 0));
  start(0, 0x10000, in_words, kFromRam);
  dma_advance(in_words);
  ASSERT_FALSE(busy(0));

  // 14 cycles a word: the 16 words are out after 224, then the channel ends.
  for (u32 step = 0; step < 10000 && busy(1); ++step) dma_advance(14);
  EXPECT_FALSE(busy(1)) << "the transfer ends once the data is out";
  EXPECT_EQ(dma_read(madr_port(1)), 0x20040u) << "sixteen words written";
  EXPECT_NE(dma_read(0x1F8010F4u) & (1u << 25), 0u) << "channel 1's completion is flagged";
  EXPECT_EQ(word(0x20040), 0u) << "nothing past the data";
}

TEST_F(DmaTransfers, MdecChannelStartedTheWrongWayEndsWithNothingMoved) {
  psx_cycle_count = 0;
  mdec_init();
  start(0, 0x10000, 16, 0); // into RAM on the input channel
  EXPECT_EQ(dma_cycles_to_internal_event(), 1u);
  dma_advance(1);
  EXPECT_FALSE(busy(0));
  EXPECT_EQ(dma_read(madr_port(0)), 0x10000u);
}

} // namespace
} // namespace dma_test
