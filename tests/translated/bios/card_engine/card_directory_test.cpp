// The directory loader with its chain repair, the port check and the layer
// initialisation, over fake cards.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "tests/translated/bios/card_engine/card_fixture.h"

#include <array>
#include <string>

namespace card_engine_test {
namespace {

using Entry = MemcardImage::Entry;

// The repair takes a port number and an entry. The loader and the check take a channel, 0x10 for
// port 1, and the initialisation takes nothing.
constexpr u32 kRepair = 0xBFC003F8u, kLoad = 0xBFC00894u, kInit = 0xBFC00C48u, kCheck = 0xBFC01830u;
// Where entry 99 of port 1 would lie: past the cache, in other kernel words.
constexpr u32 kPastCache = bios_card_directory + 480 + 32 * 99;

// Pads to the 20 name bytes that cached() reads back, NULs included. A longer string would make
// the unsigned padding count wrap.
std::string name_bytes(const std::string &s) { return s + std::string(20 - s.size(), '\0'); }

// Tests alter start_cards_ before the modes run, and look at cards_ and requests_ for what a run
// did. Each test that reaches the card calls begin_mode() first in every mode.
class DirectoryTest : public CardEngineTest {
 protected:
  // Port 1's card: every case of the chain checks in entries of its own.
  void SetUp() override {
    CardEngineTest::SetUp();
    MemcardImage &c = start_cards_[1];
    // An entry is state, size, link and name, the link being the number of the next entry counted
    // from 0. 16484 / 8192 truncates to 2 blocks, so this file owns entries 1 and 3, and entry 5
    // is left over although 3 links to it.
    c.set_entry(1, {0x51, 16484, 3, "TWO"});
    c.set_entry(3, {0x52, 0, 5, ""});
    c.set_entry(5, {0x53, 0, -1, ""});
    // An intact file: 24576 / 8192 = 3 blocks, which are entries 2, 4 and 9.
    c.set_entry(2, {0x51, 24576, 4, "SAVE"});
    c.set_entry(4, {0x52, 0, 9, ""});
    c.set_entry(9, {0x53, 0, -1, ""});
    c.set_entry(6, {0x52, 0, -1, "ORPHAN"});
    // Two blocks, so entry 8 is checked; its state belongs to the free and deleted class, and the
    // whole file must go. Entries 10 and 11 are the reverse, a deleted file whose next block is
    // live.
    c.set_entry(7, {0x51, 16384, 8, "LIVE"});
    c.set_entry(8, {0xA0, 0, -1, ""});
    c.set_entry(10, {0xA1, 16384, 11, "GONE"});
    c.set_entry(11, {0x52, 0, -1, ""});
    // With 8192 bytes the file has no second block, so its link to the deleted entry 14 is not
    // followed. Entry 14 then belongs to no file and is swept.
    c.set_entry(12, {0x51, 8192, 14, "ONE"});
    c.set_entry(14, {0xA2, 0, -1, ""});
    c.set_entry(13, {0x51, 24576, 99, "BAD"});
    c.frame(0)[127] ^= 0x5A; // a wrong header check byte is never tested
    // Slot 3 of the broken-sector list becomes 0x0000012C = 300, low byte first. The frame must be
    // sealed again, as a frame with a bad check byte makes the whole load fail.
    c.frame(16 + 3)[0] = 0x2C, c.frame(16 + 3)[1] = 0x01, c.frame(16 + 3)[2] = c.frame(16 + 3)[3] = 0;
    c.seal(16 + 3);
    start_cards_[0].frame(0)[1] = 'X'; // no "MC"
    // Marks the bytes of entries 99 and 100, so that a write through the link 99 of entry 13
    // shows.
    for (u32 i = 0; i < 64; ++i) cpu.write_byte(kPastCache + i, (u8)(0xC0 + i));
  }
  // The pattern differs from both an emptied and a loaded cache, which lets a test tell kept,
  // emptied and loaded apart. 480 bytes are 15 entries of 32, and the 20 words are the
  // broken-sector list.
  void fill_cache(u32 port) {
    for (u32 i = 0; i < 480; ++i) cpu.write_byte(bios_card_directory + 480 * port + i, (u8)(i * 3 + 7));
    for (u32 i = 0; i < 20; ++i) put_word(bios_card_broken_sectors + 80 * port + 4 * i, 0x700 + i);
  }
  bool cache_as_filled(u32 port) {
    for (u32 i = 0; i < 480; ++i)
      if ((u8)cpu.read_byte(bios_card_directory + 480 * port + i) != (u8)(i * 3 + 7)) return false;
    // Of the broken-sector list only the last word is compared, at 4 * 19 = 76.
    return word(bios_card_broken_sectors + 80 * port + 76) == 0x700 + 19;
  }
  // The fields of a 32-byte cache entry: state at 0, size at 4, link at 8 and the name at 10 to
  // 29. The name keeps all 20 raw bytes, so what remains after a cleared first byte is compared
  // too.
  struct Cached {
    u32 state;
    s32 size;
    s16 link;
    std::string name;
    bool operator==(const Cached &) const = default;
  };
  Cached cached(u32 port, u32 e) {
    const u32 a = bios_card_directory + 480 * port + 32 * e;
    std::string name;
    for (u32 i = 0; i < 20; ++i) name += (char)cpu.read_byte(a + 10 + i);
    return {word(a), (s32)word(a + 4), (s16)cpu.read_half(a + 8), name};
  }
  // An emptied entry is zero throughout, its state and link too, unlike a free one, which has
  // state 0xA0 and link -1. Every broken-sector slot is -1.
  void expect_emptied(u32 port) {
    for (u32 e = 0; e < 15; ++e)
      for (u32 i = 0; i < 32; i += 4) EXPECT_EQ(word(bios_card_directory + 480 * port + 32 * e + i), 0u) << e;
    for (u32 i = 0; i < 20; ++i) EXPECT_EQ(word(bios_card_broken_sectors + 80 * port + 4 * i), 0xFFFFFFFFu) << i;
  }
  // Port 1's cache after a good load of the card above.
  void expect_repaired() {
    const Cached free_entry{0xA0, 0, -1, name_bytes("")};
    EXPECT_EQ(cached(1, 0), free_entry);
    EXPECT_EQ(cached(1, 1), (Cached{0x51, 16484, 3, name_bytes("TWO")}));
    EXPECT_EQ(cached(1, 3), (Cached{0x52, 0, 5, name_bytes("")}));
    EXPECT_EQ(cached(1, 5), free_entry) << "past the file's two blocks";
    EXPECT_EQ(cached(1, 2), (Cached{0x51, 24576, 4, name_bytes("SAVE")}));
    EXPECT_EQ(cached(1, 4), (Cached{0x52, 0, 9, name_bytes("")}));
    EXPECT_EQ(cached(1, 9), (Cached{0x53, 0, -1, name_bytes("")}));
    // The sweep and the repair leave different traces: a swept entry keeps its whole name, while
    // the first entry of a file freed by the repair loses the first byte of its name. The explicit
    // length of 4 below keeps the literal from ending at its leading NUL.
    EXPECT_EQ(cached(1, 6), (Cached{0xA0, 0, -1, name_bytes("ORPHAN")})) << "unreached, its name kept";
    EXPECT_EQ(cached(1, 7), (Cached{0xA0, 0, -1, name_bytes(std::string("\0IVE", 4))})) << "ran into a free block";
    EXPECT_EQ(cached(1, 8), free_entry);
    EXPECT_EQ(cached(1, 10), (Cached{0xA0, 0, -1, name_bytes(std::string("\0ONE", 4))})) << "ran into a live block";
    EXPECT_EQ(cached(1, 11), free_entry);
    EXPECT_EQ(cached(1, 12), (Cached{0x51, 8192, 14, name_bytes("ONE")})) << "one block is never freed";
    EXPECT_EQ(cached(1, 14), free_entry);
    EXPECT_EQ(cached(1, 13), (Cached{0x51, 24576, 99, name_bytes("BAD")})) << "link 99 ends the chain";
    for (u32 i = 0; i < 64; ++i) EXPECT_EQ((u8)cpu.read_byte(kPastCache + i), (u8)(0xC0 + i));
    for (u32 i = 0; i < 20; ++i)
      EXPECT_EQ(word(bios_card_broken_sectors + 80 + 4 * i), i == 3 ? 300u : 0xFFFFFFFFu) << "slot " << i;
  }
};

TEST_F(DirectoryTest, TheLoaderReadsRepairsAndSweepsTheDirectory) {
  // A free and a deleted second block must both make the repair free the file.
  for (u8 conflict : {0xA0, 0xA2}) {
    SCOPED_TRACE(conflict);
    start_cards_[1].set_entry(8, {conflict, 0, -1, ""});
    fill_cache(1);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kLoad, {0x10}), 1u);
      // One header read, one write of its copy and the reads of sectors 1 to 35: 1 + 1 + 35 = 37.
      // Request k reads sector k - 1 from the third request on, so request 36 reads sector 35.
      ASSERT_EQ(requests_.size(), 37u);
      EXPECT_EQ(requests_[0], (Request{0x4F, 0x10, 0, bios_card_frame_buffer + 128}));
      EXPECT_EQ(requests_[1], (Request{0x4E, 0x10, 63, bios_card_frame_buffer + 128}));
      for (u32 k = 2; k < 37; ++k) EXPECT_EQ(requests_[k], (Request{0x4F, 0x10, k - 1, bios_card_frame_buffer + 128}));
      EXPECT_EQ(cards_[1].frame_bytes(63), start_cards_[1].frame_bytes(0)) << "the header's copy";
      EXPECT_EQ(kernel_calls(0xB0, 0x50).size(), 2u);
      expect_repaired();
    });
  }
}

TEST_F(DirectoryTest, TheRepairFreesOnlyAFileThatRunsIntoTheOtherClass) {
  struct Case {
    u32 entry, freed;
  };
  // Only 7 and 10 run into the other class. Entries 4 and 0 do not start a file, and 12 has just
  // one block, so the repair must return 0 and leave them.
  const Case cases[] = {{7, 1}, {10, 1}, {2, 0}, {1, 0}, {12, 0}, {13, 0}, {4, 0}, {0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.entry);
    // The cache is filled straight from the card, without the loader, so that the repair meets the
    // chains before any sweep. Clearing the entry first leaves no old bytes behind a short name.
    for (u32 e = 0; e < 15; ++e) {
      const Entry in = start_cards_[1].entry(e);
      const u32 a = bios_card_directory + 480 + 32 * e;
      for (u32 i = 0; i < 32; i += 4) put_word(a + i, 0);
      put_word(a, in.state);
      put_word(a + 4, (u32)in.size);
      cpu.write_half(a + 8, (u16)in.link);
      for (u32 i = 0; i < in.name.size(); ++i) cpu.write_byte(a + 10 + i, (u8)in.name[i]);
    }
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kRepair, {1, c.entry}), c.freed);
      // In both freed cases the second block is the next entry, 7 to 8 and 10 to 11, which is why
      // entry + 1 finds it.
      if (c.freed) { EXPECT_EQ(cached(1, c.entry + 1), (Cached{0xA0, 0, -1, name_bytes("")})); }
      for (u32 i = 0; i < 64; ++i) EXPECT_EQ((u8)cpu.read_byte(kPastCache + i), (u8)(0xC0 + i));
    });
  }
}

// Sizes and links are signed: a negative size gives no blocks to check, a
// link of -1 ends the chain, before the check or while freeing.
TEST_F(DirectoryTest, TheRepairReadsSizesAndLinksSigned) {
  const u32 base = bios_card_directory + 480;
  struct Slot {
    u32 state, size;
    s16 link;
  };
  struct Case {
    const char *what;
    std::array<Slot, 3> slots;
    u32 freed;
  };
  // 0xFFFFE000 is -8192, or -1 blocks; read unsigned it would be a huge count, and the chain would
  // run into the deleted entry 1. In the last case the conflict is found at entry 1, whose link of
  // -1 ends the freeing there, so entry 2 stays as it was.
  const Case cases[] = {
      {"a negative size", {{{0x51, 0xFFFFE000u, 1}, {0xA2, 0, -1}, {0, 0, -1}}}, 0},
      {"two blocks and no link", {{{0x51, 16384, -1}, {0xA2, 0, -1}, {0, 0, -1}}}, 0},
      {"three blocks, the chain ends after one", {{{0x51, 24576, 1}, {0xA2, 0, -1}, {0xA2, 0, -1}}}, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (u32 e = 0; e < 15; ++e)
      for (u32 i = 0; i < 32; i += 4) put_word(base + 32 * e + i, 0);
    for (u32 e = 0; e < 3; ++e) {
      put_word(base + 32 * e, c.slots[e].state);
      put_word(base + 32 * e + 4, c.slots[e].size);
      cpu.write_half(base + 32 * e + 8, (u16)c.slots[e].link);
      // Each slot gets a letter of its own, so the check below can see that freeing clears the
      // name of the first entry only: 'A' becomes 0 and 'B' stays.
      cpu.write_byte(base + 32 * e + 10, (u8)('A' + e));
    }
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kRepair, {1, 0}), c.freed);
      for (u32 e = 0; e < 3; ++e) {
        const bool freed = c.freed && e < 2;
        EXPECT_EQ(word(base + 32 * e), freed ? 0xA0u : c.slots[e].state) << e;
        EXPECT_EQ(word(base + 32 * e + 4), freed ? 0u : c.slots[e].size) << e;
        EXPECT_EQ((s16)cpu.read_half(base + 32 * e + 8), freed ? -1 : c.slots[e].link) << e;
        EXPECT_EQ(cpu.read_byte(base + 32 * e + 10), freed && e == 0 ? 0u : (u32)('A' + e)) << e;
      }
    });
  }
}

// A deleted file counts its chain as a live one does; a negative size gives
// no blocks past the first (signed, truncating), a link of -1 none either.
TEST_F(DirectoryTest, TheSweepCountsDeletedChainsAndReadsSizesAndLinksSigned) {
  MemcardImage &c = start_cards_[1];
  for (u32 e = 0; e < 15; ++e) c.set_entry(e, {});
  // Two blocks, so the sweep reaches entry 1 and leaves its state at 0xA2. Without an owner it
  // would become 0xA0, as entry 14 does on the fixture's card.
  c.set_entry(0, {0xA1, 16384, 1, "DEL"});
  c.set_entry(1, {0xA2, 0, -1, ""});
  // -16384 / 8192 = -2, so entry 3 has no owner and is freed, while the file's own entry stays
  // unchanged. Entry 5 does the same with -1 block, and the freed entry 6 also loses its link to
  // 7.
  c.set_entry(2, {0x51, -16384, 3, "NEG"});
  c.set_entry(3, {0x52, 0, -1, "X3"});
  c.set_entry(4, {0x51, 8192, -1, "ONE"});
  c.set_entry(5, {0x51, -8192, 6, "M1"});
  c.set_entry(6, {0x52, 0, 7, "X6"});
  fill_cache(1);
  in_all_modes([&](RunMode) {
    begin_mode();
    EXPECT_EQ(call(kLoad, {0x10}), 1u);
    EXPECT_EQ(cached(1, 0), (Cached{0xA1, 16384, 1, name_bytes("DEL")}));
    EXPECT_EQ(cached(1, 1), (Cached{0xA2, 0, -1, name_bytes("")})) << "reached from the deleted file";
    EXPECT_EQ(cached(1, 2), (Cached{0x51, -16384, 3, name_bytes("NEG")}));
    EXPECT_EQ(cached(1, 3), (Cached{0xA0, 0, -1, name_bytes("X3")})) << "a negative size reaches no link";
    EXPECT_EQ(cached(1, 4), (Cached{0x51, 8192, -1, name_bytes("ONE")}));
    EXPECT_EQ(cached(1, 5), (Cached{0x51, -8192, 6, name_bytes("M1")}));
    EXPECT_EQ(cached(1, 6), (Cached{0xA0, 0, -1, name_bytes("X6")}));
    for (u32 e = 7; e < 15; ++e) EXPECT_EQ(cached(1, e), (Cached{0xA0, 0, -1, name_bytes("")})) << e;
  });
}

TEST_F(DirectoryTest, AnyFailedStepEmptiesTheCache) {
  // Refused requests and failed ones are both named by request number, the failed ones with the
  // flag they complete with. The bad sector is a sector number, so sector 5 is request 6, and 0
  // can stand for none because the header is never the bad frame here.
  struct Case {
    const char *what;
    std::set<u32> refuse;
    std::map<u32, u32> fail;
    u32 bad_sector; // 0: none
  };
  // Request 0 reads the header, 1 writes its copy, 2-16 read sectors 1-15.
  const Case cases[] = {
      {"the header read refused", {0}, {}, 0},
      {"the header read failed", {}, {{0, 2}}, 0},
      {"sector 5 refused", {6}, {}, 0},
      {"sector 5 failed", {}, {{6, 1}}, 0},
      {"a bad directory frame", {}, {}, 7},
      {"a bad broken-sector frame", {}, {}, 20},
      {"sector 35 refused", {36}, {}, 0},
      {"sector 20 failed", {}, {{21, 2}}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    refuse_ = c.refuse;
    fail_ = c.fail;
    // Flipping one bit without sealing the frame again makes its check byte wrong. The same flip
    // after the modes restores the card for the next case.
    if (c.bad_sector) start_cards_[1].frame(c.bad_sector)[40] ^= 1;
    fill_cache(1);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kLoad, {0x10}), 0u);
      expect_emptied(1);
    });
    if (c.bad_sector) start_cards_[1].frame(c.bad_sector)[40] ^= 1;
  }
}

TEST_F(DirectoryTest, ACardWithoutMcIsFormattedOnlyWhenAutoFormatIsOn) {
  struct Case {
    u8 m, c; // the header's first two bytes
    u32 autoformat;
  };
  // Each header has just one wrong letter, so a test of only one of the two bytes would be
  // noticed.
  for (const Case &k : {Case{'M', 'X', 0}, Case{'M', 'X', 1}, Case{'N', 'C', 0}, Case{'N', 'C', 1}}) {
    const u32 autoformat = k.autoformat;
    SCOPED_TRACE(testing::Message() << k.m << k.c << ", auto-format " << autoformat);
    start_cards_[0].frame(0)[0] = k.m, start_cards_[0].frame(0)[1] = k.c;
    put_word(bios_card_auto_format, autoformat);
    fill_cache(0);
    in_all_modes([&](RunMode) {
      begin_mode();
      // The load gives 1 after formatting and 0 without it, the same as the setting. Formatting
      // ends with request 36, the write of sector 35; without it the header read is the only
      // request.
      EXPECT_EQ(call(kLoad, {0}), autoformat);
      if (autoformat) {
        ASSERT_EQ(requests_.size(), 37u);
        EXPECT_TRUE(cards_[0].has_header()) << "formatted";
        EXPECT_EQ(requests_[36], (Request{0x4E, 0, 35, bios_card_frame_buffer}));
      } else {
        EXPECT_EQ(requests_.size(), 1u);
        expect_emptied(0);
      }
    });
  }
}

TEST_F(DirectoryTest, ThePortCheckTrustsMcAndReloadsAfterFlag3) {
  struct Case {
    const char *what;
    u32 port, autoformat;
    bool refused;
    u32 flag; // the header read's completion flag
    u32 result, requests;
    // What the cache must be afterwards. kLoaded is checked against port 1's card and kFormatted
    // against port 0, so a new case with either has to use that port.
    enum { kKept, kEmptied, kLoaded, kFormatted } cache;
    u8 first = 'M'; // the header's first byte
  };
  // Only a refused read empties the cache; flags 1, 2 and 4 give 0 and keep it. Flag 3 makes 38
  // requests, the check's own header read and the 37 of a full load.
  const Case cases[] = {
      {"read refused", 1, 0, true, 0, 0, 1, Case::kEmptied},
      {"\"MC\"", 1, 0, false, 0, 1, 1, Case::kKept},
      {"flag 3", 1, 0, false, 3, 1, 38, Case::kLoaded},
      {"flag 1", 1, 0, false, 1, 0, 1, Case::kKept},
      {"flag 2", 1, 0, false, 2, 0, 1, Case::kKept},
      {"flag 4", 1, 0, false, 4, 0, 1, Case::kKept},
      {"no \"MC\", auto-format off", 0, 0, false, 0, 0, 1, Case::kKept},
      {"no \"MC\", auto-format on", 0, 1, false, 0, 1, 37, Case::kFormatted},
      {"no \"M\", auto-format off", 1, 0, false, 0, 0, 1, Case::kKept, 'N'},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    refuse_ = c.refused ? std::set<u32>{0} : std::set<u32>{};
    // The flag is set for request 0 alone, so after flag 3 the loader's own header read, request
    // 1, succeeds.
    fail_ = c.flag ? std::map<u32, u32>{{0, c.flag}} : std::map<u32, u32>{};
    put_word(bios_card_auto_format, c.autoformat);
    start_cards_[c.port].frame(0)[0] = c.first;
    fill_cache(c.port);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kCheck, {16 * c.port}), c.result);
      EXPECT_EQ(requests_.size(), c.requests);
      EXPECT_EQ(requests_[0], (Request{0x4F, 16 * c.port, 0, bios_card_frame_buffer + 128 * c.port}));
      switch (c.cache) {
      case Case::kKept: EXPECT_TRUE(cache_as_filled(c.port)); break;
      case Case::kEmptied: expect_emptied(c.port); break;
      case Case::kLoaded: expect_repaired(); break;
      case Case::kFormatted: EXPECT_EQ(cached(0, 14), (Cached{0xA0, 0, -1, name_bytes("")})); break;
      }
    });
  }
}

// A path's unit can have its top bit: "bu80000001" reads as 0x80000001. The
// port is the unit / 16 truncating toward 0, -0x7FFFFFF, and 128, 480 or 80
// bytes a port from the tables' starts wrap round onto port 1's; 0x80000000
// names port 0's. The kernel refuses a channel from 0x20 up: emptied.
TEST_F(DirectoryTest, ThePortCheckDividesANegativeChannelSigned) {
  // -0x7FFFFFF * 128 = -0x3FFFFFF80, whose low 32 bits are 0x80, the offset of port 1's frame
  // buffer. Rounding down instead would give -0x8000000 and so offset 0, port 0's. 0x80000000
  // divides exactly and does give 0.
  const struct {
    u32 channel, port;
  } cases[] = {{0x80000001u, 1}, {0x80000000u, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.channel);
    refuse_ = {0};
    fill_cache(0);
    fill_cache(1);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kCheck, {c.channel}), 0u);
      EXPECT_EQ(requests_, (std::vector<Request>{{0x4F, c.channel, 0, bios_card_frame_buffer + 128 * c.port}}));
      expect_emptied(c.port);
      // The other port's cache must stay filled, which shows that the wrapped address hit one port
      // only.
      EXPECT_TRUE(cache_as_filled(1 - c.port));
    });
  }
}

TEST_F(DirectoryTest, TheLayerInitialisationLoadsBothCardsAndNeverFormats) {
  std::swap(start_cards_[0], start_cards_[1]); // port 0 the good card, port 1 without "MC"
  // Set to 1 so that the initialisation has to clear it before it loads port 1; otherwise the card
  // without "MC" would be formatted. The two operation states also start nonzero to make their
  // clearing visible.
  put_word(bios_card_auto_format, 1);
  set_port_word(bios_card_op_state, 0, 3);
  set_port_word(bios_card_op_state, 1, 4);
  fill_cache(0);
  fill_cache(1);
  // A caller's s1 that points into RAM: the clearing reads only s0, so
  // nothing there changes.
  constexpr u32 kCallers = 0x80060000u;
  cpu.gpr[17] = kCallers;
  for (u32 i = 0; i < 1024; ++i) cpu.write_byte(kCallers + i, (u8)(0x40 + i));
  in_all_modes([&](RunMode) {
    begin_mode();
    EXPECT_EQ(call(kInit), 0u);
    for (u32 i = 0; i < 1024; ++i) ASSERT_EQ(cpu.read_byte(kCallers + i), (u8)(0x40 + i)) << "the caller's byte " << i;
    EXPECT_EQ(word(bios_card_auto_format), 0u);
    EXPECT_EQ(port_word(bios_card_op_state, 0), 0u);
    EXPECT_EQ(port_word(bios_card_op_state, 1), 0u);
    EXPECT_EQ(stub_calls(kEventReset).size(), 1u);
    EXPECT_EQ(cached(0, 2), (Cached{0x51, 24576, 4, name_bytes("SAVE")}));
    EXPECT_EQ(cached(0, 5), (Cached{0xA0, 0, -1, name_bytes("")}));
    expect_emptied(1);
    // 37 requests load port 0's good card, and one header read for port 1 ends its load, since
    // auto-format is off by then.
    ASSERT_EQ(requests_.size(), 38u);
    EXPECT_EQ(requests_.back(), (Request{0x4F, 0x10, 0, bios_card_frame_buffer + 128}));
    EXPECT_EQ(cards_[1].frame_bytes(0), start_cards_[1].frame_bytes(0)) << "never formatted";
  });
}

} // namespace
} // namespace card_engine_test
