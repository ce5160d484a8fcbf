// The rules the lit renderers share, on every row: the set-up of an empty
// run, the back-face and window tests and what a dropped polygon leaves, the
// farthest-vertex depth, translucency when near, the hand-off to the
// subdivision entry and the link into the ordering table.
#include "tests/translated/game/lit_renderers/lit_fixture.h"

namespace {

using namespace lit_test;
using psx_test::run_mode_name;

std::string where(const Row &r, RunMode mode) { return std::string(r.name) + " " + run_mode_name(mode); }
std::string copy_name(const Row &r, s32 object) { return std::string(r.name) + " object " + std::to_string(object); }

TEST_F(LitRendererTest, TheProjectionPutsWindowCornersOnTheirPixels) {
  const Row &r = rows().front();
  for (s32 x : {-161, -160, 160, 161})
    for (s32 y : {-121, -120, 120, 121}) {
      const Poly p = poly(r, 0, {{{x, y}, {0, 0}, {x, 0}, {0, y}}});
      EXPECT_EQ(expect(r, p).sxy[0], xy(x, y)) << x << "," << y;
    }
}

TEST_F(LitRendererTest, AnEmptyRunSetsUpAndDrawsNothing) {
  for (const Row &r : rows())
    for (s32 object : copies(r))
    for (s32 count : {0, -1}) {
      SCOPED_TRACE(copy_name(r, object));
      use_copy(r, object);
      reset_tables();
      put(r, 0, square(r, 0, (s16)kH));
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(r, count), kPrims) << where(r, mode);
        EXPECT_EQ(word(guest_subdivision_scratch + SUBDIV_SCRATCH_LEVEL), 0xEEEE0000u) << where(r, mode);
        EXPECT_EQ(word(guest_subdivision_scratch + SUBDIV_SCRATCH_WIDTH), 320u);
        EXPECT_EQ(word(guest_subdivision_scratch + SUBDIV_SCRATCH_HEIGHT), 240u);
        EXPECT_EQ(gte_read_data(&cpu, 6), r.preset) << where(r, mode);
        if (r.normals == 1) { EXPECT_EQ(word(cpu.gpr[29] + 8), kNormals) << "the a2 home slot"; }
        EXPECT_TRUE(drawn().empty());
        EXPECT_EQ(word(kPrims), 0xDDDD0000u);
        EXPECT_TRUE(subdiv_calls().empty());
      });
    }
}

// A polygon that fails the back-face test writes nothing.
TEST_F(LitRendererTest, AnEdgeOnOrBackFacingPolygonWritesNothing) {
  const std::array<std::array<s32, 2>, 4> edge_on = {{{0, 0}, {50, 50}, {100, 100}, {150, 150}}};
  const std::array<std::array<s32, 2>, 4> reversed = {{{0, 0}, {0, 60}, {60, 0}, {60, 60}}};
  for (const Row &r : rows())
    for (const auto &corners : {edge_on, reversed}) {
      reset_tables();
      put(r, 0, poly(r, 0, corners));
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(r, 1), kPrims) << where(r, mode);
        for (u32 k = 0; k < r.packet_bytes / 4; ++k) EXPECT_EQ(word(kPrims + 4 * k), 0xDDDD0000u | k) << where(r, mode);
        EXPECT_TRUE(drawn().empty());
      });
    }
}

struct WindowCase {
  const char *what;
  s32 dx, dy;
  bool drawn;
};
// The 40-pixel square from (dx, dy): its edges against the 160 x 120 window.
constexpr WindowCase kWindow[] = {
    {"max X on -160", -200, 0, true},   {"max X on -161", -201, 0, false}, {"min X on 160", 160, 0, true},
    {"min X on 161", 161, 0, false},    {"max Y on -120", 0, -160, true},  {"max Y on -121", 0, -161, false},
    {"min Y on 120", 0, 120, true},     {"min Y on 121", 0, 121, false},
};

// Every loop copy has its own window test.
TEST_F(LitRendererTest, TheWindowTestKeepsEdgesAndDropsOnePixelBeyond) {
  for (const Row &r : rows())
    for (s32 object : copies(r))
    for (const WindowCase &c : kWindow) {
      SCOPED_TRACE(std::string(c.what) + ", " + copy_name(r, object));
      use_copy(r, object);
      const Poly edge = square(r, 0, (s16)kH, c.dx, c.dy), next = square(r, 1, (s16)kH, 10, 10);
      put(r, 0, edge);
      put(r, 1, next);
      const Expect e = expect(r, edge), n = expect(r, next);
      in_all_modes([&](RunMode mode) {
        // Alone: a dropped polygon leaves its screen points at the packet.
        reset_tables();
        EXPECT_EQ(run(r, 1), kPrims + (c.drawn ? r.packet_bytes : 0)) << where(r, mode);
        for (u32 k = 0; k < r.corners; ++k) EXPECT_EQ(word(kPrims + 8 + r.xy_stride * k), e.sxy[k]);
        EXPECT_EQ(kept(), c.drawn ? 1u : 0u);
        // Followed by another: that one takes the same packet when this is dropped.
        reset_tables();
        EXPECT_EQ(run(r, 2), kPrims + (c.drawn ? 2 : 1) * r.packet_bytes) << where(r, mode);
        const u32 second = kPrims + (c.drawn ? r.packet_bytes : 0);
        EXPECT_EQ(word(second + 8), n.sxy[0]) << where(r, mode);
      });
    }
}

// The window's minimum and maximum see every corner: one corner alone on
// (or one pixel beyond) each edge, at each of the first three places (the
// triangle rotated, so it still faces the camera), the others far outside.
TEST_F(LitRendererTest, TheWindowTestTakesItsExtremeFromEveryCorner) {
  using Corners = std::array<std::array<s32, 2>, 4>;
  // The lone corner first, then two far ones and a quad's fourth, also far.
  const Corners sides[] = {
      {{{-160, 0}, {-400, 40}, {-400, -40}, {-400, 0}}}, {{{160, 0}, {400, -40}, {400, 40}, {400, 0}}},
      {{{0, -120}, {-40, -400}, {40, -400}, {0, -400}}}, {{{0, 120}, {40, 400}, {-40, 400}, {0, 400}}},
  };
  for (const Row &r : rows())
    for (s32 object : copies(r))
    for (const Corners &side : sides)
      for (u32 j = 0; j < 3; ++j)
        for (s32 beyond : {0, 1}) {
          Corners c = side;
          for (u32 a = 0; a < 2; ++a)
            if (c[0][a]) c[0][a] += c[0][a] < 0 ? -beyond : beyond;
          Corners turned = c;
          for (u32 k = 0; k < 3; ++k) turned[(k + j) % 3] = c[k];
          SCOPED_TRACE(::testing::Message() << copy_name(r, object) << " corner " << j << " at " << c[0][0] << "," << c[0][1]);
          use_copy(r, object);
          reset_tables();
          put(r, 0, poly(r, 0, turned));
          in_all_modes([&](RunMode mode) {
            EXPECT_EQ(run(r, 1), kPrims + (beyond ? 0 : r.packet_bytes)) << run_mode_name(mode);
            EXPECT_EQ(kept(), beyond ? 0u : 1u);
          });
        }
}

struct DepthCase {
  s16 z; // every vertex's Z, so the largest SZ
  u32 shift;
  u32 advance; // what the stub adds to the packet address
  bool subdivided;
};
constexpr DepthCase kDepth[] = {
    {4000, 2, 0, false}, {3999, 2, 0, true}, {3999, 3, 48, true}, {400, 0, 16, true},
};

TEST_F(LitRendererTest, NearPolygonsGoToTheSubdivisionEntryWithTheRowsArguments) {
  for (const Row &r : rows())
    for (const DepthCase &c : kDepth) {
      SCOPED_TRACE(c.z);
      reset_tables();
      put_word(guest_subdivide_depth, kSubdivideDepth);
      put_word(guest_translucent_depth, 0);
      put_word(guest_ot_shift, c.shift | 0x40u); // only the low five bits count
      const Poly near = square(r, 0, c.z), far = square(r, 1, 8000, 20, 20);
      put(r, 0, near);
      put(r, 1, far);
      const Expect e = expect(r, near), f = expect(r, far);
      ASSERT_EQ(e.depth, (u32)c.z >> 2);
      in_all_modes([&](RunMode mode) {
        stub_subdivision(c.advance);
        const u32 v0 = run(r, 2);
        const u32 second = kPrims + (c.subdivided ? c.advance : r.packet_bytes);
        EXPECT_EQ(v0, second + r.packet_bytes) << where(r, mode);
        EXPECT_EQ(word(second + 8), f.sxy[0]) << "the next polygon starts at the returned address";
        ASSERT_EQ(subdiv_calls().size(), c.subdivided ? 1u : 0u) << where(r, mode);
        if (!c.subdivided) return;
        const SubdivCall &s = subdiv_calls()[0];
        EXPECT_EQ(s.level, r.level);
        for (u32 k = 0; k < r.corners; ++k) EXPECT_EQ(s.a[k], kVerts + 8u * near.v[k]) << "vertex " << k;
        if (r.param_reg >= 0) { EXPECT_EQ(r.param_reg == 9 ? s.t1 : s.t2, kSubdivideParam); }
        for (size_t i = 0; i < r.args.size(); ++i) {
          const ArgWord &a = r.args[i];
          const u32 seen = r.corners == 3 ? (i == 0 ? s.a[3] : s.stack[i - 1]) : s.stack[i];
          const u32 want = a.what == Arg::packet        ? kPrims
                           : a.what == Arg::packet_word ? kPrims + a.offset
                           : a.what == Arg::entry       ? entry_address(e.depth >> c.shift)
                                                        : 0x1F800000u;
          EXPECT_EQ(seen, want) << "argument " << i;
        }
        EXPECT_EQ(s.packet[1], (e.colour[0] & 0xFFFFFFu) | r.code << 24) << "the colour word";
        EXPECT_EQ(s.packet[0], 0xDDDD0000u) << "no tag of its own";
      });
    }
}

// Row 6's unlit copy hands the polygon on with the same depth's entry.
TEST_F(LitRendererTest, TheDepthIsTheFarthestCorners) {
  for (const Row &r : rows())
    for (s32 object : copies(r))
    for (u32 far = 0; far < r.corners; ++far) {
      SCOPED_TRACE(copy_name(r, object) + ", corner " + std::to_string(far));
      use_copy(r, object);
      reset_tables();
      put_word(guest_subdivide_depth, kSubdivideDepth);
      Poly p = square(r, 0, 3000);
      vertex(p.v[far], (s16)(far & 1 ? 160 : 0), (s16)(far & 2 ? 160 : 0), 4000); // the square's corner at Z 4000
      put(r, 0, p);
      ASSERT_EQ(expect(r, p).depth, 1000u);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(r, 1), kPrims + r.packet_bytes) << where(r, mode);
        if (subdivides_all(r, object)) {
          ASSERT_EQ(subdiv_calls().size(), 1u);
          EXPECT_EQ(arg(r, subdiv_calls()[0], Arg::entry), entry_address(1000 >> kShift));
          return;
        }
        EXPECT_TRUE(subdiv_calls().empty()) << "depth 1000 is not below the subdivision depth";
        EXPECT_EQ(word(entry_address(1000 >> kShift)), kPrims & 0xFFFFFFu);
      });
    }
}

struct LightCase {
  const char *what;
  s16 state;
  s32 object;
  s16 z;
  bool translucent;
};
constexpr LightCase kTranslucency[] = {
    {"at the translucent depth", 0, 3, 1000, false}, {"one nearer", 0, 3, 999, true},
    {"state 12, object 6", 12, 6, 999, false},       {"state 12, object 13", 12, 13, 999, false},
    {"state 12, object 5", 12, 5, 999, true},        {"state 12, object 14", 12, 14, 999, true},
    {"state 11, object 6", 11, 6, 999, true},        {"state -12, object 6", -12, 6, 999, true},
    // The range is signed and over the whole word.
    {"state 12, object -1", 12, -1, 999, true},      {"state 12, object 0x10006", 12, 0x10006, 999, true},
};

TEST_F(LitRendererTest, NearPolygonsTurnTranslucentButForObjectsSixToThirteenInState12) {
  for (const Row &r : rows())
    for (const LightCase &c : kTranslucency)
      for (bool subdivided : {false, true}) {
        if (r.row == 6 && c.object < 3) continue; // row 6 draws those unlit, without the rule
        SCOPED_TRACE(std::string(c.what) + (subdivided ? ", subdivided" : ", linked"));
        reset_tables();
        set_game(c.state, c.object);
        put_word(guest_translucent_depth, kTranslucentDepth);
        put_word(guest_subdivide_depth, subdivided ? kSubdivideDepth : 0);
        Poly p = square(r, 0, c.z);
        p.code = (u8)(r.code | 1); // the whole byte is replaced
        put(r, 0, p);
        const u32 code = c.translucent ? r.translucent_code : r.code | 1;
        in_all_modes([&](RunMode mode) {
          run(r, 1);
          const u32 colour = subdivided ? subdiv_calls().at(0).packet[1] : word(kPrims + 4);
          EXPECT_EQ(colour >> 24, code) << where(r, mode);
          // The textured rows read it once more at entry, to choose their loop.
          u32 object_reads = 0;
          for (const auto &l : loads()) object_reads += (l.address & 0x1FFFFFu) == (guest_draw_object_index & 0x1FFFFFu);
          if (mode != RunMode::interpreted) {
            EXPECT_EQ(object_reads, (c.state == 12 ? 1u : 0u) + (r.textured ? 1u : 0u)) << "the object index is read in state 12 only";
          }
        });
      }
}

TEST_F(LitRendererTest, LinkingHeadsTheSlotAndClearsTheEntrysTopByte) {
  for (const Row &r : rows()) {
    reset_tables();
    const Poly a = square(r, 0, 2000), b = square(r, 1, 2001, 30, 30), c = square(r, 2, 3000, -50);
    put(r, 0, a);
    put(r, 1, b);
    put(r, 2, c);
    const Expect ea = expect(r, a), eb = expect(r, b), ec = expect(r, c);
    ASSERT_EQ(ea.depth >> kShift, eb.depth >> kShift);
    const u32 slot = ea.depth >> kShift, old = entry_address(slot - 1) & 0xFFFFFFu;
    put_word(entry_address(slot), 0xAB000000u | old);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(r, 3), kPrims + 3 * r.packet_bytes) << where(r, mode);
      EXPECT_EQ(word(kPrims), r.tag_length << 24 | old) << "the first takes the entry's list";
      EXPECT_EQ(word(kPrims + r.packet_bytes), r.tag_length << 24 | (kPrims & 0xFFFFFFu));
      EXPECT_EQ(word(entry_address(slot)), (kPrims + r.packet_bytes) & 0xFFFFFFu) << "the top byte is cleared";
      EXPECT_EQ(slot_list(slot), (std::vector<u32>{kPrims + r.packet_bytes, kPrims}));
      // Drawn from the last slot: the deeper one first, then the later of the pair.
      const auto packets = drawn();
      ASSERT_EQ(packets.size(), 3u) << where(r, mode);
      const Expect *order[3] = {&ec, &eb, &ea};
      for (u32 k = 0; k < 3; ++k) {
        ASSERT_EQ(packets[k].vertices.size(), r.corners);
        EXPECT_EQ(xy(packets[k].vertices[0].x, packets[k].vertices[0].y), order[k]->sxy[0]) << "packet " << k;
        EXPECT_EQ(packets[k].vertices[0].color, order[k]->colour[0] & 0xFFFFFFu) << "packet " << k;
        EXPECT_EQ(packets[k].op, r.code) << "packet " << k;
      }
    });
  }
}

// A far polygon whose record already holds the translucent code keeps it:
// the rule only ever sets the code.
TEST_F(LitRendererTest, ThePacketHoldsTheLitColoursAndScreenPoints) {
  for (const Row &r : rows())
    for (u32 code : {r.code, r.translucent_code}) {
      reset_tables();
      Poly p = square(r, 0, 3000, -20, 10, 60);
      p.code = (u8)code;
      put(r, 0, p);
      const Expect e = expect(r, p);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(r, 1), kPrims + r.packet_bytes) << where(r, mode);
        EXPECT_EQ(packet_body(r, kPrims), body(r, e, code)) << where(r, mode);
      });
    }
}

// SZ is 0 to 65535, so the depth value and its slot are never negative: the
// shifts that make them see no negative input.
TEST_F(LitRendererTest, TheFarthestDepthGoesToTheLastSlot) {
  for (const Row &r : rows()) {
    reset_tables();
    gte_write_ctrl(&cpu, 7, 40000); // TRZ: every SZ saturates at 65535
    for (u32 c = 0; c < 4; ++c) vertex((u16)c, (s16)(c & 1 ? 20000 : 0), (s16)(c & 2 ? 20000 : 0), 30000);
    Poly p = square(r, 1, (s16)kH);
    for (u32 c = 0; c < 4; ++c) p.v[c] = (u16)c;
    put(r, 0, p);
    ASSERT_EQ(expect(r, p).depth, 16383u);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(r, 1), kPrims + r.packet_bytes) << where(r, mode);
      EXPECT_EQ(word(entry_address(4095)), kPrims & 0xFFFFFFu) << where(r, mode);
    });
  }
}

// Every corner at SZ 3 (H 1 keeps them on screen): depth value 0, slot 0,
// with both thresholds at 0 so the polygon is linked as it is.
TEST_F(LitRendererTest, TheNearestDepthGoesToTheFirstSlot) {
  for (const Row &r : rows()) {
    reset_tables();
    put_word(guest_subdivide_depth, 0);
    put_word(guest_translucent_depth, 0);
    gte_write_ctrl(&cpu, 26, 1);
    for (u32 c = 0; c < 4; ++c) vertex((u16)c, (s16)(c & 1 ? 60 : 0), (s16)(c & 2 ? 60 : 0), 3);
    Poly p = square(r, 1, (s16)kH);
    for (u32 c = 0; c < 4; ++c) p.v[c] = (u16)c;
    put(r, 0, p);
    const Expect e = expect(r, p);
    ASSERT_EQ(e.depth, 0u);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(r, 1), kPrims + r.packet_bytes) << where(r, mode);
      EXPECT_EQ(word(entry_address(0)), kPrims & 0xFFFFFFu) << where(r, mode);
      EXPECT_EQ(word(kPrims), r.tag_length << 24 | 0xFFFFFFu) << "the end marker moves into the tag";
      EXPECT_EQ(packet_body(r, kPrims), body(r, e, r.code)) << where(r, mode);
    });
  }
}

// Quads: the back-face test sees vertices 0-2 only; the window test sees all four.
TEST_F(LitRendererTest, AQuadsFourthVertexCountsInTheWindowNotTheBackFaceTest) {
  struct Case {
    const char *what;
    std::array<std::array<s32, 2>, 4> corner;
    bool drawn;
  };
  const Case cases[] = {
      {"fourth vertex folded back", {{{0, 0}, {40, 0}, {0, 40}, {-80, -80}}}, true},
      {"first three back-facing", {{{0, 0}, {0, 40}, {40, 0}, {40, 40}}}, false},
      {"only the fourth inside the window", {{{-240, 0}, {-200, 0}, {-240, 40}, {-160, 40}}}, true},
      {"all four left of the window", {{{-240, 0}, {-200, 0}, {-240, 40}, {-161, 40}}}, false},
      // The maximum of x compared signed: the two left of the window do not
      // outweigh the two inside it.
      {"two inside, two far left", {{{0, 0}, {40, 0}, {-400, 40}, {-380, 80}}}, true},
  };
  for (const Row &r : rows()) {
    if (r.corners != 4) continue;
    for (s32 object : copies(r))
      for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + copy_name(r, object));
        use_copy(r, object);
        reset_tables();
        const Poly p = poly(r, 0, c.corner);
        put(r, 0, p);
        const Expect e = expect(r, p);
        in_all_modes([&](RunMode mode) {
          EXPECT_EQ(run(r, 1), kPrims + (c.drawn ? r.packet_bytes : 0)) << where(r, mode);
          EXPECT_EQ(kept(), c.drawn ? 1u : 0u) << where(r, mode);
          if (c.drawn && !subdivides_all(r, object)) {
            EXPECT_EQ(packet_body(r, kPrims), body(r, e, r.code)) << where(r, mode);
          }
        });
      }
  }
}

} // namespace
