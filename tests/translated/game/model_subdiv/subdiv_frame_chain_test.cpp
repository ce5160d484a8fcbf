// The unlit renderers with the real transform, depth store and level chain
// on the GTE: one front-facing triangle split once, its four pieces linked
// into the slot of its average depth, each with the renderer's command byte.
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "translated/game/model_subdiv/guest_game_model_subdiv_frame.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

namespace {

namespace sf = subdiv_frame;
using psx_test::RunMode;

// Calls each unlit renderer directly on a single record and follows the packets it links, with no
// stubs in between. SetUp loads the code, the GTE state, the header and work area, and the three
// vertices; put_record then writes a record in the layout of the renderer under test. The expected
// slot comes from otz, which repeats the projection on the GTE apart from the renderer, so it must
// run after the vertices are in place.
constexpr u32 kRecords = 0x80100000u, kVerts = 0x80110000u, kNormals = 0x80120000u, kHeader = 0x80130000u;
constexpr u32 kOt = 0x80140000u, kPackets = 0x80180000u, kWork = 0x1F800000u;
constexpr u32 kRTPT = 0x0280030u, kAVSZ3 = 0x158002Du;

struct Member {
  const char *name;
  const sf::Renderer &r;
  u32 packet;
};
// The last number is the packet size in bytes: 28 is a tag and three colour and position pairs, 40
// adds a texture word per corner.
const Member kMembers[] = {
    {"gouraud C", sf::kGouraudTriangleC, 28},
    {"gouraud D", sf::kGouraudTriangleD, 28},
    {"gouraud textured C", sf::kGouraudTexturedTriangleC, 40},
    {"gouraud textured D", sf::kGouraudTexturedTriangleD, 40},
};

class SubdivFrameChain : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const auto subdivision = psx_test::source_dir(__FILE__) / ".." / "subdivision";
    load_listing(subdivision / "triangle_subdivision.s", 0x8010CBACu);
    load_listing(subdivision / "subdivision_gouraud_chains.s", 0x8010E2C4u);
    load_listing(psx_test::source_dir(__FILE__) / "gouraud_triangles_unlit.s", 0x8011BAACu);
    load_listing(psx_test::source_dir(__FILE__) / "gouraud_textured_triangles_unlit.s", 0x8011C3ACu);
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0x40);
    put_word(kWork + SUBDIV_LEVEL_COUNT, 1);
    put_word(kWork + SUBDIV_SCREEN_WIDTH, 320);
    put_word(kWork + SUBDIV_SCREEN_HEIGHT, 240);
    const s32 corner[3][2] = {{-40, -30}, {50, -20}, {-10, 60}};
    for (u16 c = 0; c < 3; ++c) psx_test::put_screen_vertex(&cpu, kVerts, c, corner[c][0], corner[c][1], (s16)(1200 + 100 * c));
  }
  // One record: code 0x34/0x30 per kind, vertices 0-2, colours and texture
  // words of its own.
  void put_record(const sf::Renderer &r, u8 code) {
    // The fill comes first because the code byte and the vertex indices overwrite parts of it.
    for (u32 o = 0; o < r.stride; o += 4) put_word(kRecords + o, 0x40302010u + 0x01010101u * o);
    cpu.write_byte(kRecords + 3, code);
    for (u32 k = 0; k < 3; ++k) put_half(kRecords + r.vertex[k], (u16)k);
  }
  u32 otz() {
    // Works on a copy, so the registers the renderer starts with stay as they were. AVSZ3 averages
    // the depths RTPT leaves, hence the order.
    CPUState g = cpu;
    for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kVerts, (u16)c);
    gte_execute(&g, kRTPT);
    gte_execute(&g, kAVSZ3);
    return gte_read_data(&g, 7);
  }
};

TEST_F(SubdivFrameChain, ATriangleSplitOnceLandsInItsSlotWithTheRenderersCommand) {
  for (const Member &m : kMembers) {
    SCOPED_TRACE(m.name);
    const bool textured = m.r.uv[0] != 0;
    // Bit 0 is set so that the renderer's mask shows: 0xFE turns 0x35 into 0x34, while a mask that
    // keeps the bit leaves 0x35.
    put_record(m.r, textured ? 0x35 : 0x31);
    for (u32 e = 0; e < 0x400; ++e) put_word(kOt + 4 * e, 0x00FFFFFFu);
    // The shift by 2 matches the one passed to the renderer. A depth of 0x145 gives 0x105 above
    // the offset, entry 0x41, so byte 0x104 of the table.
    const u32 slot = kOt + ((otz() - 0x40) >> 2) * 4;
    in_all_modes([&](RunMode mode) {
      const char *name = psx_test::run_mode_name(mode);
      // Register 6 is a2: those renderers take packets and count in a2 and a3. The others take the
      // normal array in a2 and packets in a3, which moves the count to the stack.
      const u32 p = m.r.packets_reg == 6 ? call(m.r.entry, {kRecords, kVerts, kPackets, 1}, {2, kHeader, kWork})
                                         : call(m.r.entry, {kRecords, kVerts, kNormals, kPackets}, {1, 2, kHeader, kWork});
      EXPECT_EQ(word(kWork + SUBDIV_OT_ENTRY), slot) << name;
      EXPECT_EQ(p, kPackets + 4 * m.packet) << name;
      const psx_test::OtWalk walk = psx_test::ot_walk(slot);
      EXPECT_TRUE(walk.ended) << name << walk.error;
      const auto packets = psx_test::gpu_decode_ot(walk);
      ASSERT_EQ(packets.size(), 4u) << name;
      const u8 op = (u8)((textured ? 0x35 : 0x31) & m.r.code_mask);
      for (const psx_test::GpuPacket &g : packets) {
        EXPECT_EQ(g.op, op) << name;
        EXPECT_TRUE(g.shaded) << name;
        EXPECT_EQ(g.textured, textured) << name;
        EXPECT_EQ(g.vertices.size(), 3u) << name;
        // Nine words are the 40-byte packet without its tag; the CLUT sits above the first
        // corner's texture coordinates, the texture page above the second's.
        if (textured && g.words.size() == 9) {
          EXPECT_EQ(g.words[2] >> 16, half(kRecords + m.r.clut)) << name;
          EXPECT_EQ(g.words[5] >> 16, half(kRecords + m.r.texture_page)) << name;
        }
      }
    });
  }
}

} // namespace
