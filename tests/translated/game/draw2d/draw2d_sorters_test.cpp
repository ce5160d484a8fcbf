// The link step and the line and rectangle sorters, in every run mode.
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kLine = 0x80111C2Cu, kLink = 0x80111D0Cu, kBox = 0x80111DACu, kPrint = 0x801282DCu;
constexpr u32 kHeader = 0x80100000u, kTable = 0x80100100u, kPrims = 0x80180000u, kRecord = 0x80100080u;
// The 24-bit link value that ends a list. SetUp gives it to each of the first sixteen table
// entries, so each is an empty list of its own and a walk from one slot never runs into the next.
constexpr u32 kEnd = 0x00FFFFFFu;

class SorterTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("draw2d_sorters.s"), kLine);
    stub(kPrint, 0);
    put_word(kHeader + OTHDR_FIRST, kTable);
    // An index of -1 would land on this word, so the link test checks that it survives a depth
    // below the table.
    put_word(kTable - 4, 0x5EED5EEDu); // the word below the table
    for (u32 k = 0; k < 16; ++k) put_word(kTable + 4 * k, kEnd);
    put_word(guest_next_primitive, kPrims);
    for (u32 k = 0; k < 16; ++k) put_word(kPrims + 4 * k, 0xCCCC0000u | k);
  }
  // The colour goes in lowest byte first: 0x332211 is stored as 0x11, 0x22, 0x33.
  void put_record(u32 attr, const std::array<u16, 4> &xy, u32 rgb) {
    put_word(kRecord + LINEREC_ATTR, attr);
    for (u32 k = 0; k < 4; ++k) put_half(kRecord + LINEREC_X0 + 2 * k, xy[k]);
    for (u32 k = 0; k < 3; ++k) cpu.write_byte(kRecord + LINEREC_RGB + k, (u8)(rgb >> (8 * k)));
  }
};

// The entry index is the depth's low half minus the header's depth base: 0x2345 - 0x100 = 0x2245.
// A depth equal to the base gives entry 0 without a message; 0xFF would give -1, so it is reported
// and entry 0 is used.
TEST_F(SorterTest, TheLinkPutsThePrimitiveFirstInItsSlot) {
  struct Case {
    u32 depth, first_slot, count, old_entry;
    u32 index;
    bool printed;
  };
  const Case cases[] = {
      {0x12345u, 0x100u, 4, 0xAB123456u, 0x2245u, false}, // the depth's low 16 bits only
      {0x100u, 0x100u, 3, kEnd, 0, false},
      {0xFFu, 0x100u, 3, 0x00101010u, 0, true},  // below the table: printed, linked at entry 0
      {0u, 0x7FFFu, 9, 0x00101010u, 0, true},
      {7u, 0u, 0x104u, 0x00222222u, 7, false},   // the count's low byte only
  };
  for (const Case &c : cases) {
    put_word(kHeader + OTHDR_DEPTH_BASE, c.first_slot);
    const u32 entry = kTable + 4 * c.index;
    put_word(entry, c.old_entry);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      const u32 v0 = call(kLink, {kPrims, kHeader, c.depth, c.count});
      // The result is the address just past the primitive, its link word plus count words: a count
      // of 4, or 0x104 cut to 4, gives kPrims + 20.
      EXPECT_EQ(v0, kPrims + 4 + 4 * (c.count & 0xFFu)) << c.depth << " " << m;
      // The length goes in the top byte and the entry's former link in the low 24 bits: with 4
      // words and 0xAB123456 the tag is 0x04123456.
      EXPECT_EQ(word(kPrims), ((c.count & 0xFFu) << 24) | (c.old_entry & 0xFFFFFFu)) << c.depth;
      EXPECT_EQ(word(entry), kPrims & 0xFFFFFFu);
      // The register state at exit is checked too: a0 is left holding the whole old entry, top
      // byte included.
      EXPECT_EQ(cpu.gpr[4], c.old_entry);
      EXPECT_EQ(word(kTable - 4), 0x5EED5EEDu);
      ASSERT_EQ(stub_calls(kPrint).size(), c.printed ? 1u : 0u) << c.depth;
      if (c.printed) {
        const psx_test::StubCall &p = stub_calls(kPrint)[0];
        EXPECT_EQ(p.gpr[4], guest_link_slot_format);
        EXPECT_EQ(p.gpr[5], kHeader);
        EXPECT_EQ(p.gpr[6], c.depth & 0xFFFFu);
        EXPECT_EQ(p.gpr[7], c.count);
      }
    });
  }
}

// Depth 12 with base 10 is entry 2, at byte 8 of the table. The walk meets the entry itself, then
// the newer primitive, then the older one, so the last one linked is drawn first.
TEST_F(SorterTest, ASecondPrimitiveInTheSlotLinksToTheFirst) {
  put_word(kHeader + OTHDR_DEPTH_BASE, 10);
  in_all_modes([&](RunMode) {
    const u32 second = call(kLink, {kPrims, kHeader, 12, 2});
    call(kLink, {second, kHeader, 12, 1});
    const psx_test::OtWalk walk = psx_test::ot_walk(kTable + 8);
    ASSERT_TRUE(walk.ended) << walk.error;
    ASSERT_EQ(walk.nodes.size(), 3u);
    EXPECT_EQ(walk.nodes[1].address, second & 0xFFFFFFu);
    EXPECT_EQ(walk.nodes[1].words.size(), 1u);
    EXPECT_EQ(walk.nodes[2].address, kPrims & 0xFFFFFFu);
    EXPECT_EQ(walk.nodes[2].words.size(), 2u);
  });
}

TEST_F(SorterTest, LinesAndBoxesBecomeFlatPrimitives) {
  struct Case {
    u32 routine, attr;
    std::array<u16, 4> in;
    u16 offset_x, offset_y;
    u32 mode_word, command;
    std::array<u16, 4> out;
  };
  // Attribute bit 30 sets the semi-transparent bit of the command, bits 28-29 go to mode bits 5-6
  // and, for boxes only, bits 24-25 to mode bits 7-8: 0x73000000 gives 0x200 + 0x180 + 0x60 =
  // 0x3E0. The screen offset is added to both ends of a line but only to a box's corner, never its
  // size, and sums wrap at 16 bits: 0xFFF0 + 0x20 = 0x0010.
  const Case cases[] = {
      {kLine, 0, {10, 20, 30, 40}, 1, 2, 0xE1000200u, 0x40, {11, 22, 31, 42}},
      {kLine, 0x70000000u, {0xFFF0u, 5, 0x10, 6}, 0x20, 0xFFFFu, 0xE1000260u, 0x42, {0x0010, 4, 0x30, 5}},
      {kLine, 0x03000000u, {1, 2, 3, 4}, 0, 0, 0xE1000200u, 0x40, {1, 2, 3, 4}}, // no mask bits on a line
      {kBox, 0, {100, 50, 16, 8}, 0x20, 0x30, 0xE1000200u, 0x60, {132, 98, 16, 8}}, // only bit 31 hides a record
      {kBox, 0x73000000u, {100, 50, 16, 8}, 0x20, 0x30, 0xE10003E0u, 0x62, {132, 98, 16, 8}},
      {kBox, 0x41000000u, {0xFFFFu, 0, 0xFFFFu, 1}, 2, 0x8000u, 0xE1000280u, 0x62, {1, 0x8000u, 0xFFFFu, 1}},
  };
  put_word(kHeader + OTHDR_DEPTH_BASE, 0);
  for (const Case &c : cases) {
    put_record(c.attr, c.in, 0x00332211u);
    // The primitive pointer and the table entry are set back for every case, since the checks
    // expect the same address and an end link each time.
    put_word(guest_next_primitive, kPrims);
    put_word(kTable + 20, kEnd);
    put_half(guest_gte_offset_x, c.offset_x);
    put_half(guest_gte_offset_y, c.offset_y);
    in_all_modes([&](RunMode mode) {
      // Only the low half of the depth counts, so 0x10005 selects entry 5, at byte 20.
      call(c.routine, {kRecord, kHeader, 0x10005u});
      const char *m = psx_test::run_mode_name(mode);
      // Five words are used: the tag, the mode word, the colour with its command, and two words of
      // coordinates.
      EXPECT_EQ(word(guest_next_primitive), kPrims + 20) << c.attr << " " << m;
      EXPECT_EQ(word(kTable + 20), kPrims & 0xFFFFFFu);
      EXPECT_EQ(word(kPrims), 0x04000000u | kEnd);
      EXPECT_EQ(word(kPrims + 4), c.mode_word) << c.attr;
      EXPECT_EQ(word(kPrims + 8), (c.command << 24) | 0x332211u) << c.attr;
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(half(kPrims + 12 + 2 * k), c.out[k]) << c.attr << " " << k;
      const auto packets = psx_test::gpu_decode_ot(psx_test::ot_walk(kTable + 20));
      ASSERT_EQ(packets.size(), 2u);
      EXPECT_EQ(packets[0].kind, psx_test::GpuKind::env);
      EXPECT_EQ(packets[1].kind, c.routine == kLine ? psx_test::GpuKind::line : psx_test::GpuKind::rect);
      EXPECT_EQ(packets[1].semi, (c.attr & 0x40000000u) != 0);
    });
  }
}

// Bit 31 wins over every other attribute bit set here: no primitive space is taken and no table
// entry changes.
TEST_F(SorterTest, AHiddenRecordDrawsNothing) {
  for (const u32 routine : {kLine, kBox}) {
    put_record(0x80000000u | 0x7F000000u, {1, 2, 3, 4}, 0x112233u);
    in_all_modes([&](RunMode) {
      record_stores();
      call(routine, {kRecord, kHeader, 3});
      EXPECT_EQ(word(guest_next_primitive), kPrims);
      // Masking drops the segment bits, so the same memory compares equal through any mirror. The
      // unsigned difference then allows only the 24 bytes just below the stack pointer.
      for (const auto &s : stores()) EXPECT_LT((s.address & 0x1FFFFFFFu) - ((cpu.gpr[29] - 24) & 0x1FFFFFFFu), 24u) << std::hex << s.address;
    });
  }
}

} // namespace
