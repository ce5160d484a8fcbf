// Slot files: folders and names, the one-time move of older slot files into
// per-BIOS folders, thumbnails and the plain file operations.
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "gpu/gpu.h"
#include "savestate/container/container.h"
#include "savestate/slots/slots.h"
#include "tests/savestate/machine_fixture.h"

namespace savestate_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr u32 kWordsum = 0x0BADF00Du;

// A refusal by savestate_slot_path comes back as an empty string, so a test can compare a bad slot
// directly with "".
std::string slot_path(unsigned slot) {
  char buf[600];
  return savestate_slot_path(slot, buf, sizeof buf) ? buf : "";
}

// The first twelve bytes of a container: magic, version and BIOS value, each a little-endian word.
// The move of older files decides by these.
std::string header12(u32 magic, u32 version, u32 bios) {
  u8 b[12];
  psx_le_put32(b, magic);
  psx_le_put32(b + 4, version);
  psx_le_put32(b + 8, bios);
  return std::string(reinterpret_cast<const char *>(b), 12);
}

class SlotFiles : public ::testing::Test {
 protected:
  psx_test::TempDir dir;
  // The configuration belongs to the process and not to the fixture, so it outlives a test. Each
  // test therefore configures its own folder before it touches a slot.
  void configure(const std::string &root, const char *token = "scph1001") {
    savestate_configure(root.c_str(), kBios, kEntry, token, kWordsum);
  }
};

TEST_F(SlotFiles, FoldersAndNames) {
  // The entry address becomes eight upper-case hex digits in the name and the slot two decimal
  // digits. With an empty root the name stands without a folder.
  savestate_configure("", kBios, 0x8001A2B4u, "scph1001", kWordsum);
  EXPECT_EQ(savestate_configured(), 1) << "an empty root still configures";
  EXPECT_EQ(slot_path(3), "state_8001A2B4_slot03.pst");

  configure((dir / "root///").string());
  EXPECT_EQ(savestate_root_dir(), (dir / "root").string()) << "trailing separators go";
  EXPECT_EQ(savestate_dir(), (dir / "root/scph1001").string());
  EXPECT_TRUE(fs::is_directory(dir / "root/scph1001"));
  EXPECT_EQ(slot_path(0), (dir / "root/scph1001/state_80010000_slot00.pst").string());
  EXPECT_EQ(slot_path(11), (dir / "root/scph1001/state_80010000_slot11.pst").string());
  // Slots run from 0 to 11, so 12 is the first one refused.
  EXPECT_EQ(slot_path(12), "");
  char tiny[8];
  EXPECT_EQ(savestate_slot_path(0, tiny, sizeof tiny), 1);
  // Eight bytes hold seven characters and the terminator. The call still returns 1, so a caller
  // cannot tell a cut path from a whole one by the result.
  EXPECT_STREQ(tiny, (dir / "").string().substr(0, 7).c_str()) << "cut to the buffer";
  EXPECT_EQ(savestate_slot_path(0, nullptr, 10), 0);
  EXPECT_EQ(savestate_slot_path(0, tiny, 0), 0);

  // A token longer than 31 characters is cut, not refused: forty go in and 31 come back.
  configure((dir / "long").string(), std::string(40, 't').c_str());
  EXPECT_EQ(std::string(savestate_bios_token()), std::string(31, 't'));
  u32 bios = 0, entry = 0;
  savestate_get_integrity(&bios, &entry);
  EXPECT_EQ(bios, kBios);
  EXPECT_EQ(entry, kEntry);
  EXPECT_EQ(savestate_reduzere_wordsum(), kWordsum);

  ensure_dir((dir / "a/b\\c/d").string().c_str());
  EXPECT_TRUE(fs::is_directory(dir / "a/b/c/d")) << "both separators cut";
}

TEST_F(SlotFiles, ASingleSeparatorRootStaysOne) {
  // Each in a child: "/" is configured inside a root changed to the test's
  // folder (skipped where that is not allowed), "\\" as a folder name there.
  for (const char *root : {"/", "\\"}) {
    // chroot, chdir and the configuration all change the whole process, so they happen in a child.
    // Exit code 3 means the folder could not be entered, 1 that the root was changed, 0 that it
    // was kept.
    const int code = run_in_child([&] {
      // chroot leaves the working directory where it was; the chdir that follows brings it inside
      // the new root.
      if (root[0] == '/' ? chroot(dir.path().c_str()) != 0 || chdir("/") != 0 : chdir(dir.path().c_str()) != 0)
        return 3;
      savestate_configure(root, kBios, kEntry, "scph1001", kWordsum);
      return std::string(savestate_root_dir()) == root ? 0 : 1;
    });
    if (code != 3) {
      EXPECT_EQ(code, 0) << root;
    }
  }
  // Only the backslash pass makes this folder: the name is relative to the child's working
  // directory and is joined to the token with a slash.
  EXPECT_TRUE(fs::exists(dir / "\\/scph1001"));
}

// The header picks the folder, not the configured token. Version 5 with the wordsum goes to
// reduzere; version 4, or a file too short for a header, goes to scph1001. The three-byte
// state_1234 file would go there too but finds its name taken, which gives three moved and one
// skipped.
TEST_F(SlotFiles, LegacyFilesMoveOnceIntoTheFolderOfTheirOwnBios) {
  const fs::path root = dir / "root";
  fs::create_directories(root / "scph1001");
  const std::string reduzere = header12(BOOT_STATE_MAGIC, 5, kWordsum) + "rest";
  psx_test::write_file(root / "state_1a2b_slot07.pst", reduzere);
  psx_test::write_file(root / "state_ABCDEF01_slot02.pst", header12(BOOT_STATE_MAGIC, 4, kWordsum));
  // Eleven bytes, one short of a full header, so the BIOS word cannot be read although magic and
  // version are right.
  psx_test::write_file(root / "state_00ff_slot05.pst", reduzere.substr(0, 11));
  psx_test::write_file(root / "state_1234_slot00.pst", "new");
  psx_test::write_file(root / "scph1001/state_1234_slot00.pst", "already there");
  // Near misses of the name pattern: nine hex digits, a one-digit slot, and something after the
  // extension. They are neither moved nor counted as skipped.
  const std::vector<std::string> stay = {"state_123456789_slot07.pst", "state_12_slot7.pst",
                                         "state_12_slot07.pst.bak"};
  for (const std::string &n : stay) psx_test::write_file(root / n, "x");
  // The name fits but it is a folder, so it stays and is missing from both counts.
  fs::create_directory(root / "state_1_slot01.pst");

  ::testing::internal::CaptureStdout();
  configure(root.string(), "reduzere");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "vantrelix: savestate BIOS isolate \xE2\x80\x94 migrated 3 legacy .pst (skipped 1) under " + root.string() +
                "\n");
  EXPECT_EQ(psx_test::read_file(root / "reduzere/state_1a2b_slot07.pst"), reduzere);
  EXPECT_TRUE(fs::exists(root / "scph1001/state_ABCDEF01_slot02.pst"));
  EXPECT_TRUE(fs::exists(root / "scph1001/state_00ff_slot05.pst"));
  EXPECT_EQ(psx_test::read_file(root / "state_1234_slot00.pst"), "new") << "skipped, left in the root";
  EXPECT_EQ(psx_test::read_file(root / "scph1001/state_1234_slot00.pst"), "already there");
  for (const std::string &n : stay) EXPECT_TRUE(fs::exists(root / n)) << n;
  EXPECT_TRUE(fs::is_directory(root / "state_1_slot01.pst"));
  EXPECT_EQ(psx_test::read_file(root / ".pst_bios_isolated"), "vantrelix-pst-bios-isolated-v1\nmoved=3\nskipped=1\n");
  EXPECT_EQ(savestate_dir(), (root / "reduzere").string());

  // This file has the header that was moved to reduzere above, so only the marker can keep it in
  // the root.
  psx_test::write_file(root / "state_99_slot09.pst", reduzere);
  ::testing::internal::CaptureStdout();
  configure(root.string(), "reduzere");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(fs::exists(root / "state_99_slot09.pst")) << "with the marker nothing moves";
}

TEST_F(SlotFiles, ReadsExistenceAndTimes) {
  configure(dir.path().string());
  EXPECT_EQ(savestate_slot_exists(1), 0);
  // 77 is a value no failing call should leave behind: a failure has to write 0.
  int64_t mtime = 77;
  EXPECT_EQ(savestate_slot_mtime(1, &mtime), 0);
  EXPECT_EQ(mtime, 0);
  psx_test::write_file(slot_path(1), "");
  EXPECT_EQ(savestate_slot_exists(1), 0) << "an empty slot file is no slot";
  mtime = 77;
  EXPECT_EQ(savestate_slot_mtime(1, &mtime), 0);
  EXPECT_EQ(mtime, 0);

  // The limit is inclusive: a file of exactly the maximum size is read, one byte more is refused.
  psx_test::write_file(slot_path(1), std::string(SAVESTATE_SLOT_MAX_BYTES, 'a'));
  EXPECT_EQ(savestate_slot_exists(1), 1);
  EXPECT_EQ(savestate_slot_mtime(1, &mtime), 1);
  struct stat st;
  ASSERT_EQ(stat(slot_path(1).c_str(), &st), 0);
  EXPECT_EQ(mtime, (int64_t)st.st_mtime);
  void *data = nullptr;
  size_t len = 0;
  ASSERT_EQ(savestate_read_slot(1, &data, &len), 1);
  EXPECT_EQ(len, SAVESTATE_SLOT_MAX_BYTES);
  // The buffer of a successful read belongs to the caller, who releases it with free.
  free(data);
  psx_test::write_file(slot_path(1), std::string(SAVESTATE_SLOT_MAX_BYTES + 1, 'a'));
  // Any non-null address will do here; it shows that a refused read resets the pointer, so the
  // caller has nothing to free.
  data = &len;
  EXPECT_EQ(savestate_read_slot(1, &data, &len), 0);
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(len, 0u);
  EXPECT_EQ(savestate_read_slot(1, nullptr, &len), 0);
  EXPECT_EQ(savestate_read_slot(12, &data, &len), 0);
}

// A pipe, a folder or a device in a slot file's place is no slot, told at
// once: nothing waits on it or reads it.
TEST_F(SlotFiles, WhatIsNoFileIsNoSlot) {
  configure(dir.path().string());
  for (const psx_test::NotAFile &n : psx_test::kNotAFile) {
    SCOPED_TRACE(n.what);
    // The previous round may have left a folder or a pipe under this name, and the next kind needs
    // the path vacant.
    fs::remove_all(slot_path(1));
    psx_test::make_not_a_file(slot_path(1), n, "/dev/zero");
    // Starting at -1 tells a real answer of 0 from a call that never finished.
    int exists = -1, read = -1;
    void *data = nullptr;
    size_t len = 0;
    const auto look = [&] {
      exists = savestate_slot_exists(1);
      read = savestate_read_slot(1, &data, &len);
    };
    // Opening a pipe without a writer can block for good, so the calls run under a time limit
    // instead of hanging the whole test run.
    EXPECT_TRUE(psx_test::returns_within(5, look, {slot_path(1)}));
    EXPECT_EQ(exists, 0);
    EXPECT_EQ(read, 0);
    EXPECT_EQ(data, nullptr);
  }
}

TEST_F(SlotFiles, WritingAndCheckingReadyMadeContainers) {
  configure(dir.path().string());
  // Writing does not look at the contents: three bytes that are no container are stored as they
  // are. Judging them is left to savestate_slot_compatible.
  EXPECT_EQ(savestate_write_slot(2, "abc", 3), 1);
  EXPECT_EQ(psx_test::read_file(slot_path(2)), "abc");
  EXPECT_EQ(savestate_write_slot(2, nullptr, 3), 0);
  const std::string err = stderr_of([] { EXPECT_EQ(savestate_write_slot(12, "abc", 3), 0); });
  EXPECT_THAT(err, HasSubstr("savestate: write_slot=12 failed (not configured / bad slot)"));

  char why[128];
  EXPECT_EQ(savestate_slot_compatible(4, why, sizeof why), 0);
  EXPECT_STREQ(why, "missing");
  EXPECT_EQ(savestate_slot_compatible(2, why, sizeof why), 0);
  EXPECT_STREQ(why, "missing_or_truncated");
  // All zero but for the magic, and just long enough to pass the length check. Version and BIOS
  // are then both wrong, and the reason has to name both.
  std::string h(BOOT_STATE_HEADER_BYTES, '\0');
  psx_le_put32(reinterpret_cast<u8 *>(h.data()), BOOT_STATE_MAGIC);
  savestate_write_slot(2, h.data(), h.size());
  EXPECT_EQ(savestate_slot_compatible(2, why, sizeof why), 0);
  EXPECT_THAT(why, HasSubstr("version=0(want 5..6),bios=00000000(want 1234ABCD)"));
}

TEST_F(SlotFiles, NothingWorksBeforeTheConfiguration) {
  // Earlier tests may already have configured this process, so the unconfigured state is only
  // certain in a new one.
  expect_in_fresh_process("PSX_SLOT_TEST", "1", [] {
    char why[32];
    return savestate_configured() == 0 && savestate_slot_compatible(0, why, sizeof why) == 0 &&
           std::string(why) == "not_configured" && savestate_slot_exists(0) == 0 && slot_path(0).empty();
  });
}

using SlotThumbnails = MachineTest;

TEST_F(SlotThumbnails, TheDisplayScaledTo128By96) {
  savestate_configure(dir.path().string().c_str(), kBios, kEntry, "scph1001", kWordsum);
  ASSERT_EQ(savestate_capture_thumb(0), 1);
  char path[600];
  savestate_slot_path(0, path, sizeof path);
  // The thumbnail lies beside the slot file: the three letters "pst" are replaced by "thumb".
  const std::string thumb = (std::string(path, strlen(path) - 3) + "thumb");
  EXPECT_EQ(psx_test::read_file(thumb).size(), SAVESTATE_THUMB_FILE_BYTES);
  std::vector<u32> px(128 * 96);
  ASSERT_EQ(savestate_read_thumb(0, px.data(), 128, 96), 1);
  GpuDisplayInfo info{};
  gpu_get_display_info(&info);
  ASSERT_GT(info.width, 0);
  // Both edges and a middle point on each axis check nearest-pixel scaling that rounds down. With
  // a 320 by 240 display, column 127 takes source column 317 and row 95 takes source row 237.
  for (u32 r : {0u, 47u, 95u})
    for (u32 c : {0u, 64u, 127u})
      EXPECT_EQ(px[r * 128 + c], gpu_display_pixel_argb(&info, (c * info.width) >> 7, (info.height * r) / 96) |
                                     0xFF000000u)
          << r << "," << c;

  gpu_write_gp1(0x03000001u); // display off
  ASSERT_EQ(savestate_capture_thumb(0), 1);
  ASSERT_EQ(savestate_read_thumb(0, px.data(), 128, 96), 1);
  // A blanked display still gives a valid thumbnail, with opaque black in every pixel.
  EXPECT_EQ(std::count(px.begin(), px.end(), 0xFF000000u), 128 * 96);

  EXPECT_EQ(savestate_read_thumb(0, px.data(), 160, 120), 0);
  std::string other = psx_test::read_file(thumb);
  // Only the two size words change and the file keeps its length, so the refusal must come from
  // the header.
  psx_le_put32(reinterpret_cast<u8 *>(other.data()) + 4, 160);
  psx_le_put32(reinterpret_cast<u8 *>(other.data()) + 8, 120);
  psx_test::write_file(thumb, other);
  px[0] = 1;
  EXPECT_EQ(savestate_read_thumb(0, px.data(), 128, 96), 0);
  EXPECT_EQ(px[0], 1u) << "a refused header leaves the pixels alone";
}

} // namespace
} // namespace savestate_test
