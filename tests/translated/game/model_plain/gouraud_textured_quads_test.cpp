// The gouraud-textured quad renderers: command bytes, texture words, drops
// and what they leave, store order, reads, slots and links, lighting.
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

// A member's form fixes three things at once: the record layout put_quad writes, the argument
// order run uses and the packet expect builds. A record quad carries its own colours. A lit quad
// has normal indices in their place. A raw quad has the lit layout, but its normals go unread and
// its packet is the unshaded one.
enum class Form { record, raw, lit };
// Picks the pair of GTE commands expect runs for a lit quad: ncc takes NCCS and NCCT, ncd takes
// NCDS and NCDT. It is read only when the form is lit.
enum class Light { none, ncc, ncd };
struct Member {
  const char *name;
  u32 address;
  Form form;
  Light light;
};
// The order matters: the tests for early words, store order and reads keep their expected lists in
// arrays indexed by position here, and the references below are also taken by position.
constexpr Member kMembers[] = {{"record colours", 0x8011979Cu, Form::record, Light::none},
                               {"raw texture", 0x80119958u, Form::raw, Light::none},
                               {"NCCS and NCCT", 0x80119AF0u, Form::lit, Light::ncc},
                               {"NCDS and NCDT", 0x80119CFCu, Form::lit, Light::ncd}};
const Member &kOwn = kMembers[0], &kRaw = kMembers[1], &kLit = kMembers[2], &kCued = kMembers[3];

// kVerts and kNormals lie 0x80000 bytes apart, room for 65536 entries of 8 bytes, so a full 16-bit
// vertex index stays below the normals. The listing is loaded at 0x8011979C, between kOt and
// kRecords, so a table entry used by a test must not fall on the code.
constexpr u32 kVerts = 0x80010000u, kNormals = 0x80090000u, kOt = 0x80100000u, kRecords = 0x80180000u;
constexpr u32 kPrims = 0x80190000u, kHeader = 0x801B0000u, kWork = 0x1F800000u;
constexpr u32 kSlot = 0xFFFFFFFFu; // a store to the ordering table, in store lists
constexpr u32 kRTPT = 0x0280030u, kRTPS = 0x0180001u, kNCLIP = 0x1400006u, kAVSZ4 = 0x168002Eu;
constexpr u32 kNCCS = 0x108041Bu, kNCCT = 0x118043Fu, kNCDS = 0x0E80413u, kNCDT = 0x0F80416u;

// One quad as a test describes it, whatever the member. put_quad stores only the fields its form
// has: colours for a record quad, normal indices for the others.
struct Quad {
  u8 command = 0x3C;
  std::array<u16, 4> v{};
  std::array<u16, 4> n{0, 1, 2, 3};
  // Upper halves all set and all different: CLUT, page, and two that the GPU ignores.
  std::array<u32, 4> tex{0x7FC01020u, 0x001F3040u, 0xA5A55060u, 0x5A5A7080u};
  // The top bytes are set and differ, so a test can tell a kept byte from a replaced one: 0xFF of
  // colour 0 gives way to the command byte, while 0x12, 0x34 and 0xA5 must survive.
  std::array<u32, 4> colour{0xFF405060u, 0x12112233u, 0x34445566u, 0xA5778899u};
};
using Words = std::vector<u32>; // the packet after its tag

class GouraudTexturedQuads : public psx_test::GuestHarness {
 protected:
  // Gives every test the same start: the code, a GTE set up for the model, a table with offset 0
  // and the semitransparency flag off. Tests that change the offset or the flag do so after this.
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("gouraud_textured_quads.s"), 0x8011979Cu);
    record_loads_and_gte();
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0);
    put_word(guest_semitransparency, 0);
    // Each of the first 1024 entries holds the end-of-list mark, so a packet linked into a fresh
    // entry gets 0xFFFFFF as its next address.
    for (u32 k = 0; k < 1024; ++k) put_word(kOt + 4 * k, 0x00FFFFFFu);
    // Normals 0 to 3 point along z with lengths 1024, 2048, 3072 and 4096. A default quad uses one
    // per corner, so each corner is lit by a different amount.
    for (u16 i = 0; i < 4; ++i) psx_test::put_model_entry(&cpu, kNormals, i, 0, 0, (s16)(1024 + 1024 * i));
  }

  static u32 bytes(const Member &m) { return m.form == Form::record ? GTEXQUAD_BYTES : GTEXQUAD_N_BYTES; }
  // A raw quad has a single colour word, so it uses the flat textured packet: 40 bytes against 52
  // for the gouraud one.
  static u32 size(const Member &m) { return m.form == Form::raw ? PLAIN_FLAT_TEX_QUAD_PACKET : PLAIN_GTEX_QUAD_PACKET; }
  static u32 tag(const Member &m) { return m.form == Form::raw ? PLAIN_FLAT_TEX_QUAD_TAG : PLAIN_GTEX_QUAD_TAG; }
  // Undoes the projection so that a test can name screen positions: with H at 1000, sx -40 at
  // depth 1200 gives model x -48, which projects back to -40. The division truncates, so at depth
  // 1 these small coordinates all become 0. h must match the projection distance in the GTE.
  void screen_vertex(u16 i, s32 sx, s32 sy, s16 z, s32 h = 1000) {
    psx_test::put_model_entry(&cpu, kVerts, i, (s16)(sx * z / h), (s16)(sy * z / h), z);
  }
  void put_quad(const Member &m, u32 k, const Quad &q) {
    const u32 r = kRecords + k * bytes(m);
    // The command is the byte at offset 3 of the record. The other three bytes are a marker and
    // the record number, which must not turn up in a packet.
    put_word(r, 0x00C0DE00u | (u32)q.command << 24 | k);
    for (u32 c = 0; c < 4; ++c) {
      if (m.form == Form::record) {
        put_word(r + GTEXQUAD_TEXTURE(c), q.tex[c]);
        put_word(r + GTEXQUAD_COLOUR(c), q.colour[c]);
        put_half(r + GTEXQUAD_VERTEX(c), q.v[c]);
      } else {
        put_word(r + GTEXQUAD_N_TEXTURE(c), q.tex[c]);
        put_half(r + GTEXQUAD_N_NORMAL(c), q.n[c]);
        put_half(r + GTEXQUAD_N_VERTEX(c), q.v[c]);
      }
    }
  }
  // The first four arguments go in registers and the rest on the stack from sp + 16. The normals
  // pointer takes a register in the raw and lit calls, which pushes count onto the stack. The
  // result is the address just past the last packet kept.
  u32 run(const Member &m, u32 count, u32 shift, u32 normals = kNormals, u32 prims = kPrims) {
    if (m.form == Form::record) return call(m.address, {kRecords, kVerts, prims, count}, {shift, kHeader, kWork});
    return call(m.address, {kRecords, kVerts, normals, prims}, {count, shift, kHeader, kWork});
  }

  // The packet words after the tag for a quad whose command byte comes out as `byte`,
  // from the member's GTE commands run on a copy of the GTE.
  Words expect(const Member &m, const Quad &q, u32 byte) {
    // Working on a copy leaves the guest's GTE registers alone. The vertices, normals and GTE
    // setup must already be in place, because the answer comes from their values at this moment.
    // Nothing here decides whether the quad is dropped, so a test can also ask for the words of a
    // dropped one.
    CPUState g = cpu;
    for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kVerts, q.v[c]);
    gte_execute(&g, kRTPT);
    std::array<u32, 4> xy{};
    // Registers 12 to 14 are the screen FIFO and must be read before RTPS, which pushes a fourth
    // point and loses corner 0.
    for (u32 c = 0; c < 3; ++c) xy[c] = gte_read_data(&g, 12 + c);
    gte_execute(&g, kNCLIP);
    psx_test::gte_load_model_entry(&g, 0, kVerts, q.v[3]);
    gte_execute(&g, kRTPS);
    // The newest point is at the end of the FIFO, so corner 3 is in register 14. The same RTPS
    // leaves the depth-cue factor of corner 3 in IR0, which the NCDS and NCDT below use for all
    // four colours.
    xy[3] = gte_read_data(&g, 14);
    gte_execute(&g, kAVSZ4);
    if (m.form == Form::raw) {
      // One neutral colour word, then a position and a texture word per corner: nine words in all.
      Words w{byte << 24 | 0x808080u};
      for (u32 c = 0; c < 4; ++c) w.push_back(xy[c]), w.push_back(q.tex[c]);
      return w;
    }
    std::array<u32, 4> colour = q.colour;
    colour[0] = byte << 24 | (q.colour[0] & 0x00FFFFFFu);
    if (m.form == Form::lit) {
      // The top byte of this register is copied by the GTE into every colour it produces, so all
      // four lit colours carry the command byte.
      gte_write_data(&g, 6, byte << 24 | 0x808080u);
      for (u32 c = 1; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kNormals, q.n[c]);
      // Corner 3 borrows V0 for the single-normal command, and corner 0 is loaded there afterwards
      // for the triple one. Colour 3 has to be read in between, since the triple command pushes
      // three results and flushes it out of the colour FIFO.
      psx_test::gte_load_model_entry(&g, 0, kNormals, q.n[3]);
      gte_execute(&g, m.light == Light::ncc ? kNCCS : kNCDS);
      colour[3] = gte_read_data(&g, 22);
      psx_test::gte_load_model_entry(&g, 0, kNormals, q.n[0]);
      gte_execute(&g, m.light == Light::ncc ? kNCCT : kNCDT);
      for (u32 c = 0; c < 3; ++c) colour[c] = gte_read_data(&g, 20 + c);
    }
    Words w;
    // Corner c has its colour at word 3c, its position at 3c + 1 and its texture at 3c + 2. The
    // tests index packets this way; in bytes from the tag, colour c is at 4 + 12c.
    for (u32 c = 0; c < 4; ++c) w.push_back(colour[c]), w.push_back(xy[c]), w.push_back(q.tex[c]);
    return w;
  }
  // Starts at offset 4, so word i of the result lies at packet offset 4i + 4. The tag is left out
  // because it depends on the table and is checked separately.
  Words packet(const Member &m, u32 at) {
    Words w;
    for (u32 k = 4; k < size(m); k += 4) w.push_back(word(at + k));
    return w;
  }
  // A front-facing quad of vertices 4i..4i+3 at depth z.
  Quad front(u16 i, s16 z, u8 command = 0x3C) {
    // Each i has four vertices of its own, so quads with different i can be in use together.
    // Corners 0 to 2 have a signed area of 90 * 90 - 30 * 10 = 7800; positive means facing the
    // viewer.
    const u16 a = (u16)(4 * i);
    screen_vertex(a, -40, -30, z), screen_vertex(a + 1, 50, -20, z);
    screen_vertex(a + 2, -10, 60, z), screen_vertex(a + 3, 60, 50, z);
    Quad q;
    q.command = command;
    q.v = {a, (u16)(a + 1), (u16)(a + 2), (u16)(a + 3)};
    return q;
  }
  // The guest's stores into the packets and the table: packet offsets, kSlot for the table.
  std::vector<u32> packet_stores() {
    std::vector<u32> out;
    for (const auto &s : stores())
      if (s.address >= kPrims && s.address < kPrims + 0x1000u) out.push_back(s.address - kPrims);
      else if (s.address >= kOt && s.address < kRecords) out.push_back(kSlot);
    return out;
  }
  // Gives offsets from lo in the order of the loads, with repeats kept.
  std::vector<u32> reads_of(u32 lo, u32 size) {
    std::vector<u32> read;
    for (const auto &l : loads())
      if (l.address >= lo && l.address < lo + size) read.push_back(l.address - lo);
    return read;
  }
  // The command byte of a drawn quad with the flag 0 (or B with bit 1 already set), by member.
  static u32 neutral_byte(const Member &m, u32 command) { return m.form == Form::raw ? 0x2Du | (command & 2u) : command; }
};

// Indices are unsigned halves: 0x8000 and up lie past the list base, not before it.
TEST_F(GouraudTexturedQuads, IndicesFromTheTopHalfOfTheRange) {
  // The two quads share no index, so placing the second leaves the entries of the first as they
  // were. Indices on both sides of 0x8000 are mixed within a quad.
  const std::array<std::array<u16, 4>, 2> idx = {{{0xFFFF, 0x8000, 0x7FFF, 0xFFFE}, {0x8001, 0xFFFD, 0x8002, 0x8003}}};
  for (const Member &m : kMembers) {
    std::array<Words, 2> want;
    for (u32 k = 0; k < 2; ++k) {
      screen_vertex(idx[k][0], -40, -30, 1200), screen_vertex(idx[k][1], 50, -20, 1300);
      screen_vertex(idx[k][2], -10, 60, 1400), screen_vertex(idx[k][3], 60, 50, 1500);
      for (u32 c = 0; c < 4; ++c)
        psx_test::put_model_entry(&cpu, kNormals, idx[k][c], (s16)(900 * c - 1200), (s16)(400 * k), 3000);
      Quad q;
      // The same indices serve vertices and normals, so the lit members are tested on the top half
      // of both lists.
      q.v = q.n = idx[k];
      put_quad(m, k, q);
      want[k] = expect(m, q, neutral_byte(m, 0x3C));
    }
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 2, 2), kPrims + 2 * size(m)) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(m, kPrims), want[0]) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(m, kPrims + size(m)), want[1]) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GouraudTexturedQuads, CountZeroReadsTheStackAndTableBaseOnly) {
  for (u32 k = 0; k < 16; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
  record_stores();
  for (const Member &m : kMembers) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 0, 2), kPrims) << m.name;
      EXPECT_TRUE(packet_stores().empty()) << m.name << " " << psx_test::run_mode_name(mode);
      if (mode == RunMode::interpreted) return;
      std::vector<u32> read;
      for (const auto &l : loads()) read.push_back(l.address);
      const u32 sp = cpu.gpr[29];
      // The stack slots follow from run: with count in a register, shift is at 16 and header at
      // 20; with count on the stack at 16, they move to 20 and 24. The work pointer is not fetched
      // at all when count is zero.
      const std::vector<u32> want = m.form == Form::record ? std::vector<u32>{sp + 20, sp + 16, kHeader + 4}
                                                           : std::vector<u32>{sp + 16, sp + 24, sp + 20, kHeader + 4};
      EXPECT_EQ(read, want) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// Command byte B and flag F into the packet's command byte, member by member.
// Every case also checks the whole packet: texture words bit for bit, the
// own record's colours 1-3 whole, the lit colours.
TEST_F(GouraudTexturedQuads, CommandBytesAndTextureWordsAsEachMemberForms) {
  struct Case {
    const Member *m;
    u8 command;
    u32 semi, byte;
  };
  // The flag sets bit 1: 0x3D becomes 0x3E in the record member, which also clears bit 0, but 0x3F
  // in the lit ones, which keep it. The raw member builds its byte from 0x2D, so even 0xC1 comes
  // out as 0x2D.
  const Case cases[] = {
      {&kOwn, 0x3D, 0, 0x3C},  {&kOwn, 0x3D, 1, 0x3E},  {&kOwn, 0x3C, 0, 0x3C},  {&kOwn, 0xBD, 0, 0xBC},
      {&kRaw, 0x3C, 0, 0x2D},  {&kRaw, 0x3E, 0, 0x2F},  {&kRaw, 0x3C, 1, 0x2F},  {&kRaw, 0x3D, 0, 0x2D},
      {&kRaw, 0xC1, 0, 0x2D},  {&kLit, 0x3D, 1, 0x3F},  {&kLit, 0x3C, 0, 0x3C},  {&kLit, 0xBC, 0, 0xBC},
      {&kCued, 0x3D, 1, 0x3F}, {&kCued, 0x3C, 0, 0x3C}, {&kCued, 0xA4, 0, 0xA4},
  };
  for (const Case &c : cases) {
    const Member &m = *c.m;
    put_word(guest_semitransparency, c.semi);
    Quad q = front(0, 1500, c.command);
    const bool unread = m.form == Form::raw; // neither a2 nor the normal indices
    if (unread) q.n = {0xBEEF, 0xBEEF, 0xBEEF, 0xBEEF};
    put_quad(m, 0, q);
    const Words want = expect(m, q, c.byte);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 1, 2, unread ? 0xDEAD0000u : kNormals), kPrims + size(m)) << m.name;
      const Words got = packet(m, kPrims);
      EXPECT_EQ(got, want) << m.name << " B " << std::hex << +c.command << " F " << c.semi << " "
                           << psx_test::run_mode_name(mode);
      // The byte is compared with the table as well, so the check does not rest on expect alone.
      EXPECT_EQ(got[0] >> 24, c.byte) << m.name << " B " << std::hex << +c.command;
      if (m.form == Form::lit) {
        // Colours 1 to 3 of a lit quad also carry the command byte, unlike those of a record quad,
        // which keep the record's top bytes.
        for (u32 k = 1; k < 4; ++k) EXPECT_EQ(got[3 * k] >> 24, c.byte) << m.name << " colour " << k;
      }
    });
  }
  // The literal words, beside the copy of the GTE: colour 0 loses its top byte,
  // colours 1-3 keep theirs, the texture words come through whole.
  put_word(guest_semitransparency, 0);
  put_quad(kOwn, 0, front(0, 1500, 0x3C));
  in_all_modes([&](RunMode mode) {
    run(kOwn, 1, 2);
    const Words got = packet(kOwn, kPrims);
    EXPECT_EQ(got[0], 0x3C405060u) << psx_test::run_mode_name(mode);
    EXPECT_EQ((std::array<u32, 3>{got[3], got[6], got[9]}), (std::array<u32, 3>{0x12112233u, 0x34445566u, 0xA5778899u}));
    EXPECT_EQ((std::array<u32, 4>{got[2], got[5], got[8], got[11]}), Quad{}.tex);
  });
}

// Each case: the first quad's screen corners and the depths of corners 0 and 3; the second always draws.
TEST_F(GouraudTexturedQuads, OnlyCornersZeroToTwoDecideTheFacingAndEitherTransformCanDrop) {
  struct Case {
    const char *what;
    std::array<std::array<s32, 2>, 4> corner;
    s16 z0, z3;
    bool drawn;
  };
  // The limit lies between area 1, which is drawn, and 0, which is dropped. The reversed case has
  // area -10000. At depth 1 the perspective division overflows, since H is more than twice the
  // depth, and the GTE's error flag drops the quad.
  const Case cases[] = {
      {"clockwise", {{{0, 0}, {100, 0}, {0, 100}, {100, 100}}}, 1000, 1000, true},
      {"area 1", {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, 1000, 1000, true},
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
      // It has vertices 4 to 7 and another command byte, so its packet can't be mistaken for the
      // first quad's.
      const Quad second = front(1, 1200, 0x3E);
      put_quad(m, 0, first), put_quad(m, 1, second);
      const Words want_first = expect(m, first, neutral_byte(m, 0x3C));
      const Words want_second = expect(m, second, neutral_byte(m, 0x3E));
      in_all_modes([&](RunMode mode) {
        // A dropped quad uses up no packet space, so the next one is written over whatever it
        // left.
        const u32 at = kPrims + (c.drawn ? size(m) : 0);
        EXPECT_EQ(run(m, 2, 0), at + size(m)) << m.name << ", " << c.what << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(packet(m, at), want_second) << m.name << ", " << c.what;
        if (c.drawn) {
          EXPECT_EQ(packet(m, kPrims), want_first) << m.name << ", " << c.what;
        }
        EXPECT_EQ(word(at) & 0xFF000000u, tag(m)) << m.name;
        // a0 ends past both records, so a dropped quad still moves the record pointer on.
        EXPECT_EQ(cpu.gpr[4], kRecords + 2 * bytes(m)) << m.name;
      });
    }
  }
}

TEST_F(GouraudTexturedQuads, CornerThreeFaultLeavesTheEarlyWordsOnly) {
  // Positions of corners 0 to 2 are stored before corner 3 is transformed. The raw member has
  // stored its colour word by then too, at offset 4.
  const std::vector<u32> early[] = {{8, 20, 32}, {8, 16, 24, 4}, {8, 20, 32}, {8, 20, 32}};
  for (u32 i = 0; i < std::size(kMembers); ++i) {
    const Member &m = kMembers[i];
    put_word(guest_semitransparency, 1);
    Quad q = front(0, 1200);
    // Must follow front, which puts corner 3 at the quad's normal depth.
    screen_vertex(3, 60, 50, 1);
    put_quad(m, 0, q);
    for (u32 k = 0; k < 13; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
    // The record holds 0x3C and the flag is on, so bit 1 gets set and the byte comes out as it
    // would for 0x3E with the flag off.
    const Words want = expect(m, q, neutral_byte(m, 0x3E));
    std::vector<u32> table(1024);
    for (u32 k = 0; k < 1024; ++k) table[k] = word(kOt + 4 * k);
    record_stores();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 1, 2), kPrims) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet_stores(), early[i]) << m.name;
      // Packet offset off is word off / 4 - 1 of want, as the tag is not in it: offset 20 is word
      // 4, the position of corner 1.
      for (u32 off : early[i]) EXPECT_EQ(word(kPrims + off), want[off / 4 - 1]) << m.name << " +" << off;
      EXPECT_EQ(word(kPrims), 0xDDDD0000u) << m.name;
      // A packet left half-written must not be reachable, so no table entry may change.
      for (u32 k = 0; k < 1024; ++k) ASSERT_EQ(word(kOt + 4 * k), table[k]) << m.name << " entry " << k;
    });
  }
}

TEST_F(GouraudTexturedQuads, StoresInTheMembersOrder) {
  // The lit members link the packet into the table before it is complete: the position of corner 3
  // and colours 0 to 2 follow the slot store. The record and raw members link last.
  const std::vector<u32> order[] = {{8, 20, 32, 12, 24, 36, 48, 44, 4, 16, 28, 40, 0, kSlot},
                                    {8, 16, 24, 4, 12, 20, 28, 36, 32, 0, kSlot},
                                    {8, 20, 32, 12, 24, 36, 48, 40, 0, kSlot, 44, 4, 16, 28},
                                    {8, 20, 32, 12, 24, 36, 48, 40, 0, kSlot, 44, 4, 16, 28}};
  record_stores();
  for (u32 i = 0; i < std::size(kMembers); ++i) {
    put_quad(kMembers[i], 0, front(0, 1200));
    in_all_modes([&](RunMode mode) {
      run(kMembers[i], 1, 2);
      EXPECT_EQ(packet_stores(), order[i]) << kMembers[i].name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// The record offsets each member reads, and when it reads the flag.
TEST_F(GouraudTexturedQuads, ReadsOfTheRecordAndTheFlagAsTheMemberDoes) {
  struct Case {
    const char *what;
    s16 z0;
    bool reversed;
  };
  const Case cases[] = {{"drawn", 1200, false}, {"back-facing", 1200, true}, {"RTPT fault", 1, false}};
  // The first record's word reads for a drawn quad, and the next record's (the early fetch).
  const std::vector<u32> current[] = {{36, 40, 3, 20, 24, 28, 32, 42, 4, 8, 12, 16},
                                      {22, 26, 30, 34, 3, 4, 8, 12, 16},
                                      {20, 24, 28, 3, 32, 4, 8, 12, 16},
                                      {20, 24, 28, 3, 32, 4, 8, 12, 16}};
  // The corners 0 to 2 of the following record are fetched before the count is tested, so even a
  // run of one quad reads past its last record.
  const std::vector<u32> next[] = {{36, 40}, {22, 26, 30}, {20, 24, 28}, {20, 24, 28}};
  for (u32 i = 0; i < std::size(kMembers); ++i) {
    const Member &m = kMembers[i];
    for (const Case &c : cases) {
      Quad q = front(0, 1200);
      screen_vertex(0, -40, -30, c.z0);
      // Swapping corners 1 and 2 turns the area from 7800 to -7800 without moving a point.
      if (c.reversed) std::swap(q.v[1], q.v[2]);
      put_quad(m, 0, q);
      in_all_modes([&](RunMode mode) {
        run(m, 1, 2);
        if (mode == RunMode::interpreted) return;
        const bool drawn = !c.reversed && c.z0 > 1;
        if (drawn) {
          EXPECT_EQ(reads_of(kRecords, bytes(m)), current[i]) << m.name;
        }
        // The lit members fetch ahead only after a drawn quad; the record and raw members do so
        // after a dropped one as well.
        const std::vector<u32> want_next = m.form != Form::lit || drawn ? next[i] : std::vector<u32>{};
        EXPECT_EQ(reads_of(kRecords + bytes(m), bytes(m)), want_next) << m.name << ", " << c.what;
        // The raw-texture member reads the flag only past the back-face test, the others for every quad.
        const bool flag_read = m.form != Form::raw || drawn;
        EXPECT_EQ(reads_of(guest_semitransparency, 4).size(), flag_read ? 1u : 0u) << m.name << ", " << c.what;
      });
    }
  }
}

TEST_F(GouraudTexturedQuads, DepthSlotWrapsAndMasksTheShift) {
  struct Case {
    const char *what;
    s16 z;
    u32 offset, shift, index;
  };
  // The index is (OTZ - offset) >> shift, cut to 16 bits. 300 - 1000 = -700 gives 0xFD44. A shift
  // of 33 uses only its low five bits, so 1000 >> 1 = 500. 1000 - 1001 = -1 stays all ones when
  // shifted, giving 0xFFFF. No case is clamped or dropped.
  const Case cases[] = {
      {"below the offset", 1200, 1000, 0, 0xFD44u}, // OTZ 300 (ZSF4 256, H 1000)
      {"shift 33 acts as 1", 4000, 0, 33, 500},     // OTZ 1000
      {"one below the offset", 4000, 1001, 2, 0xFFFFu},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      put_word(kHeader + PLAIN_OT_OFFSET, c.offset);
      put_quad(m, 0, front(0, c.z));
      const u32 slot = kOt + 4 * c.index;
      // A marked entry shows both halves of the link: its top byte 0x12 stays in the table, and
      // its low 24 bits, 0x345678, move into the packet's tag.
      put_word(slot, 0x12345678u);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, 1, c.shift), kPrims + size(m)) << m.name << ", " << c.what;
        EXPECT_EQ(word(slot), 0x12000000u | (kPrims & 0xFFFFFFu))
            << m.name << ", " << c.what << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(word(kPrims), tag(m) | 0x345678u) << m.name << ", " << c.what;
      });
    }
  }
}

TEST_F(GouraudTexturedQuads, LitMembersLightEachCornerAndCueByCornerThree) {
  for (const Member &m : {kLit, kCued}) {
    const Quad q = front(0, 1500);
    put_quad(m, 0, q);
    const Words want = expect(m, q, 0x3C);
    in_all_modes([&](RunMode mode) {
      run(m, 1, 2);
      const Words got = packet(m, kPrims);
      EXPECT_EQ(got, want) << m.name << " " << psx_test::run_mode_name(mode);
      // Any two corners with equal colours would mean that a normal was used twice or a result was
      // stored in the wrong place.
      for (u32 a = 0; a < 4; ++a)
        for (u32 b = a + 1; b < 4; ++b) EXPECT_NE(got[3 * a], got[3 * b]) << m.name << " colours " << a << ", " << b;
    });
  }
  // The cue factor is zero below about 13100: corners 0-2 deep but corner 3 near leave
  // every colour as the first quad has them; corner 3 deep changes them all.
  const std::array<std::array<s32, 2>, 4> corner = {{{-40, -30}, {50, -20}, {-10, 60}, {60, 50}}};
  const std::array<std::array<s16, 4>, 3> depth = {{{3000, 3000, 3000, 3000}, {30000, 30000, 30000, 3000}, {3000, 3000, 3000, 30000}}};
  for (u16 k = 0; k < 3; ++k) {
    // All three quads use normals 0 to 3 and the same screen corners, so a difference in colour
    // can come only from the depth cue.
    Quad q;
    for (u16 c = 0; c < 4; ++c) screen_vertex((u16)(4 * k + c), corner[c][0], corner[c][1], depth[k][c]);
    q.v = {(u16)(4 * k), (u16)(4 * k + 1), (u16)(4 * k + 2), (u16)(4 * k + 3)};
    put_quad(kCued, k, q);
  }
  in_all_modes([&](RunMode mode) {
    // The shift of 4 keeps deep quads within the 1024 entries set up: the largest OTZ here is
    // about 5812, which gives slot 363. A shift of 2 would give 1453.
    EXPECT_EQ(run(kCued, 3, 4), kPrims + 3 * PLAIN_GTEX_QUAD_PACKET);
    for (u32 c = 0; c < 4; ++c) {
      const u32 base = word(kPrims + 4 + 12 * c);
      // Packets are 52 bytes, so the second quad starts at 52 and the third at 104.
      EXPECT_EQ(word(kPrims + 52 + 4 + 12 * c), base) << "colour " << c << " " << psx_test::run_mode_name(mode);
      EXPECT_NE(word(kPrims + 104 + 4 + 12 * c), base) << "colour " << c;
    }
  });
}

TEST_F(GouraudTexturedQuads, RunDecodesFromOneTableNewestFirst) {
  for (const Member &m : kMembers) {
    // A table linked from its far end down, as the library clears it.
    for (u32 k = 0; k < 300; ++k) put_word(kOt + 4 * k, k ? (kOt + 4 * (k - 1)) & 0xFFFFFFu : 0x00FFFFFFu);
    // With a shift of 2 the first two quads share slot 75 and the third goes to slot 250.
    const Quad a = front(0, 1200), b = front(1, 1200, 0x3E), c = front(2, 4000); // OTZ 300, 300, 1000
    put_quad(m, 0, a), put_quad(m, 1, b), put_quad(m, 2, c);
    put_word(guest_semitransparency, 0);
    const Words wa = expect(m, a, neutral_byte(m, 0x3C)), wc = expect(m, c, neutral_byte(m, 0x3C));
    const Words wb = expect(m, b, neutral_byte(m, 0x3E));
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 3, 2), kPrims + 3 * size(m)) << m.name;
      // The walk starts at the highest entry and runs down, so it meets slot 250 first. In slot 75
      // each new packet goes in front of the older one, so b comes before a, and the order is c,
      // b, a.
      const psx_test::OtWalk walk = psx_test::ot_walk(kOt + 4 * 299);
      EXPECT_TRUE(walk.ended) << walk.error;
      const auto polys = psx_test::gpu_decode_ot(walk);
      ASSERT_EQ(polys.size(), 3u) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(polys[0].words, wc) << m.name;
      EXPECT_EQ(polys[1].words, wb) << m.name;
      EXPECT_EQ(polys[2].words, wa) << m.name;
      for (const auto &p : polys) {
        EXPECT_EQ(p.kind, psx_test::GpuKind::polygon) << m.name;
        EXPECT_TRUE(p.textured && p.vertices.size() == 4) << m.name;
        EXPECT_EQ(p.shaded, m.form != Form::raw) << m.name;
        EXPECT_EQ(p.raw, m.form == Form::raw) << m.name;
      }
      // Only b has bit 1 set in its command byte (0x3E, or 0x2F in the raw member), and it must
      // decode as semitransparent.
      EXPECT_EQ(polys[1].semi, true) << m.name;
      EXPECT_EQ(polys[0].semi, false) << m.name;
    });
  }
}

} // namespace
