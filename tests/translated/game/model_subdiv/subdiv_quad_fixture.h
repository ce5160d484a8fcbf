// The subdivision-capable quad renderers' test set-up, one fixture for every
// quad row of guest_game_model_subdiv_frame.h: records whose every byte differs,
// a vertex entry per index, and stubs that clobber the caller-saved
// registers on every call. The transform stub writes what the four-corner
// transform would (flag always; screen positions, corner 3's cue factor and
// the depth for a front face) and returns the case's facing value; the
// light stubs store their lit word; the chain head keeps scratchpad bytes
// 0-255 as it found them and returns a0 + 0x28 (a0 for a dropped quad).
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

namespace subdiv_quad_test {

namespace sf = subdiv_frame;

constexpr u32 kRecords = 0x80100000u, kVerts = 0x80110000u, kNormals = 0x80120000u, kHeader = 0x801B0000u;
constexpr u32 kOt = 0x80140400u, kPackets = 0x801C0000u, kWork = 0x1F800000u, kDepthOffset = 0x100u;
constexpr u32 kPacketStep = 0x28u, kSp = 29;

struct QuadListing {
  const char *file;
  u32 first;
};
inline QuadListing listing_of(const sf::Renderer &r) {
  if (r.entry < 0x8011CCFCu) return {"flat_quads_lit.s", 0x8011C81Cu};
  if (r.entry < 0x8011D17Cu) return {"flat_quads_unlit.s", 0x8011CCFCu};
  if (r.entry < 0x8011D6BCu) return {"flat_textured_quads_lit.s", 0x8011D17Cu};
  if (r.entry < 0x8011DBBCu) return {"flat_textured_quads_unlit.s", 0x8011D6BCu};
  if (r.entry < 0x8011E12Cu) return {"gouraud_quads_lit.s", 0x8011DBBCu};
  if (r.entry < 0x8011E5ECu) return {"gouraud_quads_unlit.s", 0x8011E12Cu};
  if (r.entry < 0x8011EBDCu) return {"gouraud_textured_quads_lit.s", 0x8011E5ECu};
  return {"gouraud_textured_quads_unlit.s", 0x8011EBDCu};
}
inline bool lit(const sf::Renderer &r) { return r.light != 0; }
inline bool textured(const sf::Renderer &r) { return r.uv[0] != 0; }
inline bool gouraud(const sf::Renderer &r) {
  return r.chain == sf::kGouraudQuadChain || r.chain == sf::kGouraudTexturedQuadChain;
}
// B of the gouraud kinds: corners 0-2 through the per-vertex cued helper.
inline bool three_corner_helper(const sf::Renderer &r) { return r.transform == sf::kDepthCuedHelper; }
inline std::string kind_name(const sf::Renderer &r) {
  return std::string(gouraud(r) ? "Gouraud" : "Flat") + (textured(r) ? "TexturedQuad" : "Quad");
}

// What the stubs write for call i.
inline u32 sxy(u32 i, u32 k) { return (0x0100u * i + 0x10u * k) | (0x20u + k) << 16; }
inline u32 sz(u32 k) { return 0x1000u + k; }
inline u32 cue(u32 i) { return 0x0C00u + i; }
inline u32 lit_word(u32 i) { return 0x4C000000u | 0x010203u * (i + 1); } // the fourth byte as the light leaves it
inline u32 lit_corner(u32 i, u32 k) { return 0x5C000000u | (0x010101u * (i + 1)) << k; }

// One record of a case: code byte, corner and normal indices, the facing
// value the transform answers and the depth it reports (low half; the high
// half is noise the renderer must drop).
struct Rec {
  u8 code;
  std::array<u16, 4> v, n;
  s32 facing;
  u32 depth;        // what the four-corner transform reports
  u32 depth3;       // what the three-corner helper reports
  bool dropped = false; // the chain writes nothing
};

// What a stubbed callee saw: its registers and stack words sp+16..sp+56.
struct Seen {
  std::array<u32, 32> gpr;
  std::array<u32, 11> stack;
};

class SubdivQuad : public psx_test::GuestHarness, public ::testing::WithParamInterface<sf::Renderer> {
 protected:
  const sf::Renderer &r() const { return GetParam(); }
  static u32 v_addr(u32 k) { return kWork + SUBDIV_CORNER(k); }

  void SetUp() override {
    GuestHarness::SetUp();
    // In address order: each listing's padding to a 16-byte end gives way
    // to the next one.
    load_listing(PSX_LISTING("flat_quads_lit.s"), 0x8011C81Cu);
    load_listing(PSX_LISTING("flat_quads_unlit.s"), 0x8011CCFCu);
    load_listing(PSX_LISTING("flat_textured_quads_lit.s"), 0x8011D17Cu);
    load_listing(PSX_LISTING("flat_textured_quads_unlit.s"), 0x8011D6BCu);
    load_listing(PSX_LISTING("gouraud_quads_lit.s"), 0x8011DBBCu);
    load_listing(PSX_LISTING("gouraud_quads_unlit.s"), 0x8011E12Cu);
    load_listing(PSX_LISTING("gouraud_textured_quads_lit.s"), 0x8011E5ECu);
    load_listing(PSX_LISTING("gouraud_textured_quads_unlit.s"), 0x8011EBDCu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, kDepthOffset);
    for (u32 i = 0; i < 64; ++i) put_word(kWork + 4 * i, 0xDEAD0000u | i);
    stub(r().transform, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      const Seen &s = see(m, c, transforms_);
      const u32 i = (u32)transforms_.size() - 1;
      const Rec &x = recs_.at(i);
      if (i == 1 && count_then_) m.write_word(c.gpr[kSp] + r().count_arg, count_then_);
      m.gpr[2] = (u32)x.facing;
      const bool three = three_corner_helper(r());
      m.write_word(s.stack[three ? 10 : 6], 0xF1A90000u | i);
      if (x.facing <= 0) return;
      if (three) {
        for (u32 k = 0; k < 3; ++k) m.write_word(s.stack[3 + k], sxy(i, k));
        for (u32 k = 0; k < 3; ++k) m.write_word(s.stack[6 + k], lit_corner(i, k));
        m.write_word(s.stack[9], 0xAB000000u | i << 16 | x.depth3);
        return;
      }
      for (u32 k = 0; k < 4; ++k) m.write_word(s.stack[k], sxy(i, k));
      m.write_word(s.stack[4], cue(i));
      m.write_word(s.stack[5], 0xAB000000u | i << 16 | x.depth);
    });
    if (r().corner3_transform)
      stub(r().corner3_transform, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
        see(m, c, corner3_transforms_);
        const u32 i = (u32)transforms_.size() - 1;
        m.write_word(c.gpr[5], sxy(i, 3));
        m.write_word(c.gpr[6], cue(i));
        m.write_word(c.gpr[7], 0xF1A30000u | i);
      });
    stub(r().depth_store, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      see(m, c, depths_);
      for (u32 k = 0; k < 4; ++k) m.write_word(c.gpr[4 + k], sz(k));
    });
    if (lit(r())) stub(r().light, 0, psx_test::kCallerSaved, light_stub(r().light, lights_));
    if (r().corner3_light) stub(r().corner3_light, 0, psx_test::kCallerSaved, light_stub(r().corner3_light, corner3_lights_));
    stub(r().chain, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      see(m, c, chain_calls_);
      // The loop state a variant keeps in its frame, as the chain finds it.
      const auto frame_word = [&](u32 off) { return off ? m.read_word(c.gpr[kSp] + off) : 0u; };
      frame_state_.push_back({frame_word(r().packets_word), frame_word(r().done_word), frame_word(r().record_word)});
      m.gpr[2] = c.gpr[4] + (recs_.at(transforms_.size() - 1).dropped ? 0 : kPacketStep);
      std::array<u32, 64> w{};
      for (u32 i = 0; i < 64; ++i) w[i] = m.read_word(kWork + 4 * i);
      chains_.push_back(w);
    });
  }

  // A light stores where it is told: corners 0-2's colours from the stack
  // (three normals), else one word at a2 (a3 for the cued light): the work
  // area's colour word in flat kinds, corner 3's colour in gouraud kinds.
  psx_test::StubEffect light_stub(u32 fn, std::vector<Seen> &into) {
    return [this, fn, &into](CPUState &m, const psx_test::StubCall &c) {
      const Seen &s = see(m, c, into);
      const u32 i = (u32)transforms_.size() - 1;
      if (fn == sf::kLightThreeNormals) {
        for (u32 k = 0; k < 3; ++k) m.write_word(s.stack[k], lit_corner(i, k));
        return;
      }
      m.write_word(c.gpr[fn == sf::kLightNormalCued ? 7 : 6], gouraud(r()) ? lit_corner(i, 3) : lit_word(i));
    };
  }

  static const Seen &see(CPUState &m, const psx_test::StubCall &c, std::vector<Seen> &into) {
    Seen s{c.gpr, {}};
    for (u32 i = 0; i < 11; ++i) s.stack[i] = m.read_word(c.gpr[kSp] + 16 + 4 * i);
    into.push_back(s);
    return into.back();
  }

  // Records with every byte its own, then the fields the case gives.
  void put_records(const std::vector<Rec> &recs) {
    recs_ = recs;
    for (u32 i = 0; i < recs.size(); ++i) {
      const u32 at = rec(i);
      for (u32 o = 0; o < r().stride; o += 4) put_word(at + o, 0x51000000u | i << 16 | o << 8 | (o + 1));
      cpu.write_byte(at + 3, recs[i].code);
      for (u32 k = 0; k < 4; ++k) put_half(at + r().vertex[k], recs[i].v[k]);
      for (u32 k = 0; k < 4; ++k)
        if (r().normal[k]) put_half(at + r().normal[k], recs[i].n[k]);
      for (u16 v : recs[i].v) put_vertex(v);
    }
  }
  u32 rec(u32 i) const { return kRecords + i * r().stride; }
  static u32 vertex_word(u16 n, u32 half) { return (half ? 0x7B000000u : 0x7A000000u) | n; }
  void put_vertex(u16 n) {
    put_word(kVerts + 8u * n, vertex_word(n, 0));
    put_word(kVerts + 8u * n + 4, vertex_word(n, 1));
  }
  static Rec front(u32 i, u32 depth = kDepthOffset) {
    const u16 b = (u16)(4 * i);
    const u16 n = (u16)(4 * i + 9);
    return {0x28, {b, (u16)(b + 1), (u16)(b + 2), (u16)(b + 3)}, {n, (u16)(n + 1), (u16)(n + 2), (u16)(n + 3)}, 100, depth, depth};
  }

  // Runs the renderer over the records put, with its variant's argument list.
  u32 run(u32 count, u32 shift = 2) {
    for (std::vector<Seen> *v : {&transforms_, &corner3_transforms_, &depths_, &lights_, &corner3_lights_, &chain_calls_}) v->clear();
    chains_.clear(), frame_state_.clear();
    if (r().packets_reg == 6) return call(r().entry, {kRecords, kVerts, kPackets, count}, {shift, kHeader, kWork});
    return call(r().entry, {kRecords, kVerts, kNormals, kPackets}, {count, shift, kHeader, kWork});
  }
  // The renderer's lowered sp during the call.
  u32 frame() const { return cpu.gpr[kSp] - r().frame; }

  // The colour word of record i's quad at +16 before the command byte.
  u32 colour_of(u32 i) {
    switch (r().colours) {
    case sf::Colours::lit: return lit_word(i);
    case sf::Colours::template_: return r().template_word;
    default: return word(rec(i) + r().colour[0]);
    }
  }
  // The work area's colour word at the chain call, below the command byte.
  u32 work_colour(u32 i) { return gouraud(r()) ? 0xDEAD0004u : colour_of(i); }
  // Corner k's colour word of record i's quad (gouraud kinds).
  u32 corner_colour(u32 i, u32 k) {
    switch (r().colours) {
    case sf::Colours::lit: return lit_corner(i, k);
    case sf::Colours::record: return word(rec(i) + r().colour[k]);
    case sf::Colours::template_: return r().template_word;
    default: return word(rec(i) + r().colour[0]);
    }
  }

  // The work area at the chain call for record i (transform call i).
  void expect_fill(const std::array<u32, 64> &w, u32 i, u32 t, u32 slot, u8 command, const std::string &m) {
    for (u32 k = 0; k < 4; ++k) {
      const u32 v = SUBDIV_CORNER(k) / 4;
      EXPECT_EQ(w[(SUBDIV_QUAD_ROOT_NODE + SUBDIV_QUAD_CORNER_PTR(k)) / 4], v_addr(k)) << m << " level-0 corner " << k;
      EXPECT_EQ(w[v], vertex_word(recs_[i].v[k], 0)) << m << " corner " << k;
      EXPECT_EQ(w[v + 1], vertex_word(recs_[i].v[k], 1)) << m << " corner " << k;
      EXPECT_EQ(w[v + 2], textured(r()) ? word(rec(i) + r().uv[k]) : 0xDEAD0000u | (v + 2)) << m << " uv of corner " << k;
      EXPECT_EQ(w[v + 3], gouraud(r()) ? corner_colour(i, k) : 0xDEAD0000u | (v + 3)) << m << " colour of corner " << k;
      EXPECT_EQ(w[v + 4], sxy(t, k)) << m << " corner " << k;
      EXPECT_EQ(w[v + 5], sz(k)) << m << " corner " << k;
    }
    EXPECT_EQ(w[SUBDIV_OT_ENTRY / 4], slot) << m;
    EXPECT_EQ(w[SUBDIV_COLOUR_CODE / 4], (work_colour(i) & 0xFFFFFFu) | (u32)command << 24) << m;
    for (u32 k = 0; k < 3; ++k) EXPECT_EQ(w[k], 0xDEAD0000u | k) << m << ": the dispatcher's header stays";
    const u32 texture = textured(r()) ? half(rec(i) + r().clut) | half(rec(i) + r().texture_page) << 16 : 0xDEAD0003u;
    EXPECT_EQ(w[SUBDIV_CLUT / 4], texture) << m << " clut and texture page";
  }

  std::vector<Rec> recs_;
  u32 count_then_ = 0; // non-zero: the second transform lowers the count word to it
  std::vector<Seen> transforms_, corner3_transforms_, depths_, lights_, corner3_lights_, chain_calls_;
  std::vector<std::array<u32, 64>> chains_;
  std::vector<std::array<u32, 3>> frame_state_; // packets, records done, record start
};

inline std::string renderer_name(const ::testing::TestParamInfo<sf::Renderer> &p) {
  return kind_name(p.param) + p.param.variant;
}

} // namespace subdiv_quad_test

namespace subdiv_frame {
inline void PrintTo(const Renderer &r, std::ostream *os) { *os << std::hex << "0x" << r.entry; }
} // namespace subdiv_frame
