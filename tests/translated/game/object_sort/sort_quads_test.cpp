// The object sort's quad renderers over all their members: the projection
// and cull tests, which packet is written and nothing else, the store
// addresses, the depth argument and the links.
#include "core/gte/gte.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/object_sort/guest_game_object_sort.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using psx_test::RunMode;

struct Member {
  const char *name;
  u32 address;
  bool indexed;
  bool textured; // NCLIP always runs; no-cull still drops a zero area
  u32 packet;    // bytes, tag included
  u32 tag;       // the length byte
  std::array<u32, 4> xy;
  u32 command; // the command byte the model data holds in word 1
  u32 record_bytes() const {
    return indexed ? SORTQUAD_INDEXED_BYTES(packet) : SORTQUAD_INLINE_BYTES(packet);
  }
};
constexpr Member kMembers[] = {
    {"inline flat", 0x8011567Cu, false, false, SORTQUAD_FLAT_PACKET, SORTQUAD_FLAT_TAG,
     {SORTQUAD_FLAT_XY(0), SORTQUAD_FLAT_XY(1), SORTQUAD_FLAT_XY(2), SORTQUAD_FLAT_XY(3)}, 0x28},
    {"inline gouraud", 0x80115768u, false, false, SORTQUAD_GOURAUD_PACKET, SORTQUAD_GOURAUD_TAG,
     {SORTQUAD_GOURAUD_XY(0), SORTQUAD_GOURAUD_XY(1), SORTQUAD_GOURAUD_XY(2), SORTQUAD_GOURAUD_XY(3)}, 0x38},
    {"inline flat-textured", 0x80115854u, false, true, SORTQUAD_FLAT_TEX_PACKET, SORTQUAD_FLAT_TEX_TAG,
     {SORTQUAD_FLAT_TEX_XY(0), SORTQUAD_FLAT_TEX_XY(1), SORTQUAD_FLAT_TEX_XY(2), SORTQUAD_FLAT_TEX_XY(3)}, 0x2C},
    {"inline gouraud-textured", 0x80115958u, false, true, SORTQUAD_GOURAUD_TEX_PACKET, SORTQUAD_GOURAUD_TEX_TAG,
     {SORTQUAD_GOURAUD_TEX_XY(0), SORTQUAD_GOURAUD_TEX_XY(1), SORTQUAD_GOURAUD_TEX_XY(2), SORTQUAD_GOURAUD_TEX_XY(3)}, 0x3C},
    {"indexed flat", 0x80115EBCu, true, false, SORTQUAD_FLAT_PACKET, SORTQUAD_FLAT_TAG,
     {SORTQUAD_FLAT_XY(0), SORTQUAD_FLAT_XY(1), SORTQUAD_FLAT_XY(2), SORTQUAD_FLAT_XY(3)}, 0x28},
    {"indexed gouraud", 0x80115FE8u, true, false, SORTQUAD_GOURAUD_PACKET, SORTQUAD_GOURAUD_TAG,
     {SORTQUAD_GOURAUD_XY(0), SORTQUAD_GOURAUD_XY(1), SORTQUAD_GOURAUD_XY(2), SORTQUAD_GOURAUD_XY(3)}, 0x38},
    {"indexed flat-textured", 0x80116114u, true, true, SORTQUAD_FLAT_TEX_PACKET, SORTQUAD_FLAT_TEX_TAG,
     {SORTQUAD_FLAT_TEX_XY(0), SORTQUAD_FLAT_TEX_XY(1), SORTQUAD_FLAT_TEX_XY(2), SORTQUAD_FLAT_TEX_XY(3)}, 0x2C},
    {"indexed gouraud-textured", 0x80116258u, true, true, SORTQUAD_GOURAUD_TEX_PACKET, SORTQUAD_GOURAUD_TEX_TAG,
     {SORTQUAD_GOURAUD_TEX_XY(0), SORTQUAD_GOURAUD_TEX_XY(1), SORTQUAD_GOURAUD_TEX_XY(2), SORTQUAD_GOURAUD_TEX_XY(3)}, 0x3C},
};

constexpr u32 kVerts = 0x80010000u, kOt = 0x80100000u, kBlock = 0x80180000u;
constexpr u32 kOtSlots = 1024u, kEmptySlot = 0x00FFFFFFu;
constexpr u32 kRTPT = 0x0280030u, kRTPS = 0x0180001u, kNCLIP = 0x1400006u, kAVSZ4 = 0x168002Eu;
constexpr u32 kFlagRejects = 0x60000u; // divide overflow, depth saturation
constexpr u32 kNoCull = 1u, kCull = 0u;

struct Corner {
  s32 sx, sy;
  s16 z;
};
using Quad = std::array<Corner, 4>;

// What the GTE makes of a record's four vertices, run on a copy of it.
struct Projection {
  u32 flag3;    // FLAG after the first three vertices
  u32 flag4;    // FLAG after the fourth
  s32 mac0;     // NCLIP over the first three
  std::array<u32, 4> sxy;
  u32 otz;
};

class SortQuads : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sort_quads_inline.s"), 0x8011567Cu);
    load_listing(PSX_LISTING("sort_quads_indexed.s"), 0x80115EBCu);
    record_loads_and_gte();
    psx_test::load_model_gte(&cpu);
    clear_table();
  }
  void clear_table() {
    for (u32 k = 0; k < kOtSlots; ++k) put_word(kOt + 4 * k, kEmptySlot);
  }

  static u32 record(const Member &m, u32 k) { return kBlock + PRIMBLK_PRIMITIVES + k * m.record_bytes(); }
  // Every packet word differs per record, packet and word; word 1 carries the command byte.
  static u32 fill(u32 k, u32 packet, u32 w) { return 0x00DD0000u | k << 12 | packet << 8 | w; }
  u32 packet_at(const Member &m, u32 k, u32 buffer) const { return record(m, k) + (buffer ? m.packet : 0u); }

  void put_record(const Member &m, u32 k, const Quad &q) {
    const u32 r = record(m, k);
    for (u32 p = 0; p < 2; ++p)
      for (u32 w = 0; w < m.packet / 4; ++w)
        put_word(r + p * m.packet + 4 * w, fill(k, p, w) | (w == 1 ? m.command << 24 : 0u));
    for (u32 c = 0; c < 4; ++c) {
      if (!m.indexed) {
        psx_test::put_screen_vertex(&cpu, r + SORTQUAD_INLINE_VERTEX(m.packet, 0), (u16)c, q[c].sx, q[c].sy, q[c].z);
        continue;
      }
      const u16 i = (u16)(4 * k + 3 - c); // offsets run backwards through the array
      psx_test::put_screen_vertex(&cpu, kVerts, i, q[c].sx, q[c].sy, q[c].z);
      put_word(r + SORTQUAD_INDEXED_OFFSET(m.packet, c), 8u * i);
    }
  }
  u32 vertex_address(const Member &m, u32 k, u32 c) {
    const u32 r = record(m, k);
    return m.indexed ? kVerts + word(r + SORTQUAD_INDEXED_OFFSET(m.packet, c))
                     : r + SORTQUAD_INLINE_VERTEX(m.packet, c);
  }
  Projection project(const Member &m, u32 k) {
    CPUState g = cpu;
    const auto load = [&](u32 reg, u32 c) {
      gte_write_data(&g, reg, word(vertex_address(m, k, c)));
      gte_write_data(&g, reg + 1, word(vertex_address(m, k, c) + 4));
    };
    Projection p{};
    for (u32 c = 0; c < 3; ++c) load(2 * c, c);
    gte_execute(&g, kRTPT);
    p.flag3 = gte_read_ctrl(&g, 31);
    for (u32 c = 0; c < 3; ++c) p.sxy[c] = gte_read_data(&g, 12 + c);
    gte_execute(&g, kNCLIP);
    p.mac0 = (s32)gte_read_data(&g, 24);
    load(0, 3);
    gte_execute(&g, kRTPS);
    p.flag4 = gte_read_ctrl(&g, 31);
    p.sxy[3] = gte_read_data(&g, 14);
    gte_execute(&g, kAVSZ4);
    p.otz = gte_read_data(&g, 7);
    return p;
  }

  // a0 = the block; the count goes into its header, the type half-word is the dispatcher's.
  void run(const Member &m, u16 count, u32 d, u32 buffer, u32 nocull) {
    put_half(kBlock + PRIMBLK_COUNT, count);
    put_half(kBlock + 2, 0x0025u);
    if (!m.indexed) call(m.address, {kBlock, kOt, d, buffer}, {nocull});
    else call(m.address, {kBlock, kVerts, kOt, d}, {buffer, nocull});
  }

  // The words a drawn record's packet must hold: its tag and coordinates set, the rest as built.
  void expect_drawn(const Member &m, u32 k, u32 buffer, const Projection &p, u32 link, const std::string &what) {
    const u32 at = packet_at(m, k, buffer);
    EXPECT_EQ(word(at), m.tag | link) << what << " tag";
    for (u32 c = 0; c < 4; ++c) EXPECT_EQ(word(at + m.xy[c]), p.sxy[c]) << what << " xy" << c;
  }
  void expect_untouched(const Member &m, u32 k, const std::string &what) {
    for (u32 p = 0; p < 2; ++p)
      for (u32 w = 0; w < m.packet / 4; ++w)
        EXPECT_EQ(word(record(m, k) + p * m.packet + 4 * w), fill(k, p, w) | (w == 1 ? m.command << 24 : 0u))
            << what << " packet " << p << " word " << w;
  }
  std::vector<u32> changed_slots() {
    std::vector<u32> s;
    for (u32 k = 0; k < kOtSlots; ++k)
      if (word(kOt + 4 * k) != kEmptySlot) s.push_back(k);
    return s;
  }
  static Quad front(s16 z) { return {{{-40, -30, z}, {50, -20, z}, {-10, 60, z}, {60, 50, z}}}; }
};

// Record 0 is the case's quad, record 1 a front-facing quad in another slot
// that every member draws: the walk goes on past a dropped record.
TEST_F(SortQuads, ProjectionAndCullTests) {
  struct Case {
    const char *what;
    Quad q;
    u32 nocull;
    bool plain_draws, textured_draws;
    u32 flag3_has, flag3_lacks; // guards on the fixture
    u32 flag4_has = 0;
    s32 trz = 0;
  };
  const s16 z = 1200;
  const Case cases[] = {
      {"front", front(z), kCull, true, true, 0, 0x80000000u},
      {"back, culled", {{{-40, -30, z}, {-10, 60, z}, {50, -20, z}, {60, 50, z}}}, kCull, false, false, 0, 0},
      {"back, no-cull", {{{-40, -30, z}, {-10, 60, z}, {50, -20, z}, {60, 50, z}}}, kNoCull, true, true, 0, 0},
      {"zero area, no-cull", {{{0, 0, z}, {50, 50, z}, {100, 100, z}, {0, 100, z}}}, kNoCull, true, false, 0, 0},
      {"zero area, culled", {{{0, 0, z}, {50, 50, z}, {100, 100, z}, {0, 100, z}}}, kCull, false, false, 0, 0},
      {"vertex 0 at depth 500, no-cull", {{{-40, -30, 500}, {50, -20, z}, {-10, 60, z}, {60, 50, z}}}, kNoCull,
       false, false, 1u << 17, 1u << 18},
      {"vertex 2 beyond 0xFFFF, no-cull",
       {{{-40, -30, -31800}, {50, -20, -31800}, {-10, 60, 32767}, {60, 50, -31800}}}, kNoCull, false, false,
       1u << 18, 1u << 17, 0, 33000},
      {"x saturated, error bit only", {{{-40, -30, z}, {1500, -20, z}, {-10, 60, z}, {60, 50, z}}}, kCull, true,
       true, 0x80000000u, kFlagRejects},
      {"vertex 3 at depth 400", {{{-40, -30, z}, {50, -20, z}, {-10, 60, z}, {60, 50, 400}}}, kCull, true, true, 0,
       kFlagRejects, 1u << 17},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      const std::string name = std::string(m.name) + ", " + c.what;
      clear_table();
      gte_write_ctrl(&cpu, 7, (u32)c.trz);
      put_record(m, 0, c.q);
      put_record(m, 1, front((s16)(1600 - c.trz))); // slot 100 at d 12
      const Projection p0 = project(m, 0), p1 = project(m, 1);
      ASSERT_EQ(p0.flag3 & c.flag3_has, c.flag3_has) << name;
      ASSERT_EQ(p0.flag3 & c.flag3_lacks, 0u) << name;
      ASSERT_EQ(p0.flag4 & c.flag4_has, c.flag4_has) << name;
      const bool drawn = m.textured ? c.textured_draws : c.plain_draws;
      if (drawn) { ASSERT_NE(p0.otz >> 2, p1.otz >> 2) << name; }
      // NCLIP is left out only where the no-cull flag lets a plain quad through.
      const bool nclip = m.textured || !c.nocull;
      std::vector<u32> gte = {kRTPT};
      if (!(p0.flag3 & kFlagRejects)) {
        if (nclip) gte.push_back(kNCLIP);
        if (drawn) gte.insert(gte.end(), {kRTPS, kAVSZ4});
      }
      gte.push_back(kRTPT);
      if (nclip) gte.push_back(kNCLIP);
      gte.insert(gte.end(), {kRTPS, kAVSZ4});
      in_all_modes([&](RunMode mode) {
        const std::string what = name + " " + psx_test::run_mode_name(mode);
        run(m, 2, 12, 0, c.nocull);
        std::vector<u32> slots = {p1.otz >> 2};
        if (drawn) {
          expect_drawn(m, 0, 0, p0, kEmptySlot, what);
          slots.push_back(p0.otz >> 2);
          std::sort(slots.begin(), slots.end());
        } else {
          expect_untouched(m, 0, what);
        }
        expect_drawn(m, 1, 0, p1, kEmptySlot, what);
        EXPECT_EQ(changed_slots(), slots) << what;
        if (mode != RunMode::interpreted) { EXPECT_EQ(gte_commands(), gte) << what; }
      });
      gte_write_ctrl(&cpu, 7, 0);
    }
  }
}

// Only the current buffer's tag and coordinate words and the slot entries
// change; a0 ends past the records handled, and nothing past them is written.
TEST_F(SortQuads, WritesOnlyTheCurrentPacket) {
  struct Case {
    u32 buffer;
    u16 count;
    u32 handled; // a count of 0 still handles the first record
  };
  const Case cases[] = {{0, 3, 3}, {1, 3, 3}, {0xFFFFFFFFu, 2, 2}, {0, 0, 1}, {0xFFFFFFFFu, 1, 1}};
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      const std::string name = std::string(m.name) + " buffer " + std::to_string((s32)c.buffer) + " count " +
                               std::to_string(c.count);
      clear_table();
      std::vector<Projection> p;
      for (u32 k = 0; k < 4; ++k) {
        put_record(m, k, front((s16)(1200 + 400 * k)));
        p.push_back(project(m, k));
      }
      const u32 end = record(m, 4) + 64;
      std::vector<u32> want;
      for (u32 a = kBlock + PRIMBLK_PRIMITIVES; a < end; a += 4) want.push_back(word(a));
      std::vector<u32> want_ot(kOtSlots, kEmptySlot);
      for (u32 k = 0; k < c.handled; ++k) {
        const u32 at = packet_at(m, k, c.buffer), slot = p[k].otz >> 2;
        want[(at - record(m, 0)) / 4] = m.tag | want_ot[slot];
        for (u32 j = 0; j < 4; ++j) want[(at + m.xy[j] - record(m, 0)) / 4] = p[k].sxy[j];
        want_ot[slot] = at & 0xFFFFFFu;
      }
      in_all_modes([&](RunMode mode) {
        const std::string what = name + " " + psx_test::run_mode_name(mode);
        run(m, c.count, 12, c.buffer, kCull);
        EXPECT_EQ(cpu.gpr[4], record(m, c.handled)) << what;
        for (u32 a = kBlock + PRIMBLK_PRIMITIVES, i = 0; a < end; a += 4, ++i)
          ASSERT_EQ(word(a), want[i]) << what << " at +0x" << std::hex << (a - kBlock);
        for (u32 k = 0; k < kOtSlots; ++k) ASSERT_EQ(word(kOt + 4 * k), want_ot[k]) << what << " slot " << k;
      });
    }
  }
}

// Per drawn record: the four coordinates at the packet's full address, the
// tag through its 24-bit form, then the entry; each record starts afresh.
TEST_F(SortQuads, StoresCoordinatesThenTagThenEntry) {
  record_stores();
  for (const Member &m : kMembers) {
    clear_table();
    put_record(m, 0, front(1200)), put_record(m, 1, front(2000));
    const Projection p0 = project(m, 0), p1 = project(m, 1);
    std::vector<psx_test::Access> want;
    for (u32 k = 0; k < 2; ++k) {
      const Projection &p = k ? p1 : p0;
      const u32 at = packet_at(m, k, 1), slot = kOt + 4 * (p.otz >> 2);
      for (u32 c = 0; c < 4; ++c) want.push_back({4, at + m.xy[c], p.sxy[c], 0});
      want.push_back({4, at & 0xFFFFFFu, m.tag | kEmptySlot, 0});
      want.push_back({4, slot, at & 0xFFFFFFu, 0});
    }
    in_all_modes([&](RunMode mode) {
      run(m, 2, 12, 1, kCull);
      std::vector<psx_test::Access> got;
      for (psx_test::Access a : stores()) {
        if (a.pc - m.address >= 0x140u) continue; // the call's own stack words
        a.pc = 0;
        got.push_back(a);
      }
      ASSERT_EQ(got.size(), want.size()) << m.name << " " << psx_test::run_mode_name(mode);
      for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << m.name << " store " << i << " " << psx_test::run_mode_name(mode);
    });
  }
}

// The slot is OTZ >> (14 - d) with the shift taken modulo 32, and the tag
// keeps the entry's whole word. OTZ is 0 to 0xFFFF, so the arithmetic shift
// never sees a negative value: no row can feed it one.
TEST_F(SortQuads, DepthArgumentSetsTheShift) {
  struct Case {
    u32 d, slot;
  };
  const Case cases[] = {{14, 300}, {13, 150}, {12, 75}, {16, 0}};
  const u32 entry = 0x40ABCDEFu;
  for (const Member &m : kMembers) {
    put_record(m, 0, front(1200));
    const Projection p = project(m, 0);
    ASSERT_EQ(p.otz, 300u);
    for (const Case &c : cases) {
      clear_table();
      put_word(kOt + 4 * c.slot, entry);
      in_all_modes([&](RunMode mode) {
        const std::string what = std::string(m.name) + " d " + std::to_string(c.d) + " " +
                                 psx_test::run_mode_name(mode);
        run(m, 1, c.d, 0, kCull);
        EXPECT_EQ(word(kOt + 4 * c.slot), record(m, 0) & 0xFFFFFFu) << what;
        EXPECT_EQ(word(record(m, 0)), entry | m.tag) << what;
        EXPECT_EQ(changed_slots(), std::vector<u32>{c.slot}) << what;
      });
    }
  }
}

// Two quads at one depth: the later heads the slot and links to the earlier,
// and the list decodes as two polygons of the member's kind.
TEST_F(SortQuads, SameSlotLinksNewestFirst) {
  for (const Member &m : kMembers) {
    clear_table();
    put_record(m, 0, front(1200));
    put_record(m, 1, {{{-20, -50, 1200}, {70, -40, 1200}, {0, 40, 1200}, {80, 30, 1200}}});
    const Projection p0 = project(m, 0), p1 = project(m, 1);
    ASSERT_EQ(p0.otz, p1.otz);
    const u32 slot = kOt + 4 * (p0.otz >> 2), a0 = packet_at(m, 0, 1), a1 = packet_at(m, 1, 1);
    in_all_modes([&](RunMode mode) {
      const std::string what = std::string(m.name) + " " + psx_test::run_mode_name(mode);
      run(m, 2, 12, 1, kCull);
      EXPECT_EQ(word(slot), a1 & 0xFFFFFFu) << what;
      EXPECT_EQ(word(a1), m.tag | (a0 & 0xFFFFFFu)) << what;
      EXPECT_EQ(word(a0), m.tag | kEmptySlot) << what;
      const auto polys = psx_test::gpu_decode_ot(psx_test::ot_walk(slot));
      ASSERT_EQ(polys.size(), 2u) << what;
      for (u32 i = 0; i < 2; ++i) {
        const Projection &p = i ? p0 : p1;
        EXPECT_EQ(polys[i].kind, psx_test::GpuKind::polygon) << what;
        EXPECT_EQ(polys[i].textured, m.textured) << what;
        ASSERT_EQ(polys[i].vertices.size(), 4u) << what;
        for (u32 c = 0; c < 4; ++c) {
          EXPECT_EQ(polys[i].vertices[c].x, (s32)(s16)(p.sxy[c] & 0xFFFFu)) << what << " poly " << i << " x" << c;
          EXPECT_EQ(polys[i].vertices[c].y, (s32)(s16)(p.sxy[c] >> 16)) << what << " poly " << i << " y" << c;
        }
      }
    });
  }
}

// The indexed forms read the next record's four offsets on every pass, the
// last one's past the block; the inline forms read nothing there.
TEST_F(SortQuads, ReadsAheadOnlyInTheIndexedForms) {
  for (const Member &m : kMembers) {
    for (u32 nocull : {kCull, kNoCull}) {
      put_record(m, 0, front(1200));
      const u32 next = record(m, 1);
      std::vector<u32> want;
      if (m.indexed)
        for (u32 c = 0; c < 4; ++c) want.push_back(SORTQUAD_INDEXED_OFFSET(m.packet, c));
      in_all_modes([&](RunMode mode) {
        run(m, 1, 12, 0, nocull);
        if (mode == RunMode::interpreted) return;
        std::vector<u32> read;
        for (const auto &l : loads())
          if (l.address - next < m.record_bytes()) read.push_back(l.address - next);
        EXPECT_EQ(read, want) << m.name << " " << psx_test::run_mode_name(mode);
      });
    }
  }
}

} // namespace
