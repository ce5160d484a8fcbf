// The gouraud-textured triangle renderers: command bytes, texture words, the
// raw-texture packet, drops with what they leave, depth slots, links, lighting
// and the loads each member makes, over all four members.
#include "core/gte/gte.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using psx_test::RunMode;

// own: record colours, packet in a2; raw: the unshaded raw-texture packet;
// the lit pair lights the neutral colour.
enum class Form { own, raw, ncct, ncdt };
// One row per renderer; the tests loop over the rows, and the helpers below choose argument order,
// record layout and packet layout from `form`, so a new row needs no other data.
struct Member {
  const char *name;
  u32 address;
  Form form;
};
// The first address is also where SetUp loads the listing, so the other three entry points must
// lie inside that same listing.
constexpr Member kMembers[] = {{"record colours", 0x8011915Cu, Form::own},
                               {"raw texture", 0x801192D4u, Form::raw},
                               {"NCCT", 0x80119430u, Form::ncct},
                               {"NCDT", 0x801195E4u, Form::ncdt}};
// These names bind by position, so reordering kMembers would silently point the single-member
// tests at another renderer.
const Member &kOwn = kMembers[0], &kRaw = kMembers[1], &kNcct = kMembers[2], &kNcdt = kMembers[3];

// The vertex and normal lists start 0x80000 bytes apart, which is 65536 indices at eight bytes
// each. The tests with indices up to 0xFFFF need that gap, or the end of one list would run into
// the other.
constexpr u32 kVerts = 0x80010000u, kNormals = 0x80090000u, kOt = 0x80100000u, kRecords = 0x80180000u;
// kNoNormals is a decoy passed as the normal list to the raw member, which has no use for one; a
// load from there would show that the argument was followed.
constexpr u32 kPrims = 0x80190000u, kHeader = 0x801B0000u, kWork = 0x1F800000u, kNoNormals = 0x80040000u;
// These are full command words as gte_execute takes them. expect() replays them to work out the
// packet that a member should write.
constexpr u32 kRTPT = 0x0280030u, kNCLIP = 0x1400006u, kAVSZ3 = 0x158002Du, kNCCT = 0x118043Fu, kNCDT = 0x0F80416u;

bool lit(const Member &m) { return m.form == Form::ncct || m.form == Form::ncdt; }
// The raw form has one colour word for the whole triangle, so it shares the flat textured packet
// of a tag and seven words. The other three carry a colour per corner, a tag and nine words.
u32 packet_bytes(const Member &m) { return m.form == Form::raw ? PLAIN_FLAT_TEX_TRI_PACKET : PLAIN_GOURAUD_TEX_TRI_PACKET; }
u32 tag_of(const Member &m) { return m.form == Form::raw ? PLAIN_FLAT_TEX_TRI_TAG : PLAIN_GOURAUD_TEX_TRI_TAG; }
// Only the record-colour member has colours in its record. The other three, the raw one included,
// use the layout that pairs a normal index with each vertex index.
u32 record_bytes(const Member &m) { return m.form == Form::own ? GOURTEXTRI_BYTES : GOURTEXTRI_N_BYTES; }

// A triangle independent of record layout: put_tri stores the fields that the member's record has,
// so `n` is ignored for the record-colour member and `colour` for the others.
struct Tri {
  std::array<u16, 3> v{};
  std::array<u16, 3> n{};
  u8 command = 0x34;
  // Every half distinct, the third word's upper half too.
  std::array<u32, 3> texture{0x7F3A2211u, 0x00A94433u, 0xC3D26655u};
  // The top bytes differ on purpose: the 0xFF of colour 0 must give way to the command byte, while
  // 0x12 and 0x9E must reach the packet unchanged.
  std::array<u32, 3> colour{0xFF405060u, 0x12708090u, 0x9EA0B0C0u};
};
using Words = std::vector<u32>; // the packet after its tag

// The fixture places records, lists, table and packets at fixed guest addresses. A test writes its
// vertices and records first, takes the expected words from expect(), and then runs the member in
// the harness's modes.
class GouraudTexturedTriangles : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("gouraud_textured_triangles.s"), 0x8011915Cu);
    record_loads_and_gte();
    psx_test::load_model_gte(&cpu);
    // With a zero offset the slot is simply OTZ shifted right; only the depth slot test changes
    // this.
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0);
    put_word(guest_semitransparency, 0);
    // 0x00FFFFFF is the end-of-list link, so a walk that reaches an unused slot stops there.
    for (u32 k = 0; k < 1024; ++k) put_word(kOt + 4 * k, 0x00FFFFFFu);
    // Six distinct normals are enough for front(), whose highest normal index is 3 + 2 = 5.
    for (u16 i = 0; i < 6; ++i)
      psx_test::put_model_entry(&cpu, kNormals, i, (s16)(700 * i - 1500), (s16)(300 * i), (s16)(1200 + 500 * i));
  }

  void screen_vertex(u16 i, s32 sx, s32 sy, s16 z) { psx_test::put_screen_vertex(&cpu, kVerts, i, sx, sy, z); }
  void put_tri(const Member &m, u32 k, const Tri &t) {
    const u32 r = kRecords + k * record_bytes(m);
    // The filler word goes in first because the command is its top byte, at +3; written afterwards
    // it would wipe the command out.
    put_word(r, 0x00C0DE00u | k);
    cpu.write_byte(r + GOURTEXTRI_CODE, t.command);
    for (u32 c = 0; c < 3; ++c) put_word(r + GOURTEXTRI_TEXTURE(c), t.texture[c]);
    if (m.form == Form::own) {
      for (u32 c = 0; c < 3; ++c) put_word(r + GOURTEXTRI_COLOUR(c), t.colour[c]);
      for (u32 c = 0; c < 3; ++c) put_half(r + GOURTEXTRI_VERTEX(c), t.v[c]);
      // Fills the half behind the third vertex index with a non-zero value, so taking it in as
      // part of that index would change the vertex fetched.
      put_half(r + 34, 0x7777u);
    } else {
      for (u32 c = 0; c < 3; ++c) put_half(r + GOURTEXTRI_N_NORMAL(c), t.n[c]), put_half(r + GOURTEXTRI_N_VERTEX(c), t.v[c]);
    }
  }
  // The record-colour member takes the packet pointer in a2 and the count in a3. The others have
  // the normal list in a2, which moves the packet pointer to a3 and the count to the stack. The
  // result is the packet pointer after the run; `normals` has no effect for the record-colour
  // member.
  u32 run(const Member &m, u32 count, u32 shift, u32 normals = kNormals) {
    if (m.form == Form::own) return call(m.address, {kRecords, kVerts, kPrims, count}, {shift, kHeader, kWork});
    return call(m.address, {kRecords, kVerts, normals, kPrims}, {count, shift, kHeader, kWork});
  }

  // The packet words after the tag for a triangle whose command byte comes
  // out as `byte`, from the member's GTE commands run on a copy of the GTE.
  Words expect(const Member &m, const Tri &t, u32 byte, Form light = Form::own) {
    // Form::own as `light` stands for "the member's own command". Passing ncct for the NCDT member
    // gives the colours it would have without depth cueing.
    if (light == Form::own) light = m.form;
    // Working on a copy keeps the replay out of the registers that the member will start from. The
    // vertices and normals must already be in guest memory at this point.
    CPUState g = cpu;
    // Corner c goes to data registers 2c and 2c + 1, the GTE's three vector register pairs.
    for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kVerts, t.v[c]);
    gte_execute(&g, kRTPT);
    // Registers 12 to 14 hold the three projected corners after RTPT, already packed as the packet
    // needs them.
    const std::array<u32, 3> sxy{gte_read_data(&g, 12), gte_read_data(&g, 13), gte_read_data(&g, 14)};
    const std::array<u32, 3> &tex = t.texture;
    if (m.form == Form::raw) return {byte << 24 | 0x808080u, sxy[0], tex[0], sxy[1], tex[1], sxy[2], tex[2]};
    // The record-colour case: the command byte replaces the top byte of colour 0 only. For a lit
    // member these three values are overwritten below.
    std::array<u32, 3> colour{byte << 24 | (t.colour[0] & 0xFFFFFFu), t.colour[1], t.colour[2]};
    if (lit(m)) {
      gte_execute(&g, kNCLIP);
      gte_execute(&g, kAVSZ3);
      // RGBC takes the neutral grey with the command byte on top, and the lighting command copies
      // that top byte into each colour it produces.
      gte_write_data(&g, 6, byte << 24 | 0x808080u);
      // The normals reuse the registers that held the vertices, so they can be loaded only after
      // RTPT has consumed those. The depth-cue factor that RTPT left behind stays in place for
      // NCDT.
      for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kNormals, t.n[c]);
      gte_execute(&g, light == Form::ncct ? kNCCT : kNCDT);
      // Registers 20 to 22 are the colour FIFO; a command that lights three normals leaves corner
      // 0 in the first and corner 2 in the last.
      for (u32 c = 0; c < 3; ++c) colour[c] = gte_read_data(&g, 20 + c);
    }
    return {colour[0], sxy[0], tex[0], colour[1], sxy[1], tex[1], colour[2], sxy[2], tex[2]};
  }
  // Starts at +4 because the tag holds a link that depends on the table; tests check the tag
  // apart. The result has seven words for the raw form and nine otherwise, matching expect().
  Words packet(const Member &m, u32 at) {
    Words w;
    for (u32 k = 4; k < packet_bytes(m); k += 4) w.push_back(word(at + k));
    return w;
  }
  // A front-facing triangle of vertices 3i..3i+2 at depth z, normals i..i+2.
  Tri front(u16 i, s16 z, u8 command = 0x34) {
    const u16 a = (u16)(3 * i);
    // The corners are in drawing order: NCLIP gives 7800 for (-40, -30), (50, -20), (-10, 60), and
    // a positive area is what the members draw.
    screen_vertex(a, -40, -30, z), screen_vertex(a + 1, 50, -20, z), screen_vertex(a + 2, -10, 60, z);
    Tri t{{a, (u16)(a + 1), (u16)(a + 2)}, {(u16)(i % 4), (u16)(i % 4 + 1), (u16)(i % 4 + 2)}, command};
    // Flips bits by triangle number, so a packet holding a neighbour's texture words does not
    // match. Triangle 0 keeps the defaults.
    for (u32 c = 0; c < 3; ++c) t.texture[c] ^= 0x01010101u * i;
    return t;
  }
  // Each mark contains its own index, so a word copied from elsewhere is noticed as well as a new
  // one. Twenty words cover two of the ten-word packets.
  void mark() {
    for (u32 k = 0; k < 2 * 10; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
    for (u32 k = 0; k < 1024; ++k) put_word(kOt + 4 * k, 0x00FF0000u | k);
  }
  // The offsets of the packet area and of the ordering table that no longer hold their marks.
  std::vector<u32> unmarked_packet_words() {
    std::vector<u32> changed;
    for (u32 k = 0; k < 2 * 10; ++k)
      if (word(kPrims + 4 * k) != (0xDDDD0000u | k)) changed.push_back(4 * k);
    return changed;
  }
  bool ot_marked() {
    for (u32 k = 0; k < 1024; ++k)
      if (word(kOt + 4 * k) != (0x00FF0000u | k)) return false;
    return true;
  }
  // Returns offsets from `from` in the order of loading, repeats included, so comparing the list
  // checks order and number of loads as well as place.
  std::vector<u32> loads_in(u32 from, u32 bytes) {
    std::vector<u32> read;
    for (const auto &l : loads())
      if (l.address >= from && l.address < from + bytes) read.push_back(l.address - from);
    return read;
  }
};

// The packet-in-a2 member returns a2, the others a3 (a2 then holds the normal list).
// Indices are unsigned halves: 0x8000 and up lie past the list base, not before it.
TEST_F(GouraudTexturedTriangles, IndicesFromTheTopHalfOfTheRange) {
  // Sign-extended, 0xFFFF would be -1 and fetch the entry before the list; 0x7FFF is the last
  // index that reads the same either way.
  const std::array<std::array<u16, 3>, 2> idx = {{{0xFFFF, 0x8000, 0x7FFF}, {0x8001, 0xFFFE, 0x8002}}};
  for (const Member &m : kMembers) {
    std::array<Words, 2> want;
    for (u32 k = 0; k < 2; ++k) {
      screen_vertex(idx[k][0], -40, -30, 1200), screen_vertex(idx[k][1], 50, -20, 1300), screen_vertex(idx[k][2], -10, 60, 1400);
      for (u32 c = 0; c < 3; ++c)
        psx_test::put_model_entry(&cpu, kNormals, idx[k][c], (s16)(900 * c - 800), (s16)(400 * k), 3000);
      // front() serves here only for its command and texture words. Its own vertices land at
      // indices 0 to 5, clear of those tested, and the next line replaces both index sets.
      Tri t = front(k, 1000);
      t.v = t.n = idx[k];
      put_tri(m, k, t);
      // The default command 0x34 comes out as itself for the shaded members but as 0x25 in the raw
      // packet.
      want[k] = expect(m, t, m.form == Form::raw ? 0x25 : 0x34);
    }
    const u32 size = packet_bytes(m);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 2, 2), kPrims + 2 * size) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(m, kPrims), want[0]) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(m, kPrims + size), want[1]) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GouraudTexturedTriangles, CountZeroReadsTheStackAndTableBaseOnly) {
  for (const Member &m : kMembers) {
    // The marks show that a count of zero leaves both the packet area and the table untouched,
    // which the returned pointer alone could not.
    mark();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 0, 2), kPrims) << m.name;
      EXPECT_TRUE(unmarked_packet_words().empty() && ot_marked()) << m.name << " " << psx_test::run_mode_name(mode);
      if (mode == RunMode::interpreted) return;
      std::vector<u32> read;
      for (const auto &l : loads()) read.push_back(l.address);
      const u32 sp = cpu.gpr[29];
      // The lists are in load order. The record-colour member reads header then shift; the others
      // read the count first, at sp + 16, then header and shift. No member reads the work pointer.
      const std::vector<u32> want = m.form == Form::own ? std::vector<u32>{sp + 20, sp + 16, kHeader + 4}
                                                        : std::vector<u32>{sp + 16, sp + 24, sp + 20, kHeader + 4};
      EXPECT_EQ(read, want) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// The command byte from the record's byte +3 and the semi-transparency word,
// and the packet around it: texture words bit for bit, colours per form.
TEST_F(GouraudTexturedTriangles, CommandBytesAndPacketWords) {
  // `command` is the record's byte, `semi` the global word, and `byte` the top byte expected in
  // the packet's first word.
  struct Case {
    const Member &m;
    u8 command;
    u32 semi, byte;
  };
  // The rows show three rules. Record colours: bit 0 is cleared and the flag sets bit 1, so 0xA5
  // with flag 1 gives 0xA6. Raw: only bit 1 of the byte counts, joined with the flag over a fixed
  // 0x25, so 0x3C gives 0x25 and 0xA6 gives 0x27. Lit: the byte is kept whole and the flag sets
  // bit 1, so 0x35 gives 0x37.
  const Case cases[] = {
      {kOwn, 0x35, 0, 0x34},  {kOwn, 0x35, 1, 0x36},  {kOwn, 0x36, 0, 0x36},  {kOwn, 0x34, 0, 0x34},
      {kOwn, 0xA4, 0, 0xA4},  {kOwn, 0xA5, 1, 0xA6},  {kRaw, 0x34, 0, 0x25},  {kRaw, 0x36, 0, 0x27},
      {kRaw, 0x34, 1, 0x27},  {kRaw, 0x35, 0, 0x25},  {kRaw, 0x3C, 0, 0x25},  {kRaw, 0xA6, 0, 0x27},
      {kNcct, 0x35, 1, 0x37}, {kNcct, 0x35, 0, 0x35}, {kNcct, 0x34, 0, 0x34}, {kNcct, 0xA4, 0, 0xA4},
      {kNcdt, 0x35, 1, 0x37}, {kNcdt, 0x36, 0, 0x36}, {kNcdt, 0xA4, 0, 0xA4},
  };
  for (const Case &c : cases) {
    put_word(guest_semitransparency, c.semi);
    const Tri t = front(0, 1500, c.command);
    put_tri(c.m, 0, t);
    const Words want = expect(c.m, t, c.byte);
    in_all_modes([&](RunMode mode) {
      const std::string what = std::string(c.m.name) + " B " + std::to_string(c.command) + " flag " +
                               std::to_string(c.semi) + " " + psx_test::run_mode_name(mode);
      EXPECT_EQ(run(c.m, 1, 2), kPrims + packet_bytes(c.m)) << what;
      const Words got = packet(c.m, kPrims);
      EXPECT_EQ(got, want) << what;
      // Only the top byte belongs to the tag constant; the lower 24 bits hold the link to the
      // previous list entry.
      EXPECT_EQ(word(kPrims) & 0xFF000000u, tag_of(c.m)) << what;
      EXPECT_EQ(got[0] >> 24, c.byte) << what;
      switch (c.m.form) {
      case Form::own: // colour 0's top byte dropped, colours 1 and 2 whole
        EXPECT_EQ(got[0] & 0xFFFFFFu, 0x405060u) << what;
        EXPECT_EQ(got[3], 0x12708090u) << what;
        EXPECT_EQ(got[6], 0x9EA0B0C0u) << what;
        break;
      case Form::raw:
        EXPECT_EQ(got[0] & 0xFFFFFFu, 0x808080u) << what;
        EXPECT_EQ((Words{got[2], got[4], got[6]}), (Words{t.texture[0], t.texture[1], t.texture[2]})) << what;
        break;
      default: // the byte put into RGBC tops every lit colour
        EXPECT_EQ(cpu.gte_data[6], c.byte << 24 | 0x808080u) << what;
        for (u32 k : {3u, 6u}) EXPECT_EQ(got[k] >> 24, c.byte) << what << " word " << k;
        break;
      }
      if (c.m.form != Form::raw) {
        // With a colour word per corner the texture words are every third word; the raw packet,
        // checked above, has them at every second.
        EXPECT_EQ((Words{got[2], got[5], got[8]}), (Words{t.texture[0], t.texture[1], t.texture[2]})) << what;
      }
    });
  }
}

// Each case: the first triangle's screen corners; the second always draws. A
// dropped triangle alone in its run leaves its early words at the pointer.
TEST_F(GouraudTexturedTriangles, DropsLeaveTheirEarlyWords) {
  for (const Member &m : kMembers) {
    const u32 size = packet_bytes(m);
    for (const psx_test::TriangleDrop &c : psx_test::kTriangleDrops) {
      // Only corner 0 takes the case's own depth; the other two stay at 1000.
      for (u16 k = 0; k < 3; ++k) screen_vertex(k, c.corner[k][0], c.corner[k][1], k == 0 ? c.z0 : 1000);
      Tri first{{0, 1, 2}, {1, 2, 3}, 0x36};
      first.texture = {0x11112222u, 0x33334444u, 0x55556666u};
      const Tri second = front(1, 1200);
      put_tri(m, 0, first), put_tri(m, 1, second);
      const Words want_first = expect(m, first, m.form == Form::raw ? 0x27 : 0x36), want_second = expect(m, second, m.form == Form::raw ? 0x25 : 0x34);
      in_all_modes([&](RunMode mode) {
        // A dropped triangle does not advance the packet pointer, so the second packet starts at
        // kPrims and covers whatever early words the first one left.
        const u32 at = kPrims + (c.drawn ? size : 0);
        EXPECT_EQ(run(m, 2, 0), at + size) << m.name << " " << c.what << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(packet(m, at), want_second) << m.name << " " << c.what;
        if (c.drawn) {
          EXPECT_EQ(packet(m, kPrims), want_first) << m.name << " " << c.what;
        }
      });
      if (c.drawn) continue;
      // The marks have to be set again here, since the two-triangle runs above wrote packets and
      // links.
      mark();
      in_all_modes([&](RunMode mode) {
        const std::string what = std::string(m.name) + " " + c.what + " " + psx_test::run_mode_name(mode);
        EXPECT_EQ(run(m, 1, 0), kPrims) << what;
        EXPECT_TRUE(ot_marked()) << what;
        switch (m.form) {
        case Form::own: // the texture words, written before either test
          // Offsets 12, 24 and 36 are packet words 2, 5 and 8 after the tag. The colours are not
          // among them, although the member has loaded them by then.
          EXPECT_EQ(unmarked_packet_words(), (std::vector<u32>{12, 24, 36})) << what;
          EXPECT_EQ((Words{word(kPrims + 12), word(kPrims + 24), word(kPrims + 36)}),
                    (Words{0x11112222u, 0x33334444u, 0x55556666u}))
              << what;
          break;
        case Form::raw: // the command word
          EXPECT_EQ(unmarked_packet_words(), (std::vector<u32>{4})) << what;
          EXPECT_EQ(word(kPrims + 4), 0x27808080u) << what;
          break;
        default:
          EXPECT_TRUE(unmarked_packet_words().empty()) << what;
          break;
        }
      });
    }
  }
}

TEST_F(GouraudTexturedTriangles, DepthSlotWrapsAndKeepsTheTopByte) {
  struct Case {
    const char *what;
    u32 zsf3, offset, shift, index;
  };
  // At depth 1500 the scale 341 gives OTZ 4500 * 341 / 4096 = 374, and 6 gives 6. Then 6 - 10 = -4
  // wraps to slot 0xFFFC. In the last row 374 - 375 = -1 gives 0xFFFF even at shift 2, so the
  // offset comes off before the shift; the other order would give 93 - 375.
  const Case cases[] = {
      {"below the offset", 6, 10, 0, 0xFFFCu}, // OTZ 6
      {"shift 33 acts as 1", 341, 0, 33, 187}, // OTZ 374
      {"one below the offset", 341, 375, 2, 0xFFFFu},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      // Control register 29 is ZSF3, the scale that AVSZ3 applies to the sum of the three depths.
      gte_write_ctrl(&cpu, 29, c.zsf3);
      put_word(kHeader + PLAIN_OT_OFFSET, c.offset);
      put_tri(m, 0, front(0, 1500));
      const u32 slot = kOt + 4 * c.index;
      // The value separates the two parts of a slot: 0x12 must stay in the table, while 0x345678
      // must move into the new packet's tag as its link.
      put_word(slot, 0x12345678u);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, 1, c.shift), kPrims + packet_bytes(m));
        EXPECT_EQ(word(slot), 0x12000000u | (kPrims & 0xFFFFFFu)) << m.name << " " << c.what << " "
                                                                  << psx_test::run_mode_name(mode);
        EXPECT_EQ(word(kPrims), tag_of(m) | 0x345678u) << m.name << " " << c.what;
      });
    }
  }
}

TEST_F(GouraudTexturedTriangles, RunLinksNewestFirstAndDecodes) {
  for (const Member &m : kMembers) {
    put_word(guest_semitransparency, 0);
    const Tri a = front(0, 1500, 0x34), b = front(1, 1500, 0x36), c = front(2, 4000, 0x34);
    put_tri(m, 0, a), put_tri(m, 1, b), put_tri(m, 2, c);
    const u32 size = packet_bytes(m);
    // Triangles a and b share a slot and c has its own: 374 >> 2 = 93 and 999 >> 2 = 249.
    const u32 near = kOt + 4 * 93, far = kOt + 4 * 249; // OTZ 374 and 999 at shift 2
    put_word(far, 0x00FFFFFFu);
    put_word(near, (kOt + 4 * 94) & 0xFFFFFFu); // an empty list running on to the next slot
    const bool raw = m.form == Form::raw;
    const Words wa = expect(m, a, raw ? 0x25 : 0x34), wb = expect(m, b, raw ? 0x27 : 0x36);
    const Words wc = expect(m, c, raw ? 0x25 : 0x34);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 3, 2), kPrims + 3 * size) << m.name << " " << psx_test::run_mode_name(mode);
      // The slot points at b, b's tag at a, and a's tag at what the slot held before, so the later
      // triangle is met first when the list is walked.
      EXPECT_EQ(word(near), (kPrims + size) & 0xFFFFFFu) << m.name;
      EXPECT_EQ(word(kPrims + size), tag_of(m) | (kPrims & 0xFFFFFFu)) << m.name;
      EXPECT_EQ(word(kPrims), tag_of(m) | ((kOt + 4 * 94) & 0xFFFFFFu)) << m.name;
      EXPECT_EQ(word(far), (kPrims + 2 * size) & 0xFFFFFFu) << m.name;
      const auto far_polys = psx_test::gpu_decode_ot(psx_test::ot_walk(far));
      ASSERT_EQ(far_polys.size(), 1u) << m.name;
      EXPECT_EQ(far_polys[0].words, wc) << m.name;
      // The walk goes on from a into slot 94, which still holds the end mark from SetUp, so
      // exactly two polygons come out.
      const auto near_polys = psx_test::gpu_decode_ot(psx_test::ot_walk(near));
      ASSERT_EQ(near_polys.size(), 2u) << m.name;
      EXPECT_EQ(near_polys[0].words, wb) << m.name;
      EXPECT_EQ(near_polys[1].words, wa) << m.name;
      for (const auto &p : near_polys) {
        EXPECT_EQ(p.kind, psx_test::GpuKind::polygon) << m.name;
        EXPECT_TRUE(p.textured) << m.name;
        EXPECT_EQ(p.shaded, !raw) << m.name;
        EXPECT_EQ(p.raw, raw) << m.name;
        ASSERT_EQ(p.vertices.size(), 3u) << m.name;
      }
      // The upper half of the first texture word is the CLUT and that of the second the texture
      // page. Taking one from b and one from a also proves which polygon is which.
      EXPECT_EQ(near_polys[0].clut, b.texture[0] >> 16) << m.name;
      EXPECT_EQ(near_polys[1].tpage, a.texture[1] >> 16) << m.name;
      EXPECT_TRUE(near_polys[0].semi && !near_polys[1].semi) << m.name;
    });
  }
}

TEST_F(GouraudTexturedTriangles, LitCornersTakeTheirOwnNormals) {
  for (const Member *m : {&kNcct, &kNcdt}) {
    const Tri t = front(0, 1500);
    put_tri(*m, 0, t);
    in_all_modes([&](RunMode mode) {
      run(*m, 1, 2);
      const Words got = packet(*m, kPrims);
      // Compares the 24 colour bits only, since the top byte is the same command byte in all
      // three. This does not rely on expect(), so a normal used for two corners shows up by
      // itself.
      EXPECT_NE(got[0] & 0xFFFFFFu, got[3] & 0xFFFFFFu) << m->name << " " << psx_test::run_mode_name(mode);
      EXPECT_NE(got[3] & 0xFFFFFFu, got[6] & 0xFFFFFFu) << m->name;
      EXPECT_NE(got[0] & 0xFFFFFFu, 0x808080u) << m->name;
    });
  }
}

// Deep enough for a depth-cue factor between its bounds: the depth-cued
// colours are the NCDT ones, not the plain lit ones.
TEST_F(GouraudTexturedTriangles, DepthCueMovesTheDeepColours) {
  // The depths add up to 68000, giving OTZ 5661; the run uses shift 4 to reach slot 353, as shift
  // 2 would land at 1415, past the 1024 prepared slots.
  screen_vertex(0, -40, -30, 20000), screen_vertex(1, 50, -20, 22000), screen_vertex(2, -10, 60, 26000);
  const Tri t{{0, 1, 2}, {1, 2, 3}, 0x34};
  put_tri(kNcdt, 0, t);
  const Words cued = expect(kNcdt, t, 0x34), plain = expect(kNcdt, t, 0x34, Form::ncct);
  // If both commands gave the same colour, the comparison below could not tell which one the
  // member ran, so the test stops here first.
  for (u32 k : {0u, 3u, 6u}) ASSERT_NE(cued[k], plain[k]) << "word " << k;
  in_all_modes([&](RunMode mode) {
    run(kNcdt, 1, 4);
    EXPECT_EQ(packet(kNcdt, kPrims), cued) << psx_test::run_mode_name(mode);
  });
}

// What each member reads of its record and the next one, for a drawn and for
// a FLAG-dropped triangle: the flag word once per triangle either way, the
// unshaded member never its normal indices nor a2.
TEST_F(GouraudTexturedTriangles, LoadsOfTheRecordAndTheNext) {
  // `own` lists the offsets loaded from the triangle's record, in order, and `next` those loaded
  // from the record behind it, which the run's count does not include.
  struct Case {
    const Member &m;
    bool drawn;
    std::vector<u32> own, next;
  };
  // The lit members have no separate loads at 18, 22 and 26: the word at 16, 20 or 24 brings a
  // normal and a vertex index together. Once dropped they skip the texture words and the next
  // record; the unlit two read the same in both cases.
  const Case cases[] = {
      {kOwn, true, {28, 32, 3, 16, 20, 24, 4, 8, 12}, {28, 32}},
      {kOwn, false, {28, 32, 3, 16, 20, 24, 4, 8, 12}, {28, 32}},
      {kRaw, true, {18, 22, 26, 4, 8, 12, 3}, {18, 22, 26}},
      {kRaw, false, {18, 22, 26, 4, 8, 12, 3}, {18, 22, 26}},
      {kNcct, true, {16, 20, 24, 3, 4, 8, 12}, {16, 20, 24}},
      {kNcct, false, {16, 20, 24, 3}, {}},
      {kNcdt, true, {16, 20, 24, 3, 4, 8, 12}, {16, 20, 24}},
      {kNcdt, false, {16, 20, 24, 3}, {}},
  };
  for (const Case &c : cases) {
    Tri t = front(0, 1200);
    // Depth 1 is far below half the projection distance, so the perspective division overflows and
    // RTPT reports an error in FLAG.
    if (!c.drawn) screen_vertex(0, -40, -30, 1); // FLAG drops it
    put_tri(c.m, 0, t);
    const u32 bytes = record_bytes(c.m);
    const u32 normals = c.m.form == Form::raw ? kNoNormals : kNormals;
    in_all_modes([&](RunMode mode) {
      run(c.m, 1, 2, normals);
      if (mode == RunMode::interpreted) return;
      const std::string what = std::string(c.m.name) + (c.drawn ? " drawn" : " dropped");
      EXPECT_EQ(loads_in(kRecords, bytes), c.own) << what;
      EXPECT_EQ(loads_in(kRecords + bytes, bytes), c.next) << what;
      EXPECT_EQ(loads_in(guest_semitransparency, 4).size(), 1u) << what;
      // Three normals of two words each make six loads, and they happen only once the triangle has
      // passed its tests.
      EXPECT_EQ(loads_in(kNormals, 0x100).size(), lit(c.m) && c.drawn ? 6u : 0u) << what;
      EXPECT_TRUE(loads_in(kNoNormals, 0x100).empty()) << what;
    });
  }
}

} // namespace
