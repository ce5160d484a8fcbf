// The harness's ordering-table walker and GP0 packet decoder.
#include "core/bus/bus.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::GpuKind;

// Builds packets in guest RAM by hand, one node at a time, so that a test knows each word the
// walker and the decoder are given.
class GpuPacketsTest : public psx_test::GuestHarness {
 protected:
  // A node at a with these words, linked to next.
  void node(u32 a, u32 next, std::initializer_list<u32> words) {
    // The header carries the word count in its top byte and the link in the low 24 bits. Ten words
    // at 0x10100 linked to 0x10200 give 0x0A010200.
    put_word(a, (u32)words.size() << 24 | (next & 0xFFFFFFu));
    u32 at = a + 4;
    for (u32 w : words) put_word(at, w), at += 4;
  }
};

TEST_F(GpuPacketsTest, TheWalkerFollowsTheTableAndTheDecoderReadsEachPacket) {
  // An empty head, a textured flat quad plus a draw-mode word, a shaded line.
  node(0x10000u, 0x10100u, {});
  // The quad takes nine words, a colour and four position and texture pairs. The tenth,
  // 0xE1000208, is a packet of its own, so this node decodes to two.
  node(0x10100u, 0x10200u,
       {0x2C808080u, 0xFFF60010u, 0x7F3C0201u, 0x00200030u, 0x00141211u, 0x00100040u, 0x00002221u, 0x00400050u,
        0x00003231u, 0xE1000208u});
  // The link 0xFFFFFF ends the table.
  node(0x10200u, 0xFFFFFFu, {0x50FF0000u, 0x00050005u, 0x0000FF00u, 0x000A0014u});
  // The walk starts from the KSEG0 address, yet the nodes it reports carry plain RAM addresses
  // such as 0x10200.
  const psx_test::OtWalk w = psx_test::ot_walk(0x80010000u);
  ASSERT_TRUE(w.ended) << w.error;
  ASSERT_EQ(w.nodes.size(), 3u);
  EXPECT_TRUE(w.nodes[0].words.empty());
  EXPECT_EQ(w.nodes[2].address, 0x10200u);

  const std::vector<psx_test::GpuPacket> p = psx_test::gpu_decode_ot(w);
  // The empty head yields no packet, so three packets come from the last two nodes.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].kind, GpuKind::polygon);
  EXPECT_TRUE(p[0].textured);
  EXPECT_FALSE(p[0].shaded);
  ASSERT_EQ(p[0].vertices.size(), 4u);
  EXPECT_EQ(p[0].vertices[0].x, 16);
  EXPECT_EQ(p[0].vertices[0].y, -10) << "11-bit signed coordinates";
  EXPECT_EQ(p[0].vertices[0].u, 1u);
  EXPECT_EQ(p[0].vertices[0].v, 2u);
  EXPECT_EQ(p[0].vertices[3].color, 0x808080u);
  EXPECT_EQ(p[0].clut, 0x7F3Cu);
  EXPECT_EQ(p[0].tpage, 0x0014u);
  EXPECT_EQ(p[1].kind, GpuKind::env);
  EXPECT_EQ(p[2].kind, GpuKind::line);
  ASSERT_EQ(p[2].vertices.size(), 2u);
  EXPECT_EQ(p[2].vertices[1].color, 0x00FF00u);
  EXPECT_EQ(p[2].vertices[1].x, 20);
}

TEST_F(GpuPacketsTest, TheWalkerStopsAtALoopOrANodeOutsideRam) {
  node(0x10000u, 0x10100u, {});
  node(0x10100u, 0x10000u, {});
  // The two nodes link to each other and no end mark is met, so the limit of 100 nodes is what
  // stops the walk.
  const psx_test::OtWalk loop = psx_test::ot_walk(0x10000u, 100);
  EXPECT_FALSE(loop.ended);
  EXPECT_EQ(loop.nodes.size(), 100u);
  EXPECT_FALSE(loop.error.empty());

  // 0x300000 lies past the 2 MB of RAM. The head is read before its link fails, which is why one
  // node is still reported.
  node(0x10000u, 0x300000u, {});
  const psx_test::OtWalk out = psx_test::ot_walk(0x10000u);
  EXPECT_FALSE(out.ended);
  EXPECT_EQ(out.nodes.size(), 1u);
  EXPECT_FALSE(out.error.empty());
}

TEST_F(GpuPacketsTest, RectanglesPolyLinesFillsAndCutShortCommands) {
  struct Case {
    const char *name;
    std::vector<u32> words;
    GpuKind kind;
    size_t vertices;
    u32 w, h;
  };
  // A size word holds the height in its upper half: 0x00300020 is 32 wide and 48 high. 0x55555555
  // ends the poly-line and is no vertex.
  const Case cases[] = {
      {"16x16 sprite", {0x7C101010u, 0x00200010u, 0x7F000304u}, GpuKind::rect, 1, 16, 16},
      {"variable rectangle", {0x60FFFFFFu, 0x00000000u, 0x00300020u}, GpuKind::rect, 1, 0x20, 0x30},
      {"shaded poly-line", {0x58FF0000u, 0x00000000u, 0x0000FF00u, 0x00100010u, 0x000000FFu, 0x00200000u, 0x55555555u},
       GpuKind::line, 3, 0, 0},
      {"fill", {0x02000000u, 0x00100020u, 0x00400080u}, GpuKind::fill, 1, 0x80, 0x40},
      {"cut short", {0x38000000u, 0x00000000u}, GpuKind::unknown, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<psx_test::GpuPacket> p = psx_test::gpu_decode(c.words);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, c.kind);
    EXPECT_EQ(p[0].vertices.size(), c.vertices);
    EXPECT_EQ(p[0].w, c.w);
    EXPECT_EQ(p[0].h, c.h);
    EXPECT_EQ(p[0].words, c.words);
  }
}

} // namespace
