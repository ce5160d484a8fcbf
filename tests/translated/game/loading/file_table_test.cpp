// The file-table set-up in every run mode: each file searched by name until
// found or out of attempts, its position and size recorded by index.
#include "translated/game/loading/guest_game_loading.h"
#include "tests/translated/game/loading/loading_fixture.h"

namespace {

using psx_test::RunMode;

constexpr u32 kNames = 0x80131000u;
constexpr u32 kUntouched = 0xDEAD0000u;

class FileTableTest : public psx_test::LoadingHarness {
 protected:
  // n files named at kNames + 32 i, each on the disc but `missing`.
  void make_files(s32 count, u32 table_files, s32 missing) {
    put_word(guest_file_count, (u32)count);
    for (u32 i = 0; i < table_files; ++i) {
      put_word(guest_file_names + 4 * i, kNames + 32 * i);
      put_word(guest_file_sector + 4 * i, kUntouched + i);
      put_word(guest_file_size + 4 * i, kUntouched + 0x100 + i);
      if ((s32)i != missing) disc_files[kNames + 32 * i] = {0x1000 + 0x321 * i, 0x8000 + 0x111 * i};
    }
  }
};

TEST_F(FileTableTest, RecordsEveryFileOrStopsAtTheFirstMissing) {
  const struct {
    s32 count, missing;
    u32 attempts, result;
    std::vector<u32> searched; // file index per search
    u32 filled;
  } cases[] = {
      {0, -1, 10, 1, {}, 0},
      {-3, -1, 10, 1, {}, 0},
      {3, -1, 10, 1, {0, 1, 2}, 3},
      {1, -1, 0, 1, {0}, 1},
      {3, 1, 10, 0, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
      {3, 0, 0, 0, {0}, 0},
      {3, 2, 0xFFFFFFFFu, 0, {0, 1, 2}, 2},
      {3, 2, 2, 0, {0, 1, 2, 2, 2}, 2},
  };
  for (const auto &c : cases) {
    disc_files.clear();
    make_files(c.count, 4, c.missing);
    in_all_modes([&](RunMode mode) {
      restart_script();
      EXPECT_EQ(call(kFileTable, {c.attempts}), c.result) << c.count << " " << run_mode_name(mode);
      std::vector<u32> searched;
      for (const u32 name : searches) searched.push_back((name - kNames) / 32);
      EXPECT_EQ(searched, c.searched) << c.count << " missing " << c.missing;
      for (const auto &s : stub_calls(kCdSearch)) EXPECT_EQ(s.gpr[4], s.gpr[29] + 16); // the frame's record
      for (u32 i = 0; i < 4; ++i) {
        const bool filled = i < c.filled;
        EXPECT_EQ(word(guest_file_sector + 4 * i), filled ? 0x1000 + 0x321 * i : kUntouched + i) << i;
        EXPECT_EQ(word(guest_file_size + 4 * i), filled ? 0x8000 + 0x111 * i : kUntouched + 0x100 + i) << i;
      }
    });
  }
}

} // namespace
