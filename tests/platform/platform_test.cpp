/*
 * Exercises the platform helpers for environment switches, text, time, paths and file writing
 * against the real system. The environment and text tests run tables of inputs through the calls,
 * while the file tests share a fixture that gives each one a temporary folder, an error buffer and
 * a count of what is left in the folder. Many of them check the bytes on disk, the entries beside
 * them and the message together, since a write can return the right code and still leave a stray
 * file or a changed link. Parts that need files of another user run only as root.
 */
#include "platform/atomic_file/atomic_file.h"
#include "platform/env/env.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/time/time.h"
#include "tests/support/test_env.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <climits>

namespace fs = std::filesystem;
using psx_test::ScopedEnv;

namespace {

// The same text is put through five readers with different rules. "1x" turns psx_env_on_if_1 on
// and is 1 for psx_env_int, but psx_env_number takes its trailing letter as no number and gives
// the fallback 1024. "100" is a number below the floor and becomes 256. Twenty digits overflow:
// psx_env_number falls back to 1024 for either sign, while psx_env_int stops at INT_MAX or
// INT_MIN.
TEST(Env, SwitchesAndNumbers) {
  struct Case {
    std::optional<std::string> value;
    int unless_0, if_1;
    long long number; // fallback 1024, floor 256
    int integer;      // fallback 7
    int override_;    // -1: the current value stays
  } cases[] = {
      {std::nullopt, 1, 0, 1024, 7, -1},
      {"", 1, 0, 1024, 7, 0},
      {"0", 0, 0, 256, 0, 0},
      {"00", 0, 0, 256, 0, 0},
      {"1", 1, 1, 256, 1, 1},
      {"1x", 1, 1, 1024, 1, 1},
      {"yes", 1, 0, 1024, 0, 1},
      {"100", 1, 1, 256, 100, 1},
      {"256", 1, 0, 256, 256, 1},
      {"4096", 1, 0, 4096, 4096, 1},
      {"-5", 1, 0, 256, -5, 1},
      {"99999999999999999999", 1, 0, 1024, INT_MAX, 1},
      {"-99999999999999999999", 1, 0, 1024, INT_MIN, 1},
  };
  for (const Case &c : cases) {
    ScopedEnv env("PSX_TEST_SWITCH", c.value);
    // A cache keeps its first answer, so every reader gets its own, new for each case; a shared
    // one would pass an earlier answer on.
    PsxEnvCache a = PSX_ENV_CACHE_INIT, b = PSX_ENV_CACHE_INIT, n = PSX_ENV_CACHE_INIT;
    std::string label = c.value ? "'" + *c.value + "'" : "unset";
    EXPECT_EQ(psx_env_on_unless_0(&a, "PSX_TEST_SWITCH"), c.unless_0) << label;
    EXPECT_EQ(psx_env_on_if_1(&b, "PSX_TEST_SWITCH"), c.if_1) << label;
    EXPECT_EQ(psx_env_number(&n, "PSX_TEST_SWITCH", 1024, 256), c.number) << label;
    EXPECT_EQ(psx_env_int("PSX_TEST_SWITCH", 7), c.integer) << label;
    // The raw text keeps set-but-empty apart from unset.
    const char *text = psx_env_text("PSX_TEST_SWITCH");
    // Must stop the test on a mismatch, because the next line dereferences c.value whenever text
    // is not null.
    ASSERT_EQ(text != nullptr, c.value.has_value()) << label;
    if (text) { EXPECT_EQ(std::string(text), *c.value) << label; }
    // Both starting values are tried, so that keeping the current value is told apart from a fixed
    // answer.
    for (int current : {0, 1})
      EXPECT_EQ(psx_env_override("PSX_TEST_SWITCH", current),
                c.override_ < 0 ? current : c.override_)
          << label << " over " << current;
  }
}

TEST(Text, HexDigitsOfEitherCase) {
  const struct {
    char c;
    int value;
  } cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'f', 15}, {'A', 10}, {'F', 15},
               {'g', -1}, {'G', -1}, {'/', -1}, {':', -1}, {'@', -1}, {'`', -1}, {'\0', -1}};
  // The refused characters border the accepted ranges: '/' and ':' surround the digits, '@' and
  // 'G' the capitals, '`' and 'g' the small letters. The message prints the code, since '\0' has
  // no visible form.
  for (const auto &c : cases) EXPECT_EQ(psx_hex_digit(c.c), c.value) << int(c.c);
}

TEST(Text, CopyIsBoundedAndTerminated) {
  char out[6];
  // No zero byte is in the buffer beforehand, so the terminator must come from the copy. Six bytes
  // hold five characters and the terminator, hence "abcde".
  memset(out, 'x', sizeof out);
  psx_copy_text(out, sizeof out, "abcdefgh");
  EXPECT_STREQ(out, "abcde");
  psx_copy_text(out, sizeof out, nullptr);
  EXPECT_STREQ(out, "");
  // One byte has room for the terminator alone.
  psx_copy_text(out, 1, "abc");
  EXPECT_STREQ(out, "");
  out[0] = 'q';
  psx_copy_text(out, 0, "abc"); // no room: nothing written
  EXPECT_EQ(out[0], 'q');
  psx_copy_text(nullptr, 4, "abc");
  // Source and target overlap here, which strcpy and memcpy do not allow, so the copy has to cope
  // with it itself.
  char inside[8] = "xyabc";
  psx_copy_text(inside, sizeof inside, inside + 2); // source within the target
  EXPECT_STREQ(inside, "abc");
}

TEST(Env, ReadOnceThenCached) {
  PsxEnvCache cache = PSX_ENV_CACHE_INIT;
  {
    ScopedEnv env("PSX_TEST_SWITCH", "1");
    EXPECT_EQ(psx_env_on_if_1(&cache, "PSX_TEST_SWITCH"), 1);
  }
  ScopedEnv env("PSX_TEST_SWITCH", "0");
  // The cache still answers 1 from the first reading although the variable is now "0";
  // psx_env_value takes no cache and sees the change.
  EXPECT_EQ(psx_env_on_if_1(&cache, "PSX_TEST_SWITCH"), 1);
  EXPECT_STREQ(psx_env_value("PSX_TEST_SWITCH"), "0");
  ScopedEnv empty("PSX_TEST_EMPTY", "");
  // psx_env_value treats set-but-empty as unset, unlike psx_env_text.
  EXPECT_EQ(psx_env_value("PSX_TEST_EMPTY"), nullptr);
}

TEST(Time, MonotonicAndSleep) {
  uint64_t t0 = plat_monotonic_ns();
  uint64_t m0 = plat_monotonic_ms();
  plat_sleep_us(0);
  plat_sleep_us(3000);
  uint64_t t1 = plat_monotonic_ns();
  // 3000 microseconds are 3,000,000 ns. The sleep may run longer but must not end early, so there
  // is no upper bound to trip on a busy machine.
  EXPECT_GE(t1 - t0, 3000000u);
  EXPECT_GE(plat_monotonic_ms(), m0 + 3);
}

TEST(Time, SleepUntilWakesAtItsDeadline) {
  const uint64_t t0 = plat_monotonic_ns();
  // A deadline in the past, or zero, must not wrap into a huge wait when the time left is worked
  // out.
  plat_sleep_until_ns(t0 - 1000000u); // passed: at once
  plat_sleep_until_ns(0);
  const uint64_t deadline = plat_monotonic_ns() + 3000000u;
  plat_sleep_until_ns(deadline);
  const uint64_t t1 = plat_monotonic_ns();
  EXPECT_GE(t1, deadline);
  EXPECT_LT(t1 - t0, 2000000000u); // an absolute deadline, not a span from the epoch
}

TEST(Paths, ExeDirHoldsTheRunningProgram) {
  char dir[4096];
  size_t n = plat_exe_dir(dir, sizeof dir);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(std::string(dir).size(), n);
  // Names the test program itself, so renaming its build target needs a change here too.
  EXPECT_TRUE(fs::exists(fs::path(dir) / "psx_platform_tests"));
  char tiny[2] = {'x', 'x'};
  // A path that does not fit gives 0 and an empty string, not a shortened path that could name
  // another folder.
  EXPECT_EQ(plat_exe_dir(tiny, sizeof tiny), 0u);
  EXPECT_EQ(tiny[0], '\0');
}

TEST(Paths, BareFileNames) {
  // Two dots are refused as a whole name, not inside one, so "trace..wav" passes.
  for (const char *ok : {"census.csv", "a", "trace..wav", ".hidden"}) EXPECT_TRUE(plat_is_bare_file_name(ok)) << ok;
  // The backslash and the drive colon are refused as well, though both are ordinary characters in
  // a Linux file name.
  for (const char *bad : {"", ".", "..", "../x", "/etc/passwd", "dir/x", "dir\\x", "C:x"})
    EXPECT_FALSE(plat_is_bare_file_name(bad)) << bad;
  EXPECT_FALSE(plat_is_bare_file_name(nullptr));
}

TEST(Paths, DiagnosticsFolder) {
  psx_test::TempDir dir;
  char out[64];
  // With no folder set the name comes back as it is; 10 is the length of "trace.json".
  EXPECT_EQ(plat_diag_path("trace.json", out, sizeof out), 10u); // the working directory
  EXPECT_STREQ(out, "trace.json");
  const std::string logs = (dir / "logs").string();
  ASSERT_EQ(plat_diag_dir_set(logs.c_str()), 0);
  char path[4096];
  // The 11 is the slash and the ten characters of the name.
  EXPECT_EQ(plat_diag_path("trace.json", path, sizeof path), logs.size() + 11);
  EXPECT_EQ(std::string(path), logs + "/trace.json");
  EXPECT_TRUE(fs::is_directory(logs)) << "made on first use";
  EXPECT_EQ(plat_diag_path("../trace.json", path, sizeof path), 0u);
  EXPECT_STREQ(path, "");
  EXPECT_EQ(plat_diag_path("trace.json", out, 8), 0u) << "does not fit";
  // A folder name too long to keep is refused and the earlier setting stays, as the next path
  // shows: the slash and "t" add 2.
  EXPECT_EQ(plat_diag_dir_set(std::string(5000, 'x').c_str()), -1);
  EXPECT_EQ(plat_diag_path("t", path, sizeof path), logs.size() + 2) << "unchanged";
  // The setting belongs to the process, not to this test, so it is cleared before the temporary
  // folder goes away; later diagnostic paths would otherwise still point there.
  ASSERT_EQ(plat_diag_dir_set(""), 0);
}

// Every test gets a folder of its own, so entries() counts just what that test made. It counts
// files, links and folders, hidden names included, which is how a forgotten temporary file is
// noticed.
class AtomicFile : public ::testing::Test {
 protected:
  psx_test::TempDir dir;
  char err[256] = {};
  int write(const fs::path &p, const std::string &bytes) {
    return plat_write_file_atomic(p.c_str(), bytes.data(), bytes.size(), err, sizeof err);
  }
  size_t entries() const {
    return (size_t)std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
  }
};

TEST_F(AtomicFile, CreatesAndReplaces) {
  fs::path p = dir / "settings.toml";
  ASSERT_EQ(write(p, "a = 1\n"), 0) << err;
  EXPECT_EQ(psx_test::read_file(p), "a = 1\n");
  // Empty content is a real write that must empty the file, not a request to do nothing.
  ASSERT_EQ(write(p, ""), 0) << err;
  EXPECT_EQ(psx_test::read_file(p), "");
  std::string big(1 << 20, 'x');
  ASSERT_EQ(write(p, big), 0) << err;
  EXPECT_EQ(psx_test::read_file(p), big);
  EXPECT_EQ(entries(), 1u) << "no temporary file is left behind";
}

TEST_F(AtomicFile, ReplacementKeepsPermissions) {
  fs::path p = dir / "card.mcd";
  psx_test::write_file(p, "old");
  chmod(p.c_str(), 0600);
  ASSERT_EQ(write(p, "new"), 0) << err;
  struct stat st;
  ASSERT_EQ(stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  if (geteuid() != 0) return;
  // Another user's file planted in a shared folder: its bits are not ours.
  fs::path theirs = dir / "settings.toml";
  psx_test::write_file(theirs, "old");
  ASSERT_EQ(chown(theirs.c_str(), 12345, 12345), 0);
  // Set after the chown because Linux drops the set-user-ID bit when an executable file changes
  // owner. Had these bits been carried over, the new file would be a set-user-ID program of root's
  // that everyone may write to.
  ASSERT_EQ(chmod(theirs.c_str(), 04777), 0);
  ASSERT_EQ(write(theirs, "new"), 0) << err;
  ASSERT_EQ(stat(theirs.c_str(), &st), 0);
  // The replacement is a new file, so it belongs to the running user and not to the owner of the
  // old one.
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(AtomicFile, SymbolicLinksStayLinks) {
  fs::create_directory(dir / "saves");
  psx_test::write_file(dir / "saves" / "card1.mcd", "old");
  fs::create_symlink("saves/card1.mcd", dir / "card1.mcd");
  // Its target does not exist yet; the write through the link must create saves/card2.mcd and keep
  // the link.
  fs::create_symlink("saves/card2.mcd", dir / "card2.mcd"); // dangling
  testing::internal::CaptureStderr();
  ASSERT_EQ(write(dir / "card1.mcd", "new"), 0) << err;
  // Written a second time so that a notice repeated for the same path would show in the captured
  // text.
  ASSERT_EQ(write(dir / "card1.mcd", "newer"), 0) << err;
  ASSERT_EQ(write(dir / "card2.mcd", "two"), 0) << err;
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_symlink(dir / "card1.mcd"));
  EXPECT_TRUE(fs::is_symlink(dir / "card2.mcd"));
  EXPECT_EQ(psx_test::read_file(dir / "saves" / "card1.mcd"), "newer");
  EXPECT_EQ(psx_test::read_file(dir / "saves" / "card2.mcd"), "two");
  EXPECT_EQ(said, "vantrelix: " + (dir / "card1.mcd").string() + " is a symbolic link: its file " +
                      (dir / "saves" / "card1.mcd").string() + " is written\n" + "vantrelix: " +
                      (dir / "card2.mcd").string() + " is a symbolic link: its file " +
                      (dir / "saves" / "card2.mcd").string() + " is written\n")
      << "once per path";
}

// A link planted by another user, in a shared folder or in one of ours,
// must not turn a write into an overwrite of the file it names; in a folder
// another user owns or can write in nothing is written at all, whoever made
// the link.
TEST_F(AtomicFile, OnlyLinksTheRunningUserMadeInTheirFoldersAreFollowed) {
  constexpr uid_t kOther = 65534;
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  // Followed: the victim gets the new bytes and the link stays. Replaced: the link gives way to a
  // regular file and the victim is untouched. Refused: the write returns -1 and both stay as they
  // were.
  enum Outcome { kFollowed, kReplaced, kRefused };
  // The folder is judged before the link: in a folder of another user even our own link is
  // refused. A folder of ours that all may write in is accepted with the sticky bit (01777), which
  // keeps others from renaming or removing our files.
  struct Case {
    const char *name;
    mode_t folder_mode;
    uid_t folder_owner, link_owner;
    Outcome outcome;
  } cases[] = {
      {"someone else's link in our own folder", 0700, 0, kOther, kReplaced},
      {"a planted link in a shared sticky folder", 01777, 0, kOther, kReplaced},
      {"our own link in our own folder", 0755, 0, 0, kFollowed},
      {"the folder owner's link, only they write there", 0755, kOther, kOther, kRefused},
      {"the folder owner's link, others write there too", 0775, kOther, kOther, kRefused},
      {"our own link in someone else's shared folder", 01777, kOther, 0, kRefused},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    psx_test::TempDir root;
    const fs::path folder = root / "shared", victim = root / "victim";
    fs::create_directory(folder);
    ASSERT_EQ(chown(folder.c_str(), c.folder_owner, 0), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
    psx_test::write_file(victim, "precious");
    const fs::path link = folder / "psx_last_run_report.json";
    fs::create_symlink(victim, link);
    // lchown changes the link itself; chown would follow it and change the victim's owner.
    ASSERT_EQ(lchown(link.c_str(), c.link_owner, 0), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(write(link, "report"), c.outcome == kRefused ? -1 : 0) << err;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(psx_test::read_file(victim), c.outcome == kFollowed ? "report" : "precious");
    EXPECT_EQ(fs::is_symlink(link), c.outcome != kReplaced);
    const char *line = c.outcome == kFollowed   ? "is a symbolic link: its file"
                       : c.outcome == kReplaced ? "is a symbolic link someone else made"
                                                : "belongs to another user or others can write in it";
    EXPECT_NE(said.find(line), std::string::npos) << said;
  }
}

// Diagnostic files follow no link at all, and leave nothing beside them.
TEST_F(AtomicFile, ADiagnosticFileReplacesWhateverIsInItsPlace) {
  psx_test::write_file(dir / "victim", "precious");
  fs::create_symlink(dir / "victim", dir / "psx_freeze_heartbeat.json");
  ASSERT_EQ(plat_write_diag_file((dir / "psx_freeze_heartbeat.json").c_str(), "{}\n", 3), 0);
  EXPECT_FALSE(fs::is_symlink(dir / "psx_freeze_heartbeat.json"));
  EXPECT_EQ(psx_test::read_file(dir / "psx_freeze_heartbeat.json"), "{}\n");
  EXPECT_EQ(psx_test::read_file(dir / "victim"), "precious");
  EXPECT_EQ(entries(), 2u) << "no temporary file is left behind";
  fs::create_directory(dir / "folder");
  EXPECT_EQ(plat_write_diag_file((dir / "folder").c_str(), "x", 1), -1);
  EXPECT_EQ(plat_write_diag_file((dir / "missing" / "x").c_str(), "x", 1), -1);
  // The one new entry is the folder made above, so neither failed write left anything behind.
  EXPECT_EQ(entries(), 3u);
}

TEST_F(AtomicFile, FailureLeavesTheOldFile) {
  // A folder where the file should go cannot be replaced by a file.
  fs::path target = dir / "slot1.state";
  // The temporary file can still be made beside the folder, so the failure comes at the last step,
  // the replacing, and the clean-up after it is tested.
  fs::create_directory(target);
  psx_test::write_file(target / "keep", "precious");
  EXPECT_EQ(write(target, "new"), -1);
  EXPECT_NE(std::string(err).find("cannot replace"), std::string::npos) << err;
  EXPECT_EQ(psx_test::read_file(target / "keep"), "precious");
  EXPECT_EQ(entries(), 1u) << "the temporary file is removed";

  // Fails earlier than the case above: without its parent folder the temporary file cannot even be
  // made.
  EXPECT_EQ(write(dir / "missing" / "x", "y"), -1);
  EXPECT_NE(std::string(err).find("temporary"), std::string::npos) << err;
  EXPECT_EQ(plat_write_file_atomic(nullptr, "x", 1, err, sizeof err), -1);
  // Also shows that the error buffer may be left out by passing null and 0.
  EXPECT_EQ(plat_write_file_atomic("", "x", 1, nullptr, 0), -1);
}

// What a kill in the middle of a write leaves is swept; a write still
// going on (its lock held, here by another descriptor), anything that only
// looks alike and other programs' temporary files are left.
TEST_F(AtomicFile, StaleTemporaryFilesAreSweptAndLiveOnesKept) {
  // Files are dated back an hour so that a recent time cannot be the reason one of them is kept.
  const auto old = [&](const std::string &name) {
    psx_test::write_file(dir / name, "x");
    fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  // The form that is swept is the prefix, a name, a dash and six letters or digits. AbC123 fits;
  // of the names below, AbC12 is one short and AbC12! ends in another character.
  old(".vantrelix-card1.mcd-AbC123");
  old(".vantrelix-held-HeLd00");
  old("card1.mcd");
  // Other programs' names, and our prefix without our suffix.
  for (const char *foreign : {"card1.mcd.tmp-AbC123", "notes.tmp-XyZ789", "tmpAbC123", ".vantrelix-card1.mcd",
                              ".vantrelix-x-AbC12", ".vantrelix-x-AbC12!", "vantrelix-x-AbC123"})
    old(foreign);
  // This and the link below have names of the right form but are no regular files, so the sweep
  // must leave them.
  fs::create_directory(dir / ".vantrelix-folder-Dir000");
  fs::create_symlink("card1.mcd", dir / ".vantrelix-link-Link00");
  const int held = open((dir / ".vantrelix-held-HeLd00").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  // A flock lock belongs to the open file and not to the process, so it also blocks the sweep's
  // own descriptor within this same process.
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  const size_t before = entries();
  EXPECT_EQ(plat_remove_stale_temp_files(dir.path().c_str()), 1);
  close(held);
  EXPECT_FALSE(fs::exists(dir / ".vantrelix-card1.mcd-AbC123"));
  EXPECT_EQ(entries(), before - 1) << "nothing else went";
  EXPECT_TRUE(fs::is_symlink(dir / ".vantrelix-link-Link00"));
  EXPECT_EQ(plat_remove_stale_temp_files(dir.path().c_str()), 1) << "the lock is gone with its holder";
  EXPECT_EQ(plat_remove_stale_temp_files((dir / "missing").c_str()), -1);
  if (geteuid() == 0) {
    old(".vantrelix-theirs-AbC123");
    ASSERT_EQ(chown((dir / ".vantrelix-theirs-AbC123").c_str(), 65534, 0), 0);
    EXPECT_EQ(plat_remove_stale_temp_files(dir.path().c_str()), 0) << "another user's is theirs to remove";
  }
}

// The temporary file of a write cut short by a kill: the start-up sweep
// removes it, while the target keeps its old bytes.
TEST_F(AtomicFile, AKilledWriteLeavesOnlyWhatTheSweepRemoves) {
  const fs::path card = dir / "card1.mcd";
  psx_test::write_file(card, "old");
  // The write runs in a child because the signal that cuts it short ends the whole process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Past the file-size limit the system kills the writer in mid-write.
    const rlimit limit{1u << 20, 1u << 20};
    // With 2 MiB to write and a limit of 1 MiB, going past the limit raises SIGXFSZ, whose default
    // action ends the process before the target is replaced.
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string big(2u << 20, 'n');
    plat_write_file_atomic(card.c_str(), big.data(), big.size(), nullptr, 0);
    // Reached only if the write was not cut short; the parent then sees a normal exit and fails.
    // _exit keeps the child from running the test program's own exit handlers.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "killed in the write";
  EXPECT_EQ(psx_test::read_file(card), "old");
  ASSERT_EQ(entries(), 2u) << "the temporary file is left";
  // The name of the temporary file is not known here, so whatever is not the card is dated back.
  for (const fs::directory_entry &e : fs::directory_iterator(dir.path()))
    if (e.path() != card) fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(plat_remove_stale_temp_files(dir.path().c_str()), 1);
  EXPECT_EQ(entries(), 1u);
}

} // namespace
