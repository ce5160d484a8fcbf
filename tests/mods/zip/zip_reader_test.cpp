/*
 * Builds small archives with raw_zip, often damages single bytes, and checks the message the ZIP
 * reader gives. Reading has two stages: zip_read_directory finds the end record and validates the
 * central directory, then zip_entry_bytes uses an entry from it to find, expand and check the
 * payload. The tests show which stage catches which fault. Offsets into the archives follow the
 * ZIP record layout.
 */
#include "mods/zip/zip.h"

#include <gtest/gtest.h>

#include "mods/files/files.h"
#include "tests/mods/mods_fixture.h"

using namespace VantrelixV4;
using mods_test::raw_zip;
using mods_test::RawZipEntry;

namespace {

// Returns "" on success. out receives the entries even when reading fails.
std::string directory_error(const std::string &archive, std::vector<ZipEntry> *out = nullptr) {
  std::vector<ZipEntry> entries;
  std::string error;
  const bool ok = zip_read_directory(
      {reinterpret_cast<const uint8_t *>(archive.data()), archive.size()}, entries, &error);
  if (out) *out = entries;
  return ok ? "" : error;
}

// Reads only the first entry, so the archive must hold at least one. The "directory: " prefix
// tells a failure of the first stage from one in the entry itself. bytes is left untouched on
// failure.
std::string entry_error(const std::string &archive, std::string *bytes = nullptr) {
  const std::span<const uint8_t> a(reinterpret_cast<const uint8_t *>(archive.data()), archive.size());
  std::vector<ZipEntry> entries;
  std::string error;
  if (!zip_read_directory(a, entries, &error)) return "directory: " + error;
  std::vector<uint8_t> out;
  if (!zip_entry_bytes(a, entries.at(0), out, &error)) return error;
  if (bytes) bytes->assign(out.begin(), out.end());
  return "";
}

// Writes the low byte first, as ZIP fields are stored: 0xFFFFFFF0 becomes F0 FF FF FF. The four
// bytes must already exist in s.
void put32(std::string &s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}

} // namespace

TEST(ZipDirectory, EndRecordSearch) {
  // An end record without a comment takes 22 bytes, so 21 can't be an archive, while 22 zero bytes
  // merely lack the signature.
  EXPECT_EQ(directory_error(std::string(21, '\0')), "not a ZIP archive");
  EXPECT_EQ(directory_error(std::string(22, '\0')), "ZIP end record is missing");
  EXPECT_EQ(directory_error(std::string(1 << 20, '\0')), "ZIP end record is missing");
  std::vector<ZipEntry> entries;
  // The comment comes after the end record, so the record does not sit at a fixed distance from
  // the end and has to be searched for.
  EXPECT_EQ(directory_error(raw_zip({{"a.txt", "x"}}, std::string(100, 'c')), &entries), "");
  EXPECT_EQ(entries.size(), 1u);
  // 65,535 is the longest comment its 16-bit length field can state.
  EXPECT_EQ(directory_error(raw_zip({}, std::string(65535, 'c'))), "");
  // One byte more than the longest comment puts the record out of reach.
  EXPECT_EQ(directory_error(raw_zip({}, std::string(65535, 'c')) + "x"), "ZIP end record is missing");
}

TEST(ZipDirectory, EntryCountLimit) {
  std::vector<RawZipEntry> many(kZipMaxEntries);
  // The names must differ, or the check for duplicates would refuse the archive first.
  for (size_t i = 0; i < many.size(); ++i) many[i].name = "f" + std::to_string(i);
  EXPECT_EQ(directory_error(raw_zip(many)), "");
  many.push_back({"one-more"});
  // The 16-bit counts in the end record still hold 4,097.
  EXPECT_EQ(directory_error(raw_zip(many)), "ZIP central directory is invalid");
}

TEST(ZipDirectory, RecordsAreChecked) {
  std::string a = raw_zip({{"a.txt", "x"}});
  // There is no comment here, so the end record is exactly the last 22 bytes.
  const size_t end = a.size() - 22;
  std::string bad = a;
  // Offset 16 holds the start of the central directory, which now points to the very end of the
  // archive.
  put32(bad, end + 16, static_cast<uint32_t>(a.size()));
  EXPECT_EQ(directory_error(bad), "ZIP central directory is invalid");
  bad = a;
  // Steps back over the end record, the five bytes of "a.txt" and the fixed 46 bytes of the
  // central record.
  const size_t central = a.size() - 22 - 46 - 5;
  bad[central] = 'X';
  EXPECT_EQ(directory_error(bad), "ZIP entry record is invalid");
  bad = a;
  // Offset 28 is the low byte of the name length. It now says 127, but only 27 bytes follow the
  // fixed part: 5 of name and 22 of end record.
  bad[central + 28] = static_cast<char>(0x7F); // the name runs into the end record and past it
  EXPECT_EQ(directory_error(bad), "ZIP entry name is truncated");
  // The method is unsupported too, so this also fixes the order: encryption is reported first.
  EXPECT_EQ(directory_error(raw_zip({{.name = "a", .data = "x", .flags = 1, .method = 99}})),
            "encrypted ZIP entries are not supported");
  EXPECT_EQ(directory_error(raw_zip({{.name = "a", .data = "x", .method = 12}})),
            "ZIP compression method is not supported");
}

TEST(ZipDirectory, NamesMustStayInside) {
  // The message shows the name with its backslashes turned into slashes.
  for (const std::string name : {"/x", "C:/x", "../x", "a/../../x", "a/..", "", "a//"})
    EXPECT_EQ(directory_error(raw_zip({{name, "x"}})), "unsafe ZIP path: " + name) << name;
  // Backslashes are converted before the check, so a Windows-style path can't slip past it.
  EXPECT_EQ(directory_error(raw_zip({{"\\x", "x"}})), "unsafe ZIP path: /x");
  EXPECT_EQ(directory_error(raw_zip({{"a\\..\\..\\x", "x"}})), "unsafe ZIP path: a/../../x");
  EXPECT_EQ(directory_error(raw_zip({{"../", ""}})), "unsafe ZIP path: ../");
  std::vector<ZipEntry> entries;
  // The trailing slash marks a folder and stays part of the name.
  ASSERT_EQ(directory_error(raw_zip({{"a\\b.txt", "x"}, {"d/", ""}, {"d/e/", ""}}), &entries), "");
  EXPECT_EQ(entries[0].name, "a/b.txt");
  EXPECT_FALSE(entries[0].is_directory);
  EXPECT_TRUE(entries[1].is_directory);
  EXPECT_EQ(entries[2].name, "d/e/");
}

// Two files of one name: expanded, the second would silently replace the
// first (a second manifest.toml would decide what gets installed).
TEST(ZipDirectory, TwoFilesOfOneNameAreRefused) {
  // The entry in between shows that duplicates are found even when they are not neighbours.
  for (const char *name : {"manifest.toml", "data/a.bin"})
    EXPECT_EQ(directory_error(raw_zip({{name, "first"}, {"other", "x"}, {name, "second"}})),
              std::string("ZIP archive holds two entries named ") + name)
        << name;
  // Names are compared after the slashes are converted, so these two are the same.
  EXPECT_EQ(directory_error(raw_zip({{"a\\b", "x"}, {"a/b", "y"}})), "ZIP archive holds two entries named a/b");
  EXPECT_EQ(directory_error(raw_zip({{"d/", ""}, {"d/", ""}, {"Manifest.toml", "x"}, {"manifest.toml", "y"}})), "")
      << "a folder twice and names that differ in case are no conflict";
}

TEST(ZipDirectory, ExpandedTotalLimit) {
  // Two halves reach the limit exactly and pass. One more byte fails, even when a folder entry
  // declares it. The entries carry no data, so the declared sizes alone decide.
  const int64_t half = kModFileLimit / 2;
  EXPECT_EQ(directory_error(raw_zip({{.name = "a", .declared_size = half}, {.name = "b", .declared_size = half}})),
            "");
  EXPECT_EQ(directory_error(raw_zip({{.name = "a", .declared_size = half},
                                     {.name = "b", .declared_size = half},
                                     {.name = "c/", .declared_size = 1}})),
            "expanded archive exceeds the size limit");
}

TEST(ZipEntry, StoredAndDeflatedPayloads) {
  std::string bytes;
  ASSERT_EQ(entry_error(raw_zip({{.name = "s", .data = "stored"}}), &bytes), "");
  EXPECT_EQ(bytes, "stored");
  const std::string text(5000, 'z');
  ASSERT_EQ(entry_error(raw_zip({{.name = "d", .data = text, .method = 8}}), &bytes), "");
  EXPECT_EQ(bytes, text);
  // An empty file can still be deflated: the compressed stream has bytes, but expands to none.
  ASSERT_EQ(entry_error(raw_zip({{.name = "e", .data = "", .method = 8}}), &bytes), "");
  EXPECT_EQ(bytes, "");
}

TEST(ZipEntry, EveryCheckHasItsMessage) {
  EXPECT_EQ(entry_error(raw_zip({{.name = "s", .data = "abc", .declared_size = 4}})),
            "stored ZIP entry has inconsistent size");
  // Expanding must yield exactly the declared size. The three bytes fail both with 4 declared,
  // which is too many, and with 2, which is too few.
  EXPECT_EQ(entry_error(raw_zip({{.name = "d", .data = "abc", .method = 8, .declared_size = 4}})),
            "cannot inflate ZIP entry: d");
  EXPECT_EQ(entry_error(raw_zip({{.name = "d", .data = "abc", .method = 8, .declared_size = 2}})),
            "cannot inflate ZIP entry: d");
  std::string flipped = raw_zip({{.name = "s", .data = "abc"}});
  // Skips the 30-byte local header, the one-byte name and the first data byte, turning "abc" into
  // "acc". The size still fits, so only the checksum can notice.
  flipped[30 + 1 + 1] ^= 1;
  EXPECT_EQ(entry_error(flipped), "ZIP entry checksum failed: s");
  std::string local = raw_zip({{.name = "s", .data = "abc"}});
  // Breaks the local header's signature. The directory still reads well, so the error appears only
  // when the entry is opened.
  local[0] = 'Q';
  EXPECT_EQ(entry_error(local), "ZIP local entry is invalid");
  std::string moved = raw_zip({{.name = "s", .data = "abc"}});
  // The offset lies close to the 32-bit maximum: adding the 30 header bytes in 32 bits would wrap
  // round to 14 and look like a place inside the archive.
  put32(moved, moved.size() - 22 - 46 - 1 + 42, 0xFFFFFFF0); // local header offset
  EXPECT_EQ(entry_error(moved), "ZIP local entry is invalid");
  std::string longer = raw_zip({{.name = "s", .data = "abc"}});
  longer[26] = static_cast<char>(0xFF); // local name length pushes the payload out
  longer[27] = static_cast<char>(0xFF);
  EXPECT_EQ(entry_error(longer), "ZIP entry payload is invalid");
}
