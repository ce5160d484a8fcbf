// The linked-list prepass of the automatic UI squash and its grouping.
#include "ws_fixture.h"

#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_prepass.h"

#include <vector>

namespace {

// The low 24 bits of a header with this value end the list.
constexpr u32 kEnd = 0xFFFFFFu;

class WsPrepass : public WsTest {
 protected:
  void SetUp() override {
    WsTest::SetUp();
    wide(1);
    gpu_ws_set_auto_ui_squash(1);
  }
  // A node at addr: its header and words.
  static void node(u32 addr, u32 next, const std::vector<u32> &words) {
    // The word count goes in the top byte and the address of the next node in the low 24 bits. A
    // node without words stands for an ordering table entry.
    put_word(addr, (u32)words.size() << 24 | (next & kEnd));
    for (size_t i = 0; i < words.size(); ++i) put_word(addr + 4 + 4 * (u32)i, words[i]);
  }
  // Command 0x7C is a textured sprite of a fixed 16 x 16 size, three words long. The CLUT is a
  // parameter because it decides which sprites count as one kind.
  static std::vector<u32> sprite16(int x, int y, u32 clut = 0x1234) {
    return {0x7C808080u, xy(x, y), uv(0, 0, clut)};
  }
  // Command 0x64 carries its size in a fourth word, height in the upper half and width in the
  // lower.
  static std::vector<u32> rect(int x, int y, int w, int h) {
    return {0x64808080u, xy(x, y), uv(0, 0, 0x1234), (u32)h << 16 | (u32)w};
  }
  static std::vector<u32> cat(std::vector<u32> a, const std::vector<u32> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  static std::vector<int> anchors() {
    std::vector<int> out;
    for (int i = 0; i < ws_ui_prepass_count; ++i) out.push_back(ws_ui_prepass[i].anchor);
    return out;
  }
};

// The sprite at 0x1000 comes before the empty node at 0x1100 and is dropped. The kept one is
// recorded by the address of its command, 0x1204, just past the header at 0x1200, and the first
// bucket has rank 0.
TEST_F(WsPrepass, CommandsBeforeTheFirstOrderingTableEntryAreSkipped) {
  node(0x1000, 0x1100, sprite16(100, 100));
  node(0x1100, 0x1200, {});
  node(0x1200, kEnd, sprite16(100, 150));
  gpu_ws_prepass_linked_list(0x1000);
  ASSERT_EQ(ws_ui_prepass_count, 1);
  EXPECT_EQ(ws_ui_prepass[0].packet, 0x1204u);
  EXPECT_EQ(ws_ui_prepass_rank, 0);
}

// The gap is measured from the right edge of one sprite to the left edge of the next: 114 - (90 +
// 16) = 8. Sharing an anchor keeps the pieces of one label together when they are squashed.
TEST_F(WsPrepass, NeighboursOfOneKindShareAnAnchor) {
  // 8 pixels apart: one group spanning 90 .. 130, centred: anchor 160.
  node(0x1000, 0x1100, {});
  node(0x1100, kEnd, cat(sprite16(90, 100), sprite16(114, 100)));
  gpu_ws_prepass_linked_list(0x1000);
  EXPECT_EQ(anchors(), (std::vector<int>{160, 160}));
  // 40 pixels apart: anchored alone, left edge and centre.
  node(0x1100, kEnd, cat(sprite16(90, 100), sprite16(146, 100)));
  gpu_ws_prepass_linked_list(0x1000);
  EXPECT_EQ(anchors(), (std::vector<int>{0, 160}));
  // Another CLUT is another kind.
  node(0x1100, kEnd, cat(sprite16(90, 100), sprite16(114, 100, 0x4321)));
  gpu_ws_prepass_linked_list(0x1000);
  EXPECT_EQ(anchors(), (std::vector<int>{0, 160}));
}

TEST_F(WsPrepass, FullScreenAndLargePanelsAreNotCandidates) {
  const std::vector<u32> full_quad = {0x2C808080u, xy(0, 0),     uv(0, 0, 0x1234),
                                      xy(320, 0),  uv(0, 0, 5), xy(0, 240),
                                      uv(0, 0),    xy(320, 240), uv(0, 0)};
  node(0x1000, 0x1100, {});
  // The three commands share one node, so the survivor's address also shows that skipped commands
  // are stepped over by their full length: nine words for the quad and four for the first panel.
  node(0x1100, kEnd, cat(cat(full_quad, rect(10, 10, 200, 100)), rect(10, 120, 100, 100)));
  gpu_ws_prepass_linked_list(0x1000);
  ASSERT_EQ(ws_ui_prepass_count, 1);
  EXPECT_EQ(ws_ui_prepass[0].packet, 0x1104u + 4u * (9 + 4));
  EXPECT_EQ(ws_ui_prepass[0].width, 100);
}

// The empty nodes at 0x1000 and 0x1200 open buckets 0 and 1. Later buckets are drawn on top, so
// the sprite at 0x1100 is discarded when the second bucket brings candidates of its own.
TEST_F(WsPrepass, OnlyTheLastDrawnBucketIsKept) {
  node(0x1000, 0x1100, {});
  node(0x1100, 0x1200, sprite16(10, 10));
  node(0x1200, 0x1300, {});
  node(0x1300, kEnd, cat(sprite16(280, 10), sprite16(10, 200)));
  gpu_ws_prepass_linked_list(0x1000);
  EXPECT_EQ(ws_ui_prepass_rank, 1);
  ASSERT_EQ(ws_ui_prepass_count, 2);
  EXPECT_EQ(ws_ui_prepass[0].packet, 0x1304u);
  EXPECT_EQ(anchors(), (std::vector<int>{320, 0}));
}

TEST_F(WsPrepass, CandidatesAreSquashedAboutTheirAnchorWhenDrawn) {
  node(0x1000, 0x1100, {});
  node(0x1100, kEnd, sprite16(50, 100));
  gpu_ws_prepass_linked_list(0x1000);
  ASSERT_EQ(ws_ui_prepass_count, 1);
  EXPECT_EQ(ws_ui_prepass[0].anchor, 0);
  // The draw-time lookup goes by the address of the current command, so it has to equal the packet
  // address stored by the prepass.
  g_gpu.gp0_cmd_source_addr = 0x1104;
  int x = 50, w = 16;
  EXPECT_EQ(ws_auto_ui_transform_rect(&x, 100, &w, 16), 1);
  // 50 * 3/4 = 37.5, rounded to 38 about the left edge; the width goes from 16 to 12.
  EXPECT_EQ(x, 38);
  EXPECT_EQ(w, 12);
  g_gpu.gp0_cmd_source_addr = 0x1200;
  x = 100;
  EXPECT_EQ(ws_auto_ui_transform_rect(&x, 100, &w, 16), 0) << "no candidate there";
  WsDebugInfo d;
  gpu_ws_get_debug(&d);
  EXPECT_EQ(d.auto_ui.candidates, 1u);
  EXPECT_EQ(d.auto_ui.transforms, 1u);
  EXPECT_EQ(d.auto_ui.ot_rank, 0);
}

// A list that never reaches its end marker must not hang the prepass, and what was collected up to
// then is thrown away.
TEST_F(WsPrepass, NothingWithoutSquashOrOnAnEndlessList) {
  node(0x1000, 0x1100, {});
  node(0x1100, 0x1000, sprite16(100, 100)); // loops back
  gpu_ws_prepass_linked_list(0x1000);
  EXPECT_EQ(ws_ui_prepass_count, 0) << "abandoned";
  node(0x1100, kEnd, sprite16(100, 100));
  gpu_ws_set_full_2d(0); // shown at 4:3
  gpu_ws_prepass_linked_list(0x1000);
  EXPECT_EQ(ws_ui_prepass_count, 0);
  // 0xFFFF is the rank when no bucket was chosen, since 0 is a real rank.
  EXPECT_EQ(ws_ui_prepass_rank, 0xFFFF);
}

// All 32 boxes lie at the left edge and would be anchored at 0, as the second call shows. With the
// last argument set, a bucket this full goes to the centre, 320 / 2 = 160.
TEST_F(WsPrepass, DenseBucketsAnchorAtTheCentre) {
  std::vector<UiCandidateBox> boxes(32, UiCandidateBox{1, 0, 8, -1});
  ws_ui_group_assign(boxes.data(), boxes.size(), 320, 1);
  for (const UiCandidateBox &b : boxes) EXPECT_EQ(b.anchor, 160);
  ws_ui_group_assign(boxes.data(), boxes.size(), 320, 0);
  EXPECT_EQ(boxes[0].anchor, 0);
  // No expectation follows: the call passes by returning although the array is null and the count
  // is 3.
  ws_ui_group_assign(nullptr, 3, 320, 0);
}

} // namespace
