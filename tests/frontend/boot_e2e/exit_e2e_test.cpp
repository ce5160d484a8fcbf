// The ways a run ends while the guest is busy: a signal during the guest's
// card save lets the save finish, a card that cannot be saved is said and
// fails the run, and jump stubs that lead round in a circle either stop the
// run naming them or wait, a signal still ending the run.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "core/bus/bus.h"
#include "devices/sio/memcard.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/support/test_env.h"

namespace {

using namespace boot_e2e;

RunSpec iso_run(const fs::path &dir, const psx_test::DiscBuilder &disc) {
  psx_test::write_bytes(dir / "game.iso", disc.cooked());
  RunSpec run;
  run.args = {"--headless", "--disc", (dir / "game.iso").string(), "--memcard-dir", (dir / "cards").string()};
  return run;
}

// The card image in memory: block 1 is where the program's file lands.
bool card_sector_is(u32 sector, const psx_test::Bytes &data, size_t offset) {
  u8 bytes[MEMCARD_SECTOR_SIZE];
  if (memcard_debug_read_buffer(0, sector * MEMCARD_SECTOR_SIZE, sizeof bytes, bytes) != sizeof bytes) return false;
  return std::memcmp(bytes, data.data() + offset, sizeof bytes) == 0;
}

// SIGTERM once the program has written the first sector of its file's data
// and not yet the second: in the middle of its save.
bool sigterm_inside_the_save(uint64_t) {
  static bool sent = false;
  const psx_test::Bytes data = data_file();
  if (!sent && card_sector_is(64, data, 0) && !card_sector_is(65, data, 128)) {
    sent = true;
    kill(getpid(), SIGTERM);
  }
  return false;
}

TEST(ExitE2E, ASignalDuringTheGuestsCardSaveLetsTheSaveFinish) {
  psx_test::TempDir dir;
  RunSpec run = iso_run(dir.path(), test_disc());
  run.watch_vblank = sigterm_inside_the_save;
  run.frame_budget = 100000;
  EXPECT_EXIT(run_program(dir.path(), run), testing::ExitedWithCode(0),
              "the game is writing a memory card; the exit waits for it to finish");
  const std::string card = psx_test::read_file(dir / "cards" / "card1.mcd");
  ASSERT_EQ(card.size(), MEMCARD_SIZE);
  const psx_test::Bytes data = data_file();
  EXPECT_EQ(card.substr(0x2000, 256), std::string(data.begin(), data.begin() + 256))
      << "both sectors of the save, not the first alone";
  EXPECT_EQ(card.substr(0x80 + 10, 9), std::string("BOOTTEST\0", 9)) << "and the file listed";
}

// Nothing can be renamed over a folder: once the cards are bound, card 1's
// file becomes one, so the program's save cannot reach it.
bool card_file_becomes_a_folder(uint64_t frame) {
  if (frame == 1) {
    const char *path = nullptr;
    memcard_debug_info(0, &path, nullptr, nullptr, nullptr);
    fs::remove(path);
    fs::create_directory(path);
  }
  return false;
}

TEST(ExitE2E, ACardThatCannotBeSavedIsSaidAtTheExitWhichFails) {
  psx_test::TempDir dir;
  RunSpec run = iso_run(dir.path(), test_disc());
  run.watch_vblank = card_file_becomes_a_folder;
  run.sigterm_when_done = true;
  EXPECT_EXIT(run_program(dir.path(), run), testing::ExitedWithCode(1),
              "memory card 1 could not be saved to [^\n]*card1.mcd; the game's changes since its last save are lost");
}

// In the child about to run: `folder` becomes one the run cannot write in,
// a read-only mount of its own when the test runs as root (who may write in
// any folder that is not on one). False when that cannot be had.
bool make_read_only(const fs::path &folder) {
  if (geteuid() != 0) return chmod(folder.c_str(), 0555) == 0;
  return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool read_only_folders_can_be_had(const fs::path &folder) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) _exit(make_read_only(folder) ? 0 : 1);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A card folder no file can be made in: said as the run starts, the game
// runs with no card, and the run ends saying its cards could not be saved,
// with status 1.
TEST(ExitE2E, ARunWhoseCardsCannotBeWrittenSaysSoAndFails) {
  psx_test::TempDir dir;
  fs::create_directory(dir / "cards");
  if (!read_only_folders_can_be_had(dir / "cards")) GTEST_SKIP() << "no read-only folder can be had here";
  RunSpec run = iso_run(dir.path(), test_disc());
  run.sigterm_when_done = true;
  EXPECT_EXIT(
      {
        if (!make_read_only(dir / "cards")) _exit(95);
        run_program(dir.path(), run);
      },
      testing::ExitedWithCode(1),
      "cards cannot be written: the memory cards and the save-state slots will not be kept(.|\n)*"
      "memory card 1 could not be saved to [^\n]*card1.mcd; the game ran without it");
  EXPECT_LT((int32_t)read_report(dir.path()).result(kCardCreate), 0) << "the game found no card";
  EXPECT_TRUE(fs::is_empty(dir / "cards"));
}

// Two jump stubs in RAM that no translation or interpreter serves, at
// 0x80060000 and 0x80060010, each jumping to the other. The program writes
// them, makes the system call `call` (1 keeps interrupts off, 2 lets them
// in), says it is done and jumps into them.
psx_test::DiscBuilder stub_circle_disc(uint32_t call) {
  const std::vector<uint32_t> program = {
      0x3C088006u,        // lui t0, 0x8006
      0x3C090801u,        // lui t1, 0x0801
      0x352A8004u,        // ori t2, t1, 0x8004: j 0x80060010
      0xAD0A0000u,        // sw t2, 0(t0)
      0xAD000004u,        // sw zero, 4(t0)
      0x352A8000u,        // ori t2, t1, 0x8000: j 0x80060000
      0xAD0A0010u,        // sw t2, 0x10(t0)
      0xAD000014u,        // sw zero, 0x14(t0)
      0x24040000u | call, // li a0, call
      0x0000000Cu,        // syscall
      0x3C0A8010u,        // lui t2, 0x8010: the results
      0x3C0B454Eu,        // lui t3, 0x454E
      0x356B4F44u,        // ori t3, t3, 0x4F44: "DONE"
      0xAD4B0000u,        // sw t3, 0(t2)
      0x01000008u,        // jr t0
      0,
  };
  psx_test::DiscBuilder disc;
  disc.system_cnf("cdrom:\\GAME.EXE;1").file("GAME.EXE", ps_x_exe(program)).min_sectors(64);
  return disc;
}

// A run that hangs fails instead: the child ends with 94.
void end_a_hang_after(int seconds) {
  std::thread([seconds] {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::_Exit(94);
  }).detach();
}

TEST(ExitE2E, StubsInACircleThatNoInterruptCanLeaveStopTheRunNamingThem) {
  psx_test::TempDir dir;
  const RunSpec run = iso_run(dir.path(), stub_circle_disc(1));
  EXPECT_EXIT(
      {
        end_a_hang_after(180);
        run_program(dir.path(), run);
      },
      testing::ExitedWithCode(1),
              "guest halted: the code at 0x80060000, 0x80060010 jumps round in a circle and no interrupt can take "
              "it out");
}

uint32_t ram_word(uint32_t addr) {
  const uint8_t *ram = memory_get_ram_ptr() + (addr & 0x1FFFFCu);
  return ram[0] | ram[1] << 8 | ram[2] << 16 | (uint32_t)ram[3] << 24;
}

// The guest waits in the stubs for its interrupts: a signal from outside
// ends the run in order, its report written, within a second.
TEST(ExitE2E, ASignalEndsTheRunWhileTheGuestWaitsInStubs) {
  psx_test::TempDir dir;
  const RunSpec run = iso_run(dir.path(), stub_circle_disc(2));
  EXPECT_EXIT(
      {
        end_a_hang_after(180);
        std::thread([] {
          while (ram_word(kResults + kMark) != kDone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          std::this_thread::sleep_for(std::chrono::milliseconds(200)); // in the stubs by now
          kill(getpid(), SIGTERM);
        }).detach();
        run_program(dir.path(), run);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_report(dir.path()).values.count("frames"), 1u) << "the orderly exit wrote the report";
}

} // namespace
