// The gouraud quad renderers: drops, the fourth corner, depth slots, links,
// colours, lighting, store order and the early fetch, over all four members.
#include "core/gte/gte.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <vector>

namespace {

using psx_test::RunMode;

// Selects the pair of lighting commands that expect() replays: a single one for corner 3, then a
// triple one for corners 0 to 2. With none the colours come straight from the record.
enum class Light { none, ncc, ncd };
struct Member {
  const char *name;
  u32 address;
  // Also sets the record size through bytes() and the argument order in run(), so a member with
  // the wrong value would be given records at the wrong stride.
  bool own; // the first unlit member: four-register form, four colour words in its record
  Light light;
};
constexpr Member kMembers[] = {{"own colours", 0x80117E4Cu, true, Light::none},
                               {"record colour", 0x80117FCCu, false, Light::none},
                               {"NCCS and NCCT", 0x80118140u, false, Light::ncc},
                               {"NCDS and NCDT", 0x80118320u, false, Light::ncd}};

constexpr u32 kVerts = 0x80010000u, kNormals = 0x80090000u, kOt = 0x80100000u, kRecords = 0x80180000u;
constexpr u32 kPrims = 0x80190000u, kHeader = 0x801B0000u, kWork = 0x1F800000u;
// Packet offsets in those lists stay below 0x1000, so this value cannot be mistaken for one.
constexpr u32 kSlot = 0xFFFFFFFFu; // a store to the ordering table, in store lists
constexpr u32 kRTPT = 0x0280030u, kRTPS = 0x0180001u, kNCLIP = 0x1400006u, kAVSZ3 = 0x158002Du, kAVSZ4 = 0x168002Eu;
constexpr u32 kNCCS = 0x108041Bu, kNCCT = 0x118043Fu, kNCDS = 0x0E80413u, kNCDT = 0x0F80416u;

struct Quad {
  std::array<u16, 4> v{};
  // The defaults name the four normals that SetUp() writes, so a quad with untouched indices is
  // lit differently at each corner.
  std::array<u16, 4> n{0, 1, 2, 3};
  std::array<u32, 4> colour{0x38405060u, 0x12112233u, 0x34445566u, 0x56778899u}; // [0] alone outside the own layout
};
using Words = std::array<u32, 8>; // the packet after its tag

class GouraudQuads : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("gouraud_quads.s"), 0x80117E4Cu);
    record_loads_and_gte();
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0);
    for (u32 k = 0; k < 1024; ++k) put_word(kOt + 4 * k, 0x00FFFFFFu);
    // Distinct normals, each lighting a different amount.
    for (u16 i = 0; i < 4; ++i) psx_test::put_model_entry(&cpu, kNormals, i, 0, 0, (s16)(1024 + 1024 * i));
  }

  // Records lie end to end at this stride, and the two layouts differ in size; put_quad() and the
  // checks on the record pointer and the early fetch all go through here.
  static u32 bytes(const Member &m) { return m.own ? GOURQUAD_BYTES : GOURQUAD_N_BYTES; }
  // A vertex that projects to (sx, sy) at depth z (identity rotation, projection distance h).
  void screen_vertex(u16 i, s32 sx, s32 sy, s16 z, s32 h = 1000) {
    // The division truncates, so the projection is exact only where h divides sx * z: 50 at depth
    // 1200 gives 60, and at 1202 it gives 60 as well, from 60.1. Expected packets are worked out
    // from the stored vertex, so rounding does not upset them.
    psx_test::put_model_entry(&cpu, kVerts, i, (s16)(sx * z / h), (s16)(sy * z / h), z);
  }
  void put_quad(const Member &m, u32 k, const Quad &q) {
    const u32 r = kRecords + k * bytes(m);
    put_word(r, 0xC0DE0000u | k);
    for (u32 c = 0; c < 4; ++c) {
      if (m.own) {
        put_word(r + GOURQUAD_COLOUR(c), q.colour[c]);
        put_half(r + GOURQUAD_VERTEX(c), q.v[c]);
      } else {
        put_half(r + GOURQUAD_N_NORMAL(c), q.n[c]);
        put_half(r + GOURQUAD_N_VERTEX(c), q.v[c]);
      }
    }
    // This layout has a single colour word, so the other three entries of q.colour never reach the
    // guest.
    if (!m.own) put_word(r + GOURQUAD_N_COLOUR, q.colour[0]);
  }
  u32 run(const Member &m, u32 count, u32 shift, u32 normals = kNormals, u32 prims = kPrims) {
    // Without a normal list the packet pointer and count fit in registers. Passing prims lets a
    // run continue where another renderer stopped.
    if (m.own) return call(m.address, {kRecords, kVerts, prims, count}, {shift, kHeader, kWork});
    return call(m.address, {kRecords, kVerts, normals, prims}, {count, shift, kHeader, kWork});
  }

  // The packet words after the tag, from the member's GTE commands run on a copy of the GTE.
  Words expect(const Member &m, const Quad &q) {
    // Works on a copy so that the guest's GTE is left alone. Everything the quad needs has to be
    // in guest memory and the control registers before this call.
    CPUState g = cpu;
    for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kVerts, q.v[c]);
    gte_execute(&g, kRTPT);
    Words w{};
    // The three screen positions have to be read now: RTPS pushes corner 3 into the same queue,
    // after which register 14 holds corner 3 and corner 0 is gone. NCLIP comes before RTPS for the
    // same reason, as it measures whatever three points are queued.
    for (u32 c = 0; c < 3; ++c) w[1 + 2 * c] = gte_read_data(&g, 12 + c);
    gte_execute(&g, kNCLIP);
    psx_test::gte_load_model_entry(&g, 0, kVerts, q.v[3]);
    gte_execute(&g, kRTPS);
    w[7] = gte_read_data(&g, 14);
    gte_execute(&g, kAVSZ4);
    // Only the first colour takes the flag. In the own layout colours 1 to 3 are copied whole, top
    // byte included; in the other unlit layout all four words are this one.
    const u32 first = q.colour[0] | word(guest_semitransparency) << 25;
    for (u32 c = 0; c < 4; ++c) w[2 * c] = m.own && c ? q.colour[c] : first;
    if (m.light != Light::none) {
      gte_write_data(&g, 6, first);
      for (u32 c = 1; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kNormals, q.n[c]);
      // Corner 3 is lit first, through the registers of vertex 0, while normals 1 and 2 wait in
      // theirs. Normal 0 then takes its place for the triple command.
      psx_test::gte_load_model_entry(&g, 0, kNormals, q.n[3]);
      gte_execute(&g, m.light == Light::ncc ? kNCCS : kNCDS);
      // Read before the triple command, which pushes three colours and would move this one out of
      // the queue. Both commands use the depth cue left by RTPS, so corner 3 sets it for the whole
      // quad.
      w[6] = gte_read_data(&g, 22);
      psx_test::gte_load_model_entry(&g, 0, kNormals, q.n[0]);
      gte_execute(&g, m.light == Light::ncc ? kNCCT : kNCDT);
      for (u32 c = 0; c < 3; ++c) w[2 * c] = gte_read_data(&g, 20 + c);
    }
    return w;
  }
  Words packet(u32 at) {
    Words w{};
    for (u32 k = 0; k < 8; ++k) w[k] = word(at + 4 + 4 * k);
    return w;
  }
  // A front-facing quad of vertices 4i..4i+3 at depth z.
  Quad front(u16 i, s16 z, u32 colour = 0x38405060u) {
    // Each i has four vertices of its own, so several quads can be prepared side by side: i = 1
    // uses 4 to 7.
    const u16 a = (u16)(4 * i);
    screen_vertex(a, -40, -30, z), screen_vertex(a + 1, 50, -20, z);
    screen_vertex(a + 2, -10, 60, z), screen_vertex(a + 3, 60, 50, z);
    Quad q;
    q.v = {a, (u16)(a + 1), (u16)(a + 2), (u16)(a + 3)};
    q.colour[0] = colour;
    return q;
  }
  // The guest's stores into the packets and the table: packet offsets, kSlot for the table.
  std::vector<u32> packet_stores() {
    std::vector<u32> out;
    // Keeps the order of the stores, which the order test relies on, and leaves out stores to
    // other places such as the stack. The table range runs up to the records, so it also covers
    // entries reached by a wrapped index.
    for (const auto &s : stores())
      if (s.address >= kPrims && s.address < kPrims + 0x1000u) out.push_back(s.address - kPrims);
      else if (s.address >= kOt && s.address < kRecords) out.push_back(kSlot);
    return out;
  }
  // Offsets read from the record after a run of `count`, and the reads of the semi-transparency word.
  std::vector<u32> reads_of(u32 lo, u32 size) {
    std::vector<u32> read;
    // Offsets are relative to lo, in load order, with repeats kept, so the size of the result is
    // the number of reads.
    for (const auto &l : loads())
      if (l.address >= lo && l.address < lo + size) read.push_back(l.address - lo);
    return read;
  }
};

// Indices are unsigned halves: 0x8000 and up lie past the list base, not before it.
TEST_F(GouraudQuads, IndicesFromTheTopHalfOfTheRange) {
  const std::array<std::array<u16, 4>, 2> idx = {{{0xFFFF, 0x8000, 0x7FFF, 0xFFFE}, {0x8001, 0xFFFD, 0x8002, 0x8003}}};
  for (const Member &m : kMembers) {
    std::array<Words, 2> want;
    for (u32 k = 0; k < 2; ++k) {
      screen_vertex(idx[k][0], -40, -30, 1200), screen_vertex(idx[k][1], 50, -20, 1300);
      screen_vertex(idx[k][2], -10, 60, 1400), screen_vertex(idx[k][3], 60, 50, 1500);
      // Each corner gets its own normal: x runs through -1200, -300, 600 and 1500. The first two
      // wrap as unsigned values and become negative again in the cast.
      for (u32 c = 0; c < 4; ++c)
        psx_test::put_model_entry(&cpu, kNormals, idx[k][c], (s16)(900 * c - 1200), (s16)(400 * k), 3000);
      Quad q;
      q.v = q.n = idx[k];
      put_quad(m, k, q);
      want[k] = expect(m, q);
    }
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 2, 2), kPrims + 2 * PLAIN_GOURAUD_QUAD_PACKET) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims), want[0]) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims + PLAIN_GOURAUD_QUAD_PACKET), want[1]) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GouraudQuads, CountZeroReadsTheStackAndTableBaseOnly) {
  for (u32 k = 0; k < 16; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
  // packet_stores() sees only what is recorded, so without this call the check for an empty list
  // would prove nothing.
  record_stores();
  for (const Member &m : kMembers) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 0, 2), kPrims) << m.name;
      EXPECT_TRUE(packet_stores().empty()) << m.name << " " << psx_test::run_mode_name(mode);
      if (mode == RunMode::interpreted) return;
      std::vector<u32> read;
      for (const auto &l : loads()) read.push_back(l.address);
      const u32 sp = cpu.gpr[29];
      // Order counts as well as content: the members that take count on the stack read it first,
      // then the header pointer, then the shift. Nothing is fetched from the records when the
      // count is zero.
      const std::vector<u32> want = m.own ? std::vector<u32>{sp + 20, sp + 16, kHeader + 4}
                                          : std::vector<u32>{sp + 16, sp + 24, sp + 20, kHeader + 4};
      EXPECT_EQ(read, want) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// Each case: the first quad's screen corners and the depths of corners 0 and 3; the second always draws.
TEST_F(GouraudQuads, OnlyCornersZeroToTwoDecideTheFacingAndEitherTransformCanDrop) {
  struct Case {
    const char *what;
    std::array<std::array<s32, 2>, 4> corner;
    s16 z0, z3;
    bool drawn;
  };
  // The area test draws from 1 upwards: the collinear case gives 0 and the reversed one -10000,
  // and both are dropped wherever corner 3 lies. Depth 1 against a projection distance of 1000
  // overflows the perspective divide, which raises the error flag in RTPT for corner 0 and in RTPS
  // for corner 3.
  const Case cases[] = {
      {"clockwise", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, 1000, 1000, true},
      {"area 1", {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, 1000, 1000, true},
      {"corner 3 inside: not convex", {{{0, 0}, {100, 0}, {0, 100}, {20, 20}}}, 1000, 1000, true},
      {"corner 3 across: crossed", {{{0, 0}, {100, 0}, {0, 100}, {-80, -80}}}, 1000, 1000, true},
      {"collinear, corner 3 off the line", {{{0, 0}, {50, 50}, {100, 100}, {0, 100}}}, 1000, 1000, false},
      {"reversed, corner 3 would face", {{{0, 0}, {0, 100}, {100, 0}, {-100, -100}}}, 1000, 1000, false},
      {"corner 0 too near for RTPT", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, 1, 1000, false},
      {"corner 3 too near for RTPS", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, 1000, 1, false},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      for (u16 k = 0; k < 4; ++k)
        screen_vertex(k, c.corner[k][0], c.corner[k][1], k == 0 ? c.z0 : k == 3 ? c.z3 : 1000);
      Quad first;
      first.v = {0, 1, 2, 3};
      const Quad second = front(1, 1200, 0x38445566u);
      put_quad(m, 0, first), put_quad(m, 1, second);
      const Words want_first = expect(m, first), want_second = expect(m, second);
      in_all_modes([&](RunMode mode) {
        const u32 v0 = run(m, 2, 0);
        // A dropped quad does not advance the packet pointer, so the second quad takes its place
        // at kPrims.
        const u32 at = kPrims + (c.drawn ? PLAIN_GOURAUD_QUAD_PACKET : 0);
        EXPECT_EQ(v0, at + PLAIN_GOURAUD_QUAD_PACKET) << m.name << ", " << c.what << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(packet(at), want_second) << m.name << ", " << c.what;
        if (c.drawn) {
          EXPECT_EQ(packet(kPrims), want_first) << m.name << ", " << c.what;
        }
        EXPECT_EQ(word(at) & 0xFF000000u, PLAIN_GOURAUD_QUAD_TAG);
        // Register 4 carries the record pointer. It has to move past a dropped record too, so it
        // ends behind both records in every case.
        EXPECT_EQ(cpu.gpr[4], kRecords + 2 * bytes(m)) << m.name;
      });
    }
  }
}

TEST_F(GouraudQuads, CornerThreeFaultLeavesTheEarlyWordsOnly) {
  // Packet offsets in store order, one list per entry of kMembers. The own-colour member has
  // already written its first three colours when corner 3 is transformed; the others have written
  // only three positions.
  const std::vector<u32> early[] = {{8, 16, 24, 4, 12, 20}, {8, 16, 24}, {8, 16, 24}, {8, 16, 24}};
  for (u32 i = 0; i < std::size(kMembers); ++i) {
    const Member &m = kMembers[i];
    Quad q = front(0, 1200);
    // Replaces the vertex that front() has just placed, so corners 0 to 2 still pass both the flag
    // and the area test.
    screen_vertex(3, 60, 50, 1);
    put_quad(m, 0, q);
    for (u32 k = 0; k < 9; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
    const Words want = expect(m, q);
    std::vector<u32> table(1024);
    for (u32 k = 0; k < 1024; ++k) table[k] = word(kOt + 4 * k);
    record_stores();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 1, 2), kPrims) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet_stores(), early[i]) << m.name;
      // The tag is not part of Words, so offset 4 is index 0 and offset 24 is index 5.
      for (u32 off : early[i]) EXPECT_EQ(word(kPrims + off), want[off / 4 - 1]) << m.name << " +" << off;
      // The tag keeps its filler and the table is unchanged, so the words already stored belong to
      // no list. As the pointer stays at kPrims, the next drawn quad writes over them.
      EXPECT_EQ(word(kPrims), 0xDDDD0000u) << m.name;
      for (u32 k = 0; k < 1024; ++k) ASSERT_EQ(word(kOt + 4 * k), table[k]) << m.name << " entry " << k;
    });
  }
}

TEST_F(GouraudQuads, StoresInTheMembersOrder) {
  // In every row the table store follows the tag directly, since the tag has to take the old head
  // before the entry is overwritten. Three members link the packet before it is complete and fill
  // in the remaining words afterwards.
  const std::vector<u32> order[] = {{8, 16, 24, 4, 12, 20, 28, 32, 0, kSlot},
                                    {8, 16, 24, 0, kSlot, 4, 12, 20, 28, 32},
                                    {8, 16, 24, 28, 0, kSlot, 32, 4, 12, 20},
                                    {8, 16, 24, 28, 0, kSlot, 32, 4, 12, 20}};
  record_stores();
  for (u32 i = 0; i < std::size(kMembers); ++i) {
    put_quad(kMembers[i], 0, front(0, 1200));
    in_all_modes([&](RunMode mode) {
      run(kMembers[i], 1, 2);
      EXPECT_EQ(packet_stores(), order[i]) << kMembers[i].name << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GouraudQuads, DepthSlotWrapsAndMasksTheShift) {
  struct Case {
    const char *what;
    std::array<s16, 4> z;
    u32 zsf4, h, offset, shift, index;
  };
  // OTZ is ZSF4 times the sum of the four depths, divided by 4096: 256 * 16000 / 4096 = 1000. The
  // offset comes off before the shift, so 1000 - 1001 = -1 gives 0xFFFF. The last case would give
  // 150 instead of 250 if corner 3 were left out of the sum.
  const Case cases[] = {
      {"below the offset", {1200, 1200, 1200, 1200}, 5, 1000, 10, 0, 0xFFFBu}, // OTZ 5
      {"shift 2", {4000, 4000, 4000, 4000}, 256, 1000, 0, 2, 250},             // OTZ 1000
      {"shift 33 acts as 1", {4000, 4000, 4000, 4000}, 256, 1000, 0, 33, 500},
      {"shift 34 acts as 2", {4000, 4000, 4000, 4000}, 256, 1000, 0, 34, 250},
      {"one below the offset", {4000, 4000, 4000, 4000}, 256, 1000, 1001, 2, 0xFFFFu},
      {"four depths", {100, 200, 300, 400}, 1024, 100, 0, 0, 250}, // OTZ 250
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      gte_write_ctrl(&cpu, 30, c.zsf4);
      // The four-depth case needs a smaller projection distance, because 1000 would overflow the
      // divide at depth 100. The same h goes to screen_vertex(), so the corners keep their places
      // on the screen.
      gte_write_ctrl(&cpu, 26, c.h);
      put_word(kHeader + PLAIN_OT_OFFSET, c.offset);
      Quad q = front(0, 1000);
      const std::array<std::array<s32, 2>, 4> corner = {{{-40, -30}, {50, -20}, {-10, 60}, {60, 50}}};
      for (u16 k = 0; k < 4; ++k) screen_vertex(k, corner[k][0], corner[k][1], c.z[k], (s32)c.h);
      put_quad(m, 0, q);
      const u32 slot = kOt + 4 * c.index;
      // The top byte 0x12 has to stay in the entry, while the low 24 bits move into the packet's
      // tag and give way to the packet address.
      put_word(slot, 0x12345678u);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, 1, c.shift), kPrims + PLAIN_GOURAUD_QUAD_PACKET) << m.name << ", " << c.what;
        EXPECT_EQ(word(slot), 0x12000000u | (kPrims & 0xFFFFFFu))
            << m.name << ", " << c.what << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(word(kPrims), PLAIN_GOURAUD_QUAD_TAG | 0x345678u) << m.name << ", " << c.what;
      });
    }
  }
}

TEST_F(GouraudQuads, LinksNewestFirstIntoOneSlot) {
  for (const Member &m : kMembers) {
    const Quad a = front(0, 1200, 0x38102030u), b = front(1, 1200, 0x38405060u), c = front(2, 4000, 0x38708090u);
    put_quad(m, 0, a), put_quad(m, 1, b), put_quad(m, 2, c);
    const u32 near = kOt + 4 * 75, far = kOt + 4 * 250; // OTZ 300 and 1000 at shift 2
    put_word(near, (kOt + 4 * 76) & 0xFFFFFFu);         // an empty list running on to the next slot
    put_word(far, 0x00FFFFFFu);
    const Words wa = expect(m, a), wb = expect(m, b), wc = expect(m, c);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 3, 2), kPrims + 3 * PLAIN_GOURAUD_QUAD_PACKET) << m.name << " " << psx_test::run_mode_name(mode);
      // Packets are 36 bytes: the entry leads to b at 36, b to a at 0, and a to the link that was
      // there before. c goes into another entry and does not disturb this chain.
      EXPECT_EQ(word(near), (kPrims + 36) & 0xFFFFFFu) << m.name;
      EXPECT_EQ(word(kPrims + 36), PLAIN_GOURAUD_QUAD_TAG | (kPrims & 0xFFFFFFu)) << m.name;
      EXPECT_EQ(word(kPrims), PLAIN_GOURAUD_QUAD_TAG | ((kOt + 4 * 76) & 0xFFFFFFu)) << m.name;
      EXPECT_EQ(word(far), (kPrims + 72) & 0xFFFFFFu) << m.name;
      EXPECT_EQ(packet(kPrims), wa) << m.name;
      EXPECT_EQ(packet(kPrims + 36), wb) << m.name;
      EXPECT_EQ(packet(kPrims + 72), wc) << m.name;
    });
  }
}

// Colour words by member: the command byte from the record, the flag unmasked.
TEST_F(GouraudQuads, ColourWordsCarryTheSemiTransparencyAsTheMemberDoes) {
  struct Case {
    u32 command, semi, byte;
  };
  // The flag is shifted by 25 and merged without a mask: 3 becomes 0x06 in the top byte and turns
  // 0x38 into 0x3E. The 0x30 case shows that the command byte is the record's and not a constant.
  const Case cases[] = {{0x38, 0, 0x38}, {0x38, 1, 0x3A}, {0x30, 1, 0x32}, {0x38, 3, 0x3E}};
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      put_word(guest_semitransparency, c.semi);
      Quad q = front(0, 1500, c.command << 24 | 0x405060u);
      // The second unlit member reads neither a2 nor the normal indices.
      const bool unread = m.light == Light::none && !m.own;
      if (unread) q.n = {0xBEEF, 0xBEEF, 0xBEEF, 0xBEEF};
      put_quad(m, 0, q);
      const Words want = expect(m, q);
      in_all_modes([&](RunMode mode) {
        run(m, 1, 2, unread ? 0xDEAD0000u : kNormals);
        const Words got = packet(kPrims);
        EXPECT_EQ(got, want) << m.name << " semi " << c.semi << " " << psx_test::run_mode_name(mode);
        // Lighting changes the low 24 bits, so for lit members they are replaced by the record's
        // colour and only the command byte is really compared.
        const u32 first = m.light == Light::none ? got[0] : (got[0] & 0xFF000000u) | 0x405060u;
        EXPECT_EQ(first, c.byte << 24 | 0x405060u) << m.name << " semi " << c.semi;
        for (u32 k = 1; k < 4; ++k) {
          // The own-colour member must leave colours 1 to 3 without the flag, the other unlit
          // member repeats its first word, and the lit members have the same command byte in all
          // four.
          const u32 want_k = m.own ? q.colour[k] : m.light == Light::none ? got[0] : c.byte;
          EXPECT_EQ(m.light == Light::none ? got[2 * k] : got[2 * k] >> 24, want_k) << m.name << " colour " << k;
        }
      });
    }
  }
}

TEST_F(GouraudQuads, LitMembersLightEachCornerAndCueByCornerThree) {
  for (const Member &m : {kMembers[2], kMembers[3]}) {
    const Quad q = front(0, 1500, 0x38808080u);
    put_quad(m, 0, q);
    const Words want = expect(m, q);
    in_all_modes([&](RunMode mode) {
      run(m, 1, 2);
      const Words got = packet(kPrims);
      EXPECT_EQ(got, want) << m.name << " " << psx_test::run_mode_name(mode);
      for (u32 a = 0; a < 4; ++a)
        for (u32 b = a + 1; b < 4; ++b) EXPECT_NE(got[2 * a], got[2 * b]) << m.name << " colours " << a << ", " << b;
    });
  }
  // Depth cue: corners 0-2 nearer leave every colour as it was; corner 3 nearer changes them.
  const Member &m = kMembers[3];
  const std::array<std::array<s32, 2>, 4> corner = {{{-40, -30}, {50, -20}, {-10, 60}, {60, 50}}};
  // One row per quad: a reference, one with corners 0 to 2 nearer, and one with only corner 3
  // nearer. Normals and colour are the same in all three, so only the cue can make a difference.
  const std::array<std::array<s16, 4>, 3> depth = {{{3000, 3000, 3000, 30000}, {800, 900, 700, 30000}, {3000, 3000, 3000, 14000}}};
  for (u16 k = 0; k < 3; ++k) {
    Quad q;
    for (u16 c = 0; c < 4; ++c) screen_vertex((u16)(4 * k + c), corner[c][0], corner[c][1], depth[k][c]);
    q.v = {(u16)(4 * k), (u16)(4 * k + 1), (u16)(4 * k + 2), (u16)(4 * k + 3)};
    q.colour[0] = 0x38808080u;
    put_quad(m, k, q);
  }
  in_all_modes([&](RunMode mode) {
    // Shift 4 keeps the deep quads within the prepared table: the first has OTZ 256 * 39000 / 4096
    // = 2437, which becomes entry 152.
    run(m, 3, 4);
    for (u32 c = 0; c < 4; ++c) {
      const u32 base = word(kPrims + 4 + 8 * c);
      EXPECT_EQ(word(kPrims + 36 + 4 + 8 * c), base) << "colour " << c << " " << psx_test::run_mode_name(mode);
      EXPECT_NE(word(kPrims + 72 + 4 + 8 * c), base) << "colour " << c;
    }
  });
}

// Reads of the record after a one-quad run, and of the flag and colour word when RTPT fails.
TEST_F(GouraudQuads, EarlyFetchReadsTheNextRecordAsTheMemberDoes) {
  struct Case {
    const char *what;
    s16 z0;
    bool reversed;
  };
  const Case cases[] = {{"drawn", 1200, false}, {"back-facing", 1200, true}, {"RTPT fault", 1, false}};
  // Offsets within the record behind the last one, one list per entry of kMembers. These loads
  // happen although the count is used up, so that memory has to be readable.
  const std::vector<u32> next[] = {{20, 24}, {10, 14, 18}, {8, 12, 16}, {8, 12, 16}};
  for (u32 i = 0; i < std::size(kMembers); ++i) {
    const Member &m = kMembers[i];
    for (const Case &c : cases) {
      Quad q = front(0, 1200);
      screen_vertex(0, -40, -30, c.z0);
      // Swapping two indices turns the quad round without moving a vertex, so only the area test
      // can drop it.
      if (c.reversed) std::swap(q.v[1], q.v[2]);
      put_quad(m, 0, q);
      in_all_modes([&](RunMode mode) {
        run(m, 1, 2);
        if (mode == RunMode::interpreted) return;
        const bool drawn = !c.reversed && c.z0 > 1;
        // The unlit members fetch ahead even when the quad is dropped; the lit ones do so only on
        // the path that draws.
        const std::vector<u32> want_next = m.light == Light::none || drawn ? next[i] : std::vector<u32>{};
        EXPECT_EQ(reads_of(kRecords + bytes(m), bytes(m)), want_next) << m.name << ", " << c.what;
        // The second unlit member reads the flag and colour before the first FLAG test, the others after NCLIP.
        const bool colour_read = (!m.own && m.light == Light::none) || drawn;
        EXPECT_EQ(reads_of(guest_semitransparency, 4).size(), colour_read ? 1u : 0u) << m.name << ", " << c.what;
        const std::vector<u32> record = reads_of(kRecords + 4, 4);
        EXPECT_EQ(record.size(), colour_read ? 1u : 0u) << m.name << ", " << c.what;
      });
    }
  }
}

TEST_F(GouraudQuads, TrianglesThenQuadsDecodeFromOneTableInDrawingOrder) {
  load_listing(PSX_LISTING("flat_triangles.s"), 0x80116DBCu);
  constexpr u32 kTriangles = 0x801A0000u;
  std::array<std::array<u32, 4>, 2> tri_words{};
  for (u16 t = 0; t < 2; ++t) { // depth 1202: OTZ 300, the quads' near slot
    // Starts at vertex 20 to stay clear of the quads, which use 0 to 7.
    const u16 a = (u16)(20 + 3 * t);
    // Three-corner and four-corner averages round differently: at depth 1200 a triangle gets OTZ
    // 299 and entry 74, while a quad gets 300 and entry 75. Depth 1202 gives 341 * 3606 / 4096 =
    // 300, so both kinds share entry 75.
    screen_vertex(a, -40, -30, 1202), screen_vertex(a + 1, 50, -20, 1202), screen_vertex(a + 2, -10, 60, 1202);
    const u32 r = kTriangles + t * FLATTRI_BYTES, colour = 0x20102030u + t;
    put_word(r + FLATTRI_COLOUR, colour);
    for (u16 c = 0; c < 3; ++c) put_half(r + FLATTRI_VERTEX(c), (u16)(a + c));
    CPUState g = cpu;
    for (u16 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kVerts, (u16)(a + c));
    gte_execute(&g, kRTPT);
    gte_execute(&g, kAVSZ3);
    // The semi-transparency flag is not merged here, so these words match only while the guest's
    // flag is zero.
    tri_words[t] = {colour, gte_read_data(&g, 12), gte_read_data(&g, 13), gte_read_data(&g, 14)};
  }
  for (const Member &m : kMembers) {
    // A table linked from its far end down, as the library clears it.
    for (u32 k = 0; k < 300; ++k) put_word(kOt + 4 * k, k ? (kOt + 4 * (k - 1)) & 0xFFFFFFu : 0x00FFFFFFu);
    const Quad near = front(0, 1200), far = front(1, 4000, 0x38708090u);
    put_quad(m, 0, near), put_quad(m, 1, far);
    const Words wn = expect(m, near), wf = expect(m, far);
    in_all_modes([&](RunMode mode) {
      // The triangles go first, and the address they return is where the quads begin, so both
      // kinds lie in one run of packets.
      const u32 p = call(0x80116DBCu, {kTriangles, kVerts, kPrims, 2}, {2, kHeader, kWork});
      EXPECT_EQ(run(m, 2, 2, kNormals, p), p + 2 * PLAIN_GOURAUD_QUAD_PACKET) << m.name;
      // The walk goes from entry 299 down to 0 and meets the far quad in entry 250 before entry
      // 75. There the near quad, linked last, comes ahead of the triangles.
      const psx_test::OtWalk walk = psx_test::ot_walk(kOt + 4 * 299);
      EXPECT_TRUE(walk.ended) << walk.error;
      const auto polys = psx_test::gpu_decode_ot(walk);
      ASSERT_EQ(polys.size(), 4u) << m.name << " " << psx_test::run_mode_name(mode);
      const std::vector<u32> quad_far(wf.begin(), wf.end()), quad_near(wn.begin(), wn.end());
      EXPECT_EQ(polys[0].words, quad_far) << m.name;
      EXPECT_EQ(polys[1].words, quad_near) << m.name;
      for (u32 k = 0; k < 2; ++k) {
        EXPECT_TRUE(polys[k].shaded && polys[k].vertices.size() == 4) << m.name;
        // Triangles come out newest first as well, so the second one is expected before the first.
        const auto &t = tri_words[1 - k];
        EXPECT_EQ(polys[2 + k].words, (std::vector<u32>{t[0], t[1], t[2], t[3]})) << m.name;
        EXPECT_EQ(polys[2 + k].kind, psx_test::GpuKind::polygon);
      }
    });
  }
}

} // namespace
