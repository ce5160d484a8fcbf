// The six gouraud and gouraud textured triangle renderers on their shared
// frame, each case run on every one of them: no records, the slot, the
// command byte and the kind's fields, dropped triangles, the vertex copy,
// the normal array never read and the helper's arguments.
#include "tests/translated/game/model_subdiv/subdiv_frame_fixture.h"

#include "translated/kit/xl_tables.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_subdiv/guest_game_model_subdiv_frame.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/support/test_env.h"

namespace {

using namespace subdiv_frame_test;
using psx_test::RunMode;

TEST_P(SubdivFrame, NoRecordsCallNothingButSetTheLevelCornersAndMaterial) {
  put_records({front(0)});
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    EXPECT_EQ(run(0), kPackets) << m;
    EXPECT_TRUE(chains_.empty() && stub_calls(r().transform).empty() && stub_calls(r().depth_store).empty()) << m;
    for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(kWork + 168 + 4 * k), v_addr(k)) << m;
    for (const psx_test::Access &a : loads()) EXPECT_FALSE(a.address - kRecords < 0x1000u) << m << " read a record";
    const u32 frame = cpu.gpr[kSp] - r().frame;
    EXPECT_EQ(word(frame + r().level_word), kWork + SUBDIV_TRI_ROOT_NODE) << m;
    if (r().material_word) {
      EXPECT_EQ(word(frame + r().material_word), sf::kTexturedTemplate) << m;
    }
  });
}

// Visible triangles reach the chain with the packet pointer threaded
// through; the ones facing away or edge-on leave only their corner copy.
TEST_P(SubdivFrame, EveryVisibleTriangleIsFilledAndChainedInOrder) {
  std::vector<Rec> recs = {front(0), front(1, kDepthOffset + 4), front(2), front(3, kDepthOffset + 8), front(4)};
  recs[2].facing = 0, recs[4].facing = -5;
  put_records(recs);
  for (u16 n = 0; n < 15; ++n) put_vertex(kVerts, n);
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    EXPECT_EQ(run(5), kPackets + 3 * kPacketStep) << m;
    EXPECT_EQ(stub_calls(r().transform).size(), 5u) << m;
    ASSERT_EQ(stub_calls(r().depth_store).size(), 3u) << m;
    const auto &calls = stub_calls(r().chain);
    ASSERT_EQ(calls.size(), 3u) << m;
    const u32 drawn[3] = {0, 1, 3}, slot[3] = {kOt, kOt + 4, kOt + 8};
    for (u32 j = 0; j < 3; ++j) {
      EXPECT_EQ(calls[j].gpr[4], kPackets + j * kPacketStep) << m;
      EXPECT_EQ(calls[j].gpr[5], kWork) << m;
      EXPECT_EQ(calls[j].gpr[6], 0u) << m;
      EXPECT_EQ(calls[j].gpr[7], kWork + SUBDIV_TRI_ROOT_NODE) << m;
      expect_fill(chains_[j], drawn[j], slot[j], 0x30, m);
    }
    // The last record faced away: its corners are copied, the rest is the
    // previous triangle's.
    for (u32 i = 0; i < 64; ++i) {
      const u32 off = 4 * i;
      const bool copied = off >= 24 && off < 96 && (off - 24) % 24 < 8;
      const u32 want = copied ? word(kVerts + 8 * recs[4].v[(off - 24) / 24] + (off - 24) % 24) : chains_[2][i];
      EXPECT_EQ(word(kWork + off), want) << m << " +" << off;
    }
  });
}

struct SlotCase {
  u32 shift, depth, slot;
};
TEST_P(SubdivFrame, TheSlotIsTheShiftedDepthAboveTheOffsetUnbounded) {
  const SlotCase cases[] = {
      {2, kDepthOffset, kOt},          {2, kDepthOffset + 4, kOt + 4},   {5, kDepthOffset + 31, kOt},
      {33, kDepthOffset + 2, kOt + 4}, {0, kDepthOffset - 1, kOt - 4},   {0, 0xFFFF, kOt + 4 * (0xFFFFu - kDepthOffset)},
  };
  for (const SlotCase &s : cases) {
    put_records({front(0, s.depth)});
    in_all_modes([&](RunMode mode) {
      run(1, s.shift);
      ASSERT_EQ(chains_.size(), 1u);
      EXPECT_EQ(chains_[0][SUBDIV_OT_ENTRY / 4], s.slot) << psx_test::run_mode_name(mode) << " shift " << s.shift << " depth " << s.depth;
    });
  }
}

// The count is compared unsigned: 0x80000000 runs on past the first record
// (the second record's transform lowers it to 3, which ends the run there:
// three chained records; a signed count would stop after one).
TEST_P(SubdivFrame, ACountWithTheTopBitSetIsLargeNotNegative) {
  put_records({front(0), front(1), front(2)});
  count_then_ = 3;
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(run(0x80000000u), kPackets + 3 * kPacketStep) << psx_test::run_mode_name(mode);
  });
}

struct CommandCase {
  u8 code;
  u32 semi;
  u8 kept, masked; // without and with bit 0 cleared
};
TEST_P(SubdivFrame, TheCommandByteIsTheCodeWithTheSemiTransparencyBit) {
  const CommandCase cases[] = {{0x30, 1, 0x32, 0x32}, {0x35, 0, 0x35, 0x34}, {0x35, 1, 0x37, 0x36}, {0x32, 1, 0x32, 0x32}, {0x3C, 0, 0x3C, 0x3C}};
  for (const CommandCase &c : cases) {
    Rec x = front(0);
    x.code = c.code;
    put_records({x});
    put_word(guest_semitransparency, c.semi);
    in_all_modes([&](RunMode mode) {
      run(1);
      ASSERT_EQ(chains_.size(), 1u);
      EXPECT_EQ(chains_[0][SUBDIV_COLOUR_CODE / 4] >> 24, r().code_mask == 0xFE ? c.masked : c.kept)
          << psx_test::run_mode_name(mode) << " code " << (int)c.code << " semi " << c.semi;
    });
  }
}

// Vertex entries need only half-word alignment, and the index is unsigned:
// 0xFFFF is the entry 0x7FFF8 bytes in.
TEST_P(SubdivFrame, CornersAreCopiedFromAnyHalfWordAndUnsignedIndex) {
  const u32 verts = kVerts + 2;
  Rec x = front(0);
  x.v = {0xFFFF, 1, 0x8000};
  put_records({x});
  const u8 bytes[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
  for (u32 k = 0; k < 3; ++k)
    for (u32 b = 0; b < 8; ++b) cpu.write_byte(verts + 8u * x.v[k] + b, (u8)(bytes[b] + k));
  in_all_modes([&](RunMode mode) {
    run(1, 2, verts);
    for (u32 k = 0; k < 3; ++k)
      for (u32 b = 0; b < 8; ++b)
        EXPECT_EQ(cpu.read_byte(v_addr(k) + b) & 0xFFu, (u32)(u8)(bytes[b] + k)) << psx_test::run_mode_name(mode) << " corner " << k;
  });
}

// The renderer itself never loads from the normal array; the lit ones hand
// the helper the normals' addresses.
TEST_P(SubdivFrame, TheNormalArrayIsNeverReadHere) {
  Rec x = front(0);
  x.n = {0xFFFF, 0, 3};
  put_records({x, front(1)});
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    run(2);
    EXPECT_EQ(chains_.size(), 2u);
    for (const psx_test::Access &a : loads())
      EXPECT_FALSE(a.address - kNormals < 0x80000u) << psx_test::run_mode_name(mode) << " read 0x" << std::hex << a.address;
  });
}

// The transform gets its protocol's eight words; the light helpers their
// fifteen, with the material word at sp+64 and the depth read back from
// sp+68.
TEST_P(SubdivFrame, TheHelperGetsItsProtocolsArguments) {
  Rec x = front(0, kDepthOffset + 12);
  x.n = {0xFFFF, 5, 2};
  put_records({x});
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    run(1);
    ASSERT_EQ(stub_calls(r().transform).size(), 1u) << m;
    const psx_test::StubCall &c = stub_calls(r().transform)[0];
    const u32 sp = c.gpr[kSp];
    EXPECT_EQ(sp, cpu.gpr[kSp] - r().frame) << m;
    for (u32 k = 0; k < 3; ++k) EXPECT_EQ(c.gpr[4 + k], v_addr(k)) << m;
    std::vector<u32> want, got;
    if (lit(r())) {
      want = {kNormals + 0x7FFF8u, kNormals + 40, kNormals + 16, sp + 64};
      for (u32 k = 0; k < 3; ++k) want.push_back(v_addr(k) + SUBDIV_VERTEX_SCREEN_XY);
      for (u32 k = 0; k < 3; ++k) want.push_back(v_addr(k) + SUBDIV_VERTEX_COLOUR);
      want.push_back(sp + 68), want.push_back(sp + 72);
      got.push_back(c.gpr[7]);
      for (u32 off = 16; off <= 56; off += 4) got.push_back(word(sp + off));
      EXPECT_EQ(word(sp + 64), sf::kTexturedTemplate) << m;
    } else {
      want = {v_addr(0) + SUBDIV_VERTEX_SCREEN_XY, v_addr(1) + SUBDIV_VERTEX_SCREEN_XY, v_addr(2) + SUBDIV_VERTEX_SCREEN_XY,
              sp + 40, sp + 44, sp + 48};
      got.push_back(c.gpr[7]);
      for (u32 off = 16; off <= 32; off += 4) got.push_back(word(sp + off));
    }
    EXPECT_EQ(got, want) << m;
    ASSERT_EQ(chains_.size(), 1u) << m;
    EXPECT_EQ(chains_[0][SUBDIV_OT_ENTRY / 4], kOt + 12) << m;
    const auto &d = stub_calls(r().depth_store);
    ASSERT_EQ(d.size(), 1u) << m;
    for (u32 k = 0; k < 3; ++k) EXPECT_EQ(d[0].gpr[4 + k], v_addr(k) + SUBDIV_VERTEX_SCREEN_Z) << m;
  });
}

// The description names what the translation and its listing hold: every
// block it names is a resume point of the entry's function, and the listing
// lowers sp by the frame and calls each callee right before its return key.
TEST_P(SubdivFrame, TheDescriptionMatchesTheTranslationAndItsListing) {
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
  for (u32 b : {r().cursor_block, r().loop_head, r().transform_return, r().depth_return, r().chain_return, r().loop_tail,
                r().exit_block}) {
    const PsxGameDispatchEntry *k = row(b);
    ASSERT_NE(k, nullptr) << std::hex << b;
    EXPECT_EQ(k->resume_pc, b);
    EXPECT_EQ(k->fn, entry->fn) << std::hex << b;
  }
  const RendererListing l = listing_of(r());
  const std::vector<u32> &words = psx_test::listing_words(psx_test::source_dir(__FILE__) / l.file, l.first);
  const auto at = [&](u32 a) { return words.at((a - l.first) / 4); };
  const auto jal = [](u32 target) { return 0x0C000000u | (target >> 2 & 0x03FFFFFFu); };
  EXPECT_EQ(at(r().entry), 0x27BD0000u | (-r().frame & 0xFFFFu));
  EXPECT_EQ(at(r().transform_return - 8), jal(r().transform));
  EXPECT_EQ(at(r().depth_return - 8), jal(r().depth_store));
  EXPECT_EQ(at(r().chain_return - 8), jal(r().chain));
  EXPECT_EQ(at(r().exit_block + 44), 0x03E00008u); // jr ra, then sp raised by the frame
  EXPECT_EQ(at(r().exit_block + 48), 0x27BD0000u | r().frame);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SubdivFrame, ::testing::ValuesIn(subdiv_frame::kRenderers), renderer_name);

} // namespace
