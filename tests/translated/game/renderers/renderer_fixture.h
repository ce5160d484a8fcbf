// A machine for the model renderers: the 3D library's GTE set-up, vertex
// and normal arrays, records of every kind, a primitive buffer, an ordering
// table and the scratchpad work area, and a model of one primitive that runs
// the member's GTE commands on a copy of the GTE to give the packet expected.
#pragma once

#include "core/gte/gte.h"
#include "translated/game/renderers/guest_game_renderers.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <vector>

namespace renderer_test {

using psx_test::RunMode;

enum class Kind { triangle, face_quad, vertex_quad };
enum class Light { nccs, ncds, copied };

struct Member {
  const char *name;
  u32 address;
  Kind kind;
  Light light;
  u32 corners() const { return kind == Kind::triangle ? 3u : 4u; }
  u32 record_bytes() const {
    return kind == Kind::triangle ? FNTRI_BYTES : kind == Kind::face_quad ? FNQUAD_BYTES : VNQUAD_BYTES;
  }
  u32 packet_bytes() const { return kind == Kind::triangle ? RENDER_TRI_PACKET : RENDER_QUAD_PACKET; }
  // The command byte comes from (record byte +3) OR 0x10, else from colour 0.
  bool rebuilds_code() const { return kind != Kind::vertex_quad; }
};

inline constexpr Member kMembers[] = {
    {"triangles NCCS", 0x8011FF1Cu, Kind::triangle, Light::nccs},
    {"triangles NCDS", 0x8012013Cu, Kind::triangle, Light::ncds},
    {"triangles copied", 0x8012035Cu, Kind::triangle, Light::copied},
    {"face quads NCCS", 0x801204DCu, Kind::face_quad, Light::nccs},
    {"face quads NCDS", 0x8012076Cu, Kind::face_quad, Light::ncds},
    {"face quads copied", 0x801209FCu, Kind::face_quad, Light::copied},
    {"vertex quads NCCS", 0x80120BCCu, Kind::vertex_quad, Light::nccs},
    {"vertex quads NCDS", 0x80120E4Cu, Kind::vertex_quad, Light::ncds},
    {"vertex quads copied", 0x801210CCu, Kind::vertex_quad, Light::copied},
};

constexpr u32 kVerts = 0x80010000u, kNormals = 0x80090000u, kRecords = 0x80180000u, kPrims = 0x80190000u;
constexpr u32 kOt = 0x801A0000u, kOtRecord = 0x801B0000u, kWork = 0x1F800000u;
constexpr u32 kOtSlots = 1024u;
// Every slot starts as an empty list whose top byte the members must drop.
constexpr u32 kEmptySlot = 0xAB000000u | 0xFFFFFFu;

struct Vec3 {
  s16 x, y, z;
};

// One primitive: array indices, colours and the GP0 code byte.
struct Prim {
  std::array<u16, 4> v{};
  std::array<u16, 4> n{}; // n[0] is the face normal of the one-normal kinds
  std::array<u32, 4> colour{};
  u8 code = 0x30;
};

// What the member should leave for one primitive.
struct Expect {
  enum Stage { drawn, first_flag, back_face, second_flag } stage = drawn;
  u32 nclip = 0, otz = 0;
  std::array<u32, 4> sxy{}, colour{};
};

class RendererTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override;

  static u32 xy(s32 x, s32 y) { return (u32)(u16)x | (u32)(u16)y << 16; }
  void vertex(u16 i, Vec3 p) { entry(kVerts, i, p); }
  void normal(u16 i, Vec3 p) { entry(kNormals, i, p); }
  void entry(u32 base, u16 i, Vec3 p) {
    put_word(base + 8u * i, xy(p.x, p.y));
    put_word(base + 8u * i + 4, (u32)(u16)p.z | 0x5A5A0000u);
  }
  // A vertex that projects to (sx, sy) at depth z (identity rotation, H 1000).
  void screen_vertex(u16 i, s32 sx, s32 sy, s16 z) { vertex(i, {(s16)(sx * z / 1000), (s16)(sy * z / 1000), z}); }

  // Empty ordering-table slots and a marked work area, before each case.
  void clear_tables();
  void put_prim(const Member &m, u32 k, const Prim &p);
  // Runs `count` records from kRecords with p = kPrims + offset; returns v0.
  u32 run(const Member &m, s32 count, u32 shift, u32 offset = 0) {
    return call(m.address, {kRecords, kVerts, kNormals, kPrims + offset}, {(u32)count, shift, kOtRecord, kWork});
  }

  // The member's GTE commands for one primitive, run on a copy of the GTE.
  Expect expect(const Member &m, const Prim &p);
  // The packet words after the tag.
  static std::vector<u32> body(const Member &m, const Expect &e);
  std::vector<u32> packet_body(const Member &m, u32 at) {
    std::vector<u32> w;
    for (u32 k = 1; k < m.packet_bytes() / 4; ++k) w.push_back(word(at + 4 * k));
    return w;
  }
  u32 slot(u32 index) const { return kOt + 4 * index; }
  std::vector<u32> ot_words() {
    std::vector<u32> w;
    for (u32 k = 0; k < kOtSlots; ++k) w.push_back(word(slot(k)));
    return w;
  }
};

} // namespace renderer_test
