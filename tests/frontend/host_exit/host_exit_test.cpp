// The orderly exit and the one at once: a box up when SIGTERM comes ends
// with the program, and a signal the program does not take in time ends it
// saying so, failing when a card could not be saved.
#include "frontend/host_exit/host_exit.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/launcher/launcher.h"
#include "frontend/launcher/launcher_warning.h"
#include "debug/crash/crash.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The children of a process's main thread.
std::vector<int> children_of(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<int> ids;
  for (int id; in >> id;) ids.push_back(id);
  return ids;
}

// Every orphan that came to this subreaper has ended within `seconds`.
bool orphans_end_within(double seconds) {
  for (int i = 0; i < (int)(seconds * 100); ++i) {
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    if (waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD) return true;
    usleep(10000);
  }
  return false;
}

TEST(HostExit, ABoxUpWhenSigtermComesEndsWithTheProgram) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to show a box on";
  psx_test::TempDir bin;
  // Should the toolkit show its box through zenity, this one waits too.
  psx_test::write_file(bin / "zenity", "#!/bin/sh\nexec sleep 60\n");
  chmod((bin / "zenity").c_str(), 0755);
  psx_test::ScopedEnv path("PATH", bin.path().string() + ":" + std::getenv("PATH"));
  EXPECT_EXIT(
      {
        prctl(PR_SET_CHILD_SUBREAPER, 1); // the box, orphaned, comes here
        const pid_t program = fork();
        if (program == 0) {
          psx_crash_trace_install_handlers();
          host_exit_install();
          g_headless = 0;
          launcher_warning("A Box", "SIGTERM ends it.");
          _exit(5); // the box came back without the exit
        }
        for (int i = 0; i < 1000 && children_of(program).empty(); ++i) usleep(10000);
        if (children_of(program).empty()) _exit(20);
        usleep(200000); // the box is up
        kill(program, SIGTERM);
        const int status = psx_test::wait_ended(program, 10);
        if (status == -1 || !WIFEXITED(status)) _exit(21);
        if (WEXITSTATUS(status) != 0) _exit(WEXITSTATUS(status));
        _exit(orphans_end_within(5) ? 0 : 22);
      },
      testing::ExitedWithCode(0), "");
}

// A card whose file became a folder after it was bound holds a change no
// write can save.
void make_a_card_unsaved(const fs::path &dir) {
  memcard_init(dir.c_str());
  const fs::path card = dir / "card1.mcd";
  fs::remove(card);
  fs::create_directory(card);
  const u8 sector[MEMCARD_SECTOR_SIZE] = {0x5A};
  memcard_write_sector(0, 100, sector);
  memcard_flush(0);
}

TEST(HostExit, ASignalNotTakenInTimeEndsTheRunSayingSoAndFailsOnAnUnsavedCard) {
  for (bool unsaved : {false, true}) {
    SCOPED_TRACE(unsaved ? "a card unsaved" : "the cards saved");
    psx_test::TempDir dir;
    EXPECT_EXIT(
        {
          psx_crash_trace_install_handlers();
          host_exit_install();
          if (unsaved) make_a_card_unsaved(dir.path());
          raise(SIGTERM);
          for (int i = 0; i < 500; ++i) usleep(10000); // no host turn comes
          _exit(3);
        },
        testing::ExitedWithCode(unsaved ? 1 : 0),
        unsaved ? "did not reach its orderly exit within a second of the signal; it ends now\n(.|\n)*memory card 1 "
                  "could not be saved"
                : "did not reach its orderly exit within a second of the signal; it ends now");
  }
}

} // namespace
