// The model renderer family in every run mode: empty runs, drawing and
// linking by depth, culling and what a skipped primitive leaves, the depth
// shift, depth cueing by the last vertex and per-vertex normals.
#include "tests/translated/game/renderers/renderer_fixture.h"

namespace {

using namespace renderer_test;
using psx_test::run_mode_name;

// With this shift the usual depths fall in separate slots: depth 1000 gives OTZ 249 for triangles
// and 250 for quads, both slot 62, while depth 3000 gives 749 and 750, both slot 187.
constexpr u32 kShift = 2;

class RendererFamilyTest : public RendererTest {
 protected:
  // Primitive k at depth z, its screen corners (0,0) (100,0) (0,100) (100,100)
  // moved by dx, on vertices 4k..4k+3 and normals 4k..4k+3; the first of a
  // case starts from empty tables.
  Prim prim(const Member &m, u32 k, s16 z, s32 dx = 0, std::array<s16, 4> depth = {}) {
    if (k == 0) clear_tables();
    Prim p;
    const s32 sx[4] = {0, 100, 0, 100}, sy[4] = {0, 0, 100, 100};
    for (u32 c = 0; c < 4; ++c) {
      p.v[c] = (u16)(4 * k + c);
      p.n[c] = (u16)(4 * k + c);
      // A zero in depth means "use z", so a corner cannot be given depth 0 through that array.
      // Callers that pass z as 0 must fill in each corner they use.
      screen_vertex(p.v[c], sx[c] + dx, sy[c], depth[c] ? depth[c] : z);
      normal(p.n[c], {(s16)(100 * c), (s16)(-50 * (s16)k), (s16)(4096 - 700 * c - 300 * (s16)k)});
      p.colour[c] = 0x00405060u + 0x0B0907u * k + 0x030507u * c + (0x11000000u << (c & 1));
    }
    // Members that rebuild the code get 0x99 on top of colour 0, a byte that must not reach the
    // packet. The vertex quads take their command byte from here, so they get 0x38, a shaded quad.
    p.colour[0] = (p.colour[0] & 0xFFFFFFu) | (m.rebuilds_code() ? 0x99000000u : 0x38000000u);
    // The shading bit 0x10 is left out on purpose: the members add it, turning 0x20 into 0x30 and
    // 0x28 into 0x38.
    p.code = m.kind == Kind::triangle ? 0x20 : 0x28;
    return p;
  }
  // Marks the primitive buffer with each word's own index, so a word the member left alone can be
  // told from one it wrote. Nine words cover the longest packet, a quad's tag and four colour and
  // position pairs.
  void fill_prims(u32 words) {
    for (u32 k = 0; k < words; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
  }
};

// The ordering-table index is an OTZ, 0 to 65535: its shift sees no negative value.
TEST_F(RendererFamilyTest, AnEmptyRunStoresTheWorkWordsAndDrawsNothing) {
  for (const Member &m : kMembers)
    for (s32 count : {0, -1, (s32)0x80000000u}) {
      fill_prims(9);
      // A drawable primitive is in place, so an unchanged table shows that the count stopped the
      // run and not a cull.
      put_prim(m, 0, prim(m, 0, 1000));
      const std::vector<u32> ot = ot_words();
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, count, 33), kPrims) << m.name << " " << run_mode_name(mode);
        // The shift is stored as passed, 33, and not reduced to 1; the reduction belongs to its
        // use.
        EXPECT_EQ(word(kWork + RWORK_SHIFT), 33u) << m.name;
        EXPECT_EQ(word(kWork + RWORK_OT_BASE), kOt) << m.name;
        // This is still the mark from clear_tables, so no depth or NCLIP value was written.
        EXPECT_EQ(word(kWork + RWORK_DEPTH), 0xEEEE0006u) << m.name;
        EXPECT_EQ(ot_words(), ot) << m.name;
        for (u32 k = 0; k < 9; ++k) EXPECT_EQ(word(kPrims + 4 * k), 0xDDDD0000u | k) << m.name;
      });
    }
}

TEST_F(RendererFamilyTest, AVisibleRunHeadsEachSlotWithItsLastPacket) {
  for (const Member &m : kMembers) {
    // Two primitives share a slot; a third lies deeper.
    const u32 n = m.kind == Kind::triangle ? 3u : 2u;
    std::vector<Prim> prims = {prim(m, 0, 1000), prim(m, 1, 1000, -30), prim(m, 2, 3000, 20)};
    prims.resize(n == 3 ? 3 : 2);
    // Quads use two primitives in two slots, so primitive 1 is built again at depth 3000. That
    // rewrites vertices 4 to 7 in memory and has to happen before expect() reads them.
    if (n == 2) prims[1] = prim(m, 1, 3000, 20);
    const bool same_slot = n == 3;
    prims[0].code |= 2; // semi-transparent
    // The semi-transparency bit has to go where the member looks for its command byte: the record
    // code gives 0x22 | 0x10 = 0x32 for a triangle, while a vertex quad needs 0x38 | 2 = 0x3A in
    // colour 0.
    prims[0].colour[0] |= m.rebuilds_code() ? 0 : 0x02000000u;
    std::vector<Expect> want;
    for (u32 k = 0; k < n; ++k) put_prim(m, k, prims[k]), want.push_back(expect(m, prims[k]));
    for (const Expect &e : want) ASSERT_EQ(e.stage, Expect::drawn) << m.name;
    // The link checks below depend on these slots, so the test stops here if the depths no longer
    // share or separate them as planned.
    if (same_slot) { ASSERT_EQ(want[0].otz >> kShift, want[1].otz >> kShift) << m.name; }
    ASSERT_NE(want[0].otz >> kShift, want[n - 1].otz >> kShift) << m.name;
    const u32 size = m.packet_bytes(), tag = size == 28 ? RENDER_TRI_TAG : RENDER_QUAD_TAG;
    const u8 semi_code = m.kind == Kind::triangle ? 0x32 : 0x3A, plain_code = semi_code & ~2;

    in_all_modes([&](RunMode mode) {
      ASSERT_EQ(run(m, (s32)n, kShift), kPrims + n * size) << m.name << " " << run_mode_name(mode);
      for (u32 k = 0; k < n; ++k) {
        const u32 at = kPrims + k * size;
        EXPECT_EQ(packet_body(m, at), RendererTest::body(m, want[k])) << m.name << " packet " << k;
        EXPECT_EQ(word(at + 4) >> 24, k == 0 ? semi_code : plain_code) << m.name << " command byte " << k;
        const bool follows = same_slot && k == 1;
        // A packet is put at the head of its slot: its tag takes the slot's old link. Triangle 1
        // therefore points to triangle 0 at 0x190000, and the others hold the end mark 0xFFFFFF.
        // The 0xAB in the top byte of an empty slot must not leak into the tag.
        EXPECT_EQ(word(at), tag | (follows ? kPrims & 0xFFFFFFu : 0xFFFFFFu)) << m.name << " tag " << k;
      }
      const u32 last = slot(want[n - 1].otz >> kShift);
      // For triangles the shared slot ends at the second packet, 0x190000 + 28 = 0x19001C.
      EXPECT_EQ(word(slot(want[0].otz >> kShift)), ((same_slot ? kPrims + size : kPrims) & 0xFFFFFFu)) << m.name;
      EXPECT_EQ(word(last), (kPrims + (n - 1) * size) & 0xFFFFFFu) << m.name;
      // The work word that held NCLIP during the cull test ends with the OTZ of the last primitive
      // drawn.
      EXPECT_EQ(word(kWork + RWORK_DEPTH), want[n - 1].otz) << m.name;
      EXPECT_EQ(word(kWork + (size == 28 ? RWORK_TRI_SLOT : RWORK_QUAD_SLOT)), last) << m.name;

      const std::vector<psx_test::GpuPacket> p = psx_test::gpu_decode_ot(psx_test::ot_walk(slot(want[0].otz >> kShift)));
      ASSERT_EQ(p.size(), same_slot ? 2u : 1u) << m.name;
      for (const psx_test::GpuPacket &q : p) {
        EXPECT_EQ(q.kind, psx_test::GpuKind::polygon) << m.name;
        EXPECT_TRUE(q.shaded) << m.name;
        EXPECT_EQ(q.vertices.size(), m.corners()) << m.name;
      }
      EXPECT_TRUE(p.back().semi) << m.name << ": the first packet, last in the list";
    });
  }
}

TEST_F(RendererFamilyTest, TheCommandByteComesFromTheRecordCodeOrFromColourZero) {
  struct Case {
    u8 code;
    u32 colour_top, want_rebuilt;
  };
  // Rebuilding is a plain OR with 0x10: 0x22 gives 0x32, and 0x30 stays 0x30. The byte is not
  // fitted to the member's shape, so a triangle record with 0x2A yields 0x3A. Vertex quads pass on
  // the top byte of colour 0 unchanged, even 0x00.
  const Case cases[] = {{0x22, 0x3A, 0x32}, {0x20, 0x38, 0x30}, {0x30, 0x3E, 0x30}, {0x2A, 0x00, 0x3A}};
  for (const Member &m : kMembers)
    for (const Case &c : cases) {
      Prim p = prim(m, 0, 1000);
      p.code = c.code;
      p.colour[0] = (p.colour[0] & 0xFFFFFFu) | c.colour_top << 24;
      put_prim(m, 0, p);
      in_all_modes([&](RunMode mode) {
        ASSERT_EQ(run(m, 1, kShift), kPrims + m.packet_bytes()) << m.name << " " << run_mode_name(mode);
        EXPECT_EQ(word(kPrims + 4) >> 24, m.rebuilds_code() ? c.want_rebuilt : c.colour_top)
            << m.name << " code " << std::hex << (u32)c.code;
      });
    }
}

TEST_F(RendererFamilyTest, CulledPrimitivesLeaveOnlyTheWordsAlreadyWritten) {
  enum Fault { behind, degenerate, back_face, fourth_behind, folded };
  struct Case {
    const char *what;
    Fault fault;
    Expect::Stage stage;
  };
  const Case cases[] = {
      {"vertex 1 behind the viewer", behind, Expect::first_flag},
      {"a degenerate primitive (NCLIP 0)", degenerate, Expect::back_face},
      {"a back face", back_face, Expect::back_face},
      {"the fourth vertex alone behind the viewer", fourth_behind, Expect::second_flag},
      {"a quad folded by its fourth vertex", folded, Expect::drawn},
  };
  for (const Member &m : kMembers)
    for (const Case &c : cases) {
      if (m.kind == Kind::triangle && (c.fault == fourth_behind || c.fault == folded)) continue;
      fill_prims(9);
      Prim p = prim(m, 0, 1000);
      // Taken before the fault is applied, because expect() stops at a cull and leaves its colours
      // zero, while the copying members have already written some of them.
      const Expect drawn = expect(m, p);
      if (c.fault == behind) vertex(p.v[1], {100, 0, -200});
      // Corners 0, 1 and 2 now share one y, so the signed area is exactly zero.
      if (c.fault == degenerate) screen_vertex(p.v[2], 200, 0, 1000);
      // Swapping two corners reverses the winding and with it the sign of NCLIP.
      if (c.fault == back_face) std::swap(p.v[1], p.v[2]);
      if (c.fault == fourth_behind) vertex(p.v[3], {100, 100, -200});
      // NCLIP sees the first three corners only, so a fourth corner that folds the quad over does
      // not cull it.
      if (c.fault == folded) screen_vertex(p.v[3], -60, -80, 1000);
      put_prim(m, 0, p);
      const Expect e = expect(m, p);
      ASSERT_EQ(e.stage, c.stage) << m.name << ": " << c.what;
      const std::vector<u32> ot = ot_words();
      in_all_modes([&](RunMode mode) {
        const u32 v0 = run(m, 1, kShift);
        if (c.stage == Expect::drawn) {
          EXPECT_EQ(v0, kPrims + m.packet_bytes()) << m.name << ": " << c.what << " " << run_mode_name(mode);
          EXPECT_EQ(packet_body(m, kPrims), RendererTest::body(m, e)) << m.name << ": " << c.what;
          return;
        }
        EXPECT_EQ(v0, kPrims) << m.name << ": " << c.what << " " << run_mode_name(mode);
        EXPECT_EQ(ot_words(), ot) << m.name << ": " << c.what;
        if (c.stage == Expect::back_face) { EXPECT_EQ(word(kWork + RWORK_DEPTH), e.nclip) << m.name << ": " << c.what; }
        // What is written before each test stays beyond p.
        const bool copied = m.light == Light::copied;
        std::vector<u32> want(9);
        for (u32 k = 0; k < 9; ++k) want[k] = 0xDDDD0000u | k;
        if (copied) want[1] = drawn.colour[0];
        // The comparison relies on the order of Expect::Stage: first_flag, back_face, second_flag
        // is the order of the tests. Colour 1 is written after the first flag test, so a vertex
        // behind the viewer leaves word 3 marked.
        if (copied && c.stage >= Expect::back_face) want[3] = drawn.colour[1];
        if (c.stage == Expect::second_flag) {
          // Words 2, 4 and 6 are the first three screen positions, stored before the fourth vertex
          // is tested. The tag, word 7 and word 8 keep their marks.
          for (u32 k = 0; k < 3; ++k) want[2 + 2 * k] = e.sxy[k];
          if (copied) want[5] = drawn.colour[2];
        }
        for (u32 k = 0; k < 9; ++k) EXPECT_EQ(word(kPrims + 4 * k), want[k]) << m.name << ": " << c.what << " word " << k;
      });
    }
}

TEST_F(RendererFamilyTest, ARunOfBackFacesOnlyDrawsNothingAndKeepsTheLastNclip) {
  for (const Member &m : kMembers) {
    Prim a = prim(m, 0, 1000), b = prim(m, 1, 1000, 0, {1000, 1000, 700, 700});
    // Must come before the swap, while v[2] is still the lower left corner. Afterwards it would
    // move the other corner onto the line x = 0 and make the face degenerate. The height of 150
    // gives an area about half as large again as that of a.
    screen_vertex(b.v[2], 0, 150, 700); // a larger face
    std::swap(a.v[1], a.v[2]);
    std::swap(b.v[1], b.v[2]);
    put_prim(m, 0, a);
    put_prim(m, 1, b);
    const Expect ea = expect(m, a), eb = expect(m, b);
    ASSERT_EQ(eb.stage, Expect::back_face) << m.name;
    ASSERT_NE(ea.nclip, eb.nclip) << m.name;
    const std::vector<u32> ot = ot_words();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 2, kShift), kPrims) << m.name << " " << run_mode_name(mode);
      EXPECT_EQ(ot_words(), ot) << m.name;
      // Finding the second NCLIP here shows that the run goes on after a culled primitive.
      EXPECT_EQ(word(kWork + RWORK_DEPTH), eb.nclip) << m.name;
    });
  }
}

TEST_F(RendererFamilyTest, TheDepthShiftTakesItsLowFiveBitsAndQuadsAverageFourDepths) {
  struct Case {
    u32 shift, by;
  };
  // Only shift & 31 counts: 33 acts as 1 and 32 as 0. With 33, OTZ 299 lands in slot 149 and OTZ
  // 325 in slot 162.
  const Case cases[] = {{33, 1}, {32, 0}, {4, 4}};
  for (const Member &m : kMembers)
    for (const Case &c : cases) {
      Prim p = prim(m, 0, 0, 0, {1000, 1200, 1400, 1600});
      p.v[0] = 0xFFFF; // the last entry of the vertex array
      // Entry 65535 lies at 0x8008FFF8, the last eight bytes before kNormals. Read as a signed
      // index it would be -1 and fetch from 0x8000FFF8, below the array.
      screen_vertex(0xFFFF, 0, 0, 1000);
      put_prim(m, 0, p);
      const Expect e = expect(m, p);
      // 341 x 3600 >> 12 for three depths, 5200 / 16 for four.
      ASSERT_EQ(e.otz, m.kind == Kind::triangle ? 299u : 325u) << m.name;
      in_all_modes([&](RunMode mode) {
        ASSERT_EQ(run(m, 1, c.shift), kPrims + m.packet_bytes()) << m.name << " " << run_mode_name(mode);
        EXPECT_EQ(word(slot(e.otz >> c.by)), kPrims & 0xFFFFFFu) << m.name << " shift " << c.shift;
        EXPECT_EQ(word(kPrims + 8), RendererTest::body(m, e)[1]) << m.name << " vertex 0 from entry 65535";
      });
    }
}

// Every index field is an unsigned half: 0x8000 and up lie past the array base.
TEST_F(RendererFamilyTest, EveryIndexFromTheTopHalfOfTheRange) {
  // 0x7FFF and 0x8000 stand on either side of the sign change. Entry 0x8000 is at kVerts + 0x40000
  // = 0x80050000; sign-extended, it would be sought at 0x7FFD0000.
  const std::array<std::array<u16, 4>, 2> v = {{{0xFFFF, 0x8000, 0x7FFF, 0xFFFE}, {0x8001, 0xFFFD, 0x8002, 0x8003}}};
  const std::array<std::array<u16, 4>, 2> n = {{{0xFFFC, 0x8004, 0xFFFB, 0x8005}, {0x8006, 0xFFFA, 0x8007, 0xFFF9}}};
  const auto move = [&](u32 base, u16 from, u16 to) {
    put_word(base + 8u * to, word(base + 8u * from)), put_word(base + 8u * to + 4, word(base + 8u * from + 4));
  };
  for (const Member &m : kMembers) {
    std::array<Expect, 2> want;
    for (u32 k = 0; k < 2; ++k) {
      Prim p = prim(m, k, (s16)(1000 + 2000 * k), 20 * (s32)k);
      // Copies the entries that prim() wrote to their high indices, so it must run before p.v and
      // p.n are replaced on the next line.
      for (u32 c = 0; c < 4; ++c) move(kVerts, p.v[c], v[k][c]), move(kNormals, p.n[c], n[k][c]);
      p.v = v[k], p.n = n[k];
      put_prim(m, k, p);
      want[k] = expect(m, p);
      ASSERT_EQ(want[k].stage, Expect::drawn) << m.name;
    }
    in_all_modes([&](RunMode mode) {
      ASSERT_EQ(run(m, 2, kShift), kPrims + 2 * m.packet_bytes()) << m.name << " " << run_mode_name(mode);
      for (u32 k = 0; k < 2; ++k)
        EXPECT_EQ(packet_body(m, kPrims + k * m.packet_bytes()), RendererTest::body(m, want[k])) << m.name << " " << k;
    });
  }
}

TEST_F(RendererFamilyTest, DepthCueingTakesTheLastVertexForEveryColour) {
  for (const Member &m : kMembers) {
    if (m.light != Light::ncds) continue;
    const u32 last = m.corners() - 1;
    std::array<s16, 4> far = {600, 600, 600, 600};
    // The far corner also keeps the slot inside the table: OTZ is 2597 for triangles and 1987 for
    // quads, which shift down to 649 and 496 of 1024.
    far[last] = 30000; // depth cueing starts beyond about 13,000 with DQA -4194
    Prim p = prim(m, 0, 0, 0, far), near = prim(m, 1, 600);
    // With one normal and one base colour for every corner, a difference between the lit colours
    // could come only from the depth cue. The cue factor IR0 is left by the last perspective
    // transform, and NCDS does not change it.
    for (u32 c = 0; c < 4; ++c) p.n[c] = p.n[0], p.colour[c] = (p.colour[c] & 0xFF000000u) | 0x808080u;
    near.n = p.n;
    near.colour = p.colour;
    put_prim(m, 0, p);
    const Expect e = expect(m, p), en = expect(m, near);
    ASSERT_EQ(e.stage, Expect::drawn) << m.name;
    in_all_modes([&](RunMode mode) {
      ASSERT_EQ(run(m, 1, kShift), kPrims + m.packet_bytes()) << m.name << " " << run_mode_name(mode);
      EXPECT_EQ(packet_body(m, kPrims), RendererTest::body(m, e)) << m.name;
      for (u32 c = 1; c < m.corners(); ++c)
        EXPECT_EQ(word(kPrims + 4 + 8 * c) & 0xFFFFFFu, word(kPrims + 4) & 0xFFFFFFu) << m.name << " colour " << c;
      // Equal corners alone would also pass if nothing were cued. The near primitive has the same
      // normal and colour at depth 600, the depth of vertex 0 here, so the result must differ from
      // it.
      EXPECT_NE(word(kPrims + 4) & 0xFFFFFFu, en.colour[0] & 0xFFFFFFu) << m.name << ": cued by the far vertex";
    });
  }
}

TEST_F(RendererFamilyTest, VertexNormalQuadsLightEachVertexWithItsOwnNormal) {
  for (const Member &m : kMembers) {
    if (m.kind != Kind::vertex_quad || m.light == Light::copied) continue;
    Prim p = prim(m, 0, 1000);
    p.n = {1, 2, 3, 0xFFFF};
    for (u32 c = 0; c < 4; ++c) p.colour[c] = (p.colour[c] & 0xFF000000u) | 0x808080u;
    // These replace normals that prim() has just written, so they have to follow it. The four
    // lengths, 0, 2048, 1024 and 4096, give the corners different light, and index 0xFFFF tests
    // the end of the normal array.
    normal(1, {0, 0, 0});
    normal(2, {0, 0, 2048});
    normal(3, {0, 0, 1024});
    normal(0xFFFF, {0, 0, 4096});
    put_prim(m, 0, p);
    const Expect e = expect(m, p);
    for (u32 a = 0; a < 4; ++a)
      for (u32 b = a + 1; b < 4; ++b) ASSERT_NE(e.colour[a], e.colour[b]) << m.name << " " << a << " " << b;
    in_all_modes([&](RunMode mode) {
      ASSERT_EQ(run(m, 1, kShift), kPrims + m.packet_bytes()) << m.name << " " << run_mode_name(mode);
      EXPECT_EQ(packet_body(m, kPrims), RendererTest::body(m, e)) << m.name;
    });
  }
}

} // namespace
