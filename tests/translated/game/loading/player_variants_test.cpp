// The player variant table in every run mode: the row each record's
// selector words pick, copied whole, and the base value, copied byte and
// value sum derived from it; the table read at the aligned load address.
#include "translated/game/loading/guest_game_loading.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/translated/game/loading/loading_fixture.h"

namespace {

using psx_test::RunMode;

constexpr u32 kVariants = 0x800F78F8u;
constexpr u32 kTableSize = 0x00ABCDEFu;

u8 table_byte(u32 row, u32 offset) { return (u8)(row * 7 + offset * 13 + (offset >> 8)); }

struct Player {
  u32 group, pair, choice;
  u16 adjustment;
  u8 summed; // entry byte 339 of its row
};

class PlayerVariantsTest : public psx_test::LoadingHarness {
 protected:
  void SetUp() override {
    LoadingHarness::SetUp();
    load_listing(PSX_LISTING("player_variants.s"), kVariants);
    stub_request_machine();
    step_answers = {1, 0};
    put_word(guest_file_sector + 4 * GAME_FILE_DATA_ARCHIVE, 0x4400);
    put_half(guest_data_archive_rows + ARCHIVE_ENTRY_SECTOR_OFFSET, 0x8012);
    put_half(guest_data_archive_rows + ARCHIVE_ENTRY_SECTOR_COUNT, 0x9034);
    put_word(guest_data_archive_rows + ARCHIVE_ENTRY_BYTE_SIZE, kTableSize);
  }
  // The table at `base` (as the load leaves it), rows up to `rows`.
  void write_table(u32 base, u32 rows) {
    for (u32 r = 0; r < rows; ++r)
      for (u32 o = 0; o < VARIANT_ENTRY_SIZE; ++o) cpu.write_byte(base + VARIANT_ENTRY_SIZE * r + o, table_byte(r, o));
  }
  static u32 record(u32 p) { return guest_players + PLAYER_BYTES * p; }
  void write_player(u32 p, const Player &pl, u32 base) {
    put_word(record(p) + PR_TYPE, pl.group);
    put_word(record(p) + PR_VARIANT, pl.pair);
    put_word(record(p) + PR_VARIANT_CHOICE, pl.choice);
    put_half(record(p) + PR_VARIANT_ADJUSTMENT, pl.adjustment);
    const u32 row = 20 * pl.group + 2 * pl.pair + (pl.choice & 1);
    cpu.write_byte(base + VARIANT_ENTRY_SIZE * row + VARIANT_SUMMED_BLOCKS, pl.summed);
  }
};

// The loop stores only into the records: the count read again after a
// player is the one above 0 that let the loop in, never negative.
TEST_F(PlayerVariantsTest, EachPlayerGetsTheRowItsSelectorsPick) {
  const struct {
    u32 load_address;
    std::vector<Player> players;
    u16 count;
  } cases[] = {
      {0x80010000u, {{1, 2, 0, 5, 2}, {0, 9, 0xFFFFFFF3u, 0xFFFF, 3}, {2, 0, 2, 0x8000, 0}}, 3},
      {0x80010002u, {{0, 1, 1, 0xFF00, 1}, {1, 0, 0, 0x7FFF, 3}}, 2}, // the table at 0x80010004
      {0x80010003u, {{2, 5, 0, 1, 2}}, 1},
      {0x80010001u, {{0, 0, 0, 0, 0}}, 0},                              // none active: only the load
      {0x80010000u, {{0, 3, 1, 0, 1}, {0, 4, 0, 0, 1}}, 0xFFFF},        // a negative count: none
      // Rows 0 and 19 (base values 32369 and 1014) with -32369 and -32768: 0 and below store 1.
      {0x80010000u, {{0, 0, 0, 0x818F, 1}, {0, 9, 1, 0x8000, 0}}, 2},
  };
  for (const auto &c : cases) {
    const u32 base = (c.load_address + 3) & ~3u;
    write_table(base, 60);
    for (u32 p = 0; p < c.players.size(); ++p) write_player(p, c.players[p], base);
    for (u32 p = 0; p < 3; ++p)
      for (u32 o = PR_VARIANT_ROW; o < PR_VALUE_SUM + 2; o += 4) put_word(record(p) + o, 0x5A5A0000u + o);
    put_word(guest_load_address, c.load_address);
    put_half(guest_player_count, c.count);
    const std::vector<u8> before = bytes(guest_players, 3 * PLAYER_BYTES);
    in_all_modes([&](RunMode mode) {
      restart_machine();
      EXPECT_EQ(call(kVariants), kTableSize) << run_mode_name(mode);
      EXPECT_EQ(posts, (std::vector<Post>{{0x4400 + 0x8012, 0x9034, base}}));
      expect_polls(1);
      EXPECT_EQ(word(guest_load_address), c.load_address);
      const u32 active = (s16)c.count > 0 ? c.count : 0;
      for (u32 p = 0; p < c.players.size(); ++p) {
        const u32 r = record(p);
        if (p >= active) {
          EXPECT_EQ(bytes(r, PLAYER_BYTES),
                    std::vector<u8>(before.begin() + PLAYER_BYTES * p,
                                    before.begin() + PLAYER_BYTES * (p + 1)));
          continue;
        }
        const Player &pl = c.players[p];
        const u32 row = 20 * pl.group + 2 * pl.pair + (pl.choice & 1);
        EXPECT_EQ(bytes(r + PR_VARIANT_ROW, VARIANT_ENTRY_SIZE), bytes(base + VARIANT_ENTRY_SIZE * row, VARIANT_ENTRY_SIZE))
            << p;
        const u32 entry_base = table_byte(row, VARIANT_BASE_VALUE) | table_byte(row, VARIANT_BASE_VALUE + 1) << 8;
        const s32 v = (s32)entry_base + (s16)pl.adjustment;
        EXPECT_EQ(half(r + PR_BASE_VALUE), v <= 0 ? 1u : (u32)v & 0xFFFFu) << p;
        EXPECT_EQ(half(r + PR_VARIANT_BYTE), table_byte(row, VARIANT_COPIED_BYTE)) << p;
        u32 sum = 0;
        for (u32 i = 0; i < pl.summed; ++i) sum += table_byte(row, VARIANT_BLOCK_STRIDE * i + VARIANT_BLOCK_VALUE);
        EXPECT_EQ(half(r + PR_VALUE_SUM), sum & 0xFFFFu) << p;
      }
    });
  }
}

TEST_F(PlayerVariantsTest, TheSumReadsPastTheEntryForLargeCounts) {
  // 255 blocks: value bytes from the copy, then from the record and beyond.
  constexpr u32 kBase = 0x80010000u;
  write_table(kBase, 2);
  write_player(0, {0, 0, 1, 0, 255}, kBase);
  for (u32 i = 3; i < 255; ++i) cpu.write_byte(record(0) + PR_VARIANT_ROW + VARIANT_BLOCK_STRIDE * i + 3, 0xF0 + i % 16);
  put_word(guest_load_address, kBase);
  put_half(guest_player_count, 1);
  u32 sum = 0;
  for (u32 i = 0; i < 3; ++i) sum += table_byte(1, VARIANT_BLOCK_STRIDE * i + VARIANT_BLOCK_VALUE);
  for (u32 i = 3; i < 255; ++i) sum += 0xF0 + i % 16;
  in_all_modes([&](RunMode mode) {
    restart_machine();
    call(kVariants);
    EXPECT_EQ(half(record(0) + PR_VALUE_SUM), sum & 0xFFFFu) << run_mode_name(mode);
  });
}

} // namespace
