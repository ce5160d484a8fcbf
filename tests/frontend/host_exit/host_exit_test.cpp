// The orderly exit and the one at once: a box up when SIGTERM comes ends
// with the program, a signal the program does not take in time ends it
// saying so, failing when a card could not be saved, and a save the game is
// writing meanwhile ends up on its card whole, the old one or the new one.
#include "frontend/host_exit/host_exit.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/launcher/launcher_warning.h"
#include "debug/crash/crash.h"
#include "devices/sio/memcard.h"
#include "core/cpu/cpu.h"
#include "tests/support/card_save.h"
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

// The game's frames reach card 1 as the card protocol hands them over:
// into the image, where they stay until the save has ended.
void guest_writes(u32 sector, const std::vector<u8> &data) { memcard_write_sector(0, sector, data.data()); }

void one_vblank(void) { psx_cycle_count += PSX_VBLANK_PERIOD; }

// Card 1 holds the old save; the guest writes the new one up to and
// including vertical blank `cut` (nothing when negative).
void run_save_until(const psx_test::CardSave &save, const fs::path &card, int cut) {
  psx_crash_trace_install_handlers();
  host_exit_install();
  if (!save.old_card.insert(0, card)) _exit(30);
  for (int t = 0; t <= cut; ++t) {
    save.write_between((u32)t, (u32)t, guest_writes);
    one_vblank();
  }
}

struct Cut {
  const char *where;
  int vblank;
};

const psx_test::CardSave kSave;
// Vertical blanks of the save: directory frames at 0, 2 and 4, data from
// 10, one block every 128.
const Cut kCuts[] = {
    {"before the save", -1},
    {"after the directory frames", 4},
    {"mid block 2", 200},
    {"after the last frame", (int)kSave.last_vblank()},
};

TEST(HostExit, AnOrderlyExitDuringASaveLetsTheSaveFinishWhole) {
  for (const Cut &cut : kCuts) {
    SCOPED_TRACE(cut.where);
    psx_test::TempDir dir;
    const fs::path card = dir / "card1.mcd";
    EXPECT_EXIT(
        {
          run_save_until(kSave, card, cut.vblank);
          raise(SIGTERM);
          // The host turns go on while the exit waits, and the game with them.
          for (u32 t = (u32)(cut.vblank + 1); host_turn_exit_if_requested(); ++t) {
            kSave.write_between(t, t, guest_writes);
            one_vblank();
          }
          _exit(3);
        },
        testing::ExitedWithCode(0),
        cut.vblank < 0 ? ""
                       : "the exit waits for it to finish\n(.|\n)*memory card 1: the game's save finished \\(no "
                         "sector was written for 10 frames\\); the card holds it whole");
    EXPECT_EQ(kSave.verdict(psx_test::MemcardImage::file_bytes(card)), cut.vblank < 0 ? "old" : "new");
  }
}

TEST(HostExit, ASecondSignalDuringASaveKeepsTheCardAsItWasBeforeTheSave) {
  std::vector<Cut> cuts(std::begin(kCuts), std::end(kCuts));
  cuts.push_back({"once the save has been quiet", (int)kSave.last_vblank() + 10});
  for (const Cut &cut : cuts) {
    SCOPED_TRACE(cut.where);
    const bool open = cut.vblank >= 0 && cut.vblank <= (int)kSave.last_vblank();
    psx_test::TempDir dir;
    const fs::path card = dir / "card1.mcd";
    EXPECT_EXIT(
        {
          run_save_until(kSave, card, cut.vblank);
          raise(SIGTERM);
          raise(SIGTERM);
          _exit(3);
        },
        testing::ExitedWithCode(0),
        open ? "a second exit signal; the program ends now\n(.|\n)*memory card 1: the game's save in progress is "
               "left out; the card is kept as it was before the save"
             : "a second exit signal; the program ends now");
    EXPECT_EQ(kSave.verdict(psx_test::MemcardImage::file_bytes(card)), cut.vblank < 0 || open ? "old" : "new");
  }
}

// A save that finished earlier in the run stays; the one that goes on past
// the bound (or is cut by a second signal) is left out.
TEST(HostExit, ASaveCutShortLeavesTheCardWithTheSaveBeforeIt) {
  const psx_test::CardSave first(0x11, 0x22), second(0x22, 0x33);
  for (bool at_once : {false, true}) {
    SCOPED_TRACE(at_once ? "a second signal" : "a save longer than the wait");
    psx_test::TempDir dir;
    const fs::path card = dir / "card1.mcd";
    EXPECT_EXIT(
        {
          run_save_until(first, card, (int)first.last_vblank());
          for (int t = 0; t < 12; ++t) one_vblank();
          second.write_between(0, 200, guest_writes);
          raise(SIGTERM);
          if (at_once) raise(SIGTERM);
          // A save that never ends: the game rewrites its frames every 8
          // vertical blanks, within the gap that keeps one save open.
          for (u32 t = 0; host_turn_exit_if_requested(); ++t) {
            if (t % 8 == 0) {
              const u32 sector = second.frames[(t / 8) % second.frames.size()].sector;
              guest_writes(sector, second.new_card.frame_bytes(sector));
            }
            one_vblank();
          }
          _exit(3);
        },
        testing::ExitedWithCode(0),
        at_once ? "the game's save in progress is left out; the card is kept as it was before the save"
                : "memory card 1: the game's save did not finish within 40 seconds of game time; the card is kept "
                  "as it was before the save");
    EXPECT_EQ(second.verdict(psx_test::MemcardImage::file_bytes(card)), "old");
  }
}

} // namespace
