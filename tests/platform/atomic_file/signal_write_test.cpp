// The in-signal write of a user's file: a regular file is replaced whole
// and keeps its mode, through a link the running user made; anyone else's
// link or anything but a file in its place is left alone.
#include "platform/atomic_file/atomic_file.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/test_env.h"

namespace fs = std::filesystem;

namespace {

// Reads raw bytes; a file that cannot be opened gives an empty string, the same as an empty file.
std::string contents(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SignalFile, ARegularFileIsReplacedWholeAndKeepsItsMode) {
  psx_test::TempDir dir;
  const fs::path card = dir / "card1.mcd";
  psx_test::write_file(card, "old card");
  // Under the common 022 umask a new file would not get 0640, so finding that mode afterwards
  // shows it came from the old file.
  chmod(card.c_str(), 0640);
  const std::string bytes(131072, 'N');
  ASSERT_EQ(plat_write_file_in_signal(card.c_str(), bytes.data(), bytes.size()), 0);
  EXPECT_EQ(contents(card), bytes);
  struct stat st;
  ASSERT_EQ(stat(card.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << "no file left over";
}

TEST(SignalFile, TheUsersOwnLinkIsFollowedToItsCard) {
  psx_test::TempDir dir;
  psx_test::write_file(dir / "real.mcd", "old card");
  // The target is relative, so it is resolved from the link's own folder and not from the test's
  // working directory.
  fs::create_symlink("real.mcd", dir / "card1.mcd");
  ASSERT_EQ(plat_write_file_in_signal((dir / "card1.mcd").c_str(), "new", 3), 0);
  EXPECT_TRUE(fs::is_symlink(dir / "card1.mcd"));
  EXPECT_EQ(contents(dir / "real.mcd"), "new");
}

TEST(SignalFile, WhatIsNoRegularFileOfOursIsNeverWrittenThrough) {
  // `make` builds the scene at `at`, the path later written to, and may put other files in `dir`;
  // `error` is the errno the refused write must leave.
  struct Case {
    const char *what;
    void (*make)(const fs::path &at, const fs::path &dir);
    int error;
    bool needs_root;
  };
  const Case cases[] = {
      {"another user's link to a card",
       [](const fs::path &at, const fs::path &dir) {
         psx_test::write_file(dir / "real.mcd", "kept");
         fs::create_symlink(dir / "real.mcd", at);
         ASSERT_EQ(lchown(at.c_str(), 12345, 12345), 0);
       },
       ELOOP, true},
      {"our link to nothing", [](const fs::path &at, const fs::path &dir) { fs::create_symlink(dir / "gone", at); },
       ENOENT, false},
      {"a folder", [](const fs::path &at, const fs::path &) { fs::create_directory(at); }, EINVAL, false},
      {"nothing", [](const fs::path &, const fs::path &) {}, ENOENT, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && geteuid() != 0) continue; // another user's link needs root to fake
    psx_test::TempDir dir;
    const fs::path card = dir / "card1.mcd";
    c.make(card, dir.path());
    // symlink_status looks at the entry itself, so a link swapped for a regular file would show.
    // For "nothing" the type is not_found both before and after.
    const auto before = fs::symlink_status(card).type();
    // Cleared so that an errno left over from building the scene cannot pass for the one the write
    // sets.
    errno = 0;
    EXPECT_EQ(plat_write_file_in_signal(card.c_str(), "new", 3), -1);
    EXPECT_EQ(errno, c.error);
    EXPECT_EQ(fs::symlink_status(card).type(), before);
    if (fs::exists(dir / "real.mcd")) { EXPECT_EQ(contents(dir / "real.mcd"), "kept"); }
    // A write that followed the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(dir / "gone"));
  }
}

} // namespace
