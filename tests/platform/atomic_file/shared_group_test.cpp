// A folder its group may write in is the user's own only while that group
// is no one else's: once another user has it as their primary group, what
// they can write in is refused. The user database is the test's own, put
// over the system's in a mount namespace of its own, and read by a fresh
// copy of the test program (the group is found before main).
#include "platform/atomic_file/atomic_file.h"

#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_env.h"

namespace fs = std::filesystem;

namespace {

constexpr const char *kFolder = "PSX_TEST_SHARED_GROUP_FOLDER", *kShared = "PSX_TEST_SHARED_GROUP";
constexpr const char *kCopy = "SharedPrimaryGroup.TheWriteInTheFreshCopy";

// Runs only in the copy the test below starts.
TEST(SharedPrimaryGroup, TheWriteInTheFreshCopy) {
  const char *folder = getenv(kFolder);
  if (!folder) GTEST_SKIP() << "run by the test below";
  const std::string card = std::string(folder) + "/card1.mcd";
  testing::internal::CaptureStderr();
  const int rc = plat_write_file_atomic(card.c_str(), "new", 3, nullptr, 0);
  const std::string said = testing::internal::GetCapturedStderr();
  if (std::string(getenv(kShared)) == "1") {
    EXPECT_EQ(rc, -1);
    EXPECT_FALSE(fs::exists(card));
    EXPECT_NE(said.find(std::string("vantrelix: ") + folder + " belongs to another user or others can write in it"),
              std::string::npos)
        << said;
  } else {
    EXPECT_EQ(rc, 0) << said;
  }
}

// The copy's exit status with `passwd` and `group` as the user database;
// 77 when no mount namespace can be had.
int run_copy(const fs::path &dir, const std::string &passwd, const std::string &group, bool shared) {
  psx_test::write_file(dir / "passwd", passwd);
  psx_test::write_file(dir / "group", group);
  // Only the copy sees the scene: a run of every test in one process must
  // not.
  std::vector<std::string> env = {std::string(kFolder) + "=" + (dir / "cards").string(),
                                  std::string(kShared) + "=" + (shared ? "1" : "0")};
  for (char **e = environ; *e; ++e) env.push_back(*e);
  std::vector<char *> envp;
  for (std::string &e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string filter = std::string("--gtest_filter=") + kCopy;
  char *const argv[] = {const_cast<char *>("copy"), const_cast<char *>(filter.c_str()), nullptr};
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
    if (mount((dir / "passwd").c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) != 0 ||
        mount((dir / "group").c_str(), "/etc/group", nullptr, MS_BIND, nullptr) != 0)
      _exit(77);
    execve("/proc/self/exe", argv, envp.data());
    _exit(78);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(SharedPrimaryGroup, AFolderOfTheUsersGroupIsRefusedOnceAnotherUserHasThatGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "a user database of the test's own needs root";
  const struct passwd *me = getpwuid(geteuid());
  const struct group *mine = getgrgid(getegid());
  if (!me || !mine || std::string(me->pw_name) != mine->gr_name)
    GTEST_SKIP() << "the running user has no group of their own name";
  const std::string uid = std::to_string(geteuid()), gid = std::to_string(getegid());
  const std::string user = std::string(me->pw_name) + ":x:" + uid + ":" + gid + "::/:/bin/sh\n";
  const std::string group = std::string(mine->gr_name) + ":x:" + gid + ":\n";
  const std::string other = "other:x:" + std::to_string(geteuid() + 12345) + ":" + gid + "::/:/bin/sh\n";
  for (const bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "another user's primary group too" : "the user's alone");
    psx_test::TempDir dir;
    fs::create_directory(dir / "cards");
    ASSERT_EQ(chown((dir / "cards").c_str(), geteuid(), getegid()), 0);
    ASSERT_EQ(chmod((dir / "cards").c_str(), 0775), 0);
    const int status = run_copy(dir.path(), shared ? user + other : user, group, shared);
    if (status == 77) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(status, 0) << "the copy's checks failed (its output is above)";
  }
}

} // namespace
