// The capture store: document bytes, commits into the latest file and the
// history folder, DMA copies and preservation before DMA, the journal.
#include "tests/overlay/capture_fixture.h"

#include "core/bus/bus.h"
#include "core/hooks/overlay_capture/overlay_capture.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "overlay/capture/capture.h"
#include "overlay/capture/capture_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace capture_test;
using psx_test::read_file;
using psx_test::write_file;

namespace {

// Exercises the capture store from marked words in RAM to the files on disk. A test marks words as
// executed or dispatched, then has a snapshot written, which is committed to the latest file and
// to a history folder under a name made from its hash. Snapshots triggered by a DMA are queued for
// the preserve writer instead, so those tests must drain it before they read any file. JournalTest
// reuses the fixture for the optional journal and the persisted copies.
class CaptureTest : public ::testing::Test {
 protected:
  CaptureStore store;

  // The golden file depends on these bytes and marks. The first window is filled 4 bytes past its
  // page because the word at 0x101000 belongs to the document too; the second is the last page of
  // the 2 MB RAM, with its last word marked.
  void two_windows() {
    fill_pattern(0x100000, 0x1004);
    fill_pattern(0x1FF000, 0x1000);
    mark_exec(0x100010);
    mark_exec(0x100004);
    mark_dispatch(0x100004);
    mark_dispatch(0x101000); // the extra word after the page, in no selected page
    mark_exec(0x1FFFFC);
  }
};

TEST_F(CaptureTest, DocumentOfTwoWindowsEqualsGolden) {
  two_windows();
  const u64 hash = overlay_capture_write_current("manual", 0, 0x200000, 0);
  ASSERT_NE(hash, 0u);
  EXPECT_EQ(read_file(store.latest()),
            read_file(psx_test::source_dir(__FILE__) / "golden" / "capture_two_windows.json"));
  char name[32];
  // A history file is named by the hash in 16 upper-case hexadecimal digits.
  snprintf(name, sizeof name, "%016llX.json", (unsigned long long)hash);
  EXPECT_EQ(history_files(store.latest()), std::vector<std::string>{name});
}

TEST_F(CaptureTest, DocumentWithoutEvidenceIsEmptyList) {
  // No marks is not an error: the hash is non-zero, as 0 stands for a failed write, and a valid
  // empty list is stored.
  ASSERT_NE(overlay_capture_write_json(), 0u);
  EXPECT_EQ(read_file(store.latest()), "[\n\n]\n");
}

TEST_F(CaptureTest, IdenticalSnapshotsShareOneHistoryFileAndBothReplaceLatest) {
  two_windows();
  const u64 first = overlay_capture_write_json();
  // With the latest file gone, the second write has to bring it back even though the history
  // already holds the same bytes.
  fs::remove(store.latest());
  const u64 second = overlay_capture_write_json();
  EXPECT_EQ(first, second);
  EXPECT_TRUE(fs::exists(store.latest()));
  EXPECT_EQ(history_files(store.latest()).size(), 1u);
  // Anything other than the .json file and the .d folder would be a temporary file left behind by
  // a commit.
  for (const auto &e : fs::directory_iterator(store.dir()))
    EXPECT_EQ(e.path().extension(), e.is_directory() ? ".d" : ".json") << e.path();
}

TEST_F(CaptureTest, SameHashWithOtherBytesTakesNumberedName) {
  two_windows();
  const u64 hash = overlay_capture_write_json();
  char name[32];
  snprintf(name, sizeof name, "%016llX.json", (unsigned long long)hash);
  const fs::path taken = fs::path(store.latest().string() + ".d") / name;
  // The name is already taken by different bytes, as in a hash collision. The store must compare
  // contents, keep the old file and add a numbered suffix.
  write_file(taken, "other bytes");
  ASSERT_EQ(overlay_capture_write_json(), hash);
  snprintf(name, sizeof name, "%016llX-1.json", (unsigned long long)hash);
  EXPECT_EQ(read_file(fs::path(store.latest().string() + ".d") / name), read_file(store.latest()));
  EXPECT_EQ(read_file(taken), "other bytes");
}

TEST_F(CaptureTest, OlderSequenceKeepsNewerLatestButAddsHistory) {
  u32 pages[CAPTURE_PAGE_WORDS] = {};
  // Selects the page at 0x100000: page number 0x100 is bit 0 of word 8.
  pages[0x100 / 32] = 1u << (0x100 % 32);
  two_windows();
  // The gap of 10 puts both numbers beyond the sequences handed out so far. The snapshot numbered
  // base + 6 is committed first, so the one numbered base + 5 arrives late.
  const u64 base = capture_next_sequence() + 10;
  const u8 *ram = memory_get_ram_ptr();
  ASSERT_NE(write_and_commit_snapshot(CAPTURE_PAGE_WORDS, pages, g_dirty_ram_dispatch_pc_bitmap,
                                      g_dirty_ram_exec_pc_bitmap, ram, "autocap", base + 6),
            0u);
  const std::string newer = read_file(store.latest());
  // One changed byte gives the late snapshot its own hash, and so a second history file, while the
  // latest file must stay as it was.
  memory_get_ram_ptr()[0x100000] ^= 0xFF;
  ASSERT_NE(write_and_commit_snapshot(CAPTURE_PAGE_WORDS, pages, g_dirty_ram_dispatch_pc_bitmap,
                                      g_dirty_ram_exec_pc_bitmap, ram, "autocap", base + 5),
            0u);
  EXPECT_EQ(read_file(store.latest()), newer);
  EXPECT_EQ(history_files(store.latest()).size(), 2u);
}

TEST_F(CaptureTest, PathLengthLimit) {
  // The slash and 766 letters make 767 characters, the longest path accepted. One more is refused
  // and leaves the old path in force; a null pointer restores the default name.
  const std::string fits = "/" + std::string(766, 'a');
  EXPECT_EQ(overlay_capture_set_path(fits.c_str()), 1);
  EXPECT_STREQ(capture_path(), fits.c_str());
  EXPECT_EQ(overlay_capture_set_path((fits + "a").c_str()), 0);
  EXPECT_STREQ(capture_path(), fits.c_str());
  overlay_capture_set_path(nullptr);
  EXPECT_STREQ(capture_path(), "overlay_captures.json");
}

TEST_F(CaptureTest, FailedLatestRenameIsRetriedUntilTheFileHoldsTheSnapshot) {
  two_windows();
  fs::create_directories(store.latest() / "busy"); // rename over a full folder fails
  EXPECT_EQ(overlay_capture_write_json(), 0u);
  fs::remove_all(store.latest());
  // The same snapshot failed a moment ago, so it must not be skipped as a duplicate; the latest
  // file is only right once the rename has succeeded.
  const u64 hash = overlay_capture_write_json();
  ASSERT_NE(hash, 0u);
  EXPECT_EQ(read_file(store.latest()),
            read_file(psx_test::source_dir(__FILE__) / "golden" / "capture_two_windows.json"));
}

TEST_F(CaptureTest, DmaIntoPagesWithoutExecutedWordsKeepsEverything) {
  mark_exec(0x101000); // the neighbour page only
  // The DMA covers 0x100000 to 0x100FFF and ends just before the marked word, so nothing is
  // written and the mark stays.
  overlay_capture_before_dma(0x100000, 0x1000);
  preserve_writer_drain();
  EXPECT_FALSE(fs::exists(store.latest()));
  EXPECT_TRUE(exec_marked(0x101000));
}

TEST_F(CaptureTest, DmaIntoExecutedPageSnapshotsPaddedNeighboursAndClearsItsBits) {
  mark_exec(0x0FF800);
  mark_exec(0x100400);
  mark_dispatch(0x100400);
  mark_exec(0x101800);
  // The address is the cached mirror of RAM offset 0x100000. Only the page written to loses its
  // marks; the pages on either side are saved with it but keep theirs.
  overlay_capture_before_dma(0x80100000u, 0x800);
  EXPECT_FALSE(exec_marked(0x100400));
  EXPECT_TRUE(exec_marked(0x0FF800));
  EXPECT_TRUE(exec_marked(0x101800));
  // One bitmap word covers 32 instructions, or 128 bytes, hence the shift by 7. In the page bitmap
  // one word covers 32 pages of 4096 bytes, hence the shift by 17.
  EXPECT_EQ(g_dirty_ram_dispatch_pc_bitmap[0x100400 >> 7], 0u);
  EXPECT_EQ(g_dirty_ram_exec_page_bitmap[0x100000 >> 17] & (1u << ((0x100000 >> 12) & 31)), 0u);
  preserve_writer_drain();
  const std::string doc = read_file(store.latest());
  // The size is three pages of 4096 bytes plus one extra word: 12288 + 4 = 12292.
  EXPECT_NE(doc.find("\"load_addr\": \"0x800FF000\",\n    \"size\": 12292,"), std::string::npos) << doc.substr(0, 200);
  EXPECT_NE(doc.find("\"executed_pcs\": [\"0x800FF800\", \"0x80100400\", \"0x80101800\"]"), std::string::npos);
}

// Words written around the bus since they ran are no evidence of the code
// there now; the rest of their page still is.
TEST_F(CaptureTest, AHostWriteTakesTheWordsItCoversOutOfTheExecutedOnes) {
  fill_pattern(0x100000, 0x1000);
  mark_exec(0x100010);
  mark_exec(0x100014);
  mark_exec(0x100020);
  // Four bytes from 0x100012 reach to 0x100015 and so touch two words, 0x100010 and 0x100014. Both
  // lose their marks, although neither is fully overwritten.
  dirty_ram_note_host_write(0x100012, 4);
  EXPECT_FALSE(exec_marked(0x100010));
  EXPECT_FALSE(exec_marked(0x100014));
  EXPECT_TRUE(exec_marked(0x100020));
  ASSERT_NE(overlay_capture_write_current("manual", 0, 0x200000, 0), 0u);
  const std::string doc = read_file(store.latest());
  EXPECT_NE(doc.find("\"executed_pcs\": [\"0x80100020\"]"), std::string::npos) << doc.substr(0, 400);
}

TEST_F(CaptureTest, ShutdownDrainWritesEveryQueuedSnapshot) {
  for (u32 i = 0; i < 6; i++) {
    // Pages 0x4000 apart keep the padded windows from overlapping, and a different marked word in
    // each makes six distinct documents. A snapshot lost from the queue would lower the file
    // count.
    const u32 page = 0x100000 + i * 0x4000;
    mark_exec(page + 4 * i);
    overlay_capture_before_dma(page, 0x1000);
  }
  preserve_writer_drain();
  EXPECT_EQ(history_files(store.latest()).size(), 6u);
}

TEST_F(CaptureTest, DmaCopyTableHoldsFourThousandNinetySixDestinations) {
  const u32 before = overlay_capture_count(); // the copy that activated the store
  u8 bytes[4] = {9, 9, 9, 9};
  // Makes one copy more than the table can hold, counting those already there. With one entry
  // before, i runs from 0 to 4095 and the last copy is the one dropped.
  for (u32 i = 0; before + i < 4097; i++) overlay_capture_on_dma(0x10000 + i * 4, 4, bytes);
  EXPECT_EQ(overlay_capture_count(), 4096u);
  const u32 last = 0x10000 + (4096 - before) * 4; // the destination that did not fit
  // A destination that was not recorded gives the same checksum as a region never copied to.
  EXPECT_EQ(overlay_capture_get_region_crc(last, 4), overlay_capture_get_region_crc(0x1E0000, 4));
  const u32 old_crc = overlay_capture_get_region_crc(0x10000, 4);
  u8 changed[4] = {1, 2, 3, 5};
  // A full table still accepts new bytes for a destination it already has, without adding an
  // entry.
  overlay_capture_on_dma(0x10000, 4, changed);
  EXPECT_NE(overlay_capture_get_region_crc(0x10000, 4), old_crc);
  EXPECT_EQ(overlay_capture_count(), 4096u);
}

TEST_F(CaptureTest, RegionCrcLaysLaterCopiesOverEarlierOnesAndClipsAtTheEnd) {
  const u8 a[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  const u8 b[8] = {2, 2, 2, 2, 2, 2, 2, 2};
  // The second copy overlaps the last 4 bytes of the first and runs 2 bytes past the queried 10.
  // The copies at 0x30000 lay out the expected bytes without overlap or excess.
  overlay_capture_on_dma(0x20000, 8, a);
  overlay_capture_on_dma(0x20004, 8, b);
  // [0x20000, 0x2000A): 4 bytes of a, then 6 of b.
  overlay_capture_on_dma(0x30000, 4, a);
  overlay_capture_on_dma(0x30004, 6, b);
  EXPECT_EQ(overlay_capture_get_region_crc(0x20000, 10), overlay_capture_get_region_crc(0x30000, 10));
}

class JournalTest : public CaptureTest {};

TEST_F(JournalTest, ConsecutiveDuplicatesAreJournaledOnce) {
  // The dot and the colon in the id become underscores in the journal.
  overlay_capture_configure_history(1, nullptr, "SLPQ.273:58");
  two_windows();
  overlay_capture_write_json();
  overlay_capture_write_json();
  // Flipping the byte and later flipping it back gives the snapshots A, A, B, A. Only a repeat of
  // the entry directly before is dropped, so the last A is journaled again and gets sequence 3.
  memory_get_ram_ptr()[0x100000] ^= 0xFF;
  overlay_capture_write_json();
  memory_get_ram_ptr()[0x100000] ^= 0xFF;
  overlay_capture_write_json();
  const auto lines = lines_of(store.journal());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("{\"schema\":\"vantrelix overlay capture addendum v1\",\"game\":\"SLPQ_273_58\",", 0), 0u);
  EXPECT_NE(lines[2].find("\"sequence\":3,\"reason\":\"shutdown-or-manual\""), std::string::npos);
  EXPECT_NE(lines[0].find("\"captures\":[{\"schema\":\"vantrelix overlay capture v2\",\"load_addr\":"), std::string::npos);
  EXPECT_EQ(lines[0].back(), '}');
}

TEST_F(JournalTest, MissingFinalLineFeedIsRepaired) {
  // The existing entry lacks its line feed, as after a broken-off write. Without the repair the
  // new entry would be appended to the same line and neither could be read.
  write_file(store.journal(), "{\"interrupted\":1}");
  overlay_capture_configure_history(1, nullptr, "GAME");
  overlay_capture_write_json();
  const auto lines = lines_of(store.journal());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "{\"interrupted\":1}");
  EXPECT_EQ(lines[1].rfind("{\"schema\":", 0), 0u);
}

TEST_F(JournalTest, PersistedCopiesCarryFourDigitSequence) {
  const fs::path keep = store.dir() / "keep";
  fs::create_directories(keep);
  // Given a folder, the store also keeps a copy of each journaled snapshot there. The journal line
  // then has the v2 schema and ends with the path of that copy.
  overlay_capture_configure_history(1, keep.c_str(), "GAME");
  two_windows();
  const u64 hash = overlay_capture_write_json();
  ASSERT_EQ(std::distance(fs::directory_iterator(keep), fs::directory_iterator()), 1);
  const fs::path copy = fs::directory_iterator(keep)->path();
  char tail[40];
  snprintf(tail, sizeof tail, "_0001_%016llX.json", (unsigned long long)hash);
  EXPECT_EQ(copy.filename().string().rfind("GAME_", 0), 0u);
  EXPECT_NE(copy.filename().string().find(tail), std::string::npos);
  EXPECT_EQ(read_file(copy), read_file(store.latest()));
  const auto lines = lines_of(store.journal());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("addendum v2"), std::string::npos);
  EXPECT_NE(lines[0].find("\"snapshot\":\"" + copy.string() + "\"}"), std::string::npos);
}

TEST_F(JournalTest, DisabledHistoryWritesOnlyTheLatestFileAndFolder) {
  overlay_capture_configure_history(0, nullptr, "GAME");
  overlay_capture_write_json();
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(store.dir())) names.push_back(e.path().filename().string());
  // A folder is listed in no fixed order, so the names are sorted before the comparison; a journal
  // would show up as a third name.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"overlay_captures.json", "overlay_captures.json.d"}));
}

} // namespace
