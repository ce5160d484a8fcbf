// Test set-up for the flat, flat-textured and gouraud triangle renderers of
// subdivided models: one row per renderer, records whose every byte
// differs, and stubs for every callee that keep the registers, the stack
// words and the work area as each call found them. The transform stubs
// write what the helpers would (the flag word always, the rest for a front
// face) and answer with the case's facing value.
#pragma once
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "translated/game/model_subdiv/guest_game_model_subdiv.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace subdiv_tri_test {

constexpr u32 kRecords = 0x80100000u, kVerts = 0x80110000u, kNormals = 0x80120000u, kHeader = 0x801B0000u;
constexpr u32 kOt = 0x80140400u, kPackets = 0x801C0000u, kWork = 0x1F800000u, kDepthOffset = 0x100u;
constexpr u32 kPacketStep = 0x50u, kSp = 29;

// Callees.
constexpr u32 kLitHelper = 0x8011A14Cu, kCuedHelper = 0x8011A45Cu, kPerVertexHelper = 0x8011B9ACu;
constexpr u32 kTransformOnly = 0x8011AC3Cu, kTransform = 0x8010CD1Cu, kDepthStore = 0x8010CCFCu;
constexpr u32 kLightNcct = 0x8010BEF0u, kLightNcdt = 0x8010BE88u;
constexpr u32 kFlatChain = 0x8010DB54u, kTexturedChain = 0x8010DEC4u, kGouraudChain = 0x8010E2C4u;

enum class Kind : u8 { flat, textured, gouraud };

struct Row {
  u32 entry;
  const char *name;
  u32 frame;
  bool packets_in_a2; // a2 packets, a3 count, then shift, header, work area
  u32 transform, chain;
  Kind kind;
  // Record: stride and byte offsets (normal[k] 0 when none).
  u32 stride;
  std::array<u32, 3> vertex, normal;
  u32 colour;   // record colour word, 0 when the routine has its own
  u32 depth_word, flag_word; // frame words the transform fills
  u32 level_word, normals_word; // frame words set at entry (0 when none)
  u32 ir0_word;                 // where the transform-only helper puts IR0 (0 when never called)
  u8 code_mask;                 // 0xFE where bit 0 of the command code is cleared
  u32 entry_word, entry_value;  // a further frame word set at entry (0 when none)
};
inline void PrintTo(const Row &r, std::ostream *os) { *os << r.name; }
inline std::string row_name(const ::testing::TestParamInfo<Row> &p) { return p.param.name; }
inline bool lit(const Row &r) { return r.transform != kTransform && r.transform != kTransformOnly; }

inline u32 sxy(u32 i, u32 k) { return (0x0100u * i + 0x10u * k) | (0x20u + k) << 16; }
inline u32 lit_colour(u32 i, u32 k) { return 0x77000000u | (0x10101u * (i + 1)) << k; }
inline u32 sz(u32 k) { return 0x1000u + k; }

// One record of a case: code byte, vertex and normal indices, the facing
// value the transform answers and the depth it reports (low half; the
// high half is noise the renderer must drop).
struct Rec {
  u8 code;
  std::array<u16, 3> v, n;
  s32 facing;
  u32 depth;
  bool dropped = false; // the chain writes nothing
  u8 flags = 0x01;      // record byte +2: bit 1 makes a textured record two-sided
};

// What a stubbed callee saw.
struct Seen {
  std::array<u32, 32> gpr;
  std::array<u32, 12> stack; // sp+16 up
  std::array<u32, 64> work;
};

class SubdivTri : public psx_test::GuestHarness, public ::testing::WithParamInterface<Row> {
 protected:
  const Row &r() const { return GetParam(); }
  static u32 entry(u32 k) { return kWork + SUBDIV_CORNER(k); }

  void SetUp() override {
    GuestHarness::SetUp();
    // In address order: each listing's padding to a 16-byte end gives way
    // to the next one.
    load_listing(PSX_LISTING("flat_triangles_lit.s"), 0x80119F0Cu);
    load_listing(PSX_LISTING("flat_triangles_unlit.s"), 0x8011A52Cu);
    load_listing(PSX_LISTING("flat_textured_triangles_lit.s"), 0x8011A90Cu);
    load_listing(PSX_LISTING("flat_textured_triangles_unlit.s"), 0x8011AFCCu);
    load_listing(PSX_LISTING("gouraud_triangles_lit.s"), 0x8011B52Cu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, kDepthOffset);
    for (u32 i = 0; i < 64; ++i) put_word(kWork + 4 * i, 0xDEAD0000u | i);
    for (u32 fn : {kLitHelper, kCuedHelper, kPerVertexHelper, kTransform, kTransformOnly})
      stub(fn, 0, psx_test::kCallerSaved, [this, fn](CPUState &m, const psx_test::StubCall &c) { transform(m, c, fn); });
    stub(kDepthStore, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      see(m, c, kDepthStore);
      for (u32 k = 0; k < 3; ++k) m.write_word(c.gpr[4 + k], sz(k));
    });
    for (u32 fn : {kLightNcct, kLightNcdt})
      stub(fn, 0, 0x00000700u, [this, fn](CPUState &m, const psx_test::StubCall &c) {
        const Seen &s = see(m, c, fn);
        const u32 first = fn == kLightNcdt ? 1 : 0;
        for (u32 k = 0; k < 3; ++k) m.write_word(s.stack[first + k], lit_colour(transforms_ - 1, k));
      });
    for (u32 fn : {kFlatChain, kTexturedChain, kGouraudChain})
      stub(fn, 0, psx_test::kCallerSaved, [this, fn](CPUState &m, const psx_test::StubCall &c) {
        see(m, c, fn);
        m.gpr[2] = c.gpr[4] + (recs_.at(transforms_ - 1).dropped ? 0 : kPacketStep);
      });
  }

  const Seen &see(CPUState &m, const psx_test::StubCall &c, u32 fn) {
    Seen s{c.gpr, {}, {}};
    for (u32 i = 0; i < 12; ++i) s.stack[i] = m.read_word(c.gpr[kSp] + 16 + 4 * i);
    for (u32 i = 0; i < 64; ++i) s.work[i] = m.read_word(kWork + 4 * i);
    seen_[fn].push_back(s);
    return seen_[fn].back();
  }
  const std::vector<Seen> &seen(u32 fn) { return seen_[fn]; }

  // What the transform or light helper leaves: the flag word always (with
  // bit 31 set, an overflow the renderers never look at), the rest only for
  // a front face (the transform-only helper: always).
  void transform(CPUState &m, const psx_test::StubCall &c, u32 fn) {
    const Seen &s = see(m, c, fn);
    const u32 i = transforms_++;
    const Rec &x = recs_.at(i);
    const auto arg = [&](u32 off) { return s.stack[(off - 16) / 4]; };
    const u32 flag = 0xF1A90000u | i, depth = 0xAB000000u | i << 16 | x.depth;
    if (i == 1 && count_then_) lower_count(m, c.gpr[kSp]);
    m.gpr[2] = (u32)x.facing;
    if (fn == kTransformOnly) {
      m.write_word(arg(28), flag);
      for (u32 k = 0; k < 3; ++k) m.write_word(k == 0 ? c.gpr[7] : arg(12 + 4 * k), sxy(i, k));
      m.write_word(arg(24), ir0(i));
      m.gpr[2] = depth;
      return;
    }
    const bool l = fn != kTransform;
    m.write_word(arg(l ? 56 : 32), flag);
    if (x.facing <= 0) return;
    for (u32 k = 0; k < 3; ++k) m.write_word(k == 0 && !l ? c.gpr[7] : arg(l ? 28 + 4 * k : 12 + 4 * k), sxy(i, k));
    if (l)
      for (u32 k = 0; k < 3; ++k) m.write_word(arg(40 + 4 * k), lit_colour(i, k));
    else
      m.write_word(arg(24), ir0(i));
    m.write_word(arg(l ? 52 : 28), depth);
  }
  static u32 ir0(u32 i) { return 0x1000u - 0x100u * i; }

  // Records with every byte its own, then the fields the case gives.
  void put_records(const std::vector<Rec> &recs) {
    recs_ = recs;
    for (u32 i = 0; i < recs.size(); ++i) {
      const u32 at = rec(i);
      for (u32 o = 0; o < r().stride; o += 4) put_word(at + o, 0x51000000u | i << 16 | o << 8 | (o + 1));
      cpu.write_byte(at + SFTT_FLAGS, recs[i].flags);
      cpu.write_byte(at + SFT_CODE, recs[i].code);
      for (u32 k = 0; k < 3; ++k) {
        put_half(at + r().vertex[k], recs[i].v[k]);
        if (r().normal[k]) put_half(at + r().normal[k], recs[i].n[k]);
      }
    }
    for (const Rec &x : recs)
      for (u16 v : x.v) put_vertex(kVerts, v);
  }
  u32 rec(u32 i) const { return kRecords + i * r().stride; }
  void put_vertex(u32 array, u16 n) {
    put_word(array + 8u * n, 0x7A000000u | n);
    put_word(array + 8u * n + 4, 0x7B000000u | n);
  }
  static Rec front(u32 i, u32 depth = kDepthOffset) {
    return {0x20, {(u16)(3 * i), (u16)(3 * i + 1), (u16)(3 * i + 2)}, {(u16)(i + 7), (u16)(i + 8), (u16)(i + 9)}, 100, depth};
  }

  // Runs the renderer over the records put, with its argument layout.
  u32 run(u32 count, u32 shift = 2, u32 verts = kVerts) {
    transforms_ = 0;
    seen_.clear();
    if (r().packets_in_a2) return call(r().entry, {kRecords, verts, kPackets, count}, {shift, kHeader, kWork});
    return call(r().entry, {kRecords, verts, kNormals, kPackets}, {count, shift, kHeader, kWork});
  }
  // The renderer's lowered sp during the call.
  u32 frame() const { return cpu.gpr[kSp] - r().frame; }
  // Sets the count where the loop takes it from at its count step (sp the
  // lowered one): the caller's stack argument, the packets-in-a2 textured
  // member's frame copy of a3, or fp (the flat packets-in-a2 member).
  void lower_count(CPUState &m, u32 sp) const {
    if (!r().packets_in_a2)
      m.write_word(sp + r().frame + 16, count_then_);
    else if (r().entry_word)
      m.write_word(sp + r().entry_word, count_then_);
    else
      m.gpr[30] = count_then_;
  }

  // The work area's vertex words as record i left them.
  void expect_copies(const std::array<u32, 64> &w, u32 i, const std::string &m) {
    for (u32 k = 0; k < 3; ++k) {
      const u32 n = half(rec(i) + r().vertex[k]);
      EXPECT_EQ(w[SUBDIV_CORNER(k) / 4], word(kVerts + 8 * n)) << m << " vertex " << k;
      EXPECT_EQ(w[SUBDIV_CORNER(k) / 4 + 1], word(kVerts + 8 * n + 4)) << m << " vertex " << k;
    }
  }

  std::vector<Rec> recs_;
  u32 transforms_ = 0;
  u32 count_then_ = 0; // non-zero: the second transform lowers the count to it
  std::map<u32, std::vector<Seen>> seen_;
};

} // namespace subdiv_tri_test
