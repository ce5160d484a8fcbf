// The selector-table loads in every run mode: the file by the selector's
// half, the row table by its target, selectors and rows out of range, and
// each target entered on its own.
#include "translated/game/loading/guest_game_loading.h"
#include "tests/translated/game/loading/loading_fixture.h"

namespace {

using psx_test::RunMode;

constexpr u32 kEntryLoad = 0x800F75E4u, kSlotLoad = 0x800F76D0u, kItemLoad = 0x800F77C0u;
constexpr u32 kDest = 0x80140002u;

struct Target {
  u32 address, rows;
};
// Per routine its four targets and their tables.
constexpr Target kEntryTargets[4] = {{0x800F7630u, guest_entry_rows_0}, {0x800F763Cu, guest_entry_rows_1},
                                     {0x800F7648u, guest_entry_rows_2}, {0x800F7654u, guest_entry_rows_3}};
constexpr Target kSlotTargets[4] = {{0x800F772Cu, guest_slot_rows_0}, {0x800F7738u, guest_slot_rows_1},
                                    {0x800F7744u, guest_slot_rows_2}, {0x800F7750u, guest_slot_rows_3}};
constexpr Target kItemTargets[4] = {{0x800F7858u, guest_item_rows_0}, {0x800F7864u, guest_item_rows_1},
                                    {0x800F7870u, guest_item_rows_2}, {0x800F787Cu, guest_item_rows_3}};
// Selector n jumps to target kOrder[n]: every target twice, out of order.
constexpr u32 kOrder[8] = {2, 0, 3, 1, 1, 3, 0, 2};

u32 file_sector(u32 index) { return 0x2000u + 0x111u * index; }
u32 row_size(u32 row) { return 0x60000u + (row & 0xFFFFu); }

class SelectorLoadsTest : public psx_test::LoadingHarness {
 protected:
  void SetUp() override {
    LoadingHarness::SetUp();
    load_listing(PSX_LISTING("selector_loads.s"), kEntryLoad);
    stub_request_machine();
    step_answers = {0xFFFFFFFFu, 1, 0};
    for (u32 i = 0; i < 14; ++i) put_word(guest_file_sector + 4 * i, file_sector(i));
    for (u32 row = guest_item_rows_0; row < guest_data_archive_rows; row += ARCHIVE_ENTRY_SIZE) {
      put_half(row + ARCHIVE_ENTRY_SECTOR_OFFSET, (u16)(0x8000u + ((row >> 3) & 0x7FFu)));
      put_half(row + ARCHIVE_ENTRY_SECTOR_COUNT, (u16)(0x9000u + ((row >> 3) & 0xFFu)));
      put_word(row + ARCHIVE_ENTRY_BYTE_SIZE, row_size(row));
    }
    for (u32 n = 0; n < 8; ++n) {
      put_word(guest_entry_selectors + 4 * n, kEntryTargets[kOrder[n]].address);
      put_word(guest_slot_selectors + 4 * n, kSlotTargets[kOrder[n]].address);
      put_word(guest_item_selectors + 4 * n, kItemTargets[kOrder[n]].address);
    }
  }
  // The request a load of `row` from file `file` posts.
  static Post post_of(u32 file, u32 row, u32 dest) {
    return {file_sector(file) + 0x8000u + ((row >> 3) & 0x7FFu), 0x9000u + ((row >> 3) & 0xFFu), dest};
  }
  void expect_load(u32 entry, std::array<u32, 4> args, u32 file, u32 row, u32 dest) {
    in_all_modes([&](RunMode mode) {
      restart_machine();
      EXPECT_EQ(call(entry, args), row_size(row)) << std::hex << entry << " " << args[0] << " " << args[1] << " "
                                                  << run_mode_name(mode);
      EXPECT_EQ(posts, std::vector<Post>{post_of(file, row, dest)}) << std::hex << args[0] << " " << args[1];
      expect_polls(1);
    });
  }
  void expect_refused(u32 entry, std::array<u32, 4> args) {
    in_all_modes([&](RunMode mode) {
      restart_machine();
      EXPECT_EQ(call(entry, args), 0u) << std::hex << entry << " " << args[0] << " " << args[1] << " "
                                       << run_mode_name(mode);
      EXPECT_TRUE(posts.empty());
      EXPECT_TRUE(stub_calls(kStep).empty());
    });
  }
};

TEST_F(SelectorLoadsTest, EntryAndSlotLoadsPickTheirFileAndTable) {
  for (u32 sel = 0; sel < 8; ++sel) {
    const u32 row = 5 + sel; // rows past 7 of the 8-row tables: not checked
    expect_load(kEntryLoad, {row, sel, kDest}, sel < 4 ? 4 : 7, kEntryTargets[kOrder[sel]].rows + 8 * row, kDest);
    expect_load(kSlotLoad, {7 - sel % 8, sel, kDest}, sel < 4 ? 5 : 8,
                kSlotTargets[kOrder[sel]].rows + 8 * (7 - sel % 8), kDest);
  }
  // A negative row below 8 passes the slot load's check.
  expect_load(kSlotLoad, {0xFFFFFFFFu, 1, kDest}, 5, kSlotTargets[kOrder[1]].rows - 8, kDest);
}

TEST_F(SelectorLoadsTest, OutOfRangeArgumentsPostNothing) {
  const struct {
    u32 entry;
    std::array<u32, 4> args;
  } cases[] = {
      {kEntryLoad, {0, 8, kDest}},        {kEntryLoad, {0, 0xFFFFFFFFu, kDest}}, {kEntryLoad, {3, 0x80000000u, kDest}},
      {kSlotLoad, {0, 8, kDest}},         {kSlotLoad, {0, 0xFFFFFFFFu, kDest}},  {kSlotLoad, {8, 2, kDest}},
      {kSlotLoad, {0x7FFFFFFFu, 0, kDest}}, {kItemLoad, {2, 8, 3, kDest}},       {kItemLoad, {7, 0xFFFFFFFFu, 0, kDest}},
  };
  for (const auto &c : cases) expect_refused(c.entry, c.args);
}

TEST_F(SelectorLoadsTest, ItemLoadsReadGroupRowsOrTheFixedRowPastThem) {
  const struct {
    std::array<u32, 4> args;
    u32 file, row;
  } cases[] = {
      {{2, 3, 3, kDest}, 3, kItemTargets[kOrder[3]].rows + 8 * 23},
      {{0, 0, 0, kDest}, 3, kItemTargets[kOrder[0]].rows},
      {{7, 5, 9, kDest}, 6, kItemTargets[kOrder[5]].rows + 8 * 79},
      {{8, 9, 0x55, kDest}, 6, guest_group_rows},               // no selector check past group 7
      {{15, 0xFFFFFFFFu, 0, kDest}, 3, guest_group_rows + 8 * 7}, // -1 is below 4
  };
  for (const auto &c : cases) expect_load(kItemLoad, c.args, c.file, c.row, kDest);
}

TEST_F(SelectorLoadsTest, TheItemLoadReturnsTheSizeItReadBeforeThePost) {
  const u32 row = kItemTargets[kOrder[1]].rows + 8 * 12;
  stub(kPost, 1, psx_test::kCallerSaved, [&](CPUState &c, const psx_test::StubCall &at) {
    posts.push_back({at.gpr[4], at.gpr[5], at.gpr[6]});
    step_cursor = 0;
    c.write_word(row + ARCHIVE_ENTRY_BYTE_SIZE, 0x123u); // the load lands over its own row
  });
  expect_load(kItemLoad, {1, 1, 2, kDest}, 3, row, kDest);
}

TEST_F(SelectorLoadsTest, EachTargetEnteredDirectlyRunsTheCommonPath) {
  const struct {
    const Target *targets;
    u32 row;
  } routines[] = {{kEntryTargets, 6}, {kSlotTargets, 2}, {kItemTargets, 47}};
  // The frame's ra: a stop, as the popped frame leaves sp above the entry's.
  constexpr u32 kBack = 0x80F0E000u;
  stop_at(kBack);
  for (const auto &r : routines) {
    for (u32 t = 0; t < 4; ++t) {
      const u32 file = 3 + t;
      // The state the routine's head leaves: its frame, s0 the file's sector
      // word less its table's low half, s1 the destination, a0 the row.
      const u32 sp = cpu.gpr[29] - 32;
      cpu.gpr[29] = sp;
      put_word(sp + 16, 0x5050u);
      put_word(sp + 20, 0x5151u);
      put_word(sp + 24, kBack);
      cpu.gpr[16] = (guest_file_sector & 0xFFFF0000u) + 4 * file;
      cpu.gpr[17] = kDest + 4 * t;
      cpu.gpr[4] = r.row;
      in_all_modes([&](RunMode mode) {
        restart_machine();
        enter(r.targets[t].address);
        EXPECT_EQ(stopped_at(), kBack & 0x1FFFFFFFu);
        EXPECT_EQ(stop_regs().gpr[2], row_size(r.targets[t].rows + 8 * r.row)) << std::hex << r.targets[t].address << " "
                                                                         << run_mode_name(mode);
        EXPECT_EQ(posts, std::vector<Post>{post_of(file, r.targets[t].rows + 8 * r.row, kDest + 4 * t)});
        EXPECT_EQ(stop_regs().gpr[29], sp + 32);
        EXPECT_EQ(stop_regs().gpr[16], 0x5050u);
        EXPECT_EQ(stop_regs().gpr[17], 0x5151u);
      });
      cpu.gpr[29] = sp + 32;
    }
  }
}

} // namespace
