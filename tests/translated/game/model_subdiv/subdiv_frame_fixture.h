// The subdivision-capable renderers' test set-up, one fixture for every
// renderer described in guest_game_model_subdiv_frame.h: records whose every byte
// differs, a vertex entry per index, and stubs for the transform (or light
// helper), the depth store and the chain head. The transform stub writes
// what the helper would (screen positions, depth, flag; lit colours in the
// lit variants) and returns the facing value of its call; the chain head
// keeps scratchpad bytes 0-255 as it found them and returns a0 + 0x28.
#pragma once
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "translated/game/model_subdiv/guest_game_model_subdiv_frame.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace subdiv_frame_test {

namespace sf = subdiv_frame;

constexpr u32 kRecords = 0x80100000u, kVerts = 0x80110000u, kNormals = 0x80120000u, kHeader = 0x801B0000u;
constexpr u32 kOt = 0x80140400u, kPackets = 0x801C0000u, kWork = 0x1F800000u, kDepthOffset = 0x100u;
constexpr u32 kPacketStep = 0x28u, kSp = 29;

// The listing that holds a renderer, linked at its first function.
struct RendererListing {
  const char *file;
  u32 first;
};
inline RendererListing listing_of(const sf::Renderer &r) {
  if (r.entry < 0x8011BEACu) return {"gouraud_triangles_unlit.s", 0x8011BAACu};
  if (r.entry < 0x8011C3ACu) return {"gouraud_textured_triangles_lit.s", 0x8011BEACu};
  return {"gouraud_textured_triangles_unlit.s", 0x8011C3ACu};
}
inline bool lit(const sf::Renderer &r) { return r.colours == sf::Colours::lit; }
inline bool textured(const sf::Renderer &r) { return r.uv[0] != 0; }
} // namespace subdiv_frame_test

namespace subdiv_frame {
inline void PrintTo(const Renderer &r, std::ostream *os) { *os << std::hex << "0x" << r.entry; }
} // namespace subdiv_frame

namespace subdiv_frame_test {
inline std::string renderer_name(const ::testing::TestParamInfo<sf::Renderer> &p) {
  return (textured(p.param) ? std::string("GouraudTextured") : std::string("Gouraud")) + p.param.variant;
}

// Screen position of corner k as the transform stub writes it for call i.
inline u32 sxy(u32 i, u32 k) { return (0x0100u * i + 0x10u * k) | (0x20u + k) << 16; }
inline u32 lit_colour(u32 i, u32 k) { return 0x34000000u | (0x10101u * (i + 1)) << k; }
inline u32 sz(u32 k) { return 0x1000u + k; }

// One record of a case: its code byte, vertex and normal indices, the
// transform's facing value and the depth it reports (low half; the high
// half is noise the renderer must drop).
struct Rec {
  u8 code;
  std::array<u16, 3> v, n;
  s32 facing;
  u32 depth;
};

class SubdivFrame : public psx_test::GuestHarness, public ::testing::WithParamInterface<sf::Renderer> {
 protected:
  const sf::Renderer &r() const { return GetParam(); }
  u32 v_addr(u32 k) const { return kWork + SUBDIV_CORNER(k); }

  void SetUp() override {
    GuestHarness::SetUp();
    // In address order: each listing's padding to a 16-byte end gives way
    // to the next one.
    load_listing(PSX_LISTING("gouraud_triangles_unlit.s"), 0x8011BAACu);
    load_listing(PSX_LISTING("gouraud_textured_triangles_lit.s"), 0x8011BEACu);
    load_listing(PSX_LISTING("gouraud_textured_triangles_unlit.s"), 0x8011C3ACu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, kDepthOffset);
    for (u32 i = 0; i < 64; ++i) put_word(kWork + 4 * i, 0xDEAD0000u | i);
    stub(r().transform, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) { transform(m, c); });
    stub(r().depth_store, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      for (u32 k = 0; k < 3; ++k) m.write_word(c.gpr[4 + k], sz(k));
    });
    stub(r().chain, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      m.gpr[2] = c.gpr[4] + kPacketStep;
      std::array<u32, 64> w{};
      for (u32 i = 0; i < 64; ++i) w[i] = m.read_word(kWork + 4 * i);
      chains_.push_back(w);
    });
  }

  // What the transform or light helper leaves: the flag word always, the
  // rest only for a front-facing triangle.
  void transform(CPUState &m, const psx_test::StubCall &c) {
    const u32 i = (u32)facing_calls_++, sp = c.gpr[kSp];
    const Rec &x = recs_.at(i);
    if (i == 1 && count_then_) { // the count's frame word, or fp where a3 brought it
      if (r().count_arg)
        m.write_word(sp + r().count_arg, count_then_);
      else
        m.gpr[30] = count_then_;
    }
    m.gpr[2] = (u32)x.facing;
    const auto arg = [&](u32 off) { return m.read_word(sp + off); };
    const bool l = lit(r());
    m.write_word(arg(l ? 56 : 32), 0xF1A90000u | i);
    if (x.facing <= 0) return;
    for (u32 k = 0; k < 3; ++k) m.write_word(k == 0 && !l ? c.gpr[7] : arg(l ? 28 + 4 * k : 12 + 4 * k), sxy(i, k));
    if (l)
      for (u32 k = 0; k < 3; ++k) m.write_word(arg(40 + 4 * k), lit_colour(i, k));
    m.write_word(arg(l ? 52 : 28), 0xABCD0000u | x.depth);
  }

  // Records with every byte its own, then the fields the case gives.
  void put_records(const std::vector<Rec> &recs) {
    recs_ = recs;
    for (u32 i = 0; i < recs.size(); ++i) {
      const u32 at = kRecords + i * r().stride;
      for (u32 o = 0; o < r().stride; o += 4) put_word(at + o, 0x51000000u | i << 16 | o << 8 | (o + 1));
      cpu.write_byte(at + 3, recs[i].code);
      for (u32 k = 0; k < 3; ++k) {
        put_half(at + r().vertex[k], recs[i].v[k]);
        if (r().normal[0]) put_half(at + r().normal[k], recs[i].n[k]);
      }
    }
  }
  void put_vertex(u32 array, u16 n) {
    put_word(array + 8u * n, 0x7A000000u | n);
    put_word(array + 8u * n + 4, 0x7B000000u | n);
  }
  static Rec front(u32 i, u32 depth = kDepthOffset) {
    return {0x30, {(u16)(3 * i), (u16)(3 * i + 1), (u16)(3 * i + 2)}, {(u16)(i + 7), (u16)(i + 8), (u16)(i + 9)}, 100, depth};
  }

  // Runs the renderer over the records put, with the argument list of its
  // variant.
  u32 run(u32 count, u32 shift = 2, u32 verts = kVerts) {
    facing_calls_ = 0;
    chains_.clear();
    if (r().packets_reg == 6) return call(r().entry, {kRecords, verts, kPackets, count}, {shift, kHeader, kWork});
    return call(r().entry, {kRecords, verts, kNormals, kPackets}, {count, shift, kHeader, kWork});
  }

  // The colour word corner k of record i carries at the chain call.
  u32 colour_of(u32 i, u32 k) {
    const u32 at = kRecords + i * r().stride;
    switch (r().colours) {
    case sf::Colours::lit: return lit_colour(i, k);
    case sf::Colours::template_: return r().template_word;
    case sf::Colours::record: return word(at + r().colour[k]);
    case sf::Colours::one_word: return word(at + r().colour[0]);
    }
    return 0;
  }

  // The work area at the chain call for record i.
  void expect_fill(const std::array<u32, 64> &w, u32 i, u32 slot, u8 command, const char *mode) {
    const u32 at = kRecords + i * r().stride;
    const auto wd = [&](u32 off) { return w[off / 4]; };
    for (u32 k = 0; k < 3; ++k) {
      EXPECT_EQ(wd(168 + 4 * k), v_addr(k)) << mode;
      const u32 v = SUBDIV_CORNER(k), n = half(at + r().vertex[k]);
      EXPECT_EQ(wd(v), word(kVerts + 8 * n)) << mode << " corner " << k;
      EXPECT_EQ(wd(v + 4), word(kVerts + 8 * n + 4)) << mode << " corner " << k;
      EXPECT_EQ(wd(v + SUBDIV_VERTEX_SCREEN_XY), sxy(i, k)) << mode;
      EXPECT_EQ(wd(v + SUBDIV_VERTEX_SCREEN_Z), sz(k)) << mode;
      EXPECT_EQ(wd(v + SUBDIV_VERTEX_COLOUR), colour_of(i, k)) << mode << " colour " << k;
      EXPECT_EQ(wd(v + SUBDIV_VERTEX_TEXTURE), textured(r()) ? word(at + r().uv[k]) : (0xDEAD0000u | (v + 8) / 4)) << mode;
    }
    EXPECT_EQ(wd(SUBDIV_OT_ENTRY), slot) << mode;
    EXPECT_EQ(w[SUBDIV_COLOUR_CODE / 4] >> 24, command) << mode;
    EXPECT_EQ(w[SUBDIV_COLOUR_CODE / 4] & 0xFFFFFFu, 0xAD0004u) << mode << ": the flat colour stays";
    const u32 texture = w[SUBDIV_CLUT / 4];
    EXPECT_EQ(texture, textured(r()) ? (half(at + r().clut) | half(at + r().texture_page) << 16) : 0xDEAD0003u) << mode;
    for (u32 k = 0; k < 3; ++k) EXPECT_EQ(w[k], 0xDEAD0000u | k) << mode << ": the dispatcher's header stays";
  }
  std::vector<Rec> recs_;
  int facing_calls_ = 0;
  u32 count_then_ = 0; // non-zero: the second transform lowers the count word to it
  std::vector<std::array<u32, 64>> chains_;
};

} // namespace subdiv_frame_test
