// The flat quad renderers: the three drop tests, depth slots, links, colours,
// lighting, store order and the early fetch, over all four members.
#include "core/gte/gte.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using psx_test::RunMode;

// Selects the GTE colour command that expect runs after the depth average. With none, the colour
// word reaches the packet unlit. The expected store order and leftover words also depend on it.
enum class Light { none, nccs, ncds };
// One renderer under test. Every test loops over all four except the depth cue test, which picks
// its member by position in kMembers.
struct Member {
  const char *name;
  u32 address;
  u32 triangles; // the flat triangle member of the same form
  bool own;      // the first unlit member: four-register form, its own record layout
  Light light;
  // The stride between records. put_quad uses it to place record k, and the early fetch test uses
  // it to find the first byte after the last record.
  u32 record_bytes() const { return own ? FLATQUAD_BYTES : FLATQUAD_N_BYTES; }
};
// Order matters: DepthCueUsesVertex3 takes kMembers[3] and needs it to be the NCDS member.
constexpr Member kMembers[] = {{"own colour", 0x801172CCu, 0x80116DBCu, true, Light::none},
                               {"record colour", 0x80117434u, 0x80116EF8u, false, Light::none},
                               {"NCCS", 0x801175A0u, 0x80117038u, false, Light::nccs},
                               {"NCDS", 0x80117718u, 0x80117180u, false, Light::ncds}};

// A list entry is 8 bytes and an index 16 bits, so the vertex list can span 0x80000 bytes. Index
// 0xFFFF lands at 0x8008FFF8, the last entry before kNormals.
constexpr u32 kVerts = 0x80010000u, kNormals = 0x80090000u, kOt = 0x80100000u, kTriRecords = 0x80170000u;
constexpr u32 kRecords = 0x80180000u, kPrims = 0x80190000u, kHeader = 0x801B0000u, kWork = 0x1F800000u;
// An empty slot holds the end-of-list mark. Buffer words are filled with kFill plus their own word
// number, so an untouched word can be told from a stored one and from its neighbours.
constexpr u32 kOtSlots = 1024u, kEmptySlot = 0x00FFFFFFu, kFill = 0xDDDD0000u, kFillWords = 64u;
constexpr u32 kRTPT = 0x0280030u, kRTPS = 0x0180001u, kNCLIP = 0x1400006u, kAVSZ3 = 0x158002Du;
constexpr u32 kAVSZ4 = 0x168002Eu, kNCCS = 0x108041Bu, kNCDS = 0x0E80413u;

// A polygon: vertex indices (three for a triangle), the normal index, the colour word.
struct Poly {
  // The length picks the form in expect: four indices run the quad commands, three the triangle
  // ones.
  std::vector<u16> v;
  u16 n = 0;
  u32 colour = 0x28405060u;
};

// Puts vertices, normals and records into guest memory, calls the renderer, and compares packets
// and table with what expect gets from running the GTE commands directly.
class FlatQuads : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("flat_quads.s"), 0x801172CCu);
    load_listing(PSX_LISTING("flat_triangles.s"), 0x80116DBCu);
    // Needed by the tests that read loads() and gte_commands(). Store recording is separate, and
    // the tests that use stored_at turn it on themselves.
    record_loads_and_gte();
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0);
    clear_table_and_buffer();
    // Distinct normals, each lighting a different amount.
    for (u16 i = 0; i < 4; ++i) psx_test::put_model_entry(&cpu, kNormals, i, 0, 0, (s16)(1024 + 1024 * i));
  }

  // changed_slots and the leftover-word checks rely on this starting state, so a test that uses
  // them for several members or cases must call it again for each one.
  void clear_table_and_buffer() {
    for (u32 k = 0; k < kOtSlots; ++k) put_word(kOt + 4 * k, kEmptySlot);
    for (u32 k = 0; k < kFillWords; ++k) put_word(kPrims + 4 * k, kFill | k);
  }
  // The model coordinates are worked out from the projection distance H held at the time of the
  // call, so a test that changes H must do so first.
  void vertex(u16 i, s32 sx, s32 sy, s16 z) { psx_test::put_screen_vertex(&cpu, kVerts, i, sx, sy, z); }

  void put_quad(const Member &m, u32 k, const Poly &q) {
    const u32 r = kRecords + k * m.record_bytes();
    // A marker that expect never puts into a packet, so a renderer that took this word for the
    // colour would fail the comparison.
    put_word(r, 0xC0DE0000u | k);
    if (m.own) {
      put_word(r + FLATQUAD_COLOUR, q.colour);
      for (u32 c = 0; c < 4; ++c) put_half(r + FLATQUAD_VERTEX(c), q.v[c]);
    } else {
      put_word(r + FLATQUAD_N_COLOUR, q.colour);
      put_half(r + FLATQUAD_N_NORMAL, q.n);
      for (u32 c = 0; c < 4; ++c) put_half(r + FLATQUAD_N_VERTEX(c), q.v[c]);
      // As an index 0x7777 would name an entry that no test lays out, so reading this half in
      // place of a vertex index shows up in the packet.
      put_half(r + 0x12, 0x7777u);
    }
  }
  // Both triangle forms share one record size; only the offsets inside the record differ.
  void put_tri(const Member &m, u32 k, const Poly &t) {
    const u32 r = kTriRecords + k * FLATTRI_BYTES;
    put_word(r + (m.own ? FLATTRI_COLOUR : FLATTRI_N_COLOUR), t.colour);
    if (!m.own) put_half(r + FLATTRI_N_NORMAL, t.n);
    for (u32 c = 0; c < 3; ++c) put_half(r + (m.own ? FLATTRI_VERTEX(c) : FLATTRI_N_VERTEX(c)), t.v[c]);
  }
  // Returns v0, the address after the last packet kept. Passing it back as p lets another run
  // continue in the same buffer.
  u32 run(const Member &m, u32 count, u32 shift, u32 normals = kNormals, bool triangles = false, u32 p = kPrims) {
    const u32 fn = triangles ? m.triangles : m.address, records = triangles ? kTriRecords : kRecords;
    if (m.own) return call(fn, {records, kVerts, p, count}, {shift, kHeader, kWork});
    // The first four arguments go in registers and the rest on the stack from sp + 16. The extra
    // normals pointer therefore pushes the count out of a3 into the first stack word.
    return call(fn, {records, kVerts, normals, p}, {count, shift, kHeader, kWork});
  }

  // The packet words after the tag, from the member's GTE commands run on a copy of the GTE.
  std::vector<u32> expect(const Member &m, const Poly &q) {
    // Working on a copy keeps the registers of the guest GTE as they were. Vertices, normals, H
    // and the semi-transparency word are read here, so they must be set before the call.
    CPUState g = cpu;
    const auto load = [&](u32 reg, u32 base, u16 i) { psx_test::gte_load_model_entry(&g, reg, base, i); };
    // Vertices 0 to 2 go into register pairs 0-1, 2-3 and 4-5, the three inputs of RTPT.
    for (u32 c = 0; c < 3; ++c) load(2 * c, kVerts, q.v[c]);
    gte_execute(&g, kRTPT);
    // The setting is shifted in from bit 25: 0x28405060 with a setting of 1 gives 0x2A405060.
    std::vector<u32> w = {q.colour | word(guest_semitransparency) << 25};
    // Registers 12 to 14 are the screen coordinate FIFO, holding corners 0 to 2 after RTPT.
    for (u32 c = 0; c < 3; ++c) w.push_back(gte_read_data(&g, 12 + c));
    gte_execute(&g, kNCLIP);
    // RTPS takes vertex 3 from the first input pair and pushes its corner into the FIFO, so it
    // comes out in register 14. Its depth joins the other three for AVSZ4.
    if (q.v.size() == 4) {
      load(0, kVerts, q.v[3]);
      gte_execute(&g, kRTPS);
      w.push_back(gte_read_data(&g, 14));
    }
    // The average does not enter the returned words; the tests give the expected table slots
    // themselves.
    gte_execute(&g, q.v.size() == 4 ? kAVSZ4 : kAVSZ3);
    // Lighting has to follow RTPS, because NCDS blends by the depth cue factor the last transform
    // left behind, which for a quad is that of vertex 3. The top byte of the colour word passes
    // through to the result in register 22.
    if (m.light != Light::none) {
      gte_write_data(&g, 6, w[0]);
      load(0, kNormals, q.n);
      gte_execute(&g, m.light == Light::nccs ? kNCCS : kNCDS);
      w[0] = gte_read_data(&g, 22);
    }
    return w;
  }
  // Starts at word 1 because the tag in word 0 depends on the link. Five words are the colour and
  // four corners.
  std::vector<u32> packet(u32 at, u32 words = 5) {
    std::vector<u32> w;
    for (u32 k = 1; k <= words; ++k) w.push_back(word(at + 4 * k));
    return w;
  }
  // Where the flat quad code stored, in order (the call's own stack words left out).
  std::vector<u32> stored_at() {
    std::vector<u32> at;
    // The unsigned subtraction tests both ends of the code range at once: a pc below the start
    // wraps to a huge value and fails the comparison.
    for (const auto &st : stores())
      if (st.pc - 0x801172CCu < 0x801178A0u - 0x801172CCu) at.push_back(st.address);
    return at;
  }
  // Looks only at the first kOtSlots entries, so a link into a wrapped slot such as 0xFFFB would
  // not appear here.
  std::vector<u32> changed_slots() {
    std::vector<u32> s;
    for (u32 k = 0; k < kOtSlots; ++k)
      if (word(kOt + 4 * k) != kEmptySlot) s.push_back(k);
    return s;
  }
  // A front-facing convex quad of vertices 4i..4i+3 at depth z.
  Poly front(u16 i, s16 z, u32 colour = 0x28405060u) {
    // Quad i owns vertices 4i to 4i + 3, so several quads can be laid out together without
    // overwriting each other.
    const u16 a = (u16)(4 * i);
    // Corners 0 to 2 give a signed area of 90 * 90 - 10 * 30 = 7800, which is positive, so the
    // quad passes the area test. Swapping corners 1 and 2 turns the sign.
    vertex(a, -40, -30, z), vertex(a + 1, 50, -20, z), vertex(a + 2, -10, 60, z), vertex(a + 3, 60, 50, z);
    return {{a, (u16)(a + 1), (u16)(a + 2), (u16)(a + 3)}, (u16)(i & 3), colour};
  }
};

// Indices are unsigned halves: 0x8000 and up lie past the list base, not before it.
TEST_F(FlatQuads, IndicesFromTheTopHalfOfTheRange) {
  // Read as signed, 0xFFFF would reach 8 bytes before the list instead of 0x7FFF8 after its base.
  // The values on both sides of 0x8000 catch a sign extension at any corner.
  const std::array<std::vector<u16>, 2> idx = {{{0xFFFF, 0x8000, 0x7FFF, 0xFFFE}, {0x8001, 0xFFFD, 0x8002, 0x8003}}};
  const std::array<u16, 2> normal = {0xFFFF, 0x8000};
  for (const Member &m : kMembers) {
    std::array<std::vector<u32>, 2> want;
    for (u32 k = 0; k < 2; ++k) {
      vertex(idx[k][0], -40, -30, 1200), vertex(idx[k][1], 50, -20, 1300);
      vertex(idx[k][2], -10, 60, 1400), vertex(idx[k][3], 60, 50, 1500);
      psx_test::put_model_entry(&cpu, kNormals, normal[k], (s16)(1500 * k - 700), 300, 3000);
      const Poly q{idx[k], normal[k], 0x28405060u};
      put_quad(m, k, q);
      // Taken before the runs, while both quads' vertices and normals are in place.
      want[k] = expect(m, q);
    }
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 2, 2), kPrims + 2 * PLAIN_FLAT_QUAD_PACKET) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims), want[0]) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims + PLAIN_FLAT_QUAD_PACKET), want[1]) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// With no records the renderer must still return the packet pointer unchanged, and must not touch
// a record, a vertex or the GTE.
TEST_F(FlatQuads, CountZeroReadsTheStackAndTableBaseOnly) {
  record_stores();
  for (const Member &m : kMembers) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 0, 2), kPrims) << m.name;
      EXPECT_TRUE(stored_at().empty()) << m.name << " " << psx_test::run_mode_name(mode);
      // The load and GTE command checks apply to the other modes only; the return value and the
      // stores are checked in all of them.
      if (mode == RunMode::interpreted) return;
      EXPECT_TRUE(gte_commands().empty()) << m.name;
      std::vector<u32> read;
      for (const auto &l : loads()) read.push_back(l.address);
      const u32 sp = cpu.gpr[29];
      // The stack words are shift and header for the first member, and count, shift and header for
      // the others. The first member reads the header pointer before the shift, and none of them
      // reads the work pointer that follows.
      const std::vector<u32> want = m.own ? std::vector<u32>{sp + 20, sp + 16, kHeader + 4}
                                          : std::vector<u32>{sp + 16, sp + 20, sp + 24, kHeader + 4};
      EXPECT_EQ(read, want) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// Records: the case's quad, a quad that always draws, the case's quad again.
// A quad dropped after RTPS leaves the words it stored at the returned pointer.
TEST_F(FlatQuads, DropsOnEitherFlagTestAndNonPositiveArea) {
  // An early drop stores nothing. A drop at vertex 3 comes after part of the packet has been
  // written, though the packet is never linked and the pointer does not advance.
  enum Outcome { drawn, dropped_early, dropped_at_vertex_3 };
  struct Case {
    const char *what;
    std::array<std::array<s32, 2>, 4> corner;
    std::array<s16, 4> z;
    Outcome outcome;
  };
  // With H and depth both 1000, model and screen coordinates are equal, so the areas can be read
  // off corners 0 to 2: 1 draws, while 0 and -10000 drop. Vertex 3 never enters the area. Depth 1
  // overflows the projection division, and x = 3000 exceeds the GTE's screen range. At depth 1000
  // the cue factor is clamped and sets a FLAG bit, which must not drop the quad.
  const Case cases[] = {
      {"clockwise", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, {1000, 1000, 1000, 1000}, drawn},
      {"area 1", {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, {1000, 1000, 1000, 1000}, drawn},
      {"vertex 3 inside, non-convex", {{{0, 0}, {100, 0}, {0, 100}, {20, 20}}}, {1000, 1000, 1000, 1000}, drawn},
      {"vertex 3 crossed over", {{{0, 0}, {100, 0}, {0, 100}, {-60, -50}}}, {1000, 1000, 1000, 1000}, drawn},
      {"collinear", {{{0, 0}, {50, 50}, {100, 100}, {0, 100}}}, {1000, 1000, 1000, 1000}, dropped_early},
      {"reversed", {{{0, 0}, {0, 100}, {100, 0}, {100, 100}}}, {1000, 1000, 1000, 1000}, dropped_early},
      {"corner 0 too near", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, {1, 1000, 1000, 1000}, dropped_early},
      {"vertex 3 too near", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, {1000, 1000, 1000, 1}, dropped_at_vertex_3},
      // Deep enough that its depth cue fits: no flag at all.
      {"vertex 3 with FLAG 0", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, {1000, 1000, 1000, 20000}, drawn},
      {"vertex 3 off screen", {{{0, 0}, {100, 0}, {0, 100}, {3000, 100}}}, {1000, 1000, 1000, 1000},
       dropped_at_vertex_3},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      clear_table_and_buffer();
      for (u16 k = 0; k < 4; ++k) vertex(k, c.corner[k][0], c.corner[k][1], c.z[k]);
      const Poly odd{{0, 1, 2, 3}, 1, 0x28112233u};
      // Uses vertices 4 to 7, clear of the case's own 0 to 3. The slot follows from 4 * 1200 * 256
      // / 4096 = 300, shifted right by 2.
      const Poly good = front(1, 1200, 0x28445566u); // slot 75 at shift 2
      put_quad(m, 0, odd), put_quad(m, 1, good), put_quad(m, 2, odd);
      const auto want_odd = expect(m, odd), want_good = expect(m, good);
      in_all_modes([&](RunMode mode) {
        const std::string what = std::string(m.name) + " " + c.what + " " + psx_test::run_mode_name(mode);
        const u32 v0 = run(m, 3, 2);
        if (c.outcome == drawn) {
          EXPECT_EQ(v0, kPrims + 3 * PLAIN_FLAT_QUAD_PACKET) << what;
          EXPECT_EQ(packet(kPrims), want_odd) << what;
          EXPECT_EQ(packet(kPrims + PLAIN_FLAT_QUAD_PACKET), want_good) << what;
          EXPECT_EQ(packet(kPrims + 2 * PLAIN_FLAT_QUAD_PACKET), want_odd) << what;
          return;
        }
        // The first quad is dropped without moving the pointer, so the good one takes the start of
        // the buffer and the last one's leftovers lie just after it.
        const u32 at = kPrims + PLAIN_FLAT_QUAD_PACKET;
        EXPECT_EQ(v0, at) << what;
        EXPECT_EQ(packet(kPrims), want_good) << what;
        EXPECT_EQ(word(kPrims) & 0xFF000000u, PLAIN_FLAT_QUAD_TAG) << what;
        EXPECT_EQ(changed_slots(), std::vector<u32>{75}) << what;
        // The position is 24 bytes, or 6 words, into the buffer, so its untouched fill words are
        // numbered from 6.
        std::vector<u32> left(6);
        for (u32 k = 0; k < 6; ++k) left[k] = kFill | (6 + k);
        // The tag and corner 3, words 0 and 5, keep their fill because they are stored only once
        // vertex 3 has passed. A lit member also leaves word 1, since its colour is written last.
        if (c.outcome == dropped_at_vertex_3) {
          // Unlit: colour and vertices 0-2; lit: vertices 0-2 only.
          for (u32 k = m.light == Light::none ? 1 : 2; k <= 4; ++k) left[k] = want_odd[k - 1];
        }
        for (u32 k = 0; k < 6; ++k) EXPECT_EQ(word(at + 4 * k), left[k]) << what << " word " << k;
      });
    }
  }
}

TEST_F(FlatQuads, DepthSlotWrapsAndMasksTheShift) {
  struct Case {
    const char *what;
    std::array<s16, 4> z;
    u32 zsf4, h, offset, shift, index;
  };
  // The index is the OTZ less the offset, shifted right with its sign by the low five bits of the
  // shift, then cut to 16 bits. So 5 - 10 = -5 gives 0xFFFB, and 300 - 301 = -1 stays -1 after a
  // shift of 2 and gives 0xFFFF. The last case lowers H to 100 because depth 100 would overflow
  // the division at H 1000.
  const Case cases[] = {
      {"below the offset", {1200, 1200, 1200, 1200}, 5, 1000, 10, 0, 0xFFFBu}, // OTZ 5
      {"shift 33 acts as 1", {1200, 1200, 1200, 1200}, 256, 1000, 0, 33, 150},  // OTZ 300
      {"shift 34 acts as 2", {1200, 1200, 1200, 1200}, 256, 1000, 0, 34, 75},
      {"one below the offset", {1200, 1200, 1200, 1200}, 256, 1000, 301, 2, 0xFFFFu},
      {"four depths of 4000", {4000, 4000, 4000, 4000}, 256, 1000, 0, 2, 250},     // OTZ 1000
      {"ZSF4 1024, depths 100-400", {100, 200, 300, 400}, 1024, 100, 0, 0, 250}, // OTZ 250
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      gte_write_ctrl(&cpu, 30, c.zsf4);
      // Must come before the vertices, which are scaled by the H in force.
      gte_write_ctrl(&cpu, 26, c.h);
      put_word(kHeader + PLAIN_OT_OFFSET, c.offset);
      for (u16 k = 0; k < 4; ++k) vertex(k, k & 1 ? 50 : -40, k & 2 ? 60 : -30, c.z[k]);
      put_quad(m, 0, {{0, 1, 2, 3}, 0, 0x28405060u});
      const u32 slot = kOt + 4 * c.index;
      // The wrapped slots lie outside the cleared table, so the slot is set by hand. Linking must
      // keep its top byte 0x12 and move the low 24 bits, 0x345678, into the packet's tag.
      put_word(slot, 0x12345678u);
      in_all_modes([&](RunMode mode) {
        const std::string what = std::string(m.name) + " " + c.what + " " + psx_test::run_mode_name(mode);
        EXPECT_EQ(run(m, 1, c.shift), kPrims + PLAIN_FLAT_QUAD_PACKET) << what;
        EXPECT_EQ(word(slot), 0x12000000u | (kPrims & 0xFFFFFFu)) << what;
        EXPECT_EQ(word(kPrims), PLAIN_FLAT_QUAD_TAG | 0x345678u) << what;
      });
    }
  }
}

// A run of triangles and then one of quads, each renderer's v0 the next one's
// pointer: slot 74 takes a triangle and two quads, slot 250 one quad.
TEST_F(FlatQuads, TrianglesAndQuadsLinkIntoOneTableInDrawingOrder) {
  for (const Member &m : kMembers) {
    clear_table_and_buffer();
    // Indices 20 to 22 stay clear of the three quads' 0 to 11. The triangle averages with ZSF3:
    // 3600 * 341 / 4096 gives 299, and a shift of 2 gives slot 74.
    vertex(20, -40, -30, 1200), vertex(21, 50, -20, 1200), vertex(22, -10, 60, 1200);
    const Poly t{{20, 21, 22}, 2, 0x20102030u};                                       // OTZ 299
    const Poly a = front(0, 1190, 0x28405060u), b = front(1, 1190, 0x28708090u); // OTZ 297
    const Poly c = front(2, 4000, 0x28A0B0C0u);                                       // OTZ 1000
    put_tri(m, 0, t);
    put_quad(m, 0, a), put_quad(m, 1, b), put_quad(m, 2, c);
    const u32 near = kOt + 4 * 74, far = kOt + 4 * 250, next = (kOt + 4 * 75) & 0xFFFFFFu;
    // Slot 75 still holds the end mark, so a walk from slot 74 stops after passing through it.
    put_word(near, next); // an empty list running on to the next slot
    const auto wt = expect(m, t), wa = expect(m, a), wb = expect(m, b), wc = expect(m, c);
    in_all_modes([&](RunMode mode) {
      const std::string what = std::string(m.name) + " " + psx_test::run_mode_name(mode);
      const u32 p = run(m, 1, 2, kNormals, true);
      ASSERT_EQ(p, kPrims + PLAIN_FLAT_TRI_PACKET) << what;
      EXPECT_EQ(run(m, 3, 2, kNormals, false, p), p + 3 * PLAIN_FLAT_QUAD_PACKET) << what;
      const u32 pa = p, pb = p + PLAIN_FLAT_QUAD_PACKET, pc = p + 2 * PLAIN_FLAT_QUAD_PACKET;
      // Each packet is put at the head of its slot's list, so the chain runs from the second quad
      // to the first, then the triangle, then the old link: the reverse of the order of the calls.
      EXPECT_EQ(word(near), pb & 0xFFFFFFu) << what;
      EXPECT_EQ(word(pb), PLAIN_FLAT_QUAD_TAG | (pa & 0xFFFFFFu)) << what;
      EXPECT_EQ(word(pa), PLAIN_FLAT_QUAD_TAG | (kPrims & 0xFFFFFFu)) << what;
      EXPECT_EQ(word(kPrims), PLAIN_FLAT_TRI_TAG | next) << what;
      EXPECT_EQ(word(far), pc & 0xFFFFFFu) << what;
      const auto near_polys = psx_test::gpu_decode_ot(psx_test::ot_walk(near));
      ASSERT_EQ(near_polys.size(), 3u) << what;
      EXPECT_EQ(near_polys[0].words, wb) << what;
      EXPECT_EQ(near_polys[1].words, wa) << what;
      EXPECT_EQ(near_polys[2].words, wt) << what;
      EXPECT_EQ(near_polys[0].vertices.size(), 4u) << what;
      EXPECT_EQ(near_polys[2].vertices.size(), 3u) << what;
      const auto far_polys = psx_test::gpu_decode_ot(psx_test::ot_walk(far));
      ASSERT_EQ(far_polys.size(), 1u) << what;
      EXPECT_EQ(far_polys[0].words, wc) << what;
      EXPECT_EQ(far_polys[0].kind, psx_test::GpuKind::polygon) << what;
    });
  }
}

TEST_F(FlatQuads, ColourCarriesTheSemiTransparencyAndTheLighting) {
  for (const Member &m : kMembers) {
    for (u32 semi : {0u, 1u, 2u}) { // 2 is not masked: it reaches bit 26
      put_word(guest_semitransparency, semi);
      const Poly q = front(0, 1500, 0x28405060u), other = front(1, 1500, 0x28405060u);
      // The second quad takes normal 3 in place of the normal 1 that front gives it, to set the
      // two lighting results well apart.
      put_quad(m, 0, q), put_quad(m, 1, {other.v, 3, other.colour});
      const auto want = expect(m, q), want_other = expect(m, {other.v, 3, other.colour});
      // The unlit normal-array member reads neither a2 nor the normal index.
      const u32 normals = m.light == Light::none ? 0xDEAD0000u : kNormals;
      // Done after the expected words are computed, so a member that did use the index would
      // differ from them.
      if (m.light == Light::none && !m.own) put_half(kRecords + FLATQUAD_N_NORMAL, 0xBEEFu);
      in_all_modes([&](RunMode mode) {
        const std::string what = std::string(m.name) + " semi " + std::to_string(semi) + " " +
                                 psx_test::run_mode_name(mode);
        run(m, 2, 2, normals);
        EXPECT_EQ(packet(kPrims), want) << what;
        EXPECT_EQ(packet(kPrims + PLAIN_FLAT_QUAD_PACKET), want_other) << what;
        // Bit 25 of the word is bit 1 of its top byte, so a setting of 2 turns 0x28 into 0x2C.
        EXPECT_EQ(word(kPrims + 4) >> 24, 0x28u | semi << 1) << what;
        if (m.light == Light::none) EXPECT_EQ(word(kPrims + 4) & 0xFFFFFFu, 0x405060u) << what;
        else EXPECT_NE(word(kPrims + 4), word(kPrims + 28)) << what; // normals 0 and 3 light apart
      });
    }
  }
}

// Vertex 3 and the normal stay while vertices 0-2 move nearer; then vertex 3
// moves. Depths where the cue factor lies between 0 and 4096.
TEST_F(FlatQuads, DepthCueUsesVertex3) {
  // NCDS is the one colour command here that blends towards the far colour by the cue factor.
  const Member &m = kMembers[3];
  vertex(0, -40, -30, 20000), vertex(1, 50, -20, 20000), vertex(2, -10, 60, 20000), vertex(3, 60, 50, 20000);
  vertex(4, -40, -30, 2000), vertex(5, 50, -20, 3000), vertex(6, -10, 60, 16000), vertex(7, 60, 50, 14000);
  // The cue factor is about 1764 of 4096 at depth 20000 and about 926 at 16000. A renderer that
  // kept the factor of vertex 2 would therefore colour the second quad differently from the first.
  const Poly far{{0, 1, 2, 3}, 1, 0x28808080u}, moved{{4, 5, 6, 3}, 1, 0x28808080u};
  const Poly nearer{{0, 1, 2, 7}, 1, 0x28808080u};
  put_quad(m, 0, far), put_quad(m, 1, moved), put_quad(m, 2, nearer);
  const auto want = expect(m, far), want_nearer = expect(m, nearer);
  // Guards the test itself: if depths 20000 and 14000 gave the same colour, the checks below could
  // not tell which vertex was used.
  ASSERT_NE(want_nearer[0], want[0]);
  in_all_modes([&](RunMode mode) {
    const std::string what = psx_test::run_mode_name(mode);
    // Shift 4 keeps the far quad in the cleared table: its OTZ of 5000 gives slot 312, where a
    // shift of 2 would give 1250, past the 1024 slots.
    EXPECT_EQ(run(m, 3, 4), kPrims + 3 * PLAIN_FLAT_QUAD_PACKET) << what;
    EXPECT_EQ(word(kPrims + 4), want[0]) << what;
    EXPECT_EQ(word(kPrims + 28), want[0]) << what;
    EXPECT_EQ(word(kPrims + 52), want_nearer[0]) << what;
  });
}

TEST_F(FlatQuads, StoresInTheMembersOrder) {
  record_stores();
  for (const Member &m : kMembers) {
    put_quad(m, 0, front(0, 1200)); // slot 75
    const u32 slot = kOt + 4 * 75;
    in_all_modes([&](RunMode mode) {
      run(m, 1, 2);
      const std::vector<u32> at = stored_at();
      const u32 p = kPrims;
      // Unlit members finish the packet before its tag and the table slot. Lit ones link the
      // packet first, then store corner 3, and the colour last, once the lighting command has
      // produced it.
      const std::vector<u32> want = m.light == Light::none
                                        ? std::vector<u32>{p + 4, p + 8, p + 12, p + 16, p + 20, p, slot}
                                        : std::vector<u32>{p + 8, p + 12, p + 16, p, slot, p + 20, p + 4};
      EXPECT_EQ(at, want) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// The renderers read part of the following record before they know whether there is one, so the
// memory after the last record must be readable.
TEST_F(FlatQuads, FetchesTheNextRecordsIndicesAfterTheLast) {
  for (const Member &m : kMembers) {
    for (bool reversed : {false, true}) {
      Poly q = front(0, 1200);
      // Swapping corners 1 and 2 makes the area negative. The quad is dropped, yet the same early
      // reads must take place.
      if (reversed) std::swap(q.v[1], q.v[2]);
      put_quad(m, 0, q);
      const u32 next = kRecords + m.record_bytes();
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, 1, 2), kPrims + (reversed ? 0 : PLAIN_FLAT_QUAD_PACKET)) << m.name;
        if (mode == RunMode::interpreted) return;
        std::vector<u32> read;
        // Keeps only loads inside the record after the last, as offsets from its start.
        for (const auto &l : loads())
          if (l.address >= next && l.address < next + m.record_bytes()) read.push_back(l.address - next);
        const std::vector<u32> want = m.light == Light::none && !m.own ? std::vector<u32>{10, 12}
                                                                       : std::vector<u32>{8, 12};
        EXPECT_EQ(read, want) << m.name << (reversed ? " reversed" : "");
      });
    }
  }
}

} // namespace
