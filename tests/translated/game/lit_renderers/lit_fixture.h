// A machine for the game's lit renderers: a 4096-entry ordering table
// chained for ot_walk, an exact projection (identity rotation, no
// translation or offsets, H = the window vertices' Z), one light, records
// of every row, stubs at the eight subdivision entries that record what they
// see, and the row table the shared cases run over.
#pragma once

#include "core/gte/gte.h"
#include "translated/game/lit_renderers/guest_game_lit_renderers.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <vector>

namespace lit_test {

using psx_test::RunMode;

// What a word handed to a subdivision entry is.
enum class Arg { packet, packet_word, entry, scratch };
struct ArgWord {
  Arg what;
  u32 offset = 0; // packet_word: its offset in the packet
};

// A polygon: vertex and normal indices, the record's colour words, its code.
struct Poly {
  std::array<u16, 4> v{};
  std::array<u16, 4> n{};
  std::array<u32, 4> colour{};
  std::array<u32, 4> texture{}; // textured rows
  u8 code = 0;
};

struct Row {
  const char *name;
  u32 row;
  u32 address;
  u32 corners, normals; // normals 1: one face normal
  u32 xy_stride;        // between the packet's screen points, from +8
  u32 record_bytes, packet_bytes, tag_length;
  u32 preset, code, translucent_code;
  u32 entry, return_point;
  u32 level;             // scratch word 0 before the call
  int param_reg;         // the register the subdivision parameter is loaded into, -1 none
  std::vector<ArgWord> args; // a3 (triangles) or +16 (quads) onwards
  void (*put)(CPUState &, u32 at, const Poly &);
  bool textured = false; // a texture word after each screen point; lit from the preset
};

const std::vector<Row> &rows();
// The object numbers that select each of a row's loop copies: the textured
// rows keep one per kind of object (row 6 a third, unlit one), the others one
// for every object.
std::vector<s32> copies(const Row &r);
// Row 6's unlit copy hands every polygon it keeps to the subdivision entry.
inline bool subdivides_all(const Row &r, s32 object) { return r.row == 6 && object != 0 && object < 3; }

constexpr u32 kVerts = 0x80010000u, kNormals = 0x80030000u, kRecords = 0x80040000u, kPrims = 0x80060000u;
constexpr u32 kOt = 0x80100000u, kOtHeader = 0x80108000u, kOtEntries = 4096;
constexpr u32 kH = 1000;         // projection distance; window vertices lie at this Z
// The game's thresholds, and lower ones under which a window-test polygon
// (depth value kH / 4) is neither subdivided nor translucent.
constexpr u32 kSubdivideDepth = 1000, kSubdivideParam = 500, kTranslucentDepth = 250, kShift = 2;
constexpr u32 kPlainSubdivide = 200, kPlainTranslucent = 100;
constexpr u32 kCullX = 160, kCullY = 120;
constexpr u32 kSubdivisionEntries[8] = {0x8010CBACu, 0x8010CF5Cu, 0x8010CDACu, 0x8010D0ECu,
                                        0x8010D2CCu, 0x8010D71Cu, 0x8010D51Cu, 0x8010D8FCu};

// One call of a subdivision entry as it saw it.
struct SubdivCall {
  std::array<u32, 4> a;
  std::vector<u32> stack; // sp + 16 onwards
  u32 t1, t2, level;
  u32 ra; // the return point: which loop copy called
  std::vector<u32> packet; // the packet's words at the call
};

class LitRendererTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override;

  static u32 xy(s32 x, s32 y) { return (u32)(u16)x | (u32)(u16)y << 16; }
  void vertex(u16 i, s16 x, s16 y, s16 z);
  void normal(u16 i, s16 x, s16 y, s16 z);
  // Polygon k of a row on vertices 4k.. and normals 4k.., at screen corners
  // sx/sy (window cases, Z = kH) or scaled to depth z; colours differ per k.
  Poly poly(const Row &r, u32 k, const std::array<std::array<s32, 2>, 4> &corner, s16 z = (s16)kH);
  // The square (0,0) (w,0) (0,w) (w,w) at screen offset (dx, dy), drawn, at depth z.
  Poly square(const Row &r, u32 k, s16 z, s32 dx = 0, s32 dy = 0, s32 w = 40);
  void put(const Row &r, u32 k, const Poly &p) { r.put(cpu, kRecords + k * r.record_bytes, p); }

  // The OT chained entry to entry (entry 0 ends it), scratch words marked.
  void reset_tables();
  u32 entry_address(u32 slot) const { return kOt + 4 * slot; }
  // The packets as the GPU would draw them, from the last entry.
  std::vector<psx_test::GpuPacket> drawn();
  // The packets linked into one slot, in list order.
  std::vector<u32> slot_list(u32 slot);

  // Runs `count` records from kRecords into kPrims + offset; returns v0.
  u32 run(const Row &r, s32 count, u32 offset = 0) {
    calls_.clear();
    return call(r.address, {kRecords, kVerts, kNormals, kPrims + offset}, {(u32)count, 0x5A5A0002u, kOtHeader, 0x1F800000u});
  }
  // The subdivision entries return their packet address + `advance`.
  void stub_subdivision(u32 advance = 0);
  const std::vector<SubdivCall> &subdiv_calls() const { return calls_; }
  // The packet address and ordering-table entry a call was given.
  static u32 arg(const Row &r, const SubdivCall &c, Arg what);

  // What the GTE gives for a polygon: screen points, the row's depth value
  // and its lit colours as the GTE leaves them (the code of the first is the
  // renderer's, the others keep the record colour's top byte).
  struct Expect {
    std::array<u32, 4> sxy{};
    u32 depth = 0;
    std::array<u32, 4> colour{};
    std::array<u32, 4> texture{}; // the record's, as the packet carries them
  };
  Expect expect(const Row &r, const Poly &p);
  // The packet words after the tag: the colour word with `code`, then the
  // screen points, with each further lit colour before its point and each
  // texture word after it.
  static std::vector<u32> body(const Row &r, const Expect &e, u32 code);
  std::vector<u32> packet_body(const Row &r, u32 at);
  // Selects a loop copy. Under the unlit copy the entry returns its packet
  // address plus a packet, so packet addresses run as if it had linked.
  void use_copy(const Row &r, s32 object) {
    set_game(0, object);
    stub_subdivision(subdivides_all(r, object) ? r.packet_bytes : 0);
  }
  // The polygons linked or handed to the subdivision entry.
  size_t kept() { return drawn().size() + calls_.size(); }
  void set_game(s16 state, s32 object) {
    put_half(guest_game_state, (u16)state);
    put_word(guest_draw_object_index, (u32)object);
  }

 private:
  std::vector<SubdivCall> calls_;
  u32 advance_ = 0;
};

} // namespace lit_test
