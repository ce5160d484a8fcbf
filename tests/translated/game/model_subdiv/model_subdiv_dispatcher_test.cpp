// The second model drawing dispatcher with recording renderer slots: the
// settings and work-area header, the column and group, every kind's slot,
// argument list and record size, the walk's threading of the primitive
// pointer, the unknown-kind message, and the ends of a walk on bad data.
#include "tests/translated/game/model_subdiv/model_subdiv_dispatch_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace model_subdiv_test;
using psx_test::RunMode;

class SubdivDispatcher : public SubdivDispatch {
 protected:
  void SetUp() override {
    SubdivDispatch::SetUp();
    load_listing(PSX_LISTING("model_subdiv_dispatcher.s"), kDispatch);
  }
};

// Checks one call's argument list for its block.
void expect_arguments(const Call &c, u32 block, u32 count, u32 p) {
  const auto &r = c.regs.gpr;
  EXPECT_EQ(r[kA0], block);
  EXPECT_EQ(r[kA1], kVerts);
  if (plain_slot(c.slot)) {
    EXPECT_EQ(r[kA2], p);
    EXPECT_EQ(r[kA3], count);
    EXPECT_EQ(c.stack[0], kShift);
    EXPECT_EQ(c.stack[1], kHeader);
    EXPECT_EQ(c.stack[2], kWork);
  } else {
    EXPECT_EQ(r[kA2], kNormals);
    EXPECT_EQ(r[kA3], p);
    EXPECT_EQ(c.stack[0], count);
    EXPECT_EQ(c.stack[1], kShift);
    EXPECT_EQ(c.stack[2], kHeader);
    EXPECT_EQ(c.stack[3], kWork);
  }
  EXPECT_EQ(r[31] & 0xFFFFF000u, 0x8011F000u) << "a return key of the dispatcher";
}

TEST_F(SubdivDispatcher, Bit31SkipsTheObjectWithNothingStoredOrCalled) {
  lay({{1, 0, 0x20, 16}});
  const u32 settings[] = {guest_attribute_low_bits, guest_object_light_mode, guest_object_light_mode_enable,
                          guest_lighting_off, guest_subdivision_levels, guest_semitransparency};
  for (u32 k = 0; k < 6; ++k) put_word(settings[k], 0xC0DE0000u | k);
  for (u32 attribute : {0x80000000u, 0xFFFFFFFFu, 0x80000E48u}) {
    put_word(kRecord + MODINST_ATTRIBUTE, attribute);
    in_all_modes([&](RunMode mode) {
      record_stores();
      draw(attribute);
      EXPECT_TRUE(calls_.empty()) << psx_test::run_mode_name(mode);
      for (u32 k = 0; k < 6; ++k) EXPECT_EQ(word(settings[k]), 0xC0DE0000u | k);
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(kWork + 4 * k), 0xDEAD0000u | k);
      EXPECT_EQ(word(guest_next_primitive), kPackets);
      EXPECT_EQ(stores().size(), 10u) << "only the saved registers are written";
    });
  }
}

// Column and group from the attribute and default_light_mode; the settings
// and the work-area header as decoded.
// The enable word is the attribute's bit 5, stored just before it is tested,
// so a nonzero one is always 1.
TEST_F(SubdivDispatcher, DecodesTheSettingsAndPicksColumnAndGroup) {
  struct Case {
    u32 attribute, default_mode, column, group;
    bool reads_default;
  } const cases[] = {
      {0x00000040u, 1, 2, 0, false}, {0x00000078u, 3, 2, 0, false}, {0x00000000u, 3, 1, 0, true},
      {0x00000018u, 2, 0, 0, true},  {0x00000000u, 0, 0, 0, true},  {0x00000028u, 0, 1, 0, false},
      {0x00000038u, 2, 1, 0, false}, {0x00000030u, 3, 0, 0, false}, {0x00000E00u, 1, 1, 1, true},
      {0x00000A48u, 1, 2, 1, false}, {0x40000228u, 2, 1, 1, false}, {0x3FFFF187u, 1, 1, 0, true},
  };
  lay({{1, 0, 0x20, 16}, {1, 0, 0x21, 16}});
  for (const Case &t : cases) {
    SCOPED_TRACE(t.attribute);
    put_word(draw_mode, t.default_mode);
    put_word(guest_next_primitive, kPackets);
    for (u32 k = 0; k < 3; ++k) put_word(kWork + 4 * k, 0xDEAD0000u | k);
    in_all_modes([&](RunMode mode) {
      record_loads_and_gte();
      draw(t.attribute);
      ASSERT_EQ(calls_.size(), 2u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(calls_[0].slot, 3 * t.group + t.column);
      EXPECT_EQ(calls_[1].slot, 6 + t.group) << "records without normals ignore the column";
      expect_arguments(calls_[0], kBlocks, 1, kPackets);
      expect_arguments(calls_[1], kBlocks + 16, 1, kPackets + 0x40 + 4 * calls_[0].slot);
      EXPECT_EQ(word(guest_attribute_low_bits), t.attribute & 7);
      EXPECT_EQ(word(guest_object_light_mode), (t.attribute >> 3) & 3);
      EXPECT_EQ(word(guest_object_light_mode_enable), (t.attribute >> 5) & 1);
      EXPECT_EQ(word(guest_lighting_off), (t.attribute >> 6) & 1);
      EXPECT_EQ(word(guest_subdivision_levels), (t.attribute >> 9) & 7);
      EXPECT_EQ(word(guest_semitransparency), (t.attribute >> 30) & 1);
      const u32 levels = (t.attribute >> 9) & 7;
      const u32 work[3] = {levels ? levels : 0xDEAD0000u, levels ? 320u : 0xDEAD0001u, levels ? 240u : 0xDEAD0002u};
      for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(kWork + 4 * k), work[k]);
      if (mode != RunMode::interpreted) {
        bool read = false;
        for (const auto &l : loads()) read |= l.address == draw_mode;
        EXPECT_EQ(read, t.reads_default);
      }
    });
  }
}

// Every mode (and its bit-1 twin), with and without the vertex-colour flag,
// in both groups: the slot, the argument list and the record size that puts
// the next block where the handler says.
TEST_F(SubdivDispatcher, EveryKindCallsItsSlotAndStepsByItsRecordSize) {
  for (const Kind &k : kKinds) {
    for (u8 twin : {u8(0), u8(2)}) {
      for (u8 flags : {u8(0), u8(4)}) {
        for (u32 group : {0u, 1u}) {
          SCOPED_TRACE(testing::Message() << std::hex << "mode " << (k.mode | twin) << " flags " << +flags
                                          << " group " << group);
          const bool colours = flags && k.colour_row >= 0;
          const u32 size = colours ? k.colour_size : k.size;
          lay({{2, flags, u8(k.mode | twin), size}, {1, 0, 0x21, 16}});
          const u32 slot = colours ? 64 + 3 * (u32)k.colour_row + 1
                                   : 8 * k.row + (k.normals ? 3 * group + 1 : 6 + group);
          in_all_modes([&](RunMode mode) {
            draw(group ? 0x00000228u : 0x00000028u); // column 1
            ASSERT_EQ(calls_.size(), 2u) << psx_test::run_mode_name(mode);
            EXPECT_EQ(calls_[0].slot, slot);
            expect_arguments(calls_[0], kBlocks, 2, kPackets);
            EXPECT_EQ(calls_[1].slot, 6 + group);
            expect_arguments(calls_[1], kBlocks + 2 * size, 1, kPackets + 0x40 + 4 * slot);
          });
        }
      }
    }
  }
}

// Blocks of 2, 3 and 1 records: each renderer gets the pointer the one
// before returned, guest_next_primitive holds it between, and the walk
// ends when the records are used up.
TEST_F(SubdivDispatcher, ThreadsThePrimitivePointerThroughTheBlocks) {
  lay({{2, 0, 0x34, 28}, {3, 0, 0x3D, 44}, {1, 4, 0x30, 28}});
  in_all_modes([&](RunMode mode) {
    draw(0x00000040u);
    ASSERT_EQ(calls_.size(), 3u) << psx_test::run_mode_name(mode);
    const u32 slots[3] = {8 * 3 + 2, 8 * 7 + 6, 64 + 3 + 2};
    const u32 blocks[3] = {kBlocks, kBlocks + 56, kBlocks + 56 + 132};
    const u32 counts[3] = {2, 3, 1};
    u32 p = kPackets;
    for (u32 i = 0; i < 3; ++i) {
      EXPECT_EQ(calls_[i].slot, slots[i]);
      EXPECT_EQ(calls_[i].next_primitive, p);
      expect_arguments(calls_[i], blocks[i], counts[i], p);
      p += 0x40 + 4 * slots[i];
    }
    EXPECT_EQ(word(guest_next_primitive), p);
  });
}

// A mode outside the table prints once, with the masked mode and the block,
// and ends the object; nothing more is drawn.
TEST_F(SubdivDispatcher, AnUnknownKindPrintsOnceAndEndsTheObject) {
  struct Case {
    u8 mode, printed;
  } const cases[] = {{0x42, 0x40}, {0x1F, 0x1D}, {0x00, 0x00}, {0xFF, 0xFD}, {0x3E + 2, 0x40}};
  for (const Case &t : cases) {
    SCOPED_TRACE(+t.mode);
    lay({{1, 0, 0x21, 16}, {2, 0, t.mode, 16}, {1, 0, 0x21, 16}});
    in_all_modes([&](RunMode mode) {
      draw(0);
      ASSERT_EQ(calls_.size(), 1u) << psx_test::run_mode_name(mode);
      const auto &printed = stub_calls(kPrint);
      ASSERT_EQ(printed.size(), 1u);
      EXPECT_EQ(printed[0].gpr[kA0], guest_subdiv_report_format);
      EXPECT_EQ(printed[0].gpr[kA1], t.printed);
      EXPECT_EQ(printed[0].gpr[kA2], kBlocks + 16);
      EXPECT_EQ(word(guest_next_primitive), kPackets + 0x40 + 4 * 6);
    });
  }
}

TEST_F(SubdivDispatcher, AnObjectWithoutRecordsStoresTheSettingsAndCallsNothing) {
  lay({{1, 0, 0x20, 16}}, 0);
  in_all_modes([&](RunMode) {
    draw(0x00000C5Fu);
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(word(guest_subdivision_levels), 6u);
    EXPECT_EQ(word(kWork), 6u);
    EXPECT_EQ(word(guest_lighting_off), 1u);
  });
}

// Bad counts and empty slots trip what the guest words do not check, so
// they run without the listing.
using SubdivDispatcherGuards = SubdivDispatch;

TEST_F(SubdivDispatcherGuards, ACountOfZeroOrPastTheRecordsLeftEndsTheWalk) {
  struct Case {
    std::vector<Block> blocks;
    int total;
    u32 calls;
  } const cases[] = {
      {{{0, 0, 0x20, 16}}, 1, 0},
      {{{1, 0, 0x21, 16}, {0, 0, 0x20, 16}}, 3, 1},
      {{{3, 0, 0x20, 16}}, 2, 0},
      {{{2, 0, 0x31, 24}, {4, 0, 0x20, 16}}, 5, 1},
      {{{2, 0, 0x31, 24}, {3, 0, 0x20, 16}}, 5, 2},
  };
  for (const Case &t : cases) {
    lay(t.blocks, t.total);
    in_all_modes([&](RunMode mode) {
      draw(0);
      EXPECT_EQ(calls_.size(), t.calls) << psx_test::run_mode_name(mode);
      EXPECT_TRUE(stub_calls(kPrint).empty());
    });
  }
}

TEST_F(SubdivDispatcherGuards, AnEmptySlotCallsNothingAndKeepsThePointer) {
  put_word(guest_game_renderer_table + 4 * (8 * 3 + 1), 0); // gouraud textured triangle, column 1, group 0
  lay({{2, 0, 0x34, 28}, {1, 0, 0x21, 16}});
  in_all_modes([&](RunMode mode) {
    draw(0x00000028u);
    ASSERT_EQ(calls_.size(), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(calls_[0].slot, 6u);
    expect_arguments(calls_[0], kBlocks + 56, 1, kPackets);
    EXPECT_EQ(word(guest_next_primitive), kPackets + 0x40 + 4 * 6);
  });
}

} // namespace
