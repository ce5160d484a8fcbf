// The flat-textured triangle renderers: command bytes, texture words, store
// order, what a dropped triangle leaves behind, the loads and the linking,
// over all four members.
#include "core/gte/gte.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using psx_test::RunMode;

// Both lit kinds start from the same neutral grey as the neutral one and differ in the GTE command
// that expect replays.
enum class Colour { record, neutral, nccs, ncds };
// Packet offsets stay below 32, so this value cannot collide with a real one.
constexpr u32 kSlot = 0xFFFFFFFFu; // stands for the ordering-table entry in a store list
// Besides address and kind, each row carries the access pattern expected of its routine. The store
// and load tests can thus compare whole lists without branching on the member.
struct Member {
  const char *name;
  u32 address;
  Colour colour;
  std::vector<u32> store_order;  // packet offsets of a drawn triangle's stores, in order
  std::vector<u32> record_reads; // offsets read of the first record, in order
  std::vector<u32> next_reads;   // offsets read of the record after the last
};
// In the record-colour row the reads are the indices at 20 and 24, colour 16, code 3, then the
// texture words. The neutral row skips the normal at 16 by reading 20 and 18, while the lit rows
// start at 16 because they need it.
const Member kMembers[] = {
    {"record colour", 0x8011850Cu, Colour::record, {12, 20, 28, 0, kSlot, 4, 8, 16, 24}, {20, 24, 16, 3, 4, 8, 12}, {20, 24}},
    {"neutral", 0x80118678u, Colour::neutral, {12, 20, 28, 4, 0, kSlot, 8, 16, 24}, {20, 18, 3, 4, 8, 12}, {20, 18}},
    {"NCCS", 0x801187DCu, Colour::nccs, {12, 20, 28, 0, kSlot, 8, 16, 24, 4}, {16, 20, 3, 4, 8, 12}, {16, 20}},
    {"NCDS", 0x8011894Cu, Colour::ncds, {12, 20, 28, 0, kSlot, 8, 16, 24, 4}, {16, 20, 3, 4, 8, 12}, {16, 20}},
};
// Selects the layout with its own colour word and no normal, which also has the shorter argument
// list.
bool own(const Member &m) { return m.colour == Colour::record; }

// The vertex list has room for all 65536 entries of 8 bytes before kNormals begins, which the test
// of the highest indices relies on.
constexpr u32 kVerts = 0x80010000u, kNormals = 0x80090000u, kOt = 0x80100000u, kRecords = 0x80180000u;
constexpr u32 kPrims = 0x80190000u, kHeader = 0x801B0000u, kWork = 0x1F800000u;
constexpr u32 kRTPT = 0x0280030u, kNCLIP = 0x1400006u, kAVSZ3 = 0x158002Du, kNCCS = 0x108041Bu, kNCDS = 0x0E80413u;
constexpr u32 kPacket = PLAIN_FLAT_TEX_TRI_PACKET;

// One test triangle in neutral form. put_tri picks the fields that the member's layout has, so n
// is ignored for the record-colour member and colour for the others.
struct Tri {
  std::array<u16, 3> v{};
  u16 n = 0;
  u8 code = 0x24;
  u32 colour = 0xFF405060u; // the own-colour record's word; its top byte must not reach the packet
  std::array<u32, 3> tex{};
};

class FlatTexturedTriangles : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("flat_textured_triangles.s"), 0x8011850Cu);
    record_loads_and_gte();
    // Stores are recorded for the whole fixture, unlike loads not only in selected tests but from
    // the start, because most checks here rest on their order or absence.
    record_stores();
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0);
    for (u32 k = 0; k < 1024; ++k) put_word(kOt + 4 * k, 0x00FFFFFFu);
    fill_prims();
    // The normals differ in both x and z, so a wrong normal index changes the lighting input.
    for (u16 i = 0; i < 4; ++i) psx_test::put_model_entry(&cpu, kNormals, i, (s16)(300 * i), 0, (s16)(1024 + 1024 * i));
  }

  // Covers four packets of eight words with distinct values, so words that a dropped triangle did
  // not write can be recognised.
  void fill_prims() {
    for (u32 k = 0; k < 32; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
  }
  void screen_vertex(u16 i, s32 sx, s32 sy, s16 z) { psx_test::put_screen_vertex(&cpu, kVerts, i, sx, sy, z); }

  void put_tri(const Member &m, u32 k, const Tri &t) {
    // The two layouts differ in size, so the stride has to follow the member. With the wrong one,
    // every record after the first would be misplaced.
    const u32 r = kRecords + k * (own(m) ? FTEXTRI_BYTES : FTEXTRI_N_BYTES);
    // Writes a marker with the record number first. The code byte must come after it, since it
    // replaces the marker's top byte.
    put_word(r, 0xC0DE0000u | k);
    cpu.write_byte(r + FTEXTRI_CODE, t.code);
    for (u32 c = 0; c < 3; ++c) put_word(r + FTEXTRI_TEXTURE(c), t.tex[c]);
    if (own(m)) {
      put_word(r + FTEXTRI_COLOUR, t.colour);
      for (u32 c = 0; c < 3; ++c) put_half(r + FTEXTRI_VERTEX(c), t.v[c]);
      // Fills the half after the last index with a value that would select an entry the tests have
      // not set up, in case it were mistaken for part of an index.
      put_half(r + 26, 0x7777u);
    } else {
      put_half(r + FTEXTRI_N_NORMAL, t.n);
      for (u32 c = 0; c < 3; ++c) put_half(r + FTEXTRI_N_VERTEX(c), t.v[c]);
    }
  }
  // The record-colour member has the packet pointer in a2 and the count in a3. The others take the
  // normal list in a2, which pushes the count to the first stack word. The returned pointer lies
  // behind the last drawn packet.
  u32 run(const Member &m, u32 count, u32 shift, u32 normals = kNormals) {
    if (own(m)) return call(m.address, {kRecords, kVerts, kPrims, count}, {shift, kHeader, kWork});
    return call(m.address, {kRecords, kVerts, normals, kPrims}, {count, shift, kHeader, kWork});
  }

  // The seven packet words after the tag. `word4` is the unlit colour word
  // (the lit members' RGBC); the lit ones come from their commands run on a
  // copy of the GTE.
  std::array<u32, 7> expect(const Member &m, const Tri &t, u32 word4) {
    // The replay runs on a copy, so the registers seen by the routine under test stay as they
    // were.
    CPUState g = cpu;
    for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kVerts, t.v[c]);
    gte_execute(&g, kRTPT);
    std::array<u32, 7> w{word4};
    // Registers 12 to 14 hold the projected corners. They are interleaved with the texture words:
    // corner c goes to entry 1 + 2c and its texture word to 2 + 2c.
    for (u32 c = 0; c < 3; ++c) w[1 + 2 * c] = gte_read_data(&g, 12 + c), w[2 + 2 * c] = t.tex[c];
    if (m.colour == Colour::nccs || m.colour == Colour::ncds) {
      gte_execute(&g, kNCLIP);
      gte_execute(&g, kAVSZ3);
      // The normal overwrites input vector 0, so it can be loaded only after the projection. NCDS
      // also needs the depth factor that RTPT left behind, hence no further projection may come
      // between.
      gte_write_data(&g, 6, word4);
      psx_test::gte_load_model_entry(&g, 0, kNormals, t.n);
      gte_execute(&g, m.colour == Colour::nccs ? kNCCS : kNCDS);
      w[0] = gte_read_data(&g, 22);
    }
    return w;
  }
  std::array<u32, 7> packet(u32 at) {
    std::array<u32, 7> w{};
    for (u32 k = 0; k < 7; ++k) w[k] = word(at + 4 + 4 * k);
    return w;
  }
  // A front-facing triangle of vertices 3i..3i+2 at depth z, its texture
  // words different per triangle and in their upper halves.
  Tri front(u16 i, s16 z, u8 code = 0x24) {
    const u16 a = (u16)(3 * i);
    screen_vertex(a, -40, -30, z), screen_vertex(a + 1, 50, -20, z), screen_vertex(a + 2, -10, 60, z);
    // Multiplying by i changes all four bytes, for instance 0x7C3A1020 becomes 0x7D3B1121 for i =
    // 1. A texture word taken from a neighbouring triangle or half then shows up.
    const u32 s = 0x01010101u * i;
    // The normal index is kept within the four prepared entries, and the colour gets i added so
    // that records differ there too.
    return {{a, (u16)(a + 1), (u16)(a + 2)}, (u16)(i & 3), code, 0xFF405060u + i,
            {0x7C3A1020u + s, 0x00A51838u + s, 0xBEEF2040u + s}};
  }
  // The routine's own stores (the call's stack words carry no pc).
  std::vector<psx_test::Access> guest_stores() {
    std::vector<psx_test::Access> out;
    for (const auto &s : stores())
      if (s.pc != 0) out.push_back(s);
    return out;
  }
  // Turns addresses into offsets from the packet buffer, with the given slot shown as kSlot.
  // Passing 0 matches no slot, so an unexpected link would appear as a stray offset.
  std::vector<u32> store_offsets(u32 slot) {
    std::vector<u32> out;
    for (const auto &s : guest_stores()) out.push_back(s.address == slot ? kSlot : s.address - kPrims);
    return out;
  }
};

// Indices are unsigned halves: 0x8000 and up lie past the list base, not before it.
TEST_F(FlatTexturedTriangles, IndicesFromTheTopHalfOfTheRange) {
  // Read as signed, 0xFFFF would point 8 bytes before the list and 0x8000 would point 0x40000
  // bytes before it, away from the entries written here. 0x7FFF is included as the last index
  // below that border.
  const std::array<std::array<u16, 3>, 2> idx = {{{0xFFFF, 0x8000, 0x7FFF}, {0x8001, 0xFFFE, 0x8002}}};
  const std::array<u16, 2> normal = {0xFFFF, 0x8000};
  put_word(guest_semitransparency, 0);
  for (const Member &m : kMembers) {
    std::array<std::array<u32, 7>, 2> want;
    for (u32 k = 0; k < 2; ++k) {
      screen_vertex(idx[k][0], -40, -30, 1200), screen_vertex(idx[k][1], 50, -20, 1300), screen_vertex(idx[k][2], -10, 60, 1400);
      psx_test::put_model_entry(&cpu, kNormals, normal[k], (s16)(1500 * k - 700), 300, 3000);
      // Borrows colour and texture words from front; its low-numbered vertices go unused once the
      // indices are replaced on the next line.
      Tri t = front(k, 1000);
      t.v = idx[k], t.n = normal[k];
      put_tri(m, k, t);
      want[k] = expect(m, t, 0x24u << 24 | (own(m) ? (t.colour & 0xFFFFFFu) : 0x808080u));
    }
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 2, 2), kPrims + 2 * kPacket) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims), want[0]) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims + kPacket), want[1]) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(FlatTexturedTriangles, CountZeroReadsTheStackAndTableBaseOnly) {
  for (const Member &m : kMembers) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 0, 2), kPrims) << m.name;
      EXPECT_TRUE(guest_stores().empty()) << m.name;
      if (mode == RunMode::interpreted) return;
      std::vector<u32> read;
      for (const auto &l : loads()) read.push_back(l.address);
      const u32 sp = cpu.gpr[29];
      // The record-colour member reads header and then shift, as its count came in a register. The
      // others read count, header and shift. The final read fetches the table address from the
      // header, before the count has ended the loop.
      const std::vector<u32> want = own(m) ? std::vector<u32>{sp + 20, sp + 16, kHeader + 4}
                                           : std::vector<u32>{sp + 16, sp + 24, sp + 20, kHeader + 4};
      EXPECT_EQ(read, want) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// Command code and flag give the byte over the colour: the record-colour
// form clears the raw-texture bit, the neutral form keeps it, and neither
// lets the code's sign extension through.
TEST_F(FlatTexturedTriangles, CommandByteAndTextureWords) {
  struct Case {
    u8 code;
    u32 flag;
    u32 record_byte, neutral_byte;
  };
  // With the flag set, the record-colour form turns 0x25 into 0x24 and then 0x26, while the
  // neutral form gives 0x27. 0xA4 has the sign bit set, so a signed load would spoil bits above
  // the byte if they were not shifted out.
  const Case cases[] = {
      {0x25, 1, 0x26, 0x27}, {0x25, 0, 0x24, 0x25}, {0xA4, 0, 0xA4, 0xA4}, {0xA5, 1, 0xA6, 0xA7}, {0x2C, 1, 0x2E, 0x2E},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      put_word(guest_semitransparency, c.flag);
      const Tri t = front(1, 1500, c.code);
      put_tri(m, 0, t);
      // The lit members follow the neutral form too, since they keep bit 0 and start from the same
      // grey.
      const u32 byte = own(m) ? c.record_byte : c.neutral_byte;
      const u32 word4 = byte << 24 | (own(m) ? (t.colour & 0xFFFFFFu) : 0x808080u);
      const auto want = expect(m, t, word4);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, 1, 2), kPrims + kPacket);
        EXPECT_EQ(packet(kPrims), want) << m.name << " code " << +c.code << " flag " << c.flag << " "
                                        << psx_test::run_mode_name(mode);
        EXPECT_EQ(word(kPrims + 4) >> 24, byte) << m.name << " code " << +c.code;
        EXPECT_EQ(word(kPrims) >> 24, PLAIN_FLAT_TEX_TRI_TAG >> 24);
        if (m.colour == Colour::nccs || m.colour == Colour::ncds) {
          // The command byte reaches a lit packet through this register, so its final content
          // shows that code, flag and grey were combined before the lighting command ran.
          EXPECT_EQ(gte_read_data(&cpu, 6), word4) << m.name;
        }
        if (own(m)) {
          // The record-colour member leaves its finished colour word in the newest entry of the
          // GTE's colour queue. Later code could see that register, so it is compared as well as
          // the packet.
          EXPECT_EQ(gte_read_data(&cpu, 22), word4);
        }
      });
    }
  }
}

TEST_F(FlatTexturedTriangles, StoresInGuestOrderWithTheirPcs) {
  for (const Member &m : kMembers) {
    put_tri(m, 0, front(0, 1200));
    // Three depths of 1200 give OTZ 299, and 299 >> 2 is 74.
    const u32 slot = kOt + 4 * 74; // OTZ 299 at shift 2
    in_all_modes([&](RunMode mode) {
      run(m, 1, 2);
      EXPECT_EQ(store_offsets(slot), m.store_order) << m.name << " " << psx_test::run_mode_name(mode);
      // The loop head's three texture stores sit at fixed distances from the entry.
      const u32 first = m.address + (own(m) ? 0x98u : m.colour == Colour::neutral ? 0x90u : 0xA4u);
      const auto own_stores = guest_stores();
      ASSERT_GE(own_stores.size(), 3u);
      // The three texture stores are consecutive instructions, four bytes apart. Checking their
      // pcs ties the recorded stores to the guest's own code addresses, not merely to the right
      // order.
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(own_stores[k].pc, first + 4 * k) << m.name;
    });
  }
}

// A dropped triangle leaves the loop head's words at the returned pointer and
// links nothing; the next drawn triangle takes the same bytes.
TEST_F(FlatTexturedTriangles, DroppedTriangleLeavesItsEarlyWords) {
  struct Case {
    const char *what;
    std::array<std::array<s32, 2>, 3> corner;
    s16 z0;
  };
  // The first case fails on the projection's error flag because corner 0 is too near. The other
  // two project well but give NCLIP -10000 and 50 * 100 - 100 * 50 = 0, so a triangle with no area
  // is dropped as well.
  const Case cases[] = {
      {"FLAG", {{{0, 0}, {100, 0}, {0, 100}}}, 1},
      {"NCLIP reversed", {{{0, 0}, {0, 100}, {100, 0}}}, 1000},
      {"NCLIP collinear", {{{0, 0}, {50, 50}, {100, 100}}}, 1000},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      fill_prims();
      put_word(guest_semitransparency, 1);
      for (u16 k = 0; k < 3; ++k) screen_vertex(k, c.corner[k][0], c.corner[k][1], k == 0 ? c.z0 : 1000);
      // The code 0x25 has bit 0 set, which makes the neutral member's early word 0x27808080
      // distinct from the 0x26808080 of the triangle drawn next.
      const Tri dropped{{0, 1, 2}, 1, 0x25, 0xFF112233u, {0x11223344u, 0x55667788u, 0x99AABBCCu}};
      const Tri drawn = front(1, 1200, 0x24);
      put_tri(m, 0, dropped), put_tri(m, 1, drawn);
      const u32 neutral4 = 0x27808080u;
      // front(1) adds 1 to the base colour, giving 0x405061, and the flag turns 0x24 into 0x26.
      const auto want = expect(m, drawn, own(m) ? 0x26405061u : 0x26808080u);
      in_all_modes([&](RunMode mode) {
        // The count of 1 stops before the drawable record, so the buffer still shows what the drop
        // left.
        EXPECT_EQ(run(m, 1, 2), kPrims) << m.name << " " << c.what << " " << psx_test::run_mode_name(mode);
        std::vector<u32> left = {12, 20, 28};
        // The neutral member stores its colour word before the drop tests are settled, while the
        // other three write it only for a drawn triangle.
        if (m.colour == Colour::neutral) left.push_back(4);
        EXPECT_EQ(store_offsets(0), left) << m.name << " " << c.what;
        EXPECT_EQ(word(kPrims + 12), dropped.tex[0]);
        EXPECT_EQ(word(kPrims + 20), dropped.tex[1]);
        EXPECT_EQ(word(kPrims + 28), dropped.tex[2]);
        EXPECT_EQ(word(kPrims + 4), m.colour == Colour::neutral ? neutral4 : 0xDDDD0001u) << m.name;
        EXPECT_EQ(word(kPrims), 0xDDDD0000u);
      });
      // Now both records run. The second triangle must overwrite the leftovers completely, because
      // the packet pointer did not move for the first.
      in_all_modes([&](RunMode) {
        EXPECT_EQ(run(m, 2, 2), kPrims + kPacket) << m.name << " " << c.what;
        EXPECT_EQ(packet(kPrims), want) << m.name << " " << c.what;
      });
    }
  }
}

// The fields each member reads of its records, the one after the last
// included, and the normals: the neutral member reads neither a2 nor the
// normal index, the lit ones the normal the index names.
TEST_F(FlatTexturedTriangles, ReadsTheRecordFieldsItsLayoutNames) {
  for (const Member &m : kMembers) {
    Tri t = front(0, 1200);
    // Index 2 differs from the vertex indices 0 and 1 at the front of the record and gives an
    // offset into the normal list that is not zero.
    t.n = 2;
    put_tri(m, 0, t);
    const u32 bytes = own(m) ? FTEXTRI_BYTES : FTEXTRI_N_BYTES;
    const bool lit = m.colour == Colour::nccs || m.colour == Colour::ncds;
    in_all_modes([&](RunMode mode) {
      // The unlit members get a bogus normal list, so they can pass only without using it.
      run(m, 1, 2, lit ? kNormals : 0xDEAD0000u);
      if (mode == RunMode::interpreted) return;
      std::vector<u32> first, next, normals;
      u32 flags = 0;
      for (const auto &l : loads()) {
        if (l.address >= kRecords && l.address < kRecords + bytes) first.push_back(l.address - kRecords);
        if (l.address >= kRecords + bytes && l.address < kRecords + 2 * bytes) next.push_back(l.address - kRecords - bytes);
        if (l.address >= kNormals && l.address < kNormals + 0x100) normals.push_back(l.address - kNormals);
        // The comparison counts as 1 or 0, so this totals the reads of the semi-transparency flag.
        flags += l.address == guest_semitransparency;
      }
      EXPECT_EQ(first, m.record_reads) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(next, m.next_reads) << m.name;
      // Entries are 8 bytes, so normal 2 starts at 2 * 8 = 16 and is read as two loads at 16 and
      // 20.
      const std::vector<u32> normal_reads = lit ? std::vector<u32>{16, 20} : std::vector<u32>{};
      EXPECT_EQ(normals, normal_reads) << m.name;
      EXPECT_EQ(flags, 1u) << m.name;
      const u32 sp = cpu.gpr[29];
      // The work pointer is the last stack argument, at sp+24 or sp+28 depending on the argument
      // list. The routines must leave it, and what lies above it, unread.
      for (const auto &l : loads()) EXPECT_FALSE(l.address >= sp + (own(m) ? 24u : 28u) && l.address < sp + 64) << m.name;
    });
  }
}

TEST_F(FlatTexturedTriangles, RunLinksNewestFirstAndDecodesAsTexturedPolygons) {
  for (const Member &m : kMembers) {
    // With the flag off, the semi-transparency of triangle b comes solely from bit 1 of its code
    // 0x26. This shows that the routines keep a bit that is already set.
    put_word(guest_semitransparency, 0);
    const Tri a = front(0, 1200, 0x24), b = front(1, 1200, 0x26), c = front(2, 4000, 0x24);
    put_tri(m, 0, a), put_tri(m, 1, b), put_tri(m, 2, c);
    const u32 near = kOt + 4 * 74, far = kOt + 4 * 249; // OTZ 299 and 999 at shift 2
    put_word(near, 0x00FFFFFFu), put_word(far, 0x00FFFFFFu);
    const auto colour = [&](const Tri &t) {
      // These codes have bit 0 clear and the flag is off, so the code passes unchanged through
      // both forms of the command byte.
      return (u32)t.code << 24 | (own(m) ? (t.colour & 0xFFFFFFu) : 0x808080u);
    };
    const auto wa = expect(m, a, colour(a)), wb = expect(m, b, colour(b)), wc = expect(m, c, colour(c));
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 3, 2), kPrims + 3 * kPacket) << m.name << " " << psx_test::run_mode_name(mode);
      // The slot points at the second packet, whose tag points at the first, which holds the
      // slot's earlier end marker. That gives the order b, a when the table is walked.
      EXPECT_EQ(word(near), (kPrims + kPacket) & 0xFFFFFFu);
      EXPECT_EQ(word(kPrims + kPacket), PLAIN_FLAT_TEX_TRI_TAG | (kPrims & 0xFFFFFFu));
      EXPECT_EQ(word(kPrims), PLAIN_FLAT_TEX_TRI_TAG | 0xFFFFFFu);
      const auto as_vector = [](const std::array<u32, 7> &w) { return std::vector<u32>(w.begin(), w.end()); };
      const auto far_polys = psx_test::gpu_decode_ot(psx_test::ot_walk(far));
      ASSERT_EQ(far_polys.size(), 1u) << m.name;
      EXPECT_EQ(far_polys[0].words, as_vector(wc));
      const auto polys = psx_test::gpu_decode_ot(psx_test::ot_walk(near));
      ASSERT_EQ(polys.size(), 2u) << m.name;
      EXPECT_EQ(polys[0].words, as_vector(wb)) << m.name;
      EXPECT_EQ(polys[1].words, as_vector(wa)) << m.name;
      EXPECT_EQ(polys[0].kind, psx_test::GpuKind::polygon);
      EXPECT_TRUE(polys[0].textured && polys[0].semi && !polys[1].semi) << m.name;
      EXPECT_EQ(polys[1].clut, a.tex[0] >> 16) << m.name;
      EXPECT_EQ(polys[1].tpage, a.tex[1] >> 16) << m.name;
    });
  }
}

// Only deep corners give a depth-cue factor; NCDS takes the one RTPT left
// for the third corner.
TEST_F(FlatTexturedTriangles, DepthCueFollowsTheThirdCorner) {
  const Member &ncds = kMembers[3], &nccs = kMembers[2];
  // The third corner is deep in the first triangle and near in the second, with the opposite for
  // the others. Taking the factor from another corner would therefore swap or alter the two
  // results.
  screen_vertex(0, -40, -30, 1000), screen_vertex(1, 50, -20, 1200), screen_vertex(2, -10, 60, 24000);
  screen_vertex(3, -40, -30, 24000), screen_vertex(4, 50, -20, 24000), screen_vertex(5, -10, 60, 1000);
  const Tri deep{{0, 1, 2}, 1, 0x24, 0, {0x7C3A1020u, 0x00A51838u, 0xBEEF2040u}};
  Tri shallow = deep;
  shallow.v = {3, 4, 5};
  put_tri(ncds, 0, deep), put_tri(ncds, 1, shallow);
  const auto want_deep = expect(ncds, deep, 0x24808080u), want_shallow = expect(ncds, shallow, 0x24808080u);
  // NCCS lights the same normal without a depth cue, so it serves as the uncued reference for both
  // triangles.
  const auto lit = expect(nccs, deep, 0x24808080u);
  // These two checks prove the inputs useful: the deep corner must really change the colour, and
  // the near one must give no cue at all.
  EXPECT_NE(want_deep[0], lit[0]);
  EXPECT_EQ(want_shallow[0], lit[0]);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(run(ncds, 2, 4), kPrims + 2 * kPacket) << psx_test::run_mode_name(mode);
    EXPECT_EQ(packet(kPrims), want_deep);
    EXPECT_EQ(packet(kPrims + kPacket), want_shallow);
  });
}

} // namespace
