// The model-set loaders in every run mode: which kinds the players, the game
// state and the secondary kinds mark, the template range, and each marked
// kind's block loaded back to back, relocated and linked below the limit.
#include "translated/game/loading/guest_game_loading.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/translated/game/loading/loading_fixture.h"

#include <set>

namespace {

using psx_test::RunMode;

// The slot array, the 16-byte template below it and the load area at kStart lie apart: 700 slots
// of 16 bytes end at 0x80102BC0, well below 0x80120004, so stores to one cannot disturb another.
constexpr u32 kModels = 0x800F7B18u, kSecondary = 0x800F7E28u;
constexpr u32 kModelRow = 0x800F7AACu, kSecondaryRow = 0x800F7DBCu;
constexpr u32 kFill = 0x801282ACu, kMarks = 0x800F55F4u, kRelocate = 0x8011353Cu, kLink = 0x8011639Cu;
constexpr u32 kSlots = 0x80100000u, kTemplate = 0x800FF000u, kStart = 0x80120004u;

// Each row gets its own size, so a wrong row shifts the destination of the block after it. Sizes
// are multiples of 4, which keeps destinations word-aligned. Row -3 wraps to 0x100 - 0x3C = 0xC4.
u32 block_size(u32 row) { return 0x100u + 0x14u * row; }
// Gives 0 to 3 objects, so rows divisible by 4 load a block but link nothing. Row 0xFFFFFFFD,
// taken unsigned, gives 1.
u32 block_objects(u32 row) { return row % 4; }

u32 player_record(u32 p) { return guest_players + PLAYER_BYTES * p; }

class ModelSetsTest : public psx_test::LoadingHarness {
 protected:
  void SetUp() override {
    LoadingHarness::SetUp();
    load_listing(PSX_LISTING("model_sets.s"), kModels);
    // This stub really writes guest memory: gpr[4] is the start, gpr[5] the value and gpr[6] the
    // byte count.
    stub(kFill, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &at) {
      for (u32 i = 0; i < at.gpr[6]; ++i) c.write_byte(at.gpr[4] + i, at.gpr[5]);
    });
    // Stands in for both row loaders: it stores only the object count in the block and returns the
    // block's size, the two values expect_loaded computes again from the row.
    for (const u32 loader : {kModelRow, kSecondaryRow})
      stub(loader, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &at) {
        c.write_word(at.gpr[5] + MODEL_BLOCK_COUNT, block_objects(at.gpr[4]));
        c.gpr[2] = block_size(at.gpr[4]);
      });
    stub(kRelocate, 0);
    stub(kLink, 0);
    // Four different words, so a template word copied to the wrong place in a slot shows up.
    for (u32 w = 0; w < 4; ++w) put_word(kTemplate + 4 * w, 0x7E000000u + w);
    put_word(guest_load_address, kStart);
    // With no players, state 3 and no secondary kinds nothing is marked; each test adds what it
    // needs.
    put_half(guest_player_count, 0);
    put_half(guest_game_state, 3);
    secondary_in_use({});
  }
  void secondary_in_use(const std::vector<u32> &kinds) {
    // The kinds are captured by value because the stub outlives the argument, which may be a
    // temporary. All 38 bytes are written, so a mark never depends on what the buffer held before.
    stub(kMarks, 0, psx_test::kCallerSaved, [kinds](CPUState &c, const psx_test::StubCall &at) {
      for (u32 k = 0; k < 38; ++k) c.write_byte(at.gpr[4] + k, 0);
      for (const u32 k : kinds) c.write_byte(at.gpr[4] + k, 1);
    });
  }
  // Kind k's first slot: 3 k unless `firsts` names another.
  static s32 first_slot(u32 k, const std::map<u32, s32> &firsts) { return firsts.count(k) ? firsts.at(k) : 3 * (s32)k; }
  // Kind k's row: its archive row and first slot.
  void put_kinds(u32 table, u32 kinds, u32 none, const std::map<u32, u32> &rows,
                 const std::map<u32, s32> &firsts = {}) {
    // The default k % none stays below `none`, so only an entry in `rows` can give a kind the row
    // that means no block. Values are cut to 16 bits: 0xFFFFFFFD is stored as 0xFFFD and must
    // reach the loader sign-extended.
    for (u32 k = 0; k < kinds; ++k) {
      put_half(table + 4 * k + MODEL_KIND_ROW, (u16)(rows.count(k) ? rows.at(k) : k % none));
      put_half(table + 4 * k + MODEL_KIND_FIRST_SLOT, (u16)first_slot(k, firsts));
    }
  }
  // Checks the loads of `kinds` (ascending) with `rows`, links below `limit`.
  void expect_loaded(u32 loader, const std::vector<std::pair<u32, u32>> &kind_rows, u32 limit, u32 result,
                     const std::map<u32, s32> &firsts = {}) {
    const auto &loads = stub_calls(loader);
    ASSERT_EQ(loads.size(), kind_rows.size());
    const auto &relocs = stub_calls(kRelocate);
    ASSERT_EQ(relocs.size(), kind_rows.size());
    // Rows 3, 7 and 11 have sizes 0x13C, 0x18C and 0x1DC, so their blocks start at 0x80120004,
    // 0x80120140 and 0x801202CC, and the total is 0x4A4.
    u32 dest = kStart, total = 0;
    std::vector<std::array<u32, 3>> links;
    for (size_t i = 0; i < kind_rows.size(); ++i) {
      const auto [kind, row] = kind_rows[i];
      EXPECT_EQ(loads[i].gpr[4], row) << kind;
      EXPECT_EQ(loads[i].gpr[5], dest) << kind;
      EXPECT_EQ(relocs[i].gpr[4], dest + 4) << kind;
      s32 slot = first_slot(kind, firsts);
      // The limit is compared as signed: 0xFFFFFFFF is -1 and links no slot from 0 up, while a
      // negative slot passes a limit of 600. The limit cuts each kind's links separately and never
      // its load.
      for (u32 j = 0; j < block_objects(row) && slot < (s32)limit; ++j, ++slot)
        links.push_back({dest + MODEL_BLOCK_OBJECTS, kSlots + MODEL_SLOT_SIZE * (u32)slot, j});
      dest += block_size(row);
      total += block_size(row);
    }
    EXPECT_EQ(result, total);
    EXPECT_EQ(word(guest_load_address), kStart + total);
    const auto &seen = stub_calls(kLink);
    ASSERT_EQ(seen.size(), links.size());
    for (size_t i = 0; i < links.size(); ++i)
      EXPECT_EQ((std::array<u32, 3>{seen[i].gpr[4], seen[i].gpr[5], seen[i].gpr[6]}), links[i]) << i;
  }
  void expect_template(u32 first, u32 last) {
    // One slot on either side must still hold the clear_slots pattern, so `first` must be at least
    // 1 and `last` at most 698.
    for (u32 s = first - 1; s <= last + 1; ++s)
      for (u32 w = 0; w < 4; ++w) {
        const bool in = s >= first && s <= last;
        ASSERT_EQ(word(kSlots + 16 * s + 4 * w), in ? 0x7E000000u + w : 0xA5A5A5A5u) << s;
      }
  }
  void clear_slots() {
    for (u32 s = 0; s < 700; ++s)
      for (u32 w = 0; w < 4; ++w) put_word(kSlots + 16 * s + 4 * w, 0xA5A5A5A5u);
  }
};

// The player loop stores only marks: the count read again after a player is
// the one above 0 that let the loop in, never negative.
TEST_F(ModelSetsTest, PlayersGameStateAndSecondaryKindsMarkModelKinds) {
  struct PlayerKind {
    u8 block0, block1;
    u16 kind;
  };
  // A player with both block counts 0 marks nothing, nor does kind 0xFFFF, while 91, 92 and 0x7FFF
  // come out as kind 0. Two players on one kind still give one load. Secondary kinds 29 and 30 add
  // only kind 28.
  const struct {
    std::vector<PlayerKind> players;
    u16 state;
    std::vector<u32> secondary;
    std::map<u32, u32> rows;     // kind rows apart from k % 84
    std::vector<u32> kinds;      // marked, ascending
  } cases[] = {
      {{}, 3, {}, {}, {}},
      {{}, 12, {}, {}, {8, 34}},
      {{{1, 0, 92}, {0, 2, 91}}, 3, {}, {}, {0}},
      {{{0, 0, 5}, {1, 1, 0xFFFF}}, 3, {}, {}, {}},
      {{{0, 1, 90}, {1, 0, 0x7FFF}}, 3, {28}, {}, {0, 28, 90}},
      {{{1, 1, 40}}, 12, {30, 29}, {{8, 84}, {34, 17}, {40, 17}}, {28, 34, 40}}, // 8: none; 34 and 40 share a row
  };
  for (const auto &c : cases) {
    put_kinds(guest_model_kinds, MODEL_KINDS, 84, c.rows);
    put_half(guest_player_count, (u16)c.players.size());
    for (u32 p = 0; p < c.players.size(); ++p) {
      cpu.write_byte(player_record(p) + PR_VARIANT_BLOCK_COUNT(0), c.players[p].block0);
      cpu.write_byte(player_record(p) + PR_VARIANT_BLOCK_COUNT(1), c.players[p].block1);
      put_half(player_record(p) + PR_VARIANT_MODEL_KIND, c.players[p].kind);
    }
    put_half(guest_game_state, c.state);
    secondary_in_use(c.secondary);
    clear_slots();
    put_word(guest_load_address, kStart);
    std::vector<std::pair<u32, u32>> loads;
    // A marked kind with row 84 has no block and is left out. Otherwise kind 90 has row 90 % 84 =
    // 6: two objects, linked to slots 270 and 271.
    for (const u32 k : c.kinds) {
      const u32 row = c.rows.count(k) ? c.rows.at(k) : k % 84;
      if (row != 84) loads.push_back({k, row});
    }
    in_all_modes([&](RunMode mode) {
      const u32 result = call(kModels, {kSlots, 600, kTemplate});
      SCOPED_TRACE(run_mode_name(mode));
      expect_loaded(kModelRow, loads, 600, result);
      ASSERT_EQ(stub_calls(kMarks).size(), 1u);
      EXPECT_EQ(stub_calls(kMarks)[0].gpr[5], 38u);
      expect_template(367, 510);
    });
  }
}

// The player count and the game state are signed: negative ones mark nothing.
TEST_F(ModelSetsTest, ANegativePlayerCountOrGameStateMarksNothing) {
  const struct {
    s16 count, state;
  } cases[] = {{-1, 3}, {-32768, 12}, {1, -12}};
  put_kinds(guest_model_kinds, MODEL_KINDS, 84, {});
  cpu.write_byte(player_record(0) + PR_VARIANT_BLOCK_COUNT(0), 1);
  put_half(player_record(0) + PR_VARIANT_MODEL_KIND, 0xFFFB); // -5: no kind either
  for (const auto &c : cases) {
    SCOPED_TRACE(c.count);
    SCOPED_TRACE(c.state);
    put_half(guest_player_count, (u16)c.count);
    put_half(guest_game_state, (u16)c.state);
    clear_slots();
    put_word(guest_load_address, kStart);
    in_all_modes([&](RunMode mode) {
      const u32 result = call(kModels, {kSlots, 600, kTemplate});
      SCOPED_TRACE(run_mode_name(mode));
      std::vector<std::pair<u32, u32>> loads;
      // State 12 marks its two kinds even when the player count is negative. Row 8 has no objects;
      // row 34 has two, for slots 102 and 103.
      if (c.state == 12) loads = {{8, 8}, {34, 34}};
      expect_loaded(kModelRow, loads, 600, result);
      expect_template(367, 510);
    });
  }
}

// Rows and first slots are signed and taken as the tables give them: kind 2's
// row -3 goes to the loader as it is, kind 3's first slot -2 links slots -2,
// -1 and 0 below the slot array's start.
TEST_F(ModelSetsTest, NegativeRowsAndFirstSlotsAreTakenAsTheTablesGiveThem) {
  const struct {
    u32 routine, loader, table, kinds, none, limit;
  } cases[] = {{kModels, kModelRow, guest_model_kinds, MODEL_KINDS, 84, 600},
               {kSecondary, kSecondaryRow, guest_secondary_kinds, 38, 27, 100}};
  // Kind 2 has one object, for slot 6, and a block of 0xC4 bytes, so kind 3's block starts at
  // 0x801200C8.
  const std::map<u32, u32> rows = {{2, 0xFFFFFFFDu}, {3, 7}};
  const std::map<u32, s32> firsts = {{3, -2}};
  put_half(guest_player_count, 2);
  for (u32 p = 0; p < 2; ++p) {
    cpu.write_byte(player_record(p) + PR_VARIANT_BLOCK_COUNT(0), 1);
    put_half(player_record(p) + PR_VARIANT_MODEL_KIND, (u16)(2 + p));
  }
  // The same two kinds as the players', so one set-up and one expected list serve both routines.
  secondary_in_use({2, 3});
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kinds);
    put_kinds(c.table, c.kinds, c.none, rows, firsts);
    clear_slots();
    put_word(guest_load_address, kStart);
    in_all_modes([&](RunMode mode) {
      const u32 result = call(c.routine, {kSlots, c.limit, kTemplate});
      SCOPED_TRACE(run_mode_name(mode));
      expect_loaded(c.loader, {{2, 0xFFFFFFFDu}, {3, 7}}, c.limit, result, firsts);
    });
  }
}

TEST_F(ModelSetsTest, LinksStopAtTheLimitButBlocksStayCounted) {
  // Kinds 2 (slots 6..), 3 (slots 9..) and 5 (slots 15..) with 3 objects each.
  const struct {
    // Slots linked: none for 0, slot 6 for 7, slots 6 to 9 for 10, slots 6 to 11 and 15 for 16,
    // all nine for 18 and 1000, none for 0xFFFFFFFF. The returned total is 0x4A4 each time.
    u32 limit;
  } cases[] = {{0}, {7}, {10}, {16}, {18}, {0xFFFFFFFFu}, {1000}};
  for (const auto &c : cases) {
    put_kinds(guest_model_kinds, MODEL_KINDS, 84, {{2, 3}, {3, 7}, {5, 11}});
    put_half(guest_player_count, 3);
    const u16 kinds[3] = {2, 3, 5};
    for (u32 p = 0; p < 3; ++p) {
      cpu.write_byte(player_record(p) + PR_VARIANT_BLOCK_COUNT(0), 1);
      put_half(player_record(p) + PR_VARIANT_MODEL_KIND, kinds[p]);
    }
    clear_slots();
    put_word(guest_load_address, kStart);
    in_all_modes([&](RunMode mode) {
      const u32 result = call(kModels, {kSlots, c.limit, kTemplate});
      SCOPED_TRACE(run_mode_name(mode));
      expect_loaded(kModelRow, {{2, 3}, {3, 7}, {5, 11}}, c.limit, result);
    });
  }
}

// Kinds given out of order load in ascending order, and row 27 means no block. Kind 37 loads row
// 10, but its first slot, 111, is past the limit of 100, so nothing is linked. Kinds 4 and 5 share
// row 4 and each load a copy.
TEST_F(ModelSetsTest, SecondaryKindsLoadFromTheSecondaryArchive) {
  const struct {
    std::vector<u32> in_use;
    std::map<u32, u32> rows;
    std::vector<std::pair<u32, u32>> loads;
  } cases[] = {
      {{}, {}, {}},
      {{37, 0, 12}, {{12, 27}}, {{0, 0}, {37, 10}}},
      {{4, 5, 30}, {{5, 4}}, {{4, 4}, {5, 4}, {30, 3}}},
  };
  for (const auto &c : cases) {
    put_kinds(guest_secondary_kinds, 38, 27, c.rows);
    secondary_in_use(c.in_use);
    clear_slots();
    put_word(guest_load_address, kStart);
    in_all_modes([&](RunMode mode) {
      const u32 result = call(kSecondary, {kSlots, 100, kTemplate});
      SCOPED_TRACE(run_mode_name(mode));
      expect_loaded(kSecondaryRow, c.loads, 100, result);
      ASSERT_EQ(stub_calls(kMarks).size(), 1u);
      // The marks buffer lies in the routine's own frame, 16 bytes above its stack pointer.
      EXPECT_EQ(stub_calls(kMarks)[0].gpr[4], stub_calls(kMarks)[0].gpr[29] + 16);
      // This range starts right after the model kinds' last slot, 510, and is filled although the
      // link limit is only 100.
      expect_template(511, 616);
    });
  }
}

} // namespace
