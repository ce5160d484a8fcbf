// The flat-textured quad renderers: command bytes, texture words, the drop
// tests and what they leave behind, links, depth cue, store order and the
// early fetch, over all four members.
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

using psx_test::Access;
using psx_test::RunMode;

// Picks the GTE colour command that expect replays. The two unlit kinds both use none, and
// Member::own tells them apart.
enum class Light { none, nccs, ncds };
// One row per renderer. The own field decides argument order, record layout and where the colour
// comes from, so put_quad, run and expect all branch on it.
struct Member {
  const char *name;
  u32 address;
  bool own; // the first unlit member: packet in a2, its own record layout
  Light light;
  u32 vertex3() const { return own ? FLATTEXQUAD_VERTEX(3) : FLATTEXQUAD_N_VERTEX(3); }
};
constexpr Member kMembers[] = {{"record colour", 0x80118ABCu, true, Light::none},
                               {"neutral colour", 0x80118C5Cu, false, Light::none},
                               {"NCCS", 0x80118DF8u, false, Light::nccs},
                               {"NCDS", 0x80118FA4u, false, Light::ncds}};

// Vertex and normal entries are 8 bytes, so 65536 vertices fill exactly 0x80000 bytes: index
// 0xFFFF sits at 0x8008FFF8, just below kNormals. Moving these bases closer would make the
// top-half index test overwrite its own data.
constexpr u32 kVerts = 0x80010000u, kNormals = 0x80090000u, kOt = 0x80100000u;
constexpr u32 kRecords = 0x80180000u, kPrims = 0x80190000u, kHeader = 0x801B0000u, kWork = 0x1F800000u;
// The fill gives every buffer word its own value, so a word left untouched can be told from one
// stored late or in the wrong place. The 64 words cover the three 10-word packets that the longest
// runs here can write.
constexpr u32 kOtSlots = 1024u, kEmptySlot = 0x00FFFFFFu, kFill = 0xDDDD0000u, kFillWords = 64u;
constexpr u32 kRTPT = 0x0280030u, kRTPS = 0x0180001u, kNCLIP = 0x1400006u, kAVSZ4 = 0x168002Eu;
constexpr u32 kNCCS = 0x108041Bu, kNCDS = 0x0E80413u;
constexpr u32 kQuad = PLAIN_FLAT_TEX_QUAD_PACKET;

// A quad: vertex indices, normal index, command code, record colour and
// texture words whose upper halves all differ.
struct Poly {
  std::array<u16, 4> v;
  u16 n = 0;
  u8 code = 0x2C;
  // The top byte is set on purpose: it must be replaced by the command byte, so a packet colour
  // starting with 0xFF would reveal a plain copy.
  u32 colour = 0xFF405060u;
  // The GPU takes the palette from the upper half of word 0 (0x7F3A) and the texture page from
  // that of word 1 (0x0045). The upper halves of words 2 and 3 carry nothing for it, yet must be
  // copied unchanged.
  std::array<u32, 4> tex = {0x7F3A1234u, 0x00459876u, 0xDEADBEEFu, 0xA5C3F00Du};
};

class FlatTexturedQuads : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // The listing is loaded at the first member's address and holds all four routines, so the
    // table's other addresses fall inside it.
    load_listing(PSX_LISTING("flat_textured_quads.s"), 0x80118ABCu);
    record_loads_and_gte();
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0);
    clear_table_and_buffer();
    // Normals 0 to 3 point along z with lengths 1024, 2048, 3072 and 4096, so picking the wrong
    // index changes the input to the lighting command.
    for (u16 i = 0; i < 4; ++i) psx_test::put_model_entry(&cpu, kNormals, i, 0, 0, (s16)(1024 + 1024 * i));
  }

  // Empty slots hold the ordering table's end marker, so a walk from a lone slot stops there, and
  // changed_slots recognises a link by any other value.
  void clear_table_and_buffer() {
    for (u32 k = 0; k < kOtSlots; ++k) put_word(kOt + 4 * k, kEmptySlot);
    for (u32 k = 0; k < kFillWords; ++k) put_word(kPrims + 4 * k, kFill | k);
  }
  void vertex(u16 i, s32 sx, s32 sy, s16 z) { psx_test::put_screen_vertex(&cpu, kVerts, i, sx, sy, z); }
  // Both record layouts have the same stride, unlike the fields inside them, so one address helper
  // serves all members.
  static u32 record(u32 k) { return kRecords + k * FLATTEXQUAD_BYTES; }

  void put_quad(const Member &m, u32 k, const Poly &q) {
    const u32 r = record(k);
    // The command code is the top byte of the first word, that is byte +3 in memory. The lower
    // bytes carry a marker and the record number, so for k = 1 and code 0x2C the word is
    // 0x2CC0DE01.
    put_word(r, (u32)q.code << 24 | 0xC0DE00u | k);
    for (u32 c = 0; c < 4; ++c) put_word(r + FLATTEXQUAD_TEXTURE(c), q.tex[c]);
    if (m.own) {
      put_word(r + FLATTEXQUAD_COLOUR, q.colour);
      for (u32 c = 0; c < 4; ++c) put_half(r + FLATTEXQUAD_VERTEX(c), q.v[c]);
    } else {
      put_half(r + FLATTEXQUAD_N_NORMAL, q.n);
      for (u32 c = 0; c < 4; ++c) put_half(r + FLATTEXQUAD_N_VERTEX(c), q.v[c]);
      put_half(r + 30, 0xFFFFu); // padding: as an index it would pick an unset vertex
    }
  }
  // The first four arguments go in registers and the rest on the stack from sp+16. The own member
  // takes no normal list, which moves the packet pointer to a2 and the count to a3; for the others
  // the count is the first stack word. The result is the packet pointer after the last drawn quad.
  u32 run(const Member &m, u32 count, u32 shift, u32 normals = kNormals, u32 p = kPrims) {
    if (m.own) return call(m.address, {kRecords, kVerts, p, count}, {shift, kHeader, kWork});
    return call(m.address, {kRecords, kVerts, normals, p}, {count, shift, kHeader, kWork});
  }

  // The packet words after the tag for command byte `byte`, the screen
  // words and the lit colour from the member's commands on a copy of the GTE.
  std::vector<u32> expect(const Member &m, const Poly &q, u32 byte) {
    // Working on a copy keeps the replay from disturbing the registers that the routine under test
    // starts with. Vertices and normals must already be in place when this is called.
    CPUState g = cpu;
    const auto load = [&](u32 reg, u32 base, u16 i) { psx_test::gte_load_model_entry(&g, reg, base, i); };
    // Data registers 0, 2 and 4 start the three input vectors, hence the step of two.
    for (u32 c = 0; c < 3; ++c) load(2 * c, kVerts, q.v[c]);
    gte_execute(&g, kRTPT);
    const u32 colour = byte << 24 | (m.own ? q.colour & 0xFFFFFFu : 0x808080u);
    std::vector<u32> w = {colour};
    // Registers 12 to 14 hold the three projected points, oldest first. They must be read before
    // RTPS below, which pushes a fourth point and shifts the first one out.
    for (u32 c = 0; c < 3; ++c) w.push_back(gte_read_data(&g, 12 + c)), w.push_back(q.tex[c]);
    gte_execute(&g, kNCLIP);
    load(0, kVerts, q.v[3]);
    gte_execute(&g, kRTPS);
    // After the push the newest point is in register 14, so that is where vertex 3 is found.
    w.push_back(gte_read_data(&g, 14)), w.push_back(q.tex[3]);
    gte_execute(&g, kAVSZ4);
    if (m.light != Light::none) {
      // The lighting step comes last for two reasons: it reuses input vector 0 for the normal, and
      // NCDS blends by the depth factor left by the latest projection, which is vertex 3's.
      // Register 6 supplies both the base colour and the command byte.
      gte_write_data(&g, 6, colour);
      load(0, kNormals, q.n);
      gte_execute(&g, m.light == Light::nccs ? kNCCS : kNCDS);
      // Register 22 is the newest entry of the colour queue. It carries the command byte from
      // register 6 on top of the lit colour.
      w[0] = gte_read_data(&g, 22);
    }
    return w;
  }
  // Returns the nine words from +4 to +36 in the same order as expect. The tag at +0 is left out
  // because it depends on the table and not on the quad.
  std::vector<u32> packet(u32 at) {
    std::vector<u32> w;
    for (u32 k = 1; k <= 9; ++k) w.push_back(word(at + 4 * k));
    return w;
  }
  std::vector<u32> changed_slots() {
    std::vector<u32> s;
    for (u32 k = 0; k < kOtSlots; ++k)
      if (word(kOt + 4 * k) != kEmptySlot) s.push_back(k);
    return s;
  }
  // Keeps the recorded order, and the upper bound is exclusive, so neighbouring records can be
  // queried without overlap.
  std::vector<Access> loads_in(u32 lo, u32 hi) {
    std::vector<Access> in;
    for (const auto &l : loads())
      if (l.address >= lo && l.address < hi) in.push_back(l);
    return in;
  }
  // A front-facing convex quad of vertices 4i..4i+3 at depth z.
  Poly front(u16 i, s16 z) {
    // Each i has four vertices of its own, so several quads can coexist. The normal index wraps at
    // four to stay within the entries made by SetUp.
    const u16 a = (u16)(4 * i);
    // Vertices 0 to 2 give NCLIP 90 * 90 - 30 * 10 = 7800, which is positive and therefore drawn.
    vertex(a, -40, -30, z), vertex(a + 1, 50, -20, z), vertex(a + 2, -10, 60, z), vertex(a + 3, 60, 50, z);
    return {{a, (u16)(a + 1), (u16)(a + 2), (u16)(a + 3)}, (u16)(i & 3)};
  }
};

// Indices are unsigned halves: 0x8000 and up lie past the list base, not before it.
TEST_F(FlatTexturedQuads, IndicesFromTheTopHalfOfTheRange) {
  // Taken as signed, 0xFFFF would mean 8 bytes before the list and 0x8000 would mean 0x40000 bytes
  // before it. The entries are written past the base, so a sign-extending load would fetch other
  // data.
  const std::array<std::array<u16, 4>, 2> idx = {{{0xFFFF, 0x8000, 0x7FFF, 0xFFFE}, {0x8001, 0xFFFD, 0x8002, 0x8003}}};
  const std::array<u16, 2> normal = {0xFFFF, 0x8000};
  for (const Member &m : kMembers) {
    std::array<std::vector<u32>, 2> want;
    for (u32 k = 0; k < 2; ++k) {
      // The four depths differ, so the corners cannot be swapped without changing the projection
      // input.
      vertex(idx[k][0], -40, -30, 1200), vertex(idx[k][1], 50, -20, 1300);
      vertex(idx[k][2], -10, 60, 1400), vertex(idx[k][3], 60, 50, 1500);
      psx_test::put_model_entry(&cpu, kNormals, normal[k], (s16)(1500 * k - 700), 300, 3000);
      const Poly q{idx[k], normal[k]};
      put_quad(m, k, q);
      want[k] = expect(m, q, 0x2C);
    }
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 2, 2), kPrims + 2 * kQuad) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims), want[0]) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims + kQuad), want[1]) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(FlatTexturedQuads, CountZeroReadsTheStackAndTableBaseOnly) {
  record_stores();
  for (const Member &m : kMembers) {
    in_all_modes([&](RunMode mode) {
      const std::string what = std::string(m.name) + " " + psx_test::run_mode_name(mode);
      EXPECT_EQ(run(m, 0, 2), kPrims) << what;
      // One unsigned comparison checks both ends of the code range. A store made outside the
      // routines, such as the setup of stack arguments, has a pc that wraps to a value above 0x694
      // and is ignored.
      for (const auto &st : stores()) EXPECT_FALSE(st.pc - 0x80118ABCu < 0x80119150u - 0x80118ABCu) << what;
      if (mode == RunMode::interpreted) return;
      EXPECT_TRUE(gte_commands().empty()) << what;
      std::vector<u32> read;
      for (const auto &l : loads()) read.push_back(l.address);
      const u32 sp = cpu.gpr[29];
      // The own member has shift at sp+16 and header at sp+20, and it reads the header first. The
      // others read the count at sp+16, then header and shift. In both lists the trailing work
      // pointer is absent, as is the table offset in the header.
      const std::vector<u32> want = m.own ? std::vector<u32>{sp + 20, sp + 16, kHeader + 4}
                                          : std::vector<u32>{sp + 16, sp + 24, sp + 20, kHeader + 4};
      EXPECT_EQ(read, want) << what;
    });
  }
}

// The record colour form clears the code's bit 0 and drops the colour's top
// byte; the neutral form keeps all eight bits, also a sign bit, and the lit
// members carry its byte through RGBC onto the lit colour.
TEST_F(FlatTexturedQuads, CommandByteFromCodeAndSemiTransparency) {
  struct Case {
    bool own;
    u8 code;
    u32 flag, byte;
  };
  // For the own member 0xA5 with the flag set becomes 0xA4 after bit 0 is cleared, then 0xA6 with
  // the semi-transparency bit 0x02. The other members turn 0x25 into 0x27, keeping the raw-texture
  // bit.
  const Case cases[] = {{true, 0xA5, 1, 0xA6},  {true, 0x25, 1, 0x26},  {true, 0x25, 0, 0x24},  {true, 0x2D, 1, 0x2E},
                        {true, 0x2C, 0, 0x2C},  {false, 0x25, 1, 0x27}, {false, 0x25, 0, 0x25},
                        {false, 0xA4, 0, 0xA4}, {false, 0x2D, 1, 0x2F}, {false, 0x2C, 0, 0x2C}};
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      if (c.own != m.own) continue;
      put_word(guest_semitransparency, c.flag);
      Poly q = front(0, 1500);
      q.code = c.code;
      put_quad(m, 0, q);
      // The neutral member reads neither a2 nor the normal index.
      const bool unread = m.light == Light::none && !m.own;
      // Poisons the index here while the call below passes a bogus list base, so a fetch of the
      // normal could not go unnoticed by using valid data.
      if (unread) put_half(record(0) + FLATTEXQUAD_N_NORMAL, 0xBEEFu);
      const auto want = expect(m, q, c.byte);
      in_all_modes([&](RunMode mode) {
        const std::string what = std::string(m.name) + " code " + std::to_string(c.code) + " flag " +
                                 std::to_string(c.flag) + " " + psx_test::run_mode_name(mode);
        EXPECT_EQ(run(m, 1, 2, unread ? 0xDEAD0000u : kNormals), kPrims + kQuad) << what;
        EXPECT_EQ(packet(kPrims), want) << what;
        EXPECT_EQ(word(kPrims + 4) >> 24, c.byte) << what;
        // For the unlit members the exact colour is known. For the lit ones it is enough here that
        // the result moved away from the neutral input, since the full packet was already compared
        // with the replay.
        if (m.light == Light::none) EXPECT_EQ(word(kPrims + 4) & 0xFFFFFFu, m.own ? 0x405060u : 0x808080u) << what;
        else EXPECT_NE(word(kPrims + 4) & 0xFFFFFFu, 0x808080u) << what;
      });
    }
  }
}

// Vertex 3 comes from +30 of the own record and +28 of the lit layout, whose
// +30 is never read; the texture words land in the packet as they stand.
TEST_F(FlatTexturedQuads, VertexThreeIndexAndTextureWords) {
  for (const Member &m : kMembers) {
    Poly q = front(0, 1500);
    // Vertex 9 lies outside the four that front creates, so reading the index from the wrong field
    // would give a different fourth point.
    vertex(9, -70, 80, 1500);
    q.v[3] = 9;
    put_quad(m, 0, q);
    const auto want = expect(m, q, 0x2C);
    in_all_modes([&](RunMode mode) {
      const std::string what = std::string(m.name) + " " + psx_test::run_mode_name(mode);
      EXPECT_EQ(run(m, 1, 2), kPrims + kQuad) << what;
      EXPECT_EQ(packet(kPrims), want) << what;
      // Decoding the stored words checks that the fields land where the GPU expects them,
      // independently of the replay in expect.
      const auto decoded = psx_test::gpu_decode({word(kPrims + 4), word(kPrims + 8), word(kPrims + 12),
                                                 word(kPrims + 16), word(kPrims + 20), word(kPrims + 24),
                                                 word(kPrims + 28), word(kPrims + 32), word(kPrims + 36)});
      ASSERT_EQ(decoded.size(), 1u) << what;
      ASSERT_EQ(decoded[0].vertices.size(), 4u) << what;
      EXPECT_TRUE(decoded[0].textured) << what;
      EXPECT_EQ(decoded[0].clut, 0x7F3Au) << what;
      EXPECT_EQ(decoded[0].tpage, 0x0045u) << what;
      // Texture word 3 is 0xA5C3F00D, whose low half 0xF00D holds u = 0x0D in the low byte and v =
      // 0xF0 above it.
      EXPECT_EQ(decoded[0].vertices[3].u, 0x0Du) << what;
      EXPECT_EQ(decoded[0].vertices[3].v, 0xF0u) << what;
      if (mode == RunMode::interpreted) return;
      // These are the last four bytes of the record, holding the final two indices of the own
      // layout but vertex 3 and padding in the other one.
      const auto v3 = loads_in(record(0) + 28, record(0) + 32);
      ASSERT_EQ(v3.size(), m.own ? 2u : 1u) << what; // the own record's +28 is vertex 2
      EXPECT_EQ(v3.back().address, record(0) + m.vertex3()) << what;
      EXPECT_EQ(v3.back().width, 2u) << what;
    });
  }
}

// Records: the case's quad, a quad that always draws, the case's quad again.
// A dropped quad leaves what its member stored before the failing test at
// the returned pointer; the neutral member reads the flag only past NCLIP.
TEST_F(FlatTexturedQuads, DropsAndWhatTheyLeave) {
  enum Outcome { drawn, flag_dropped, nclip_dropped, vertex3_dropped };
  struct Case {
    const char *what;
    std::array<std::array<s32, 2>, 4> corner;
    std::array<s16, 4> z;
    Outcome outcome;
  };
  // NCLIP sees vertices 0 to 2 only, so a crossed-over vertex 3 still draws. The first case gives
  // 100 * 100 = 10000, the reversed one -10000 and the collinear one 50 * 100 - 100 * 50 = 0, so
  // zero is dropped too. An x of 3000 exceeds the GTE's screen limit of 1023 and raises its error
  // flag.
  const Case cases[] = {
      {"clockwise", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, {1000, 1000, 1000, 1000}, drawn},
      {"vertex 3 crossed over", {{{0, 0}, {100, 0}, {0, 100}, {-60, -50}}}, {1000, 1000, 1000, 1000}, drawn},
      {"corner 0 too near", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, {1, 1000, 1000, 1000}, flag_dropped},
      {"reversed", {{{0, 0}, {0, 100}, {100, 0}, {100, 100}}}, {1000, 1000, 1000, 1000}, nclip_dropped},
      {"collinear", {{{0, 0}, {50, 50}, {100, 100}, {0, 100}}}, {1000, 1000, 1000, 1000}, nclip_dropped},
      {"vertex 3 too near", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, {1000, 1000, 1000, 1}, vertex3_dropped},
      {"vertex 3 off screen", {{{0, 0}, {100, 0}, {0, 100}, {3000, 100}}}, {1000, 1000, 1000, 1000},
       vertex3_dropped},
  };
  put_word(guest_semitransparency, 1);
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      clear_table_and_buffer();
      for (u16 k = 0; k < 4; ++k) vertex(k, c.corner[k][0], c.corner[k][1], c.z[k]);
      Poly odd{{0, 1, 2, 3}, 1, 0x2C, 0x00112233u, {0x11110101u, 0x22220202u, 0x33330303u, 0x44440404u}};
      // The drawable quad sits in the middle so that the test sees both sides of a drop: its
      // packet must reuse the bytes of the first dropped quad, and the last dropped quad must
      // leave its traces after it.
      const Poly good = front(1, 1200); // slot 75 at shift 2
      put_quad(m, 0, odd), put_quad(m, 1, good), put_quad(m, 2, odd);
      // The replay does not apply the drop tests, so want_odd also exists for a dropped quad and
      // supplies the words stored before the drop.
      const auto want_odd = expect(m, odd, 0x2E), want_good = expect(m, good, 0x2E);
      in_all_modes([&](RunMode mode) {
        const std::string what = std::string(m.name) + " " + c.what + " " + psx_test::run_mode_name(mode);
        const u32 v0 = run(m, 3, 2);
        if (c.outcome == drawn) {
          EXPECT_EQ(v0, kPrims + 3 * kQuad) << what;
          EXPECT_EQ(packet(kPrims), want_odd) << what;
          EXPECT_EQ(packet(kPrims + kQuad), want_good) << what;
          EXPECT_EQ(packet(kPrims + 2 * kQuad), want_odd) << what;
        } else {
          // Just one quad was drawn, so the pointer advanced by a single packet, and the third
          // record left its traces here.
          const u32 at = kPrims + kQuad;
          EXPECT_EQ(v0, at) << what;
          EXPECT_EQ(packet(kPrims), want_good) << what;
          EXPECT_EQ(word(kPrims), PLAIN_FLAT_TEX_QUAD_TAG | kEmptySlot) << what;
          EXPECT_EQ(changed_slots(), std::vector<u32>{75}) << what;
          std::vector<u32> left(10);
          // A packet is ten words, so the second packet starts at fill word 10. Whatever is not
          // overwritten below must still show this pattern, the tag word included.
          for (u32 k = 0; k < 10; ++k) left[k] = kFill | (10 + k);
          if (m.own) left[1] = want_odd[0]; // stored in the loop head
          if (c.outcome == vertex3_dropped) {
            // Packet word k corresponds to entry k - 1 of the replay, because that list starts
            // after the tag.
            for (u32 k = 2; k <= 7; ++k) left[k] = want_odd[k - 1]; // screen points 0-2, texture words 0-2
            left[9] = want_odd[8];                                   // texture word 3; +32 waits for drawing
            // Both unlit members have stored their colour before vertex 3 is tested. The lit ones
            // store it at the very end, so their word keeps the fill.
            if (m.light == Light::none) left[1] = want_odd[0];
          }
          for (u32 k = 0; k < 10; ++k) EXPECT_EQ(word(at + 4 * k), left[k]) << what << " word " << k;
        }
        if (mode == RunMode::interpreted) return;
        // With three records, a member that reads the flag early does so three times even if two
        // are dropped. The neutral one then reads it just for the drawn quad.
        const u32 late = m.light == Light::none && !m.own && (c.outcome == flag_dropped || c.outcome == nclip_dropped);
        EXPECT_EQ(loads_in(guest_semitransparency, guest_semitransparency + 4).size(), late ? 1u : 3u) << what;
      });
    }
  }
}

TEST_F(FlatTexturedQuads, DepthSlotWrapsMasksTheShiftAndKeepsTheTopByte) {
  struct Case {
    const char *what;
    u32 zsf4, offset, shift, index;
  };
  // Four depths of 1200 with a scale of 5 give 5 * 4800 / 4096 = 5, and 5 - 10 = -5 becomes 0xFFFB
  // in 16 bits. The last case shows the order of the steps: (300 - 301) >> 2 is -1, thus 0xFFFF,
  // whereas shifting first would give 75 - 301 = -226.
  const Case cases[] = {{"below the offset", 5, 10, 0, 0xFFFBu}, // OTZ 5
                        {"shift 33 acts as 1", 256, 0, 33, 150}, // OTZ 300
                        {"one below the offset", 256, 301, 2, 0xFFFFu}};
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      // Control register 30 is the four-point average's depth scale, so it sets the OTZ of the
      // case directly.
      gte_write_ctrl(&cpu, 30, c.zsf4);
      put_word(kHeader + PLAIN_OT_OFFSET, c.offset);
      put_quad(m, 0, front(0, 1200));
      // Index 0xFFFF addresses 0x8013FFFC, far past the 1024 prepared slots, so this slot needs a
      // value of its own.
      const u32 slot = kOt + 4 * c.index;
      put_word(slot, 0x12345678u);
      in_all_modes([&](RunMode mode) {
        const std::string what = std::string(m.name) + " " + c.what + " " + psx_test::run_mode_name(mode);
        EXPECT_EQ(run(m, 1, c.shift), kPrims + kQuad) << what;
        // Linking replaces just the lower 24 bits: the slot becomes 0x12190000, while the old
        // 0x345678 moves into the packet's tag.
        EXPECT_EQ(word(slot), 0x12000000u | (kPrims & 0xFFFFFFu)) << what;
        EXPECT_EQ(word(kPrims), PLAIN_FLAT_TEX_QUAD_TAG | 0x345678u) << what;
      });
    }
  }
}

// Two quads share slot 74, a third goes to slot 250; the table is walked
// and its packets decoded as the GPU would take them.
TEST_F(FlatTexturedQuads, RunLinksIntoOneTableInDrawingOrder) {
  for (const Member &m : kMembers) {
    clear_table_and_buffer();
    Poly a = front(0, 1190), b = front(1, 1190), c = front(2, 4000); // OTZ 297, 297, 1000
    b.tex = {0x01F00A0Bu, 0x00151C1Du, 0x00002E2Fu, 0x00003F30u};
    put_quad(m, 0, a), put_quad(m, 1, b), put_quad(m, 2, c);
    const u32 near = kOt + 4 * 74, far = kOt + 4 * 250, next = (kOt + 4 * 75) & 0xFFFFFFu;
    // The shared slot starts with a link to slot 75 and not with the end marker, so the first
    // quad's tag must carry on that existing chain: second quad, first quad, slot 75, end.
    put_word(near, next);
    const auto wa = expect(m, a, 0x2C), wb = expect(m, b, 0x2C), wc = expect(m, c, 0x2C);
    in_all_modes([&](RunMode mode) {
      const std::string what = std::string(m.name) + " " + psx_test::run_mode_name(mode);
      ASSERT_EQ(run(m, 3, 2), kPrims + 3 * kQuad) << what;
      EXPECT_EQ(word(kPrims), PLAIN_FLAT_TEX_QUAD_TAG | next) << what;
      const auto near_polys = psx_test::gpu_decode_ot(psx_test::ot_walk(near));
      ASSERT_EQ(near_polys.size(), 2u) << what;
      // Each new packet is put at the head of its slot, so the quad added last is met first.
      EXPECT_EQ(near_polys[0].words, wb) << what;
      EXPECT_EQ(near_polys[1].words, wa) << what;
      EXPECT_EQ(near_polys[0].op, 0x2Cu) << what;
      EXPECT_EQ(near_polys[0].clut, 0x01F0u) << what;
      EXPECT_EQ(near_polys[0].tpage, 0x0015u) << what;
      const auto far_polys = psx_test::gpu_decode_ot(psx_test::ot_walk(far));
      ASSERT_EQ(far_polys.size(), 1u) << what;
      EXPECT_EQ(far_polys[0].words, wc) << what;
      EXPECT_EQ(far_polys[0].kind, psx_test::GpuKind::polygon) << what;
      EXPECT_TRUE(far_polys[0].textured) << what;
    });
  }
}

// Vertex 3 and the normal stay while vertices 0-2 change depth; then vertex
// 3 moves. Depths where the cue factor lies between 0 and 4096.
TEST_F(FlatTexturedQuads, DepthCueUsesVertexThree) {
  const Member &m = kMembers[3];
  vertex(0, -40, -30, 20000), vertex(1, 50, -20, 20000), vertex(2, -10, 60, 20000), vertex(3, 60, 50, 20000);
  vertex(4, -40, -30, 2000), vertex(5, 50, -20, 3000), vertex(6, -10, 60, 16000), vertex(7, 60, 50, 14000);
  // The second quad shares only vertex 3 with the first and must get the same colour. The third
  // shares vertices 0 to 2 and must get another one.
  const Poly far{{0, 1, 2, 3}, 1}, moved{{4, 5, 6, 3}, 1}, nearer{{0, 1, 2, 7}, 1};
  put_quad(m, 0, far), put_quad(m, 1, moved), put_quad(m, 2, nearer);
  const auto want = expect(m, far, 0x2C), want_nearer = expect(m, nearer, 0x2C);
  // Guards the test itself: if both depths gave the same cue, the equality checks below would pass
  // whichever vertex was used.
  ASSERT_NE(want_nearer[0], want[0]);
  in_all_modes([&](RunMode mode) {
    const std::string what = psx_test::run_mode_name(mode);
    // Shift 4 keeps the far quads inside the table: a depth of 20000 gives OTZ 5000, thus slot
    // 312, while shift 2 would give slot 1250 of 1024.
    EXPECT_EQ(run(m, 3, 4), kPrims + 3 * kQuad) << what;
    EXPECT_EQ(word(kPrims + 4), want[0]) << what;
    EXPECT_EQ(word(kPrims + kQuad + 4), want[0]) << what;
    EXPECT_EQ(word(kPrims + 2 * kQuad + 4), want_nearer[0]) << what;
  });
}

// Each store's guest pc with its offset from the packet (-1: the slot).
TEST_F(FlatTexturedQuads, StoresInTheMembersOrder) {
  using Stores = std::vector<std::pair<u32, s32>>;
  // The rows follow kMembers. The unlit members write the colour early and finish with tag and
  // slot. The lit ones link the packet first, then store the last screen point at +32 and the
  // colour at +4.
  const Stores want[] = {
      {{0x80118B48, 4}, {0x80118BAC, 8}, {0x80118BB0, 16}, {0x80118BB4, 24}, {0x80118BCC, 12}, {0x80118BD0, 20},
       {0x80118BDC, 28}, {0x80118BE0, 36}, {0x80118BFC, 32}, {0x80118C28, 0}, {0x80118C3C, -1}},
      {{0x80118D20, 8}, {0x80118D24, 16}, {0x80118D28, 24}, {0x80118D40, 12}, {0x80118D44, 20}, {0x80118D50, 28},
       {0x80118D54, 36}, {0x80118D7C, 4}, {0x80118D98, 32}, {0x80118DC4, 0}, {0x80118DD8, -1}},
      {{0x80118EE0, 8}, {0x80118EE4, 16}, {0x80118EE8, 24}, {0x80118F00, 12}, {0x80118F04, 20}, {0x80118F10, 28},
       {0x80118F14, 36}, {0x80118F68, 0}, {0x80118F7C, -1}, {0x80118F80, 32}, {0x80118F84, 4}},
      {{0x8011908C, 8}, {0x80119090, 16}, {0x80119094, 24}, {0x801190AC, 12}, {0x801190B0, 20}, {0x801190BC, 28},
       {0x801190C0, 36}, {0x80119114, 0}, {0x80119128, -1}, {0x8011912C, 32}, {0x80119130, 4}}};
  record_stores();
  for (u32 i = 0; i < 4; ++i) {
    const Member &m = kMembers[i];
    put_quad(m, 0, front(0, 1200)); // slot 75
    in_all_modes([&](RunMode mode) {
      run(m, 1, 2);
      Stores got;
      for (const auto &st : stores())
        if (st.pc - 0x80118ABCu < 0x80119150u - 0x80118ABCu)
          got.push_back({st.pc, st.address == kOt + 4 * 75 ? -1 : (s32)(st.address - kPrims)});
      EXPECT_EQ(got, want[i]) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(FlatTexturedQuads, FetchesTheNextRecordsIndicesAfterTheLast) {
  for (const Member &m : kMembers) {
    for (bool reversed : {false, true}) {
      Poly q = front(0, 1200);
      // Swapping vertices 1 and 2 turns the winding around, so NCLIP drops the quad. The early
      // fetch must happen on that path as well.
      if (reversed) std::swap(q.v[1], q.v[2]);
      put_quad(m, 0, q);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, 1, 2), kPrims + (reversed ? 0 : kQuad)) << m.name;
        if (mode == RunMode::interpreted) return;
        std::vector<u32> read;
        for (const auto &l : loads_in(record(1), record(2))) read.push_back(l.address - record(1));
        // The offsets cover the indices of vertices 0 to 2 in each layout. They are read before
        // the loop knows whether another record follows, so memory just past the list must be
        // readable.
        const std::vector<u32> want = m.own ? std::vector<u32>{24, 28}
                                            : m.light == Light::none ? std::vector<u32>{24, 22}
                                                                     : std::vector<u32>{20, 24};
        EXPECT_EQ(read, want) << m.name << (reversed ? " reversed" : "");
      });
    }
  }
}

} // namespace
