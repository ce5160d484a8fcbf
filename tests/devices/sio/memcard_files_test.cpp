// Card image files: binding, the format, summaries, and above all that a
// player's card file is never lost or damaged.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "tests/devices/sio/memcard_fixture.h"

namespace sio_test {
namespace {

namespace fs = std::filesystem;
using MemcardFiles = CardTest;

std::vector<u8> formatted() {
  std::vector<u8> img(MEMCARD_SIZE);
  memcard_format(img.data());
  return img;
}

void write_bytes(const fs::path &p, const std::vector<u8> &bytes) {
  psx_test::write_file(p, std::string(bytes.begin(), bytes.end()));
}

// A card whose sector 5 differs from a blank one: the player's save.
std::vector<u8> saved_card() {
  std::vector<u8> img = formatted();
  for (u32 i = 0; i < 128; ++i) img[5 * 128 + i] = (u8)(0x30 + i);
  return img;
}

TEST_F(MemcardFiles, BindingAnEmptyFolderCreatesTwoFormattedCards) {
  fs::path dir = dir_ / "new/cards";
  memcard_init(dir.c_str());
  for (int n = 1; n <= 2; ++n) {
    fs::path p = dir / ("card" + std::to_string(n) + ".mcd");
    ASSERT_TRUE(fs::exists(p));
    EXPECT_EQ(fs::file_size(p), MEMCARD_SIZE);
    EXPECT_EQ(card_file(p), formatted());
    int present = 0, dirty = 1;
    memcard_debug_info(n - 1, nullptr, nullptr, &present, &dirty);
    EXPECT_EQ(present, 1);
    EXPECT_EQ(dirty, 0);
  }
  std::vector<u8> img = formatted();
  EXPECT_EQ(img[0x7F], 0x0E);
  EXPECT_EQ(img[0x80], 0xA0);
  EXPECT_EQ(img[0x88], 0xFF);
  EXPECT_EQ(img[0x89], 0xFF);
  EXPECT_EQ(img[0xFF], 0xA0);
  for (u32 i = 0x800; i < 0x804; ++i) EXPECT_EQ(img[i], 0xFF) << i;
  EXPECT_EQ(img[0x87F], 0x00);
  EXPECT_TRUE(std::equal(img.begin() + 0x1F80, img.begin() + 0x2000, img.begin()));
  EXPECT_EQ(std::count(img.begin() + 0x2000, img.end(), 0xFF), (long)(MEMCARD_SIZE - 0x2000));
}

TEST_F(MemcardFiles, CardThatCannotBeCreatedLeavesItsSlotEmpty) {
  psx_test::write_file(dir_ / "plain", "not a folder");
  memcard_init((dir_ / "plain/cards").c_str());
  EXPECT_EQ(memcard_is_present(0), 0);
  EXPECT_NE(std::strstr(memcard_problem(0), "the slot stays empty"), nullptr) << memcard_problem(0);
  int dirty = 1;
  memcard_debug_info(0, nullptr, nullptr, nullptr, &dirty);
  EXPECT_EQ(dirty, 0) << "nothing to write back later";
}

TEST_F(MemcardFiles, ExistingCardIsLoadedAndADisabledCardIsNeverCreated) {
  write_bytes(card_path(1), saved_card());
  const MemcardBinding binding = {nullptr, 1, nullptr, 0};
  memcard_init_slots(dir_.path().c_str(), &binding);
  u8 sector[128];
  ASSERT_EQ(memcard_read_sector(0, 5, sector), 0);
  EXPECT_EQ(sector[1], 0x31);
  EXPECT_EQ(memcard_is_present(1), 0);
  const char *path = "x";
  memcard_debug_info(1, &path, nullptr, nullptr, nullptr);
  EXPECT_STREQ(path, "");
  EXPECT_EQ(memcard_flush_all(), 0);
  EXPECT_FALSE(fs::exists(card_path(2)));
}

// The card files a player may have that are no card: each is reported, its
// slot stays empty, and the file is exactly as it was, also after a flush.
TEST_F(MemcardFiles, FilesThatAreNoCardAreRefusedAndLeftUntouched) {
  struct Case {
    const char *name;
    size_t size;
    const char *problem;
  };
  const Case cases[] = {
      {"one byte too many", MEMCARD_SIZE + 1, "larger than 131072"},
      {"twice a card", 2 * MEMCARD_SIZE, "larger than 131072"},
      {"short", 100000, "holds 100000 bytes"},
      {"empty", 0, "holds 0 bytes"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<u8> bytes(c.size);
    for (size_t i = 0; i < c.size; ++i) bytes[i] = (u8)(i * 7);
    write_bytes(card_path(1), bytes);
    bind();
    EXPECT_EQ(memcard_is_present(0), 0);
    EXPECT_NE(std::strstr(memcard_problem(0), c.problem), nullptr) << memcard_problem(0);
    EXPECT_EQ(memcard_is_present(1), 1) << "the other slot is unaffected";
    u8 sector[128] = {};
    EXPECT_EQ(memcard_write_sector(0, 0, sector), -1);
    EXPECT_EQ(memcard_flush_all(), 0);
    memcard_reload_bound();
    EXPECT_EQ(memcard_is_present(0), 0);
    EXPECT_EQ(card_file(card_path(1)), bytes);
  }
  MemcardSummary s;
  write_bytes(card_path(1), std::vector<u8>(100000, 0x4D));
  ASSERT_EQ(memcard_summary_path(card_path(1).c_str(), &s), 0);
  EXPECT_EQ(s.exists, 1u);
  EXPECT_EQ(s.valid, 0u);
  EXPECT_EQ(s.bytes_read, 100000u);
  std::vector<u8> big = formatted();
  big.push_back(0);
  write_bytes(card_path(1), big);
  ASSERT_EQ(memcard_summary_path(card_path(1).c_str(), &s), 0);
  EXPECT_EQ(s.valid, 0u) << "a larger file is no card image";
}

// A pipe or a folder in a card's place is refused at once (opening a pipe
// would wait for a writer for ever) and stays what it was.
TEST_F(MemcardFiles, PipesAndFoldersAreNoCards) {
  ASSERT_EQ(mkfifo(card_path(1).c_str(), 0600), 0);
  fs::create_directory(card_path(2));
  bind();
  for (int port = 0; port < 2; ++port) {
    EXPECT_EQ(memcard_is_present(port), 0);
    EXPECT_NE(std::strstr(memcard_problem(port), port ? "is a folder, not a file" : "is a pipe, socket or device"),
              nullptr)
        << memcard_problem(port);
  }
  EXPECT_EQ(memcard_flush_all(), 0);
  EXPECT_TRUE(fs::is_fifo(card_path(1)));
  EXPECT_TRUE(fs::is_directory(card_path(2)));
  MemcardSummary s;
  ASSERT_EQ(memcard_summary_path(card_path(1).c_str(), &s), 0);
  EXPECT_EQ(s.exists, 0u);
}

// A card file that exists but cannot be read is never replaced by a blank
// card: the slot stays empty and the file (or the link to it) stays.
TEST_F(MemcardFiles, UnreadableCardFileIsNeverReplaced) {
  // A link to a card on a drive that is not mounted.
  fs::path target = dir_ / "unmounted/card1.mcd";
  fs::create_symlink(target, card_path(1));
  bind();
  EXPECT_EQ(memcard_is_present(0), 0);
  EXPECT_NE(std::strstr(memcard_problem(0), "cannot read"), nullptr) << memcard_problem(0);
  EXPECT_EQ(memcard_flush_all(), 0);
  EXPECT_TRUE(fs::is_symlink(card_path(1)));
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(memcard_rebind_dir((dir_ / "elsewhere").c_str()), 0);
  EXPECT_FALSE(fs::exists(dir_ / "elsewhere/card1.mcd")) << "no blank card is written for a card never loaded";
  EXPECT_TRUE(fs::exists(dir_ / "elsewhere/card2.mcd"));

  // A folder where the card file should be.
  fs::create_directory(dir_ / "dircard");
  fs::create_directory(dir_ / "dircard/card1.mcd");
  memcard_init((dir_ / "dircard").c_str());
  EXPECT_EQ(memcard_is_present(0), 0);
  EXPECT_TRUE(fs::is_directory(dir_ / "dircard/card1.mcd"));

  if (geteuid() != 0) {
    fs::path locked = dir_ / "locked";
    fs::create_directory(locked);
    write_bytes(locked / "card1.mcd", saved_card());
    chmod((locked / "card1.mcd").c_str(), 0);
    memcard_init(locked.c_str());
    EXPECT_EQ(memcard_is_present(0), 0);
    chmod((locked / "card1.mcd").c_str(), 0644);
    EXPECT_EQ(card_file(locked / "card1.mcd"), saved_card());
  }
}

TEST_F(MemcardFiles, EveryWriteReplacesTheFileWhole) {
  write_bytes(card_path(1), saved_card());
  bind();
  // Held open, the old file's inode cannot come back as a new file's.
  const int old_file = open(card_path(1).c_str(), O_RDONLY);
  ASSERT_GE(old_file, 0);
  struct stat before;
  ASSERT_EQ(fstat(old_file, &before), 0);
  Reply r = exchange(write_command(7, std::vector<u8>(128, 0x5A)));
  EXPECT_EQ(r.rx.back(), 0x47);
  let_the_card_be_quiet();
  std::vector<u8> expected = saved_card();
  std::fill(expected.begin() + 7 * 128, expected.begin() + 8 * 128, 0x5A);
  EXPECT_EQ(card_file(card_path(1)), expected);
  struct stat after;
  ASSERT_EQ(stat(card_path(1).c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "a new file renamed over the old one";
  close(old_file);
  for (const auto &e : fs::directory_iterator(dir_.path()))
    EXPECT_NE(e.path().filename().string().find(".mcd"), std::string::npos) << "no temporary left: " << e.path();
}

// A process killed while it writes the temporary file (here by the file
// size limit, half-way through) leaves the old card as it was.
TEST_F(MemcardFiles, CrashBetweenWriteAndRenameKeepsTheOldCard) {
  write_bytes(card_path(1), saved_card());
  bind();
  fflush(nullptr);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_DFL);
    struct rlimit lim = {MEMCARD_SIZE / 2, MEMCARD_SIZE / 2};
    setrlimit(RLIMIT_FSIZE, &lim);
    exchange(write_command(5, std::vector<u8>(128, 0xEE)));
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child was meant to die mid-write";
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

  EXPECT_EQ(card_file(card_path(1)), saved_card());
  int temporaries = 0;
  for (const auto &e : fs::directory_iterator(dir_.path()))
    if (e.path().filename().string().rfind(".vantrelix-card1.mcd-", 0) == 0) {
      ++temporaries;
      EXPECT_EQ(fs::file_size(e.path()), MEMCARD_SIZE / 2) << "the crash cut the temporary file short";
    }
  EXPECT_EQ(temporaries, 1);
  bind();
  u8 sector[128];
  ASSERT_EQ(memcard_read_sector(0, 5, sector), 0);
  EXPECT_EQ(sector[0], 0x30) << "the player's save is still there";
}

// Two copies of the program on one card folder: the second leaves the
// cards the first holds out of its slots, names that copy and writes
// nothing to them; once the first is gone, however it ended, the cards are
// free.
TEST_F(MemcardFiles, CardsAnotherRunningCopyHoldsStayOutUntilItIsGone) {
  write_bytes(card_path(1), saved_card());
  const pid_t first = psx_test::child_that_stays([&] {
    bind();
    return memcard_is_present(0) && memcard_is_present(1);
  });
  ASSERT_GT(first, 0) << "the first copy holds both cards";

  bind();
  const std::string copy = "is in use by another copy of the program (process " + std::to_string(first) + ")";
  for (int port = 0; port < 2; ++port) {
    SCOPED_TRACE(port);
    EXPECT_EQ(memcard_is_present(port), 0);
    EXPECT_NE(std::string(memcard_problem(port)).find(copy), std::string::npos) << memcard_problem(port);
    const u8 sector[128] = {0x77};
    EXPECT_EQ(memcard_write_sector(port, 5, sector), -1);
  }
  EXPECT_EQ(memcard_flush_all(), 0);
  EXPECT_EQ(card_file(card_path(1)), saved_card()) << "the second copy wrote nothing";

  kill(first, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  bind();
  u8 sector[128];
  ASSERT_EQ(memcard_read_sector(0, 5, sector), 0) << memcard_problem(0);
  EXPECT_EQ(sector[0], 0x30) << "the card, free again, is loaded";
  EXPECT_EQ(memcard_is_present(1), 1);
}

// A write that does not reach the file is reported to the guest, to the
// caller and to the player; the card keeps its data and saving is retried.
TEST_F(MemcardFiles, FailedWriteIsReportedNotHidden) {
  bind();
  std::vector<u8> before = card_file(card_path(1));
  // Nothing can be renamed over a folder.
  fs::remove(card_path(1));
  fs::create_directory(card_path(1));

  Reply r = exchange(write_command(9, std::vector<u8>(128, 0x11)));
  EXPECT_NE(r.rx.back(), 0x47) << "the guest must not hear that the save succeeded";
  int dirty = 0;
  memcard_debug_info(0, nullptr, nullptr, nullptr, &dirty);
  EXPECT_EQ(dirty, 1);
  EXPECT_NE(std::strstr(memcard_problem(0), "could not save"), nullptr) << memcard_problem(0);
  EXPECT_EQ(memcard_flush(0), -1);
  EXPECT_EQ(memcard_flush_all(), -1);
  EXPECT_EQ(memcard_import_raw(0, formatted().data()), -1);
  EXPECT_EQ(memcard_format_file(card_path(1).c_str()), -1);

  fs::remove(card_path(1));
  u8 sector[128];
  memset(sector, 0x22, sizeof sector);
  ASSERT_EQ(memcard_write_sector(0, 9, sector), 0) << "the retry succeeds once the file can be written";
  EXPECT_STREQ(memcard_problem(0), "");
  let_the_card_be_quiet();
  EXPECT_EQ(memcard_flush_all(), 0);
  std::vector<u8> now = card_file(card_path(1));
  ASSERT_EQ(now.size(), MEMCARD_SIZE);
  EXPECT_EQ(now[9 * 128], 0x22);
  EXPECT_EQ(memcard_import_raw(0, before.data()), 0);
  EXPECT_EQ(card_file(card_path(1)), before);
}

TEST_F(MemcardFiles, SummaryCountsBlocksInUse) {
  std::vector<u8> img = formatted();
  img[1 * 128] = 0x51;
  img[2 * 128] = 0xA1;
  img[15 * 128] = 0x53;
  write_bytes(card_path(1), img);
  MemcardSummary s;
  ASSERT_EQ(memcard_summary_path(card_path(1).c_str(), &s), 0);
  EXPECT_EQ(s.exists, 1u);
  EXPECT_EQ(s.valid, 1u);
  EXPECT_EQ(s.blocks_used, 2u);
  EXPECT_EQ(s.blocks_total, 15u);
  EXPECT_EQ(s.block_used[0], 1);
  EXPECT_EQ(s.block_used[1], 0);
  EXPECT_EQ(s.block_used[14], 1);
  EXPECT_GT(s.mtime, 1500000000);
  ASSERT_EQ(memcard_summary_path((dir_ / "none.mcd").c_str(), &s), 0);
  EXPECT_EQ(s.exists, 0u);
  EXPECT_EQ(s.blocks_total, 15u);
  EXPECT_EQ(memcard_summary_path("x", nullptr), -1);
}

TEST_F(MemcardFiles, DebugReadAndOutOfRangePorts) {
  bind();
  u8 dst[100];
  EXPECT_EQ(memcard_debug_read_buffer(0, 0x1FFF0, 100, dst), 16u);
  EXPECT_EQ(memcard_debug_read_buffer(0, 0x20000, 1, dst), 0u);
  EXPECT_EQ(memcard_debug_read_buffer(2, 0, 1, dst), 0u);
  u8 sector[128];
  EXPECT_EQ(memcard_read_sector(2, 0, sector), -1);
  EXPECT_EQ(memcard_read_sector(0, 1024, sector), -1);
  EXPECT_EQ(memcard_write_sector(0, 1024, sector), -1);
  EXPECT_EQ(memcard_is_present(2), 0);
  EXPECT_EQ(memcard_debug_info(2, nullptr, nullptr, nullptr, nullptr), -1);
  u16 first = 0;
  memcard_debug_info(0, nullptr, &first, nullptr, nullptr);
  EXPECT_EQ(first, 0x434Du);
}

TEST_F(MemcardFiles, OverlongPathIsRefusedNotShortened) {
  std::string dir = dir_.path().string() + "/" + std::string(600, 'd');
  memcard_init(dir.c_str());
  EXPECT_EQ(memcard_is_present(0), 0);
  EXPECT_NE(std::strstr(memcard_problem(0), "longer than"), nullptr);
  EXPECT_TRUE(fs::is_empty(dir_.path())) << "nothing was created under a shortened name";
}

TEST_F(MemcardFiles, EnsureDirCreatesEveryLevel) {
  std::string dir = dir_.path().string() + "/a\\b/c//";
  memcard_ensure_dir(dir.c_str());
  EXPECT_TRUE(fs::is_directory(dir_ / "a/b/c"));
  memcard_ensure_dir(dir.c_str()); // already there: no harm
  EXPECT_TRUE(fs::is_directory(dir_ / "a/b/c"));
}

} // namespace
} // namespace sio_test
