// The second dispatcher with the real direct gouraud triangle renderers in
// the vertex-colour row: a two-triangle object drawn in each column.
#include "tests/translated/game/model_gte.h"
#include "tests/translated/game/model_subdiv/model_subdiv_dispatch_fixture.h"
#include "tests/support/gpu_packets.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "translated/game/model_subdiv/guest_game_model_subdiv.h"
#include "translated/game/renderers/guest_game_renderers.h"

#include <gtest/gtest.h>

namespace {

using namespace model_subdiv_test;
using psx_test::RunMode;

// Runs the dispatcher on a block of two triangles, with the renderers' own code behind its table,
// and reads the outcome back from the ordering table. SetUp builds on the base fixture's, then
// adds the renderers, vertices, normals and records. The test lays the block, empties the ordering
// table and draws in each run mode, once per column.
constexpr u32 kOt = 0x80160000u;
constexpr u32 kRenderers[3] = {0x8011F9ACu, 0x8011FBACu, 0x8011FDACu};

class SubdivObject : public SubdivDispatch {
 protected:
  void SetUp() override {
    SubdivDispatch::SetUp();
    load_listing(PSX_LISTING("model_subdiv_dispatcher.s"), kDispatch);
    load_listing(PSX_LISTING("direct_gouraud_triangles.s"), kRenderers[0]);
    psx_test::load_model_gte(&cpu);
    // One listing, loaded at the first address, holds all three entry points, so only the table
    // cells differ between columns.
    for (u32 c = 0; c < 3; ++c) put_word(guest_game_renderer_table + SUBDIV_RENDERER_VERTEX_COLOUR(1, c), kRenderers[c]);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    // Two front-facing triangles, the second farther, each corner its own colour and normal.
    const s32 corner[3][2] = {{-40, -30}, {50, -20}, {-10, 60}};
    for (u16 t = 0; t < 2; ++t) {
      for (u16 c = 0; c < 3; ++c) {
        psx_test::put_screen_vertex(&cpu, kVerts, (u16)(3 * t + c), corner[c][0] + 30 * t, corner[c][1], (s16)(1200 + 2000 * t));
        psx_test::put_model_entry(&cpu, kNormals, (u16)(3 * t + c), (s16)(600 * c - 500), (s16)(400 * t), 3000);
      }
      const u32 r = kBlocks + GTCN_BYTES * t;
      // The steps never carry between colour bytes: corner 5 gets 0x204060 + 0x505050 = 0x7090B0
      // under the command byte 0x30.
      for (u32 c = 0; c < 3; ++c) put_word(r + GTCN_COLOUR(c), 0x30000000u | (0x204060u + 0x101010u * (3 * t + c)));
      for (u32 c = 0; c < 3; ++c) put_half(r + GTCN_NORMAL(c), (u16)(3 * t + c)), put_half(r + GTCN_VERTEX(c), (u16)(3 * t + c));
    }
  }
};

TEST_F(SubdivObject, DrawsATwoTriangleObjectInEveryColumn) {
  const u32 attributes[3] = {0x00000020u, 0x00000028u, 0x00000040u}; // columns 0, 1, 2
  for (u32 c = 0; c < 3; ++c) {
    lay({{2, 4, 0x30, 28}});
    // Each entry is its own end mark, so a walk from one slot meets only that slot's packets.
    for (u32 k = 0; k < 1024; ++k) put_word(kOt + 4 * k, 0x00FFFFFFu);
    in_all_modes([&](RunMode mode) {
      draw(attributes[c] | 0x600); // split levels 3: vertex-colour blocks still go direct
      EXPECT_TRUE(calls_.empty()) << psx_test::run_mode_name(mode);
      // Two packets of 28 bytes: a tag word, then a colour and a position for each of three
      // corners.
      EXPECT_EQ(word(guest_next_primitive), kPackets + 56) << "column " << c;
      u32 drawn = 0;
      for (u32 k = 0; k < 1024; ++k) {
        if (word(kOt + 4 * k) == 0x00FFFFFFu) continue;
        const auto polys = psx_test::gpu_decode_ot(psx_test::ot_walk(kOt + 4 * k));
        ASSERT_EQ(polys.size(), 1u);
        EXPECT_TRUE(polys[0].shaded);
        EXPECT_EQ(polys[0].vertices.size(), 3u);
        ++drawn;
      }
      // This counts slots, not packets: the 2000 units of depth between the triangles must put
      // them in different slots.
      EXPECT_EQ(drawn, 2u) << "column " << c;
      EXPECT_EQ(word(kWork), 3u);
    });
  }
}

} // namespace
