// A file held by one running copy of the program: another copy is refused
// and told which process holds it, until that process dies, however it
// dies; a process never refuses itself.
#include "platform/copy_lock/copy_lock.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_env.h"

namespace fs = std::filesystem;

namespace {

// A process that takes the hold on `path` and keeps it until it is killed;
// its id once it holds it.
pid_t holding_child(const fs::path &path) {
  return psx_test::child_that_stays([&] {
    int holder = 0;
    return plat_copy_lock_take(path.c_str(), &holder) >= 0;
  });
}

TEST(CopyLock, AnotherCopyIsRefusedNamingTheHolderUntilItIsKilled) {
  psx_test::TempDir dir;
  const fs::path card = dir / "card1.mcd";
  const pid_t first = holding_child(card);
  ASSERT_GT(first, 0);
  EXPECT_TRUE(fs::is_regular_file(dir / ".card1.mcd.lock")) << "the lock file beside the card";
  int holder = 0;
  EXPECT_EQ(plat_copy_lock_take(card.c_str(), &holder), -1);
  EXPECT_EQ(holder, first);
  int other = 0;
  const int hold = plat_copy_lock_take((dir / "card2.mcd").c_str(), &other);
  EXPECT_GE(hold, 0) << "another file is free";
  plat_copy_lock_release(hold);

  kill(first, SIGKILL);
  const int status = psx_test::wait_ended(first, 10);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  const int mine = plat_copy_lock_take(card.c_str(), &holder);
  EXPECT_GE(mine, 0) << "the system let go of the dead copy's hold";
  EXPECT_EQ(holder, 0);
  // Taken again by this process: the same hold, given up only by the last
  // release.
  EXPECT_EQ(plat_copy_lock_take(card.c_str(), &holder), mine);
  plat_copy_lock_release(mine);
  EXPECT_EQ(holding_child(card), -1) << "still held after one of two releases";
  plat_copy_lock_release(mine);
  const pid_t next = holding_child(card);
  EXPECT_GT(next, 0) << "free after the second";
  if (next > 0) {
    kill(next, SIGKILL);
    psx_test::wait_ended(next, 10);
  }
}

// Where no lock file can be had nothing is held and no one is named: the
// caller goes on without a hold.
TEST(CopyLock, NoLockFileNoHoldAndNoHolder) {
  psx_test::TempDir dir;
  const struct {
    const char *what;
    fs::path path;
    bool needs_root;
  } cases[] = {
      {"a folder that is not there", dir / "gone" / "card1.mcd", false},
      {"another user's lock file", dir / "theirs" / "card1.mcd", true},
      {"no file name", fs::path("/"), false},
  };
  fs::create_directory(dir / "theirs");
  psx_test::write_file(dir / "theirs" / ".card1.mcd.lock", "");
  chown((dir / "theirs" / ".card1.mcd.lock").c_str(), 12345, 12345);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_root && geteuid() != 0) continue;
    int holder = 7;
    EXPECT_EQ(plat_copy_lock_take(c.path.c_str(), &holder), -1);
    EXPECT_EQ(holder, 0);
  }
}

} // namespace
