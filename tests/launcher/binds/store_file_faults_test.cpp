// Files the stores cannot read or replace are kept byte for byte and the
// failure is said once on standard error.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "launcher/binds/binds.h"
#include "launcher/binds/family_stores.h"
#include "launcher/binds/ini_kv_write.h"
#include "launcher/binds/psx_key_store.h"
#include "launcher/binds/psx_pad_store.h"
#include "tests/launcher/binds_fixture.h"

namespace launcher_test {
namespace {

class StoreFileFaultsTest : public LauncherModelTest {};

struct Case {
  const char *file;
  std::function<void()> op;
};

const Case kCases[] = {
    {"keybinds.ini", [] { vui_psx_binds_init("keybinds.ini"); }},
    {"input.ini", [] { vui_psx_pad_binds_init("input.ini"); }},
    {"config.ini", [] { launcher_ini_kv_write("config.ini", "KeyMap", "Turbo", "Tab"); }},
    {"settings.ini", [] { vui_genesis_binds_set_key("settings.ini", 0, 0, 4); }},
    {"runtime_prefs.ini", [] { vui_gb_binds_set("runtime_prefs.ini", 0, 4); }},
    {"nes.ini", [] { vui_nes_binds_init("nes.ini"); }},
};

TEST_F(StoreFileFaultsTest, AnUnreadableFileIsReportedAndKept) {
  chmod(tmp_.path().c_str(), 0777);
  for (const Case &c : kCases) {
    const std::string before = "[player1]\nmine = 1\n";
    put(c.file, before);
    chmod(c.file, 0);
    std::string err;
    ASSERT_EQ(run_as_nobody(c.op, &err), 0) << c.file;
    chmod(c.file, 0644);
    EXPECT_EQ(slurp(c.file), before) << c.file;
    EXPECT_NE(err.find(std::string("Could not read ") + c.file), std::string::npos) << c.file << ": " << err;
  }
  chmod(tmp_.path().c_str(), 0755);
}

// What the store's operation says, run as a plain user and ended by an
// alarm should it wait.
std::string said_in_time(const Case &c) {
  std::string err;
  EXPECT_EQ(run_as_nobody(
                [&] {
                  alarm(5);
                  c.op();
                },
                &err),
            0)
      << c.file << ": " << err;
  return err;
}

// A pipe where a store's file belongs would keep an open for reading
// waiting for ever: it is named, never read, and stays.
TEST_F(StoreFileFaultsTest, APipeInAFilesPlaceIsNamedAndNeverWaitedOn) {
  chmod(tmp_.path().c_str(), 0777);
  for (const Case &c : kCases) {
    ASSERT_EQ(mkfifo(c.file, 0666), 0) << c.file;
    const std::string err = said_in_time(c);
    EXPECT_NE(err.find(std::string(c.file) + " is a pipe, socket or device, not a file"), std::string::npos)
        << c.file << ": " << err;
    struct stat st;
    EXPECT_TRUE(lstat(c.file, &st) == 0 && S_ISFIFO(st.st_mode)) << c.file << " is left as it is";
    unlink(c.file);
  }
  chmod(tmp_.path().c_str(), 0755);
}

// A file far larger than any store writes (here 64 GiB, sparse) is named
// and never read: reading it would hold the launcher for many seconds.
TEST_F(StoreFileFaultsTest, AHugeFileIsNamedAndNeverRead) {
  constexpr off_t kHuge = off_t{64} << 30;
  chmod(tmp_.path().c_str(), 0755);
  for (const Case &c : kCases) {
    put(c.file, "[KeyMap]\n");
    ASSERT_EQ(truncate(c.file, kHuge), 0) << c.file;
    chmod(c.file, 0644);
    const std::string err = said_in_time(c);
    EXPECT_NE(err.find(std::string(c.file) + " is larger than 1 MiB"), std::string::npos) << c.file << ": " << err;
    struct stat st;
    EXPECT_TRUE(lstat(c.file, &st) == 0 && st.st_size == kHuge) << c.file << " is left as it is";
    unlink(c.file);
  }
}

TEST_F(StoreFileFaultsTest, AReadOnlyFolderKeepsEveryOldFile) {
  for (const Case &c : kCases) put(c.file, "[KeyMap]\nold = 1\n");
  chmod(tmp_.path().c_str(), 0555);
  for (const Case &c : kCases) {
    std::string err;
    ASSERT_EQ(run_as_nobody(c.op, &err), 0) << c.file;
    EXPECT_EQ(slurp(c.file), "[KeyMap]\nold = 1\n") << c.file;
    EXPECT_NE(err.find(std::string("Could not write ") + c.file), std::string::npos) << c.file << ": " << err;
  }
  chmod(tmp_.path().c_str(), 0755);
}

} // namespace
} // namespace launcher_test
