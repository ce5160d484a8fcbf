// The object-sort triangle renderers over all their members: the cull rules
// and the projection test, the buffer choice, the words they write, the
// pointer cut, the depth slot and the links.
#include "core/gte/gte.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/object_sort/guest_game_object_sort.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using psx_test::RunMode;

// How the link cuts the packet pointer to 24 bits: a copy for the entry, the
// pointer itself kept for the later records, or the pointer retaken from
// each record.
enum class Cut { copy, kept, retaken };
struct Member {
  const char *name;
  u32 address;
  bool indexed;
  u32 packet;
  std::array<u32, 3> xy;
  u32 tag;
  bool textured; // NCLIP runs with culling off too, and a zero area is dropped
  Cut cut;
  u8 command;
  u32 sort_case; // the object sort's call site of this renderer
  u32 record() const { return indexed ? SORTTRI_INDEXED_BYTES(packet) : SORTTRI_INLINE_BYTES(packet); }
};
const Member kMembers[] = {
    {"inline flat", 0x8011528Cu, false, SORTTRI_FLAT_PACKET, {SORTTRI_FLAT_XY(0), SORTTRI_FLAT_XY(1), SORTTRI_FLAT_XY(2)},
     SORTTRI_FLAT_TAG, false, Cut::copy, 0x20, 0x80115098u},
    {"inline gouraud", 0x8011537Cu, false, SORTTRI_GOURAUD_PACKET, {SORTTRI_GOURAUD_XY(0), SORTTRI_GOURAUD_XY(1), SORTTRI_GOURAUD_XY(2)},
     SORTTRI_GOURAUD_TAG, false, Cut::kept, 0x30, 0x801150D8u},
    {"inline flat-textured", 0x8011546Cu, false, SORTTRI_FLAT_TEX_PACKET, {SORTTRI_FLAT_TEX_XY(0), SORTTRI_FLAT_TEX_XY(1), SORTTRI_FLAT_TEX_XY(2)},
     SORTTRI_FLAT_TEX_TAG, true, Cut::kept, 0x24, 0x80115018u},
    {"inline gouraud-textured", 0x80115574u, false, SORTTRI_GOURAUD_TEX_PACKET, {SORTTRI_GOURAUD_TEX_XY(0), SORTTRI_GOURAUD_TEX_XY(1), SORTTRI_GOURAUD_TEX_XY(2)},
     SORTTRI_GOURAUD_TEX_TAG, true, Cut::kept, 0x34, 0x80115058u},
    {"indexed flat", 0x80115A5Cu, true, SORTTRI_FLAT_PACKET, {SORTTRI_FLAT_XY(0), SORTTRI_FLAT_XY(1), SORTTRI_FLAT_XY(2)},
     SORTTRI_FLAT_TAG, false, Cut::retaken, 0x20, 0x801151B8u},
    {"indexed gouraud", 0x80115B68u, true, SORTTRI_GOURAUD_PACKET, {SORTTRI_GOURAUD_XY(0), SORTTRI_GOURAUD_XY(1), SORTTRI_GOURAUD_XY(2)},
     SORTTRI_GOURAUD_TAG, false, Cut::retaken, 0x30, 0x80115208u},
    {"indexed flat-textured", 0x80115C74u, true, SORTTRI_FLAT_TEX_PACKET, {SORTTRI_FLAT_TEX_XY(0), SORTTRI_FLAT_TEX_XY(1), SORTTRI_FLAT_TEX_XY(2)},
     SORTTRI_FLAT_TEX_TAG, true, Cut::retaken, 0x24, 0x80115118u},
    {"indexed gouraud-textured", 0x80115D98u, true, SORTTRI_GOURAUD_TEX_PACKET, {SORTTRI_GOURAUD_TEX_XY(0), SORTTRI_GOURAUD_TEX_XY(1), SORTTRI_GOURAUD_TEX_XY(2)},
     SORTTRI_GOURAUD_TEX_TAG, true, Cut::retaken, 0x34, 0x80115168u},
};

constexpr u32 kBlock = 0x80100000u, kOt = 0x80180000u, kOtEntries = 1024;
// The indexed members' vertex array; its entries start 4 bytes in, so an
// offset that were scaled or aligned would miss them.
constexpr u32 kVertArray = 0x80080000u, kVertEntries = kVertArray + 4;
constexpr u32 kRTPT = 0x0280030u, kNCLIP = 0x1400006u, kAVSZ3 = 0x158002Du;
constexpr u32 kFlagReject = 0x00060000u;
constexpr u32 kStack = 0x801F0000u;

struct Corner {
  s32 sx, sy;
  s16 z;
};
using Tri = std::array<Corner, 3>;
// Front-facing (MAC0 > 0) at depth z, moved by dx so records differ.
Tri front(s16 z, s32 dx = 0) { return {{{-40 + dx, -30, z}, {50 + dx, -20, z}, {-10 + dx, 60, z}}}; }

struct Projection {
  std::array<u32, 3> xy;
  u32 flag, otz;
  s32 mac0;
};

class SortTriangles : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("inline_triangles.s"), 0x8011528Cu);
    load_listing(PSX_LISTING("indexed_triangles.s"), 0x80115A5Cu);
    load_listing(PSX_LISTING("../graphics/graphics_object_sort.s"), 0x80114EDCu);
    record_loads_and_gte();
  }

  static u32 record(const Member &m, u32 r) { return kBlock + PRIMBLK_PRIMITIVES + r * m.record(); }
  static u32 packet(const Member &m, u32 r, u32 buffer) {
    return record(m, r) + SORTRECORD_PACKET(m.packet, buffer != 0 ? 1u : 0u);
  }
  u32 vertex(const Member &m, u32 r, u32 k) {
    if (!m.indexed) return record(m, r) + SORTTRI_INLINE_VERTEX(m.packet, k);
    return kVertArray + word(record(m, r) + SORTTRI_INDEXED_OFFSET(m.packet, k));
  }
  // The block: every word a pattern of its record and offset, a command word
  // in each packet, the corners; the record position after the block too.
  // The GTE and an empty table as each case starts.
  void put_block(const Member &m, u16 count, const std::vector<Tri> &tris) {
    psx_test::load_model_gte(&cpu);
    for (u32 k = 0; k < kOtEntries; ++k) put_word(kOt + 4 * k, 0x00FFFFFFu);
    put_half(kBlock + PRIMBLK_COUNT, count);
    put_half(kBlock + PRIMBLK_KIND, 0x0C00u);
    for (u32 r = 0; r <= tris.size(); ++r) {
      for (u32 o = 0; o < m.record(); o += 4) put_word(record(m, r) + o, 0x5A000000u | r << 12 | o);
      if (r == tris.size()) break;
      for (u32 b = 0; b < 2; ++b) put_word(packet(m, r, b) + 4, (u32)m.command << 24 | (0x102030u + r + 8 * b));
      for (u32 k = 0; k < 3; ++k) {
        const Corner &c = tris[r][k];
        if (m.indexed) put_word(record(m, r) + SORTTRI_INDEXED_OFFSET(m.packet, k), 4 + 8 * (3 * r + k));
        psx_test::put_screen_vertex(&cpu, m.indexed ? kVertEntries : record(m, r) + SORTTRI_INLINE_VERTEX(m.packet, 0),
                                    (u16)(m.indexed ? 3 * r + k : k), c.sx, c.sy, c.z);
      }
    }
  }
  Projection project(const Member &m, u32 r) {
    CPUState g = cpu;
    for (u32 k = 0; k < 3; ++k) {
      gte_write_data(&g, 2 * k, g.read_word(vertex(m, r, k)));
      gte_write_data(&g, 2 * k + 1, g.read_word(vertex(m, r, k) + 4));
    }
    gte_execute(&g, kRTPT);
    Projection p{};
    for (u32 k = 0; k < 3; ++k) p.xy[k] = gte_read_data(&g, 12 + k);
    p.flag = gte_read_ctrl(&g, 31);
    gte_execute(&g, kNCLIP);
    p.mac0 = (s32)gte_read_data(&g, 24);
    gte_execute(&g, kAVSZ3);
    p.otz = gte_read_data(&g, 7);
    return p;
  }

  void run(const Member &m, u32 d, u32 buffer, u32 nocull) {
    if (m.indexed) call(m.address, {kBlock, kVertArray, kOt, d}, {buffer, nocull});
    else call(m.address, {kBlock, kOt, d, buffer}, {nocull});
  }

  // The words of the block, the record position after it and the table, as
  // the drawn records leave them: screen words and tag in the chosen packet,
  // linked at the front of slot OTZ >> ((14 - d) & 31).
  struct Image {
    std::vector<u32> block, ot;
  };
  Image snapshot(const Member &m, u32 records) {
    Image i;
    for (u32 a = kBlock; a < record(m, records + 1) + 16; a += 4) i.block.push_back(word(a));
    for (u32 k = 0; k < kOtEntries; ++k) i.ot.push_back(word(kOt + 4 * k));
    return i;
  }
  Image expected(const Member &m, u32 d, u32 buffer, const std::vector<bool> &drawn) {
    Image i = snapshot(m, (u32)drawn.size());
    for (u32 r = 0; r < drawn.size(); ++r) {
      if (!drawn[r]) continue;
      const Projection p = project(m, r);
      const u32 at = (packet(m, r, buffer) - kBlock) / 4;
      for (u32 k = 0; k < 3; ++k) i.block[at + m.xy[k] / 4] = p.xy[k];
      u32 &entry = i.ot.at((u32)((s32)p.otz >> ((14 - d) & 31)));
      i.block[at] = entry | m.tag;
      entry = packet(m, r, buffer) & 0xFFFFFFu;
    }
    return i;
  }
  // Runs the member in every mode and checks the image, a0 past the handled
  // records, nothing else touched, then `more`.
  using More = std::function<void(RunMode, const std::string &)>;
  void run_and_check(const Member &m, u32 d, u32 buffer, u32 nocull, const std::vector<bool> &drawn,
                     const std::string &what, const More &more = {}) {
    const Image want = expected(m, d, buffer, drawn);
    in_all_modes([&](RunMode mode) {
      run(m, d, buffer, nocull);
      const std::string at = std::string(m.name) + " " + what + " " + psx_test::run_mode_name(mode);
      const Image got = snapshot(m, (u32)drawn.size());
      EXPECT_EQ(got.block, want.block) << at;
      EXPECT_EQ(got.ot, want.ot) << at;
      EXPECT_EQ(cpu.gpr[4], record(m, (u32)drawn.size())) << at;
      if (more) more(mode, at);
    });
  }
};

TEST_F(SortTriangles, CullRulesAndTheCommandsRun) {
  struct Case {
    const char *what;
    Tri tri;
    u32 nocull;
    bool drawn_plain, drawn_textured;
  };
  const Case cases[] = {
      {"front", {{{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}}}, 0, true, true},
      {"front, no cull", {{{0, 0, 1000}, {100, 0, 1000}, {0, 100, 1000}}}, 1, true, true},
      {"back", {{{0, 0, 1000}, {0, 100, 1000}, {100, 0, 1000}}}, 0, false, false},
      {"back, no cull", {{{0, 0, 1000}, {0, 100, 1000}, {100, 0, 1000}}}, 7, true, true},
      {"zero area", {{{0, 0, 1000}, {50, 50, 1000}, {100, 100, 1000}}}, 0, false, false},
      {"zero area, no cull", {{{0, 0, 1000}, {50, 50, 1000}, {100, 100, 1000}}}, 1, true, false},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      put_block(m, 1, {c.tri});
      const bool drawn = m.textured ? c.drawn_textured : c.drawn_plain;
      std::vector<u32> commands = {kRTPT};
      if (m.textured || c.nocull == 0) commands.push_back(kNCLIP);
      if (drawn) commands.push_back(kAVSZ3);
      run_and_check(m, 12, 0, c.nocull, {drawn}, c.what, [&](RunMode mode, const std::string &at) {
        if (mode != RunMode::interpreted) { EXPECT_EQ(gte_commands(), commands) << at; }
      });
    }
  }
}

// Culling off throughout: only the projection test drops.
TEST_F(SortTriangles, ProjectionTestRejectsOnDivideOverflowAndDepthRange) {
  struct Case {
    const char *what;
    u32 near_corner;
    s16 z;
    s32 trz;
    u32 reject;    // FLAG bits 17-18 the transform raises
    bool saturate; // corner 1 at x 2000: FLAG bit 31 without 17-18
  };
  const Case cases[] = {
      {"corner 0 at 500", 0, 500, 0, 1u << 17, false},
      {"corner 2 at 500", 2, 500, 0, 1u << 17, false},
      {"corner 1 at 501", 1, 501, 0, 0, false},
      {"behind the camera", 1, -900, 0, 3u << 17, false},
      {"beyond depth 0xFFFF", 0, 2000, 0xFFFF, 1u << 18, false},
      {"off screen", 1, 1000, 0, 0, true},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      Tri t = front(1000);
      t[c.near_corner].z = c.z;
      if (c.saturate) t[1].sx = 2000;
      put_block(m, 2, {t, front(1200, 5)});
      gte_write_ctrl(&cpu, 7, (u32)c.trz);
      const Projection p = project(m, 0);
      ASSERT_EQ(p.flag & kFlagReject, c.reject) << c.what;
      if (c.saturate) { ASSERT_NE(p.flag & 0x80000000u, 0u) << c.what; }
      run_and_check(m, 14, 0, 1, {c.reject == 0, c.trz == 0}, c.what);
    }
  }
}

TEST_F(SortTriangles, BufferIndexPicksThePacketAndOnlyItsTagAndScreenWordsChange) {
  struct Case {
    const char *what;
    u16 count;
    u32 buffer;
    u32 records; // handled
  };
  const Case cases[] = {
      {"buffer 0", 3, 0, 3}, {"buffer 1", 3, 1, 3}, {"buffer -1", 3, 0xFFFFFFFFu, 3},
      {"one record", 1, 1, 1}, {"count 0 handles one", 0, 0, 1},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      put_block(m, c.count, {front(1000), front(1400, 7), front(2600, -9)});
      run_and_check(m, 12, c.buffer, 0, std::vector<bool>(c.records, true), c.what);
    }
  }
}

// OTZ is 0 to 0xFFFF, so the arithmetic shift of the slot never sees a
// negative value: no row can feed it one.
TEST_F(SortTriangles, DepthShiftAndTheEntrysWholeValue) {
  struct Case {
    u32 d, shift;
  };
  const Case cases[] = {{14, 0}, {12, 2}, {16, 30}, {13, 1}};
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      put_block(m, 1, {front(2000)});
      const u32 slot = project(m, 0).otz >> c.shift;
      put_word(kOt + 4 * slot, 0x12345678u);
      run_and_check(m, c.d, 1, 0, {true}, "d " + std::to_string(c.d), [&](RunMode, const std::string &at) {
        EXPECT_EQ(word(packet(m, 0, 1)), 0x12345678u | m.tag) << at;
        EXPECT_EQ(word(kOt + 4 * slot), packet(m, 0, 1) & 0xFFFFFFu) << at;
      });
    }
  }
}

// Two drawn records: where each store goes, by the member's cut.
TEST_F(SortTriangles, PointerCutFormsOfTheStoreAddresses) {
  for (const Member &m : kMembers) {
    put_block(m, 2, {front(1000), front(3000, 11)});
    std::vector<psx_test::Access> want;
    for (u32 r = 0; r < 2; ++r) {
      const Projection p = project(m, r);
      const u32 full = packet(m, r, 1), cut = full & 0xFFFFFFu;
      const u32 screen = m.cut == Cut::kept && r > 0 ? cut : full;
      const u32 tag_at = m.cut == Cut::copy ? full : cut;
      for (u32 k = 0; k < 3; ++k) want.push_back({4, screen + m.xy[k], p.xy[k], 0});
      const u32 entry = kOt + 4 * (p.otz >> 2);
      want.push_back({4, tag_at, 0x00FFFFFFu | m.tag, 0});
      want.push_back({4, entry, cut, 0});
    }
    record_stores();
    run_and_check(m, 12, 1, 0, {true, true}, "two drawn", [&](RunMode, const std::string &at) {
      std::vector<psx_test::Access> got; // the call's own stack words left out
      for (psx_test::Access s : stores())
        if (s.address < kStack) got.push_back({s.width, s.address, s.value, 0});
      EXPECT_EQ(got, want) << at;
    });
  }
}

TEST_F(SortTriangles, SameSlotLinksNewestFirstAndDecodesAsThePrebuiltKind) {
  for (const Member &m : kMembers) {
    put_block(m, 3, {front(1500), front(3500, 13), front(1500, -17)});
    const u32 slot = kOt + 4 * (project(m, 0).otz >> 2);
    ASSERT_EQ(project(m, 2).otz, project(m, 0).otz);
    run_and_check(m, 12, 0, 0, {true, true, true}, "same slot", [&](RunMode, const std::string &at) {
      EXPECT_EQ(word(slot), packet(m, 2, 0) & 0xFFFFFFu) << at;
      EXPECT_EQ(word(packet(m, 2, 0)), m.tag | (packet(m, 0, 0) & 0xFFFFFFu)) << at;
      const auto walk = psx_test::ot_walk(slot);
      EXPECT_TRUE(walk.ended) << at << " " << walk.error;
      const auto polys = psx_test::gpu_decode_ot(walk);
      ASSERT_EQ(polys.size(), 2u) << at;
      for (u32 i = 0; i < 2; ++i) {
        const u32 r = i == 0 ? 2 : 0;
        std::vector<u32> words;
        for (u32 o = 4; o < m.packet; o += 4) words.push_back(word(packet(m, r, 0) + o));
        EXPECT_EQ(polys[i].kind, psx_test::GpuKind::polygon) << at;
        EXPECT_EQ(polys[i].op, m.command) << at;
        EXPECT_EQ(polys[i].vertices.size(), 3u) << at;
        EXPECT_EQ(polys[i].words, words) << at;
      }
    });
  }
}

// The read-ahead of the last pass: the vertex words (inline) or the vertex
// offsets (indexed) of the record position after the block, and no more.
TEST_F(SortTriangles, LastPassReadsTheNextRecordPositionOnly) {
  for (const Member &m : kMembers) {
    put_block(m, 2, {front(1000), front(1300, 3)});
    const u32 next = record(m, 2);
    std::vector<u32> want;
    for (u32 o = 0; o < (m.indexed ? 12u : 24u); o += 4) want.push_back(2 * m.packet + o);
    run_and_check(m, 12, 0, 0, {true, true}, "read-ahead", [&](RunMode mode, const std::string &at) {
      if (mode == RunMode::interpreted) return;
      std::vector<u32> read;
      for (const auto &l : loads())
        if (l.address >= next && l.address < next + 0x100) read.push_back(l.address - next);
      EXPECT_EQ(read, want) << at;
    });
  }
}

// The object sort with a case table naming each member's call site for a
// kind (kind k: member 7 - k) hands a two-triangle block to the member,
// which draws both into the table for buffer 1.
TEST_F(SortTriangles, ObjectSortDrawsAPackedModelThroughTheMembers) {
  constexpr u32 kSort = 0x80114F54u, kObject = 0x80060000u, kList = 0x80060100u, kHeader = 0x80060200u;
  constexpr u32 kModel = kBlock - 0x800u;
  constexpr u32 count = sizeof(kMembers) / sizeof(kMembers[0]);
  for (u32 k = 0; k < 16; ++k) put_word(guest_sort_case_table + 4 * k, kMembers[(count - 1 - k) % count].sort_case);
  put_word(kHeader + OTHDR_FIRST, kOt);
  put_word(kList, 1);
  put_word(kList + 4, 0x800u | 2u); // the low bits are ignored
  put_word(kObject + MODELOBJ_ATTRIBUTES, 0);
  put_word(kObject + MODELOBJ_MODEL, kModel);
  put_word(kObject + MODELOBJ_PRIMITIVES, kList);
  put_word(kObject + MODELOBJ_VERTEX_TABLE, kVertArray);
  put_half(buffer_index, 1);
  for (u32 k = 0; k < count; ++k) {
    const Member &m = kMembers[count - 1 - k];
    put_block(m, 2, {front(1500), front(2500, 9)});
    put_half(kBlock + PRIMBLK_KIND, (u16)(0xFF00u | k));
    const Image want = expected(m, 12, 1, {true, true});
    in_all_modes([&](RunMode mode) {
      call(kSort, {kObject, kHeader, 2});
      const std::string at = std::string(m.name) + " " + psx_test::run_mode_name(mode);
      const Image got = snapshot(m, 2);
      EXPECT_EQ(got.block, want.block) << at;
      EXPECT_EQ(got.ot, want.ot) << at;
      std::vector<psx_test::GpuPacket> polys;
      for (u32 e = 0; e < kOtEntries; ++e)
        for (const auto &p : psx_test::gpu_decode_ot(psx_test::ot_walk(kOt + 4 * e))) polys.push_back(p);
      ASSERT_EQ(polys.size(), 2u) << at;
      for (const auto &p : polys) {
        EXPECT_EQ(p.kind, psx_test::GpuKind::polygon) << at;
        EXPECT_EQ(p.op, m.command) << at;
      }
    });
  }
}

} // namespace
