// The four triangle entries with their level chains stubbed: the work area
// each fills before its chain runs, the registers the chain gets, the drop of
// a triangle that does not face the camera and the copies out of the
// caller's packet.
#include "tests/translated/game/subdivision/subdivision_fixture.h"
#include "translated/game/subdivision/guest_game_subdivision.h"

#include <gtest/gtest.h>

namespace {

using psx_test::kSubOt;
using psx_test::kSubPrims;
using psx_test::kSubVerts;
using psx_test::kSubWork;
using psx_test::kUntouched;
using psx_test::RunMode;

struct Kind {
  const char *name;
  u32 entry, head, packet; // the chain's packet size
  bool textured, gouraud;
};
constexpr Kind kKinds[] = {{"flat", 0x8010CBACu, 0x8010DB54u, 20, false, false},
                           {"flat textured", 0x8010CDACu, 0x8010DEC4u, 32, true, false},
                           {"gouraud", 0x8010CF5Cu, 0x8010E2C4u, 28, false, true},
                           {"gouraud textured", 0x8010D0ECu, 0x8010E6D4u, 40, true, true}};

// The caller's words: vertices, and colour and texture words where the
// callers keep them, inside the packet they built at the primitive pointer.
struct Words {
  std::array<u32, 3> vertex, colour, texture;
};

class TriangleEntries : public psx_test::SubdivisionHarness {
 protected:
  // A fresh work area with the caller's header; vertices skewed by `skew`
  // bytes; `order` 1 front-facing, -1 reversed, 0 collinear.
  Words place(u32 skew, int order, u32 colour_at = kSubPrims + 4) {
    std::memset(memory_get_scratchpad_ptr(), 0xEE, PSX_SCRATCHPAD_SIZE);
    put_word(kSubWork + SUBDIV_LEVEL_COUNT, 1);
    put_word(kSubWork + SUBDIV_SCREEN_WIDTH, 320);
    put_word(kSubWork + SUBDIV_SCREEN_HEIGHT, 240);
    put_word(kSubOt, 0x00FFFFFFu);
    Words w{};
    const s32 front[3][2] = {{0, 0}, {100, 0}, {0, 100}}, line[3][2] = {{0, 0}, {50, 50}, {100, 100}};
    for (u32 k = 0; k < 3; ++k) {
      const u32 slot = order < 0 && k ? 3 - k : k;
      const s32 *sxy = order == 0 ? line[k] : front[slot];
      w.vertex[k] = kSubVerts + 16 * k + skew;
      put_screen_corner(w.vertex[k], k, sxy[0], sxy[1], (s16)(1000 + 200 * k));
      w.colour[k] = k == 0 ? colour_at : kSubPrims + 8 + 8 * k;
      w.texture[k] = kSubPrims + 0x20 + 4 * k;
      put_word(w.texture[k], (0x7C10u + k) << 16 | (0x20u + k) << 8 | (0x40u + 9 * k));
    }
    for (u32 i = 0; i < 4; ++i) cpu.write_byte(w.colour[0] + i, (u8)(0x31 + 0x10 * i));
    for (u32 k = 1; k < 3; ++k) put_word(w.colour[k], 0x30000000u | 0x010203u * (k + 4));
    return w;
  }

  u32 run(const Kind &k, const Words &w) {
    const auto &v = w.vertex, &c = w.colour, &t = w.texture;
    if (!k.textured && !k.gouraud) return call(k.entry, {v[0], v[1], v[2], c[0]}, {kSubPrims, kSubOt, kSubWork});
    if (!k.gouraud)
      return call(k.entry, {v[0], v[1], v[2], t[0]}, {t[1], t[2], c[0], kSubPrims, kSubOt, kSubWork});
    if (!k.textured)
      return call(k.entry, {v[0], v[1], v[2], c[0]}, {c[1], c[2], kSubPrims, kSubOt, kSubWork});
    return call(k.entry, {v[0], v[1], v[2], t[0]}, {t[1], t[2], c[0], c[1], c[2], kSubPrims, kSubOt, kSubWork});
  }

  // The chain: returns a0 advanced by `advance` after scribbling over the
  // caller's packet, as the first pieces do.
  void stub_chain(const Kind &k, u32 advance) {
    stub(k.head, 0, psx_test::kCallerSaved, [advance](CPUState &c, const psx_test::StubCall &at) {
      for (u32 i = 0; i < 0x30; i += 4) c.write_word(kSubPrims + i, 0xFFFFFFFFu);
      c.gpr[2] = at.gpr[4] + advance;
    });
  }

  void expect_corners(const Kind &k, const Words &w) {
    for (u32 c = 0; c < 3; ++c) {
      const u32 at = kSubWork + SUBDIV_CORNER(c);
      EXPECT_EQ(word(kSubWork + SUBDIV_TRI_ROOT_NODE + SUBDIV_TRI_CORNER_PTR(c)), at) << k.name << " pointer " << c;
      EXPECT_EQ(word(at + SUBDIV_VERTEX_XY), unaligned_word(w.vertex[c])) << k.name << " corner " << c;
      EXPECT_EQ(word(at + SUBDIV_VERTEX_ZPAD), unaligned_word(w.vertex[c] + 4)) << k.name << " corner " << c;
    }
  }
};

TEST_F(TriangleEntries, AFrontFaceFillsTheWorkAreaAndEntersItsChain) {
  for (const Kind &k : kKinds) {
    for (u32 skew : {0u, 1u, 3u}) {
      // The chain culling everything, and the chain writing four pieces.
      for (u32 advance : {0u, 4 * k.packet}) {
        const Words w = place(skew, 1); // afresh: the last run's chain wrote over the packet
        const psx_test::Projection p = project(w.vertex);
        const u32 colour0 = unaligned_word(w.colour[0]);
        std::array<u32, 3> colour{}, texture{};
        for (u32 c = 0; c < 3; ++c) colour[c] = word(w.colour[c]), texture[c] = word(w.texture[c]);
        stub_chain(k, advance);
        in_all_modes([&](RunMode) {
          EXPECT_EQ(run(k, w), kSubPrims + advance) << k.name;
          ASSERT_EQ(stub_calls(k.head).size(), 1u) << k.name;
          const auto &at = stub_calls(k.head)[0].gpr;
          EXPECT_EQ(at[4], kSubPrims);
          EXPECT_EQ(at[5], kSubWork);
          EXPECT_EQ(at[6], 0u) << "the depth counter";
          EXPECT_EQ(at[7], kSubWork + SUBDIV_TRI_ROOT_NODE);
          expect_corners(k, w);
          for (u32 c = 0; c < 3; ++c) {
            const u32 v = kSubWork + SUBDIV_CORNER(c);
            EXPECT_EQ(word(v + SUBDIV_VERTEX_SCREEN_XY), p.sxy[c]) << k.name << " " << c;
            EXPECT_EQ(word(v + SUBDIV_VERTEX_SCREEN_Z), p.sz[c]) << k.name << " " << c;
            EXPECT_EQ(word(v + SUBDIV_VERTEX_TEXTURE), k.textured ? texture[c] : kUntouched) << k.name << " " << c;
            EXPECT_EQ(word(v + SUBDIV_VERTEX_COLOUR), k.gouraud ? colour[c] : kUntouched) << k.name << " " << c;
          }
          EXPECT_EQ(word(kSubWork + SUBDIV_LEVEL_COUNT), 1u);
          EXPECT_EQ(word(kSubWork + SUBDIV_SCREEN_WIDTH), 320u);
          EXPECT_EQ(word(kSubWork + SUBDIV_SCREEN_HEIGHT), 240u);
          EXPECT_EQ(word(kSubWork + SUBDIV_OT_ENTRY), kSubOt) << k.name;
          EXPECT_EQ(word(kSubWork + SUBDIV_COLOUR_CODE), colour0) << k.name;
          EXPECT_EQ(half(kSubWork + SUBDIV_CLUT), k.textured ? texture[0] >> 16 : 0xEEEEu) << k.name;
          EXPECT_EQ(half(kSubWork + SUBDIV_TEXTURE_PAGE), k.textured ? texture[1] >> 16 : 0xEEEEu) << k.name;
          for (u32 off = SUBDIV_TRI_ROOT_NODE; off < SUBDIV_TRI_ROOT_NODE + SUBDIV_TRI_CORNER_PTR(0); off += 4)
            EXPECT_EQ(word(kSubWork + off), kUntouched) << k.name << " node +" << off - SUBDIV_TRI_ROOT_NODE;
          EXPECT_EQ(word(kSubWork + SUBDIV_TRI_ROOT_NODE + SUBDIV_TRI_SAVED_RETURN), kUntouched) << k.name;
        });
        unstub(k.head);
      }
    }
  }
}

TEST_F(TriangleEntries, ATriangleNotFacingTheCameraReturnsThePointerBeforeTheHeader) {
  record_stores();
  for (const Kind &k : kKinds) {
    for (int order : {0, -1}) {
      const Words w = place(1, order);
      ASSERT_EQ(project(w.vertex).nclip > 0, false);
      ASSERT_EQ(project(w.vertex).nclip == 0, order == 0);
      stub_chain(k, 4 * k.packet);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(k, w), kSubPrims) << k.name << " " << order;
        EXPECT_TRUE(stub_calls(k.head).empty()) << k.name;
        expect_corners(k, w);
        for (const auto &s : stores())
          EXPECT_FALSE(s.address >= kSubWork + SUBDIV_CLUT && s.address < kSubWork + SUBDIV_CORNER(0))
              << k.name << " wrote the header at 0x" << std::hex << s.address << " " << psx_test::run_mode_name(mode);
        for (u32 c = 0; c < 3; ++c)
          EXPECT_EQ(word(kSubWork + SUBDIV_CORNER(c) + SUBDIV_VERTEX_SCREEN_Z), kUntouched) << k.name << " depth " << c;
      });
      unstub(k.head);
    }
  }
}

// The flat kinds read their colour word with unaligned loads; the gouraud
// kinds read colour word 0 as a word as well, so it stays aligned there.
TEST_F(TriangleEntries, AColourWordAtAnOddAddressIsCopiedWhole) {
  for (const Kind &k : kKinds) {
    if (k.gouraud) continue;
    for (u32 odd : {kSubPrims + 5, kSubPrims + 7}) {
      const Words w = place(0, 1, odd);
      stub_chain(k, 0);
      in_all_modes([&](RunMode) {
        run(k, w);
        EXPECT_EQ(word(kSubWork + SUBDIV_COLOUR_CODE), 0x61514131u) << k.name << " at 0x" << std::hex << odd;
      });
      unstub(k.head);
    }
  }
}

// With the flat kind's real chain: one level, nothing culled, four pieces
// whose colour is the caller's word the first piece wrote over.
TEST_F(TriangleEntries, TheFlatEntryAndItsChainWriteFourPiecesInTheCallersColour) {
  load_listing(PSX_LISTING("subdivision_flat_chain.s"), 0x8010DB4Cu);
  const Words w = place(1, 1);
  const u32 colour = unaligned_word(w.colour[0]);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(run(kKinds[0], w), kSubPrims + 80);
    for (u32 i = 0; i < 4; ++i) {
      EXPECT_EQ(word(kSubPrims + 20 * i) >> 24, 4u) << "piece " << i;
      EXPECT_EQ(word(kSubPrims + 20 * i + 4), colour) << "piece " << i;
    }
    EXPECT_EQ(word(kSubOt), (kSubPrims + 60) & 0xFFFFFFu) << "the last piece heads the entry";
  });
}

// Every kind with its real chain: one level, nothing culled, four pieces
// of its size linked into the caller's entry.
TEST_F(TriangleEntries, EachEntryAndItsChainWriteFourPieces) {
  load_listing(PSX_LISTING("subdivision_flat_chain.s"), 0x8010DB4Cu);
  load_listing(PSX_LISTING("subdivision_textured_chain.s"), 0x8010DEC4u);
  load_listing(PSX_LISTING("subdivision_gouraud_chains.s"), 0x8010E2C4u);
  const Words w = place(1, 1);
  for (const Kind &k : kKinds) {
    SCOPED_TRACE(k.name);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(k, w), kSubPrims + 4 * k.packet) << psx_test::run_mode_name(mode);
      for (u32 i = 0; i < 4; ++i) EXPECT_EQ(word(kSubPrims + k.packet * i) >> 24, k.packet / 4 - 1) << "piece " << i;
      EXPECT_EQ(word(kSubOt), (kSubPrims + 3 * k.packet) & 0xFFFFFFu) << "the last piece heads the entry";
    });
  }
}

} // namespace
