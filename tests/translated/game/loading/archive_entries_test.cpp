// The archive entry loads in every run mode: the row's sectors of the right
// archive to the destination as given, polled to the end, the row's size.
#include "translated/game/loading/guest_game_loading.h"
#include "tests/translated/game/loading/loading_fixture.h"

namespace {

using psx_test::RunMode;

class ArchiveEntriesTest : public psx_test::LoadingHarness {
 protected:
  void SetUp() override {
    LoadingHarness::SetUp();
    load_listing(PSX_LISTING("archive_entries.s"), 0x800F7AACu);
    stub_request_machine();
    for (u32 i = 0; i < 14; ++i) put_word(guest_file_sector + 4 * i, 0x10000u * (i + 1));
    for (u32 r = 0; r < 3 + 84 + 27; ++r) {
      const u32 row = guest_data_archive_rows + ARCHIVE_ENTRY_SIZE * r;
      put_half(row + ARCHIVE_ENTRY_SECTOR_OFFSET, (u16)(0x8000 + 3 * r)); // zero-extended
      put_half(row + ARCHIVE_ENTRY_SECTOR_COUNT, (u16)(0x9000 + r));
      put_word(row + ARCHIVE_ENTRY_BYTE_SIZE, 0x70000u + 0x101u * r);
    }
  }
};

TEST_F(ArchiveEntriesTest, LoadsTheRowOfItsArchive) {
  constexpr u32 kDest = 0x80123457u; // unaligned: used as given
  const struct {
    u32 entry;
    std::array<u32, 4> args;
    u32 file, row; // row in the joined tables
  } cases[] = {
      {0x800F7AACu, {0, kDest}, GAME_FILE_MODEL_ARCHIVE, 3},
      {0x800F7AACu, {83, kDest}, GAME_FILE_MODEL_ARCHIVE, 3 + 83},
      {0x800F7DBCu, {0, kDest}, GAME_FILE_SECONDARY_ARCHIVE, 87},
      {0x800F7DBCu, {26, kDest}, GAME_FILE_SECONDARY_ARCHIVE, 87 + 26},
      {0x800F7F98u, {kDest, 0x11, 0x22}, GAME_FILE_DATA_ARCHIVE, 1},
      {0x800F7F9Cu, {0x11, 0x22, kDest}, GAME_FILE_DATA_ARCHIVE, 1},
  };
  for (const auto &c : cases) {
    step_answers = {1, 0xFFFFFFFFu, 1, 0};
    in_all_modes([&](RunMode mode) {
      restart_machine();
      EXPECT_EQ(call(c.entry, c.args), 0x70000u + 0x101u * c.row) << std::hex << c.entry << " " << run_mode_name(mode);
      const Post expected{0x10000u * (c.file + 1) + 0x8000 + 3 * c.row, 0x9000 + c.row, kDest};
      EXPECT_EQ(posts, std::vector<Post>{expected}) << std::hex << c.entry;
      expect_polls(1);
    });
  }
}

} // namespace
