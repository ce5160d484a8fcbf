// The flat, flat-textured and gouraud triangle renderers of subdivided
// models, each case run on every one of them: no records, faces dropped
// before the chain, the packet pointer threaded, the unbounded slot, the
// command byte, the vertex copy at any alignment and the work area as the
// chain finds it.
#include "translated/game/graphics/guest_game_graphics.h"
#include "tests/translated/game/model_subdiv/subdiv_tri_fixture.h"

#include <set>

namespace {

using namespace subdiv_tri_test;
using psx_test::RunMode;

const Row kRows[] = {
    {0x80119F0Cu, "FlatLit", 120, false, kLitHelper, kFlatChain, Kind::flat, SFT_BYTES,
     {SFT_VERTEX(0), SFT_VERTEX(1), SFT_VERTEX(2)}, {SFT_NORMAL, SFT_NORMAL, SFT_NORMAL}, SFT_COLOUR, 64, 68, 76, 72, 0, 0xFF, 0, 0},
    {0x8011A21Cu, "FlatLitCued", 120, false, kCuedHelper, kFlatChain, Kind::flat, SFT_BYTES,
     {SFT_VERTEX(0), SFT_VERTEX(1), SFT_VERTEX(2)}, {SFT_NORMAL, SFT_NORMAL, SFT_NORMAL}, SFT_COLOUR, 64, 68, 76, 72, 0, 0xFF, 0, 0},
    {0x8011A52Cu, "FlatUnlit", 96, false, kTransform, kFlatChain, Kind::flat, SFT_BYTES,
     {SFT_VERTEX(0), SFT_VERTEX(1), SFT_VERTEX(2)}, {}, SFT_COLOUR, 44, 48, 52, 0, 0, 0xFF, 0, 0},
    {0x8011A71Cu, "FlatUnlitPackets", 96, true, kTransform, kFlatChain, Kind::flat, SFT_BYTES,
     {SFT_BARE_VERTEX(0), SFT_BARE_VERTEX(1), SFT_BARE_VERTEX(2)}, {}, SFT_COLOUR, 44, 48, 52, 0, 0, 0xFF, 0, 0},
    {0x8011B52Cu, "GouraudLit", 120, false, kLitHelper, kGouraudChain, Kind::gouraud,
     SGT_BYTES, {SGT_VERTEX(0), SGT_VERTEX(1), SGT_VERTEX(2)}, {SGT_NORMAL(0), SGT_NORMAL(1), SGT_NORMAL(2)}, SGT_COLOUR, 64, 68, 76, 72, 0, 0xFF, 0, 0},
    {0x8011B76Cu, "GouraudLitCued", 120, false, kPerVertexHelper, kGouraudChain,
     Kind::gouraud, SGT_BYTES, {SGT_VERTEX(0), SGT_VERTEX(1), SGT_VERTEX(2)},
     {SGT_NORMAL(0), SGT_NORMAL(1), SGT_NORMAL(2)}, SGT_COLOUR, 64, 68, 76, 72, 0, 0xFF, 0, 0},
    {0x8011A90Cu, "FlatTexturedLit", 152, false, kLitHelper, kTexturedChain,
     Kind::textured, SFTT_BYTES, {SFTT_VERTEX(0), SFTT_VERTEX(1), SFTT_VERTEX(2)}, {SFTT_NORMAL, SFTT_NORMAL, SFTT_NORMAL}, 0,
     68, 72, 80, 0, 76, 0xFF, 64, SFTT_BASE_COLOUR},
    {0x8011AC9Cu, "FlatTexturedLitCued", 152, false, kCuedHelper,
     kTexturedChain, Kind::textured, SFTT_BYTES, {SFTT_VERTEX(0), SFTT_VERTEX(1), SFTT_VERTEX(2)},
     {SFTT_NORMAL, SFTT_NORMAL, SFTT_NORMAL}, 0, 68, 72, 80, 0, 76, 0xFF, 64, SFTT_BASE_COLOUR},
    {0x8011AFCCu, "FlatTexturedUnlit", 120, false, kTransform,
     kTexturedChain, Kind::textured, SFTT_BYTES, {SFTT_VERTEX(0), SFTT_VERTEX(1), SFTT_VERTEX(2)}, {}, 0, 44, 48, 56, 0, 40,
     0xFF, 52, SFTT_BASE_COLOUR},
    {0x8011B27Cu, "FlatTexturedUnlitPackets", 120, true, kTransform,
     kTexturedChain, Kind::textured, SFTT_COLOURED_BYTES,
     {SFTT_COLOURED_VERTEX(0), SFTT_COLOURED_VERTEX(1), SFTT_COLOURED_VERTEX(2)}, {}, SFTT_COLOUR, 44, 48, 56, 0, 40, 0xFE, 52, 0},
};

TEST_P(SubdivTri, NoRecordsWriteOnlyTheFrameAndTheLevelCorners) {
  put_records({front(0)});
  put_word(guest_semitransparency, 1);
  record_loads_and_gte();
  record_stores();
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    EXPECT_EQ(run(0), kPackets) << m;
    EXPECT_TRUE(seen_.empty()) << m << ": nothing is called";
    // The saved registers, the frame words set at entry and the level
    // corners, and no other store.
    std::set<u32> want = {kWork + 168, kWork + 172, kWork + 176, frame() + r().level_word};
    for (u32 k = 0; k < 10; ++k) want.insert(frame() + r().frame - 40 + 4 * k);
    for (u32 w : {r().normals_word, r().entry_word})
      if (w) want.insert(frame() + w);
    std::set<u32> stored;
    for (const psx_test::Access &a : stores())
      if (a.pc) stored.insert(a.address); // pc 0: the harness's stacked arguments
    EXPECT_EQ(stored, want) << m;
    for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(kWork + 168 + 4 * k), entry(k)) << m;
    const u32 saved[10] = {16, 17, 18, 19, 20, 21, 22, 23, 30, 31};
    for (u32 k = 0; k < 10; ++k) EXPECT_EQ(word(frame() + r().frame - 40 + 4 * k), cpu.gpr[saved[k]]) << m << " saved " << k;
    EXPECT_EQ(word(frame() + r().level_word), kWork + SUBDIV_TRI_ROOT_NODE) << m;
    if (r().normals_word) {
      EXPECT_EQ(word(frame() + r().normals_word), kNormals) << m;
    }
    if (r().entry_word) {
      EXPECT_EQ(word(frame() + r().entry_word), r().entry_value) << m << ": the base colour or the count";
    }
    for (const psx_test::Access &a : loads()) {
      EXPECT_FALSE(a.address - kRecords < 0x1000u) << m << " read a record";
      EXPECT_FALSE(a.address - kVerts < 0x1000u) << m << " read a vertex";
      EXPECT_FALSE(a.address - kHeader < 0x10u) << m << " read the header";
      EXPECT_NE(a.address, (u32)guest_semitransparency) << m;
    }
  });
}

// Faces of 0 or less leave only their vertex copies (and the flag word the
// transform stored); a triangle the chain drops leaves the pointer.
TEST_P(SubdivTri, OnlyFrontFacesReachTheChainWithThePointerThreaded) {
  std::vector<Rec> recs = {front(0), front(1), front(2), front(3), front(4)};
  recs[1].facing = -5, recs[2].facing = 0, recs[3].facing = 1, recs[3].dropped = true;
  put_records(recs);
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    EXPECT_EQ(run(5), kPackets + 2 * kPacketStep) << m;
    ASSERT_EQ(seen(r().transform).size(), 5u) << m;
    EXPECT_EQ(seen(kDepthStore).size(), 3u) << m;
    const auto &chain = seen(r().chain);
    ASSERT_EQ(chain.size(), 3u) << m;
    const u32 packets[3] = {kPackets, kPackets + kPacketStep, kPackets + kPacketStep};
    for (u32 j = 0; j < 3; ++j) {
      EXPECT_EQ(chain[j].gpr[4], packets[j]) << m << " chain " << j;
      EXPECT_EQ(chain[j].gpr[5], kWork) << m;
      EXPECT_EQ(chain[j].gpr[6], 0u) << m;
      EXPECT_EQ(chain[j].gpr[7], kWork + SUBDIV_TRI_ROOT_NODE) << m;
    }
    // At the edge-on face's transform the work area is the first chain's
    // with the two culled faces' copies over it.
    std::array<u32, 64> want = chain[0].work;
    const Seen &third = seen(r().transform)[2];
    for (u32 k = 0; k < 3; ++k) {
      const u32 n = recs[2].v[k];
      want[SUBDIV_CORNER(k) / 4] = word(kVerts + 8 * n), want[SUBDIV_CORNER(k) / 4 + 1] = word(kVerts + 8 * n + 4);
    }
    EXPECT_EQ(third.work, want) << m;
    EXPECT_EQ(seen(r().transform)[3].work[SUBDIV_OT_ENTRY / 4], chain[0].work[SUBDIV_OT_ENTRY / 4]) << m;
  });
}

struct SlotCase {
  u32 depth, offset, shift;
  s32 entries; // from entry 0, in bytes
};
TEST_P(SubdivTri, TheSlotIsTheShiftedDepthAboveTheOffsetUnbounded) {
  const SlotCase cases[] = {{100, 20, 1, 160}, {5, 10, 0, -20}, {5, 10, 2, -8}, {100, 20, 33, 160}, {0xFFFF, 0, 0, 4 * 0xFFFF}};
  for (const SlotCase &s : cases) {
    put_records({front(0, s.depth)});
    put_word(kHeader + PLAIN_OT_OFFSET, s.offset);
    in_all_modes([&](RunMode mode) {
      run(1, s.shift);
      ASSERT_EQ(seen(r().chain).size(), 1u);
      EXPECT_EQ(seen(r().chain)[0].work[SUBDIV_OT_ENTRY / 4], kOt + (u32)s.entries)
          << psx_test::run_mode_name(mode) << " depth " << s.depth << " shift " << s.shift;
    });
  }
}

// The count is compared unsigned: 0x80000000 runs on past the first record
// (the second record's transform lowers it to 3, which ends the run there:
// three chained records; a signed count would stop after one).
TEST_P(SubdivTri, ACountWithTheTopBitSetIsLargeNotNegative) {
  put_records({front(0), front(1), front(2)});
  count_then_ = 3;
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(run(0x80000000u), kPackets + 3 * kPacketStep) << psx_test::run_mode_name(mode);
  });
}

// Only the flag word's low byte is read; its bit 7 is lost in the byte.
TEST_P(SubdivTri, TheCommandByteIsTheCodeWithTheSemiTransparencyBit) {
  const struct {
    u8 code;
    u32 semi;
  } cases[] = {{0x20, 1}, {0x20, 0}, {0x20, 0x181}, {0x20, 0x100}, {0x25, 0}, {0x25, 1}, {0x32, 1}};
  record_loads_and_gte();
  for (const auto &c : cases) {
    Rec x = front(0);
    x.code = c.code;
    put_records({x});
    put_word(guest_semitransparency, c.semi);
    const u32 command = ((c.code & r().code_mask) | (c.semi & 0xFFu) << 1) & 0xFFu;
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      run(1);
      ASSERT_EQ(seen(r().chain).size(), 1u);
      EXPECT_EQ(seen(r().chain)[0].work[SUBDIV_COLOUR_CODE / 4] >> 24, command) << m << " code " << (int)c.code << " semi " << c.semi;
      u32 flag_reads = 0;
      for (const psx_test::Access &a : loads())
        if (a.address - guest_semitransparency < 4u) {
          EXPECT_EQ(a.width, 1u) << m;
          ++flag_reads;
        }
      if (mode != RunMode::interpreted) { // the interpreter logs no loads
        EXPECT_EQ(flag_reads, 1u) << m << ": one byte load";
      }
    });
  }
}

// The vertex list at any byte alignment gives the entries the same bytes.
TEST_P(SubdivTri, VerticesAreCopiedFromAnyAlignment) {
  const u8 bytes[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
  for (u32 align = 0; align < 4; ++align) {
    const u32 verts = kVerts + 0x100 + align;
    Rec x = front(0);
    x.v = {0xFFFF, 1, 0x8000};
    put_records({x});
    for (u32 k = 0; k < 3; ++k)
      for (u32 b = 0; b < 8; ++b) cpu.write_byte(verts + 8u * x.v[k] + b, (u8)(bytes[b] + k));
    in_all_modes([&](RunMode mode) {
      run(1, 2, verts);
      for (u32 k = 0; k < 3; ++k)
        for (u32 b = 0; b < 8; ++b)
          EXPECT_EQ(cpu.read_byte(entry(k) + b) & 0xFFu, (u32)(u8)(bytes[b] + k))
              << psx_test::run_mode_name(mode) << " align " << align << " vertex " << k;
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, SubdivTri, ::testing::ValuesIn(kRows), row_name);

} // namespace

namespace {

using namespace subdiv_tri_test;
using psx_test::RunMode;

// The lit flat and gouraud members: the helper's arguments and the lit
// colours in the work area at the chain (flat: vertex 0's into the header
// word under the command byte; gouraud: all three in the entries).
class LitHelper : public SubdivTri {};

TEST_P(LitHelper, TheHelperLightsTheRecordNormalsIntoTheWorkArea) {
  Rec x = front(0), y = front(1);
  x.code = y.code = r().kind == Kind::gouraud ? 0x30 : 0x20;
  x.n = {5, 6, 7};
  put_records({x, y});
  put_word(guest_semitransparency, 1);
  const bool flat = r().kind == Kind::flat;
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    run(2);
    const auto &h = seen(r().transform);
    ASSERT_EQ(h.size(), 2u) << m;
    for (u32 i = 0; i < 2; ++i) {
      const Seen &c = h[i];
      const u32 sp = c.gpr[kSp];
      const auto normal = [&](u32 k) { return kNormals + 8u * half(rec(i) + r().normal[k]); };
      const auto colour_at = [&](u32 k) { return flat ? kWork + (k == 0 ? 16 : 12 + SUBDIV_CORNER(k)) : entry(k) + 12; };
      EXPECT_EQ(sp, frame()) << m;
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(c.gpr[4 + k], entry(k)) << m;
      const u32 want[11] = {normal(1),     normal(2),     rec(i) + 4,   entry(0) + 16, entry(1) + 16, entry(2) + 16,
                            colour_at(0), colour_at(1), colour_at(2), sp + 64,       sp + 68};
      EXPECT_EQ(c.gpr[7], normal(0)) << m;
      for (u32 w = 0; w < 11; ++w) EXPECT_EQ(c.stack[w], want[w]) << m << " sp+" << 16 + 4 * w;
      const Seen &ch = seen(r().chain)[i];
      expect_copies(ch.work, i, m);
      // Gouraud: only the command byte lands in the header word.
      EXPECT_EQ(ch.work[SUBDIV_COLOUR_CODE / 4], flat ? (lit_colour(i, 0) & 0xFFFFFFu) | 0x22000000u : 0x32AD0004u) << m;
      for (u32 k = 0; k < 3; ++k) {
        const u32 e = SUBDIV_CORNER(k) / 4;
        EXPECT_EQ(ch.work[e + 2], 0xDEAD0000u | (e + 2)) << m << ": the texture word stays";
        EXPECT_EQ(ch.work[e + 3], flat && k == 0 ? 0xDEAD0000u | (e + 3) : lit_colour(i, k)) << m << " colour " << k;
        EXPECT_EQ(ch.work[e + 4], sxy(i, k)) << m;
        EXPECT_EQ(ch.work[e + 5], sz(k)) << m;
      }
      for (u32 w = 0; w < 4; ++w) EXPECT_EQ(ch.work[w], 0xDEAD0000u | w) << m << ": the header stays";
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Renderers, LitHelper, ::testing::Values(kRows[0], kRows[1], kRows[4], kRows[5]), row_name);

} // namespace

namespace {

using namespace subdiv_tri_test;
using psx_test::RunMode;

// The unlit flat pair: the transform's arguments and the record's colour
// under the command byte.
class FlatUnlit : public SubdivTri {};

TEST_P(FlatUnlit, TheRecordColourCarriesTheCommandByte) {
  const struct {
    u32 semi;
    u32 colour_code;
  } cases[] = {{1, 0x22302010u}, {0, 0x20302010u}};
  for (const auto &c : cases) {
    put_records({front(0), front(1)});
    for (u32 i = 0; i < 2; ++i) put_word(rec(i) + 4, 0xEE302010u); // byte +7 must not show
    put_word(guest_semitransparency, c.semi);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      run(2);
      const auto &t = seen(kTransform);
      ASSERT_EQ(t.size(), 2u) << m;
      for (u32 i = 0; i < 2; ++i) {
        const u32 sp = t[i].gpr[kSp];
        EXPECT_EQ(sp, frame()) << m;
        for (u32 k = 0; k < 3; ++k) EXPECT_EQ(t[i].gpr[4 + k], entry(k)) << m;
        EXPECT_EQ(t[i].gpr[7], entry(0) + 16) << m;
        const u32 want[5] = {entry(1) + 16, entry(2) + 16, sp + 40, sp + 44, sp + 48};
        for (u32 w = 0; w < 5; ++w) EXPECT_EQ(t[i].stack[w], want[w]) << m << " sp+" << 16 + 4 * w;
        const Seen &ch = seen(kFlatChain)[i];
        expect_copies(ch.work, i, m);
        EXPECT_EQ(ch.work[SUBDIV_COLOUR_CODE / 4], c.colour_code) << m;
        for (u32 k = 0; k < 3; ++k) {
          const u32 e = SUBDIV_CORNER(k) / 4;
          EXPECT_EQ(ch.work[e + 2], 0xDEAD0000u | (e + 2)) << m;
          EXPECT_EQ(ch.work[e + 3], 0xDEAD0000u | (e + 3)) << m;
          EXPECT_EQ(ch.work[e + 4], sxy(i, k)) << m;
          EXPECT_EQ(ch.work[e + 5], sz(k)) << m;
        }
        for (u32 w = 0; w < 4; ++w) EXPECT_EQ(ch.work[w], 0xDEAD0000u | w) << m << ": the header stays";
      }
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, FlatUnlit, ::testing::Values(kRows[2], kRows[3]), row_name);

} // namespace

namespace {

using namespace subdiv_tri_test;
using psx_test::RunMode;

// The flat-textured kinds: CLUT, page and texture words at the chain, the
// colour each member hands on, and the two-sided path.
class FlatTextured : public SubdivTri {
 protected:
  bool lit_row() const { return lit(r()); }
  // Header colour word (low 24 bits) for record i on the one-sided path.
  u32 colour(u32 i) { return lit_row() ? lit_colour(i, 0) & 0xFFFFFFu : r().colour ? word(rec(i) + r().colour) & 0xFFFFFFu : 0x808080u; }
  void expect_textured_fill(const Seen &ch, u32 i, u32 colour24, const std::string &m) {
    expect_copies(ch.work, i, m);
    EXPECT_EQ(ch.work[SUBDIV_COLOUR_CODE / 4] & 0xFFFFFFu, colour24) << m;
    EXPECT_EQ(ch.work[SUBDIV_CLUT / 4], half(rec(i) + SFTT_CLUT) | half(rec(i) + SFTT_PAGE) << 16) << m << ": CLUT and page";
    for (u32 k = 0; k < 3; ++k) {
      const u32 e = SUBDIV_CORNER(k) / 4;
      EXPECT_EQ(ch.work[e + 2], word(rec(i) + SFTT_TEXTURE(k))) << m << " texture word " << k;
      EXPECT_EQ(ch.work[e + 4], sxy(i, k)) << m;
      EXPECT_EQ(ch.work[e + 5], sz(k)) << m;
      const u32 kept = 0xDEAD0000u | (e + 3);
      EXPECT_EQ(ch.work[e + 3], k == 0 || !lit_row() ? kept : lit_colour(i, k)) << m << " colour " << k;
    }
    for (u32 w = 0; w < 3; ++w) EXPECT_EQ(ch.work[w], 0xDEAD0000u | w) << m << ": the header stays";
  }
};

TEST_P(FlatTextured, CullingRecordsFillTheTextureFieldsAndColour) {
  put_records({front(0), front(1)});
  put_word(rec(1) + 16, 0x99302010u); // the packets member's colour word; byte +19 never shows
  put_word(guest_semitransparency, 1);
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    run(2);
    const auto &ch = seen(r().chain);
    ASSERT_EQ(ch.size(), 2u) << m;
    for (u32 i = 0; i < 2; ++i) {
      expect_textured_fill(ch[i], i, colour(i), m);
      EXPECT_EQ(ch[i].work[SUBDIV_COLOUR_CODE / 4] >> 24, 0x22u) << m;
    }
    if (lit_row()) {
      const Seen &c = seen(r().transform)[1];
      const u32 sp = c.gpr[kSp], normal = kNormals + 8u * half(rec(1) + 16);
      EXPECT_EQ(c.gpr[7], normal) << m;
      const u32 want[11] = {normal, normal, sp + 64, entry(0) + 16, entry(1) + 16, entry(2) + 16,
                            kWork + 16, kWork + 60, kWork + 84, sp + 68, sp + 72};
      for (u32 w = 0; w < 11; ++w) EXPECT_EQ(c.stack[w], want[w]) << m << " sp+" << 16 + 4 * w;
      EXPECT_EQ(word(sp + 64), SFTT_BASE_COLOUR) << m << ": the colour the helper lights";
    }
  });
}

// Bit 1 of the flag byte: handed on however the face turns, OTZ from the
// transform-only helper's v0 (its low half only), lit by the library's
// lighting routine in the lit members. Other bits take the culled path.
TEST_P(FlatTextured, TwoSidedRecordsSkipTheFacingTest) {
  const struct {
    u8 flags;
    s32 facing;
    bool two_sided;
  } cases[] = {{0x02, 5, true}, {0x03, 0, true}, {0x02, -5, true}, {0x01, -5, false}, {0x04, 0, false}, {0x04, 5, false}};
  for (const auto &c : cases) {
    Rec x = front(0, kDepthOffset + 8), y = front(1, kDepthOffset + 16);
    y.flags = c.flags, y.facing = c.facing;
    put_records({x, y});
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " flags " + std::to_string(c.flags) + " facing " +
                            std::to_string(c.facing);
      run(2);
      const auto &ch = seen(r().chain);
      const bool drawn = c.two_sided || c.facing > 0;
      ASSERT_EQ(ch.size(), drawn ? 2u : 1u) << m;
      EXPECT_EQ(seen(kTransformOnly).size(), c.two_sided ? 1u : 0u) << m;
      EXPECT_EQ(seen(r().transform).size(), c.two_sided ? 1u : 2u) << m;
      const u32 depth = word(frame() + r().depth_word);
      if (!c.two_sided) return;
      // The high half is what record 0's transform left.
      EXPECT_EQ(depth, 0xAB000000u | (kDepthOffset + 16)) << m;
      EXPECT_EQ(ch[1].work[SUBDIV_OT_ENTRY / 4], kOt + 16) << m;
      const Seen &t = seen(kTransformOnly)[0];
      const u32 sp = t.gpr[kSp];
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(t.gpr[4 + k], entry(k)) << m;
      EXPECT_EQ(t.gpr[7], entry(0) + 16) << m;
      const u32 want[4] = {entry(1) + 16, entry(2) + 16, sp + r().ir0_word, sp + r().flag_word};
      for (u32 w = 0; w < 4; ++w) EXPECT_EQ(t.stack[w], want[w]) << m << " sp+" << 16 + 4 * w;
      if (lit_row()) {
        const bool cued = r().transform == kCuedHelper;
        const auto &l = seen(cued ? kLightNcdt : kLightNcct);
        ASSERT_EQ(l.size(), 1u) << m;
        EXPECT_TRUE(seen(cued ? kLightNcct : kLightNcdt).empty()) << m;
        const u32 normal = kNormals + 8u * half(rec(1) + 16);
        for (u32 k = 0; k < 3; ++k) EXPECT_EQ(l[0].gpr[4 + k], normal) << m;
        EXPECT_EQ(l[0].gpr[7], sp + 64) << m;
        const u32 first = cued ? 1 : 0;
        if (cued) {
          EXPECT_EQ(l[0].stack[0], ir0(1)) << m << ": the transform's IR0 itself";
        }
        const u32 out[3] = {kWork + 16, kWork + 60, kWork + 84};
        for (u32 k = 0; k < 3; ++k) EXPECT_EQ(l[0].stack[first + k], out[k]) << m;
      }
      expect_textured_fill(ch[1], 1, colour(1), m);
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, FlatTextured, ::testing::Values(kRows[6], kRows[7], kRows[8], kRows[9]), row_name);

} // namespace
