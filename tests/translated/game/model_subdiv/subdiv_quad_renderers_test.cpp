// The subdivision-capable quad renderers on their shared frame, each case
// run on every quad row: no records, visible and dropped quads through the
// chain, the slot, the command byte over the colour's fourth byte, the
// corner copy from any index, the light routine's arguments and the
// description against the translation and its listing.
#include "tests/translated/game/model_subdiv/subdiv_quad_fixture.h"

#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_subdiv/guest_game_model_subdiv_frame.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "translated/kit/xl_tables.h"
#include "tests/support/test_env.h"

namespace {

using namespace subdiv_quad_test;
using psx_test::RunMode;

TEST_P(SubdivQuad, NoRecordsCallNothingButSetTheLevelCornersAndTemplate) {
  put_records({front(0)});
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    EXPECT_EQ(run(0), kPackets) << m;
    EXPECT_TRUE(transforms_.empty() && corner3_transforms_.empty() && depths_.empty() && lights_.empty() &&
                corner3_lights_.empty() && chains_.empty())
        << m;
    if (r().flag_pointer_word) {
      EXPECT_NE(word(frame() + r().flag_pointer_word), frame() + r().flag_word) << m << ": stored only past the count test";
    }
    if (r().material_pointer_word) {
      EXPECT_NE(word(frame() + r().material_pointer_word), frame() + r().material_word) << m << ": stored only past the count test";
    }
    for (u32 k = 0; k < 4; ++k) EXPECT_EQ(word(kWork + SUBDIV_QUAD_ROOT_NODE + SUBDIV_QUAD_CORNER_PTR(k)), v_addr(k)) << m;
    for (const psx_test::Access &a : loads()) EXPECT_FALSE(a.address - kRecords < 0x1000u) << m << " read a record";
    EXPECT_EQ(word(frame() + r().level_word), kWork + SUBDIV_QUAD_ROOT_NODE) << m;
    if (r().material_word) {
      EXPECT_EQ(word(frame() + r().material_word), r().template_word) << m;
    }
    for (u32 i = 4; i < 60; ++i) EXPECT_EQ(word(kWork + 4 * i), 0xDEAD0000u | i) << m << " +" << 4 * i;
  });
}

// Visible quads reach the chain with the packet pointer threaded through
// (a chain that draws nothing hands it back unchanged); the ones whose
// corners 0-2 face away or lie edge-on leave only their corner copy.
TEST_P(SubdivQuad, EveryVisibleQuadIsFilledAndChainedInOrder) {
  std::vector<Rec> recs = {front(0), front(1, kDepthOffset + 4), front(2), front(3, kDepthOffset + 8), front(4)};
  recs[1].dropped = true;
  recs[2].facing = 0, recs[4].facing = -5;
  put_records(recs);
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    EXPECT_EQ(run(5), kPackets + 2 * kPacketStep) << m;
    ASSERT_EQ(transforms_.size(), 5u) << m;
    ASSERT_EQ(depths_.size(), 3u) << m;
    EXPECT_EQ(lights_.size(), lit(r()) ? 3u : 0u) << m;
    EXPECT_EQ(corner3_lights_.size(), r().corner3_light ? 3u : 0u) << m;
    EXPECT_EQ(corner3_transforms_.size(), r().corner3_transform ? 3u : 0u) << m << ": corner 3 only for a front face";
    ASSERT_EQ(chains_.size(), 3u) << m;
    const u32 f = frame();
    if (r().flag_pointer_word) {
      EXPECT_EQ(word(f + r().flag_pointer_word), f + r().flag_word) << m;
    }
    if (r().material_pointer_word) {
      EXPECT_EQ(word(f + r().material_pointer_word), f + r().material_word) << m;
    }
    for (const Seen &t : transforms_) {
      if (three_corner_helper(r())) break; // its protocol: TheLightsAndTransformsGetTheirArguments
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(t.gpr[4 + k], v_addr(k)) << m;
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(t.stack[k], v_addr(k) + SUBDIV_VERTEX_SCREEN_XY) << m;
      EXPECT_EQ(t.stack[4], f + 48) << m;
      EXPECT_EQ(t.stack[5], f + r().depth_word) << m;
      EXPECT_EQ(t.stack[6], f + r().flag_word) << m;
    }
    const u32 drawn[3] = {0, 1, 3}, slot[3] = {kOt, kOt + 4, kOt + 8}, packets[3] = {0, kPacketStep, kPacketStep};
    for (u32 j = 0; j < 3; ++j) {
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(depths_[j].gpr[4 + k], v_addr(k) + SUBDIV_VERTEX_SCREEN_Z) << m;
      const Seen &c = chain_calls_[j];
      EXPECT_EQ(c.gpr[4], kPackets + packets[j]) << m;
      EXPECT_EQ(c.gpr[5], kWork) << m;
      EXPECT_EQ(c.gpr[6], 0u) << m;
      EXPECT_EQ(c.gpr[7], kWork + SUBDIV_QUAD_ROOT_NODE) << m;
      expect_fill(chains_[j], drawn[j], drawn[j], slot[j], 0x28, m);
      const std::array<u32, 3> &kept = frame_state_[j];
      if (r().packets_word) {
        EXPECT_EQ(kept[0], c.gpr[4]) << m << ": the packet pointer lives in the frame";
      }
      if (r().done_word) {
        EXPECT_EQ(kept[1], drawn[j]) << m << ": the records done live in the frame";
      }
      if (r().record_word) {
        EXPECT_EQ(kept[2], rec(drawn[j])) << m << ": the record start lives in the frame";
      }
    }
    // The last record faced away: its corners are copied, the rest is the
    // last drawn quad's.
    for (u32 i = 0; i < 64; ++i) {
      const u32 off = 4 * i;
      const bool copied = off >= 24 && off < 120 && (off - 24) % 24 < 8;
      const u32 want = copied ? vertex_word(recs[4].v[(off - 24) / 24], (off - 24) % 24 / 4) : chains_[2][i];
      EXPECT_EQ(word(kWork + off), want) << m << " +" << off;
    }
  });
}

struct SlotCase {
  u32 shift, depth, slot;
};

// slot = base + ((depth - offset) >> shift) * 4, from the depth's low half
// and never bounded: a depth below the offset wraps far past the table.
TEST_P(SubdivQuad, TheSlotIsTheShiftedDepthAboveTheOffsetUnbounded) {
  const SlotCase cases[] = {{2, kDepthOffset, kOt},
                            {2, kDepthOffset + 0x13, kOt + 4 * 4},
                            {0, kDepthOffset + 0x13, kOt + 0x13 * 4},
                            {5, 0xFFFF, kOt + ((0xFFFFu - kDepthOffset) >> 5) * 4},
                            {1, kDepthOffset - 2, kOt + (0xFFFFFFFEu >> 1) * 4}};
  for (const SlotCase &c : cases) {
    put_records({front(0, c.depth)});
    in_all_modes([&](RunMode mode) {
      run(1, c.shift);
      ASSERT_EQ(chains_.size(), 1u);
      EXPECT_EQ(chains_[0][SUBDIV_OT_ENTRY / 4], c.slot)
          << psx_test::run_mode_name(mode) << " shift " << c.shift << " depth " << c.depth;
    });
  }
}

// The count is compared unsigned: 0x80000000 runs on past the first record
// (the second record's transform lowers it to 3, which ends the run there:
// three chained records; a signed count would stop after one).
TEST_P(SubdivQuad, ACountWithTheTopBitSetIsLargeNotNegative) {
  put_records({front(0), front(1), front(2)});
  count_then_ = 3;
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(run(0x80000000u), kPackets + 3 * kPacketStep) << psx_test::run_mode_name(mode);
  });
}

struct CodeCase {
  u8 code;
  u32 semi;
  u8 command, masked; // masked: where the variant clears bit 0
};

// The record's code is used whole (flat textured D and gouraud textured A
// and D clear bit 0);
// semi-transparency adds bit 1. The command byte lands over the colour
// word's fourth byte in every variant.
TEST_P(SubdivQuad, TheCommandByteIsTheCodeWithTheSemiTransparencyBit) {
  const CodeCase cases[] = {{0x28, 0, 0x28, 0x28}, {0x29, 0, 0x29, 0x28},     {0x29, 1, 0x2B, 0x2A}, {0x2A, 1, 0x2A, 0x2A},
                            {0x2B, 0x100, 0x2B, 0x2A}, {0x2D, 0, 0x2D, 0x2C}, {0x2D, 1, 0x2F, 0x2E}, {0x2C, 1, 0x2E, 0x2E},
                            {0x3D, 0, 0x3D, 0x3C},     {0x3D, 1, 0x3F, 0x3E}, {0x3C, 1, 0x3E, 0x3E}};
  for (const CodeCase &c : cases) {
    Rec x = front(0);
    x.code = c.code;
    put_records({x});
    put_word(guest_semitransparency, c.semi);
    in_all_modes([&](RunMode mode) {
      run(1);
      ASSERT_EQ(chains_.size(), 1u);
      const u32 w = chains_[0][SUBDIV_COLOUR_CODE / 4];
      EXPECT_EQ(w, (work_colour(0) & 0xFFFFFFu) | (u32)(r().code_mask == 0xFE ? c.masked : c.command) << 24)
          << psx_test::run_mode_name(mode) << " code " << (int)c.code << " semi " << c.semi;
    });
  }
}

// Corner and normal indices are unsigned half-words: 0xFFFF reads the
// array at +0x7FFF8.
TEST_P(SubdivQuad, CornersAndTheNormalComeFromAnyUnsignedIndex) {
  const std::array<std::array<u16, 4>, 2> cases = {{{0xFFFF, 0x8000, 0x7FFF, 0}, {1, 0xFFFF, 2, 0x8001}}};
  for (const std::array<u16, 4> &v : cases) {
    Rec x = front(0);
    x.v = v, x.n = v;
    put_records({x});
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      run(1);
      ASSERT_EQ(chains_.size(), 1u);
      expect_fill(chains_[0], 0, 0, kOt, 0x28, m);
      if (lit(r())) {
        const Seen &first = three_corner_helper(r()) ? transforms_.at(0) : lights_.at(0);
        EXPECT_EQ(first.gpr[three_corner_helper(r()) ? 7 : 4], kNormals + 8u * x.n[0]) << m;
      }
    });
  }
}

// The light routine gets the normal entry, the colour to light (the
// record's word, or the template in the frame) and where to store it (B:
// corner 3's cue factor as a value before it); the gouraud kinds' helpers
// get their corners' normals, screen and colour words. The renderers never
// read the normal array themselves.
TEST_P(SubdivQuad, TheLightsAndTransformsGetTheirArguments) {
  std::vector<Rec> recs = {front(0), front(1)};
  put_records(recs);
  for (u32 o = 0; o < 0x100; o += 4) put_word(kNormals + 8u * 9 + o, 0xBAD00000u | o);
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    run(2);
    ASSERT_EQ(chains_.size(), 2u) << m;
    bool read_normals = false;
    for (const psx_test::Access &a : loads()) read_normals |= a.address - kNormals < 0x80000u;
    EXPECT_FALSE(read_normals) << m << ": the light routine reads them, not the renderer";
    if (!lit(r())) return;
    ASSERT_EQ(lights_.size(), 2u) << m;
    const u32 f = frame();
    const auto normal = [&](u32 i, u32 k) { return kNormals + 8u * recs[i].n[k]; };
    const u32 lit_word_at = r().material_word ? f + r().material_word : 0;
    for (u32 i = 0; i < 2; ++i) {
      const Seen &l = lights_[i];
      const u32 colour = lit_word_at ? lit_word_at : rec(i) + r().colour[0];
      if (r().light == sf::kLightThreeNormals) {
        for (u32 k = 0; k < 3; ++k) EXPECT_EQ(l.gpr[4 + k], normal(i, k)) << m;
        EXPECT_EQ(l.gpr[7], colour) << m;
        for (u32 k = 0; k < 3; ++k) EXPECT_EQ(l.stack[k], v_addr(k) + SUBDIV_VERTEX_COLOUR) << m;
        const Seen &c3 = corner3_lights_.at(i);
        EXPECT_EQ(c3.gpr[4], normal(i, 3)) << m;
        EXPECT_EQ(c3.gpr[5], colour) << m;
        EXPECT_EQ(c3.gpr[6], v_addr(3) + SUBDIV_VERTEX_COLOUR) << m;
        continue;
      }
      const u32 dest = gouraud(r()) ? v_addr(3) + SUBDIV_VERTEX_COLOUR : kWork + SUBDIV_COLOUR_CODE;
      EXPECT_EQ(l.gpr[4], normal(i, gouraud(r()) ? 3 : 0)) << m;
      EXPECT_EQ(l.gpr[5], colour) << m;
      if (r().light_value_word) {
        EXPECT_EQ(l.gpr[6], cue(i)) << m << ": corner 3's factor, as a value";
        EXPECT_EQ(l.gpr[7], dest) << m;
      } else {
        EXPECT_EQ(l.gpr[6], dest) << m;
      }
      if (!three_corner_helper(r())) continue;
      const Seen &t = transforms_.at(i);
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(t.gpr[4 + k], v_addr(k)) << m;
      EXPECT_EQ(t.gpr[7], normal(i, 0)) << m;
      EXPECT_EQ(t.stack[0], normal(i, 1)) << m;
      EXPECT_EQ(t.stack[1], normal(i, 2)) << m;
      EXPECT_EQ(t.stack[2], colour) << m;
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(t.stack[3 + k], v_addr(k) + SUBDIV_VERTEX_SCREEN_XY) << m;
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(t.stack[6 + k], v_addr(k) + SUBDIV_VERTEX_COLOUR) << m;
      EXPECT_EQ(t.stack[9], f + r().depth_word) << m;
      EXPECT_EQ(t.stack[10], f + r().flag_word) << m;
      const Seen &c3 = corner3_transforms_.at(i);
      EXPECT_EQ(c3.gpr[4], v_addr(3)) << m;
      EXPECT_EQ(c3.gpr[5], v_addr(3) + SUBDIV_VERTEX_SCREEN_XY) << m;
      EXPECT_EQ(c3.gpr[6], f + r().light_value_word) << m;
      EXPECT_EQ(c3.gpr[7], f + r().flag_word) << m;
    }
  });
}

// The three-corner helper's depth (B of the gouraud kinds) and the
// four-corner transform's (all others) are different words: the same quad
// lands in different slots.
TEST_P(SubdivQuad, TheSlotComesFromTheVariantsOwnDepth) {
  Rec x = front(0, kDepthOffset + 0x40);
  x.depth3 = kDepthOffset + 0x10;
  put_records({x});
  in_all_modes([&](RunMode mode) {
    run(1);
    ASSERT_EQ(chains_.size(), 1u);
    EXPECT_EQ(chains_[0][SUBDIV_OT_ENTRY / 4], kOt + (three_corner_helper(r()) ? 0x10u : 0x40u))
        << psx_test::run_mode_name(mode);
  });
}

// The description names what the translation and its listing hold: every
// block it names is a resume point of the entry's function, and the listing
// lowers sp by the frame and calls each callee right before its return key.
TEST_P(SubdivQuad, TheDescriptionMatchesTheTranslationAndItsListing) {
  u32 n = 0, rn = 0;
  const PsxCodeRange *ranges = nullptr;
  const PsxGameDispatchEntry *rows = xl_game_rows(&n, &ranges, &rn);
  const auto row = [&](u32 a) -> const PsxGameDispatchEntry * {
    for (u32 i = 0; i < n; ++i)
      if (rows[i].address == a) return &rows[i];
    return nullptr;
  };
  const PsxGameDispatchEntry *entry = row(r().entry);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->resume_pc, 0u);
  std::vector<u32> blocks = {r().cursor_block, r().loop_head, r().transform_return, r().depth_return,
                             r().chain_return, r().loop_tail,  r().exit_block};
  for (u32 b : {r().light_return, r().corner3_light_return, r().corner3_transform_return})
    if (b) blocks.push_back(b);
  for (u32 b : blocks) {
    const PsxGameDispatchEntry *k = row(b);
    ASSERT_NE(k, nullptr) << std::hex << b;
    EXPECT_EQ(k->resume_pc, b);
    EXPECT_EQ(k->fn, entry->fn) << std::hex << b;
  }
  const QuadListing l = listing_of(r());
  const std::vector<u32> &words = psx_test::listing_words(psx_test::source_dir(__FILE__) / l.file, l.first);
  const auto at = [&](u32 a) { return words.at((a - l.first) / 4); };
  const auto jal = [](u32 target) { return 0x0C000000u | (target >> 2 & 0x03FFFFFFu); };
  EXPECT_EQ(at(r().entry), 0x27BD0000u | (-r().frame & 0xFFFFu));
  EXPECT_EQ(at(r().transform_return - 8), jal(r().transform));
  EXPECT_EQ(at(r().depth_return - 8), jal(r().depth_store));
  EXPECT_EQ(at(r().chain_return - 8), jal(r().chain));
  if (lit(r())) {
    EXPECT_EQ(at(r().light_return - 8), jal(r().light));
  }
  if (r().corner3_light) {
    EXPECT_EQ(at(r().corner3_light_return - 8), jal(r().corner3_light));
  }
  if (r().corner3_transform) {
    EXPECT_EQ(at(r().corner3_transform_return - 8), jal(r().corner3_transform));
  }
  EXPECT_EQ(at(r().exit_block + 44), 0x03E00008u); // jr ra, then sp raised by the frame
  EXPECT_EQ(at(r().exit_block + 48), 0x27BD0000u | r().frame);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SubdivQuad, ::testing::ValuesIn(subdiv_frame::kQuadRenderers), renderer_name);

} // namespace
