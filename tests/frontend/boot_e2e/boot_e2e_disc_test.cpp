// The shipped BIOS boots a test disc for real: the intro and its disc check,
// SYSTEM.CNF, the program's load and start, and the kernel services the
// program calls; the same disc as a cue sheet with its BIN, as an ISO and
// as a CHD. Each run is the whole program in a child process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "devices/sio/memcard.h"
#include "tests/disc/image/chd_fixture.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/support/test_env.h"

namespace {

using namespace boot_e2e;

// Writes the disc in the form `kind` names and returns the path to give.
fs::path write_disc(const fs::path &dir, const std::string &kind, const psx_test::DiscBuilder &disc) {
  if (kind == "iso") {
    psx_test::write_bytes(dir / "game.iso", disc.cooked());
    return dir / "game.iso";
  }
  psx_test::write_bytes(dir / "game.bin", disc.raw());
  psx_test::write_file(dir / "game.cue", psx_test::cue_sheet_text({{"game.bin", "BINARY", {{}}}}));
  if (kind == "cue") return dir / "game.cue";
  std::string log;
  EXPECT_TRUE(psx_test::make_chd(dir / "game.cue", dir / "game.chd", "", 0, &log)) << log;
  return dir / "game.chd";
}

RunSpec disc_run(const fs::path &dir, const fs::path &disc) {
  RunSpec run;
  run.args = {"--headless", "--disc", disc.string(), "--memcard-dir", (dir / "cards").string()};
  return run;
}

// The program ran to its end on every form of the disc, started as
// SYSTEM.CNF asks, with no dispatch that found no code.
void expect_program_done(const Report &r, const std::string &what) {
  EXPECT_EQ(r["entered"], 1u) << what;
  EXPECT_EQ(r.result(kMark), kDone) << what << ": the program did not finish";
  EXPECT_EQ(r["unknown_dispatches"], 0u) << what;
  EXPECT_EQ(r.result(kSp), kStack) << what << ": the stack SYSTEM.CNF names";
  EXPECT_EQ(r["cfg_threads"], kThreads) << what;
  EXPECT_EQ(r["cfg_events"], kEvents) << what;
  EXPECT_EQ(r["cfg_stack"], kStack) << what;
  std::printf("%s: reset to the program's entry in %llu guest cycles, %llu ms of host time\n", what.c_str(),
              (unsigned long long)r["entry_cycles"], (unsigned long long)r["entry_ms"]);
}

TEST(BootE2E, TheShippedBiosBootsTheDiscsProgramAndServesIt) {
  psx_test::TempDir dir;
  const fs::path disc = write_disc(dir.path(), "cue", test_disc());
  RunSpec run = disc_run(dir.path(), disc);
  run.serial_port = true;
  EXPECT_EXIT(run_program(dir.path(), run), testing::ExitedWithCode(0), "");
  const Report r = read_report(dir.path());
  expect_program_done(r, "cue sheet");

  // The console sends a line feed as a carriage return.
  EXPECT_NE(r.serial.find("\rhello from the test disc: 42\r"), std::string::npos) << r.serial;
  EXPECT_GE((int32_t)r.result(kFd), 0) << "open";
  EXPECT_EQ(r.result(kReadCount), 2048u) << "read";
  const psx_test::Bytes data = data_file();
  EXPECT_TRUE(std::equal(data.begin(), data.end(), r.results.begin() + kFileBytes)) << "the file's bytes";
  EXPECT_NE(r.result(kEvent), 0u) << "the vertical-blank event opened";
  EXPECT_EQ(r.result(kFirstWait), 1u);
  EXPECT_EQ(r.result(kSecondWait), 1u);

  // The card file: created, written, read back, listed; and on the card
  // image the program's bytes under its name.
  EXPECT_GE((int32_t)r.result(kCardCreate), 0) << "create";
  EXPECT_GE((int32_t)r.result(kCardWriteFd), 0);
  EXPECT_EQ(r.result(kCardWritten), 256u) << "write";
  EXPECT_GE((int32_t)r.result(kCardReadFd), 0);
  EXPECT_EQ(r.result(kCardRead), 256u) << "read back";
  EXPECT_TRUE(std::equal(data.begin(), data.begin() + 256, r.results.begin() + kCardBytes)) << "the card's bytes";
  EXPECT_EQ(r.result(kCardFirstFile), kResults + kCardEntry) << "the card listed";
  EXPECT_EQ(std::string((const char *)r.results.data() + kCardEntry), "BOOTTEST");
  const std::string card = psx_test::read_file(dir / "cards" / "card1.mcd");
  ASSERT_EQ(card.size(), 131072u);
  EXPECT_EQ(card.substr(0x80 + 10, 9), std::string("BOOTTEST\0", 9)) << "the first directory entry's name";
  EXPECT_EQ(card.substr(0x2000, 256), std::string(data.begin(), data.begin() + 256)) << "block 1";
  // Written whole (no partial or temporary file beside it), and nothing else
  // changed: the directory frame of the file and its block are all that
  // differ from a fresh card; the second card is still fresh.
  std::vector<uint8_t> fresh(MEMCARD_SIZE);
  memcard_format(fresh.data());
  for (size_t at = 0; at < fresh.size(); ++at)
    if ((at < 0x80 || at >= 0x100) && (at < 0x2000 || at >= 0x4000) && (uint8_t)card[at] != fresh[at]) {
      ADD_FAILURE() << "card 1 changed at 0x" << std::hex << at;
      break;
    }
  EXPECT_EQ(psx_test::read_file(dir / "cards" / "card2.mcd"), std::string(fresh.begin(), fresh.end()));
  std::vector<std::string> names;
  for (const fs::directory_entry &e : fs::directory_iterator(dir / "cards")) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  // Beside the cards only the lock files that keep a second copy of the
  // program off them while this one runs.
  EXPECT_EQ(names, (std::vector<std::string>{".card1.mcd.lock", ".card2.mcd.lock", "card1.mcd", "card2.mcd"}));

  auto filled = [&](uint32_t x0, uint32_t y0, uint32_t w, uint32_t h, uint16_t colour) {
    for (uint32_t y = y0; y < y0 + h; ++y)
      for (uint32_t x = x0; x < x0 + w; ++x)
        if ((r.pixel(x, y) & 0x7FFF) != colour) return false;
    return (r.pixel(x0 + w, y0) & 0x7FFF) != colour && (r.pixel(x0, y0 + h) & 0x7FFF) != colour;
  };
  ASSERT_EQ(r.vram.size(), 1024u * 512u);
  EXPECT_TRUE(filled(16, 16, 64, 32, 0x03E0)) << "the green fill";
  EXPECT_TRUE(filled(96, 64, 32, 16, 0x001F)) << "the red rectangle";
}

// SIGTERM ends a headless run as closing the window ends a windowed one:
// status 0, and the card the program wrote is on disk.
TEST(BootE2E, SigtermEndsAHeadlessRunInOrderWithTheCardsWrittenBack) {
  psx_test::TempDir dir;
  RunSpec run = disc_run(dir.path(), write_disc(dir.path(), "iso", test_disc()));
  run.sigterm_when_done = true;
  EXPECT_EXIT(run_program(dir.path(), run), testing::ExitedWithCode(0), "");
  const std::string card = psx_test::read_file(dir / "cards" / "card1.mcd");
  ASSERT_EQ(card.size(), 131072u);
  EXPECT_EQ(card.substr(0x80 + 10, 9), std::string("BOOTTEST\0", 9)) << "the program's file is listed";
  const psx_test::Bytes data = data_file();
  EXPECT_EQ(card.substr(0x2000, 256), std::string(data.begin(), data.begin() + 256)) << "and its bytes are there";
}

// A process that binds the cards in `folder` as a running copy of the
// program does and keeps them until it is killed; its id once it has them.
pid_t copy_holding_the_cards(const fs::path &folder) {
  return psx_test::child_that_stays([&] {
    memcard_init(folder.c_str());
    return memcard_is_present(0) != 0;
  });
}

// A second copy started on the cards a running copy holds runs without
// them, names that copy and writes nothing to them; once that copy is
// killed, the next run has its cards again.
TEST(BootE2E, TheCardsARunningCopyHoldsAreLeftToItUntilItIsKilled) {
  psx_test::TempDir dir;
  const fs::path disc = write_disc(dir.path(), "iso", test_disc());
  const pid_t first = copy_holding_the_cards(dir / "cards");
  ASSERT_GT(first, 0);
  const std::string blank = psx_test::read_file(dir / "cards" / "card1.mcd");
  fs::create_directory(dir / "second");
  EXPECT_EXIT(run_program(dir / "second", disc_run(dir.path(), disc)), testing::ExitedWithCode(0),
              "memory card 1: [^\n]*card1.mcd is in use by another copy of the program \\(process " +
                  std::to_string(first) + "\\); the slot stays empty");
  const Report second = read_report(dir / "second");
  EXPECT_EQ(second.result(kMark), kDone);
  EXPECT_LT((int32_t)second.result(kCardCreate), 0) << "the program found no card to save on";
  EXPECT_EQ(psx_test::read_file(dir / "cards" / "card1.mcd"), blank) << "nothing written to the first copy's card";

  kill(first, SIGKILL);
  ASSERT_EQ(psx_test::wait_ended(first, 10) & 0x7F, SIGKILL);
  fs::create_directory(dir / "third");
  EXPECT_EXIT(run_program(dir / "third", disc_run(dir.path(), disc)), testing::ExitedWithCode(0), "");
  EXPECT_GE((int32_t)read_report(dir / "third").result(kCardCreate), 0);
  EXPECT_EQ(psx_test::read_file(dir / "cards" / "card1.mcd").substr(0x80 + 10, 9), std::string("BOOTTEST\0", 9))
      << "the program's save is on the card";
}

// A plain run tells the player only the program's own lines; the rest is
// for --verbose.
bool only_player_lines(const std::string &err) {
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.rfind("vantrelix: ", 0) != 0) return false;
  return true;
}

TEST(BootE2E, TheSameDiscAsAnIsoAndAsAChd) {
  for (const std::string kind : {"iso", "chd"}) {
    psx_test::TempDir dir;
    const fs::path disc = write_disc(dir.path(), kind, test_disc());
    EXPECT_EXIT(run_program(dir.path(), disc_run(dir.path(), disc)), testing::ExitedWithCode(0),
                testing::Truly(only_player_lines))
        << kind;
    expect_program_done(read_report(dir.path()), kind);
  }
}

// What is not there yet fails a run with its address: a kernel call whose
// slot no routine fills ends in the BIOS's report and stop, a jump to code
// with no translation in the fail-fast dispatch.
TEST(BootE2E, AProgramReachingWhatIsNotThereStopsTheRunNamingIt) {
  struct Case {
    const char *what;
    std::vector<uint32_t> program;
    const char *stderr_regex;
  };
  const Case cases[] = {
      {"kernel call B0 5Fh",
       {0x240A00B0u /* li t2, 0xB0 */, 0x0140F809u /* jalr t2 */, 0x2409005Fu /* li t1, 0x5F */, 0x1000FFFFu, 0},
       "vantrelix: FATAL: the BIOS stopped the program; its last lines on the debug port:\n(.|\n)*"
       "  unknown call b0:5f from 8001000c\n"},
      {"a jump to 0xBFC7F000",
       {0x3C08BFC7u /* lui t0, 0xBFC7 */, 0x3508F000u /* ori t0, 0xF000 */, 0x01000008u /* jr t0 */, 0},
       "FATAL: FAIL-FAST unknown dispatch: addr=0xBFC7F000"},
  };
  for (const Case &c : cases) {
    psx_test::TempDir dir;
    psx_test::DiscBuilder disc;
    disc.system_cnf("cdrom:\\GAME.EXE;1").file("GAME.EXE", ps_x_exe(c.program)).min_sectors(64);
    psx_test::write_bytes(dir / "game.iso", disc.cooked());
    EXPECT_EXIT(run_program(dir.path(), disc_run(dir.path(), dir / "game.iso")), testing::ExitedWithCode(1),
                c.stderr_regex)
        << c.what;
  }
}

} // namespace
