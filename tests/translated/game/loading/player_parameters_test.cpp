// The player parameter set-up in every run mode: the table load, the block
// adder, base and modifier rows per player, and the cross-player halving,
// doubling and clamp of value 3.
#include "translated/game/loading/guest_game_loading.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/translated/game/loading/loading_fixture.h"

namespace {

using psx_test::RunMode;

constexpr u32 kLoadA0 = 0x800F813Cu, kLoadA2 = 0x800F8140u, kSetUp = 0x800F81A0u, kAdd = 0x800F83FCu;
constexpr u32 kFill = 0x801282ACu;
constexpr u32 kTableSize = 0x2C2Cu;
constexpr u32 kValue3 = PARAM_BLOCK_VALUES + 6;

u32 player_record(u32 p) { return guest_players + PLAYER_BYTES * p; }

class PlayerParametersTest : public psx_test::LoadingHarness {
 protected:
  void SetUp() override {
    LoadingHarness::SetUp();
    load_listing(PSX_LISTING("player_parameters.s"), kLoadA0);
    stub_request_machine();
    step_answers = {1, 0xFFFFFFFFu, 0};
    put_word(guest_file_sector + 4 * GAME_FILE_DATA_ARCHIVE, 0x6100);
    const u32 row2 = guest_data_archive_rows + 2 * ARCHIVE_ENTRY_SIZE;
    put_half(row2 + ARCHIVE_ENTRY_SECTOR_OFFSET, 0x8044);
    put_half(row2 + ARCHIVE_ENTRY_SECTOR_COUNT, 0x9005);
    put_word(row2 + ARCHIVE_ENTRY_BYTE_SIZE, kTableSize);
    stub(kFill, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &at) {
      for (u32 i = 0; i < at.gpr[6]; ++i) c.write_byte(at.gpr[4] + i, at.gpr[5]);
    });
  }
  // A row: values v + 3 i, value 3 given apart, key and flags.
  void put_row(u32 base, u32 r, u32 key, u16 v, u16 value3, u32 flags) {
    const u32 row = base + PARAM_BLOCK_SIZE * r;
    put_word(row + PARAM_BLOCK_KEY, key);
    for (u32 i = 0; i < 18; ++i) put_half(row + PARAM_BLOCK_VALUES + 2 * i, (u16)(v + 3 * i));
    put_half(row + kValue3, value3);
    put_word(row + PARAM_BLOCK_FLAGS, flags);
  }
  // Every row a base or non-matching modifier with distinct values; the
  // modifier list ends at `end` (none when past 255).
  void put_table(u32 base, u32 end) {
    for (u32 r = 0; r < 260; ++r)
      put_row(base, r, r == end ? 0xFFFFFFFEu : 0x70000000u + r, (u16)(0x100 * r), (u16)(0x100 * r + 6), 0);
  }
  void put_player(u32 p, u32 row, u32 group, u32 pair, u32 choice, u16 target) {
    put_word(player_record(p) + PR_PARAM_ROW, row);
    put_word(player_record(p) + PR_TYPE, group);
    put_word(player_record(p) + PR_VARIANT, pair);
    put_word(player_record(p) + PR_VARIANT_CHOICE, choice);
    put_half(player_record(p) + PR_PARAM_TARGET, target);
    for (u32 o = PR_PARAMS; o < PR_PARAMS_SECOND + PARAM_BLOCK_SIZE; o += 4) put_word(player_record(p) + o, 0xEEEEEEEEu);
  }
};

TEST_F(PlayerParametersTest, TheTableLoadsToEitherEntrysDestination) {
  const struct {
    u32 entry;
    std::array<u32, 4> args;
  } cases[] = {{kLoadA0, {0x80012344u, 1, 2}}, {kLoadA2, {1, 2, 0x80012344u}}};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      restart_machine();
      EXPECT_EQ(call(c.entry, c.args), kTableSize) << run_mode_name(mode);
      EXPECT_EQ(posts, (std::vector<Post>{{0x6100 + 0x8044, 0x9005, 0x80012344u}}));
      expect_polls(1);
    });
  }
}

TEST_F(PlayerParametersTest, TheAdderWrapsValuesAndOrsFlags) {
  constexpr u32 kDst = 0x80100000u, kSrc = 0x80100100u;
  put_word(kDst, 0x11111111u);
  put_word(kSrc, 0x22222222u);
  for (u32 i = 0; i < 18; ++i) {
    put_half(kDst + 4 + 2 * i, (u16)(0xFFF0 + i));
    put_half(kSrc + 4 + 2 * i, (u16)(0x20 * i + 1));
  }
  put_word(kDst + 40, 0x80000011u);
  put_word(kSrc + 40, 0x00000120u);
  in_all_modes([&](RunMode mode) {
    call(kAdd, {kDst, kSrc});
    EXPECT_EQ(word(kDst), 0x11111111u) << run_mode_name(mode);
    for (u32 i = 0; i < 18; ++i) EXPECT_EQ(half(kDst + 4 + 2 * i), (0xFFF0u + i + 0x20 * i + 1) & 0xFFFFu) << i;
    EXPECT_EQ(word(kDst + 40), 0x80000131u);
  });
}

// Both player loops store only into the records: each reading of the count
// after the first is the one above 0 that let the first loop in, never
// negative nor 0.
TEST_F(PlayerParametersTest, BlocksTakeTheBaseRowAndTheFirstMatchingModifier) {
  const struct {
    u32 load_address, end;
    u32 row, key_row, second_key_row; // the player's base row; rows given its key (0: none)
    s32 base, modifier;              // the rows expected in the block, -1 none
  } cases[] = {
      {0x80010000u, 200, 5, 120, 130, 5, 120},   // first match only
      {0x80010002u, 200, 93, 94, 0, 93, 94},     // the table at 0x80010004
      {0x80010000u, 150, 7, 160, 0, 7, -1},      // past the end marker
      {0x80010000u, 300, 7, 255, 0, 7, 255},     // no marker: row 255 is the last looked at
      {0x80010000u, 300, 7, 256, 0, 7, -1},
      {0x80010000u, 200, 94, 0, 0, -1, -1},      // no base row, no match: all zero
      {0x80010003u, 200, 0xFFFFFFFFu, 99, 0, -1, 99},
  };
  for (const auto &c : cases) {
    const u32 base = (c.load_address + 3) & ~3u;
    put_table(base, c.end);
    // Key (3 << 8) | (0x25 << 4) | 1: the words unmasked, only bit 0 of the choice.
    const u32 key = (3u << 8) | (0x25u << 4) | 1u;
    if (c.key_row) put_row(base, c.key_row, key, 0x10, 0x20, 0x100);
    if (c.second_key_row) put_row(base, c.second_key_row, key, 0x1000, 0x2000, 0x200);
    put_player(0, c.row, 3, 0x25, 0xFFFFFFF7u, 0);
    put_half(guest_player_count, 1);
    put_word(guest_load_address, c.load_address);
    in_all_modes([&](RunMode mode) {
      restart_machine();
      EXPECT_EQ(call(kSetUp), kTableSize) << run_mode_name(mode);
      EXPECT_EQ(posts.at(0).dest, base);
      EXPECT_EQ(word(guest_load_address), c.load_address);
      EXPECT_EQ(word(player_record(0) + PR_PARAMS), 0u); // the key word is never added
      u32 flags = 0;
      for (u32 i = 0; i < 18; ++i) {
        u32 v = 0;
        for (const s32 r : {c.base, c.modifier}) {
          if (r < 0) continue;
          v += half(base + PARAM_BLOCK_SIZE * r + PARAM_BLOCK_VALUES + 2 * i);
        }
        if (i == 3) v = (s16)v > 8192 ? 8192 : v; // the clamp of value 3
        EXPECT_EQ(half(player_record(0) + PR_PARAMS + PARAM_BLOCK_VALUES + 2 * i), v & 0xFFFF) << i << " " << c.row;
      }
      for (const s32 r : {c.base, c.modifier})
        if (r >= 0) flags |= word(base + PARAM_BLOCK_SIZE * r + PARAM_BLOCK_FLAGS);
      EXPECT_EQ(word(player_record(0) + PR_PARAMS + PARAM_BLOCK_FLAGS), flags);
      EXPECT_EQ(bytes(player_record(0) + PR_PARAMS_SECOND, PARAM_BLOCK_SIZE), std::vector<u8>(PARAM_BLOCK_SIZE, 0));
    });
  }
}

TEST_F(PlayerParametersTest, NoActivePlayerTouchesNoRecord) {
  for (const u16 count : {0, 0xFFFF}) {
    put_table(0x80010000u, 200);
    put_player(0, 5, 0, 0, 0, 0);
    put_player(1, 6, 0, 0, 0, 0);
    put_half(guest_player_count, count);
    put_word(guest_load_address, 0x80010000u);
    const std::vector<u8> before = bytes(player_record(0), 2 * PLAYER_BYTES);
    in_all_modes([&](RunMode mode) {
      restart_machine();
      EXPECT_EQ(call(kSetUp), kTableSize) << run_mode_name(mode);
      EXPECT_EQ(posts.size(), 1u);
      EXPECT_EQ(bytes(player_record(0), 2 * PLAYER_BYTES), before);
    });
  }
}

TEST_F(PlayerParametersTest, TheCrossPlayerStepHalvesDoublesAndClamps) {
  constexpr u32 kBase = 0x80010000u;
  struct Player {
    u16 value3;
    u32 flags;
    u16 target;
  };
  const struct {
    u16 count;
    std::vector<Player> players;
    u16 other; // value 3 of the record the case does not make active
    std::vector<u16> expected; // value 3 of records 0, 1, 2 afterwards
  } cases[] = {
      {1, {{9000, 0, 0xFFFF}}, 0x7000, {8192, 0x2000, 0x2222}},           // player 1's record, not active, clamped
      {1, {{0x8000, 0, 0xFFFF}}, 0x9000, {0x8000, 0x9000, 0x2222}},       // negative: not clamped
      {1, {{100, 0x10, 0xFFFF}}, 0xFFFD, {100, 0xFFFE, 0x2222}},          // -3 halves to -2
      {1, {{100, 0x20, 0xFFFF}}, 0xC001, {100, 0x8002, 0x2222}},          // doubling drops bit 15
      {1, {{100, 0x30, 0}}, 0x0007, {100, 0x0007, 0x2222}}, // own target: 100 / 2 * 2
      {1, {{101, 0x30, 0}}, 0x0007, {100, 0x0007, 0x2222}}, // the halving's low bit is lost
      {2, {{5000, 0x20, 0xFFFF}, {3000, 0x20, 0xFFFF}}, 0, {8192, 6000, 0x2222}}, // partners in turn
      {2, {{5000, 0x10, 1}, {7000, 0x20, 1}}, 0, {5000, 7000, 0x2222}}, // halved, then doubled by itself
      {1, {{300, 0x20, 2}}, 0x1234, {300, 0x1234, 8192}}, // target 2: the record after both, doubled, clamped
  };
  for (const auto &c : cases) {
    put_table(kBase, 200);
    for (u32 p = 0; p < 2; ++p) {
      const bool active = p < c.players.size();
      put_player(p, active ? 10 + p : 94, 0x7FF, 0x7FF, 0, active ? c.players[p].target : 0);
      if (active) put_row(kBase, 10 + p, 0, 0, c.players[p].value3, c.players[p].flags);
    }
    put_half(guest_player_count, c.count);
    put_word(guest_load_address, kBase);
    // The record that is not active keeps its old value 3 unless targeted.
    put_half(player_record(1) + PR_PARAMS + kValue3, c.other);
    put_half(player_record(2) + PR_PARAMS + kValue3, 0x2222);
    in_all_modes([&](RunMode mode) {
      restart_machine();
      call(kSetUp);
      for (u32 p = 0; p < 3; ++p)
        EXPECT_EQ(half(player_record(p) + PR_PARAMS + kValue3), c.expected[p]) << p << " " << run_mode_name(mode);
    });
  }
}

} // namespace
