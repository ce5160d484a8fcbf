// The 2D polygon sorter, in every run mode.
#include "tests/translated/game/sort2d/sort2d_fixture.h"
#include "translated/game/sort2d/guest_game_sort2d.h"

#include <vector>

namespace {

using namespace sort2d_test;

// Checks the polygon sorter against a model of its records. The sorter copies the words after the
// record's first one into a packet at the next free primitive address, adds the screen origin to
// the vertices on the way, and has the linker put the packet in the table. layout() derives from
// the command byte which words are vertices, and the tests use that to predict the packet.
constexpr u32 kSort = 0x80111E8Cu, kRecord = 0x80110000u, kDepth = 0x1234u;

class PolygonSortTest : public Sort2dTest {
 protected:
  void SetUp() override {
    Sort2dTest::SetUp();
    load_listing(PSX_LISTING("sort2d_polygon.s"), kSort);
    // The origin is (32, -16), one positive and one negative offset.
    put_half(guest_gte_offset_x, 0x0020u);
    put_half(guest_gte_offset_y, 0xFFF0u);
  }
};

// What each word of the record is: a vertex the sorter moves, or a word it
// copies.
enum class Word { colour, vertex, texture };

// Builds the expected word order. 0x34, shaded and textured with three vertices, gives three
// groups of colour, vertex and texture: 9 words.
std::vector<Word> layout(u32 command) {
  const bool tex = command & POLY2D_TEXTURED, shaded = command & POLY2D_SHADED, four = command & POLY2D_FOUR;
  std::vector<Word> w{Word::colour, Word::vertex};
  if (tex) w.push_back(Word::texture);
  // Starts at 1 because the opening colour word, which also holds the command, already serves the
  // first vertex.
  for (int v = 1; v < (four ? 4 : 3); ++v) {
    if (shaded) w.push_back(Word::colour);
    w.push_back(Word::vertex);
    if (tex) w.push_back(Word::texture);
  }
  return w;
}

TEST_F(PolygonSortTest, EachLayoutIsCopiedWithItsVerticesMovedAndLinkedWithItsLength) {
  struct Case {
    u32 command, length;
  };
  // Every combination of the three layout bits; 0x2E carries the
  // semi-transparency bit along with the layout of 0x2C.
  const Case cases[] = {{0x20, 4}, {0x24, 7}, {0x30, 6}, {0x34, 9}, {0x28, 5},
                        {0x2C, 9}, {0x38, 8}, {0x3C, 12}, {0x2E, 9}, {0x63, 4}};
  for (const Case &k : cases) {
    const std::vector<Word> words = layout(k.command);
    ASSERT_EQ(words.size(), k.length);
    fresh_buffer();
    // The command sits in the top byte of the first colour word, so it is copied along with the
    // colour.
    put_word(kRecord + 4, 0x00332211u | (k.command << 24));
    for (u32 i = 1; i < words.size(); ++i) {
      // x 0xFFF0 + 0x20 wraps to 0x0010; y 0x0005 - 0x10 wraps below zero.
      const u32 w = words[i] == Word::vertex ? 0x0005FFF0u + 0x00100002u * i : 0x5A000000u + 0x010101u * i;
      put_word(kRecord + 4 + 4 * i, w);
    }
    // A marker just past the record: if the sorter copied one word too many, it would appear where
    // the last check expects 0.
    put_word(kRecord + 4 + 4 * k.length, 0xDEADBEEFu);
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " command " + std::to_string(k.command);
      const u32 v0 = call(kSort, {kRecord, kHeader, 0x10000u | kDepth});
      // One tag word plus the copied words: length 4 ends 20 bytes after the start.
      const u32 end = kBuffer + 4 + 4 * k.length;
      EXPECT_EQ(v0, end) << m;
      EXPECT_EQ(word(guest_next_primitive), end) << m;
      const psx_test::StubCall &l = link();
      EXPECT_EQ(l.gpr[4], kBuffer) << m;
      EXPECT_EQ(l.gpr[5], kHeader) << m;
      EXPECT_EQ(l.gpr[6], kDepth) << m << ": only the depth's low half is passed";
      EXPECT_EQ(l.gpr[7], k.length) << m;
      // The tag takes over the table entry's old value: depth 0x1234 less base 0x1000 is entry
      // 0x234, so length 4 gives 0x04A00234.
      EXPECT_EQ(word(kBuffer), (k.length << 24) | 0xA00000u | (kDepth - kDepthBase)) << m;
      EXPECT_EQ(word(entry(kDepth)), kBuffer & 0xFFFFFFu) << m;
      for (u32 i = 0; i < words.size(); ++i) {
        const u32 src = word(kRecord + 4 + 4 * i), dst = word(kBuffer + 4 + 4 * i);
        if (words[i] == Word::vertex) {
          // The halves are compared apart, since a carry out of x must not reach y.
          EXPECT_EQ(dst & 0xFFFFu, (src + 0x20u) & 0xFFFFu) << m << " word " << i + 1;
          EXPECT_EQ(dst >> 16, ((src >> 16) + 0xFFF0u) & 0xFFFFu) << m << " word " << i + 1;
        } else {
          EXPECT_EQ(dst, src) << m << " word " << i + 1;
        }
      }
      EXPECT_EQ(word(kBuffer + 4 + 4 * k.length), 0u) << m << ": nothing past the packet";
    });
  }
}

TEST_F(PolygonSortTest, TheFirstVertexWrapsWithinSixteenBits) {
  put_word(kRecord + 4, 0x20000000u);
  // x is 0xFFF0 + 0x20 = 0x0010 with the carry dropped; y is 0x7FF0 - 0x10 = 0x7FE0. One 32-bit
  // addition would give 0x7FE1 for y.
  put_word(kRecord + 8, 0x7FF0FFF0u);
  in_all_modes([&](RunMode mode) {
    call(kSort, {kRecord, kHeader, kDepth});
    EXPECT_EQ(word(kBuffer + 8), 0x7FE00010u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kBuffer + 4), 0x20000000u);
  });
}

// A negative origin x moves the vertices left, wrapping within 16 bits.
TEST_F(PolygonSortTest, ANegativeOriginMovesTheVerticesLeft) {
  // The origin is (-32, 16). The third vertex crosses the sign boundary on both axes: x 0x8000
  // becomes 0x7FE0 and y 0x7FFF becomes 0x800F, with no clamping.
  put_half(guest_gte_offset_x, 0xFFE0u);
  put_half(guest_gte_offset_y, 0x0010u);
  put_word(kRecord + 4, 0x20000000u);
  put_word(kRecord + 8, 0x00050030u);
  put_word(kRecord + 12, 0x00000000u);
  put_word(kRecord + 16, 0x7FFF8000u);
  in_all_modes([&](RunMode mode) {
    call(kSort, {kRecord, kHeader, kDepth});
    EXPECT_EQ(word(kBuffer + 8), 0x00150010u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kBuffer + 12), 0x0010FFE0u);
    EXPECT_EQ(word(kBuffer + 16), 0x800F7FE0u);
  });
}

} // namespace
