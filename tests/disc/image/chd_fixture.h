// CHD fixtures for the disc tests: source sectors with valid EDC/ECC and
// Debian's chdman to turn images into CHDs.
#pragma once

#include "tests/support/disc_builder.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace psx_test {

// Raw Mode 1 sectors from `first_lba` with patterned data and valid EDC,
// P and Q, as the CD codecs strip them.
Bytes mode1_sectors(uint32_t count, uint32_t first_lba, uint8_t seed);
// Raw Mode 2 Form 1 sectors with valid EDC and ECC.
Bytes mode2_form1_sectors(uint32_t count, uint32_t first_lba, uint8_t seed);

// chdman createcd; codecs "" for chdman's default, hunk_frames 0 for its
// default size. False (with chdman's output in *log) when chdman fails.
bool make_chd(const std::filesystem::path &input, const std::filesystem::path &chd, const std::string &codecs,
              uint32_t hunk_frames = 0, std::string *log = nullptr);

// A hand-made uncompressed CHD: `data` is the logical stream (frames of
// 2,448 bytes for CD), stored hunk by hunk; all-zero hunks are left out of
// the file as chdman does. Metadata entries in order, text with its NUL.
struct RawChdSpec {
  uint32_t hunkbytes = 8 * 2448;
  uint32_t unitbytes = 2448;
  Bytes data;
  std::vector<std::pair<uint32_t, std::string>> meta;
};
void write_raw_chd(const std::filesystem::path &p, const RawChdSpec &spec);
// The CHT2 text of one track.
std::string cht2(int track, const std::string &type, int frames, int pregap = 0, const std::string &pgtype = "MODE1");

// Byte-level edits of a file.
void patch_be(const std::filesystem::path &p, uint64_t offset, uint64_t value, int bytes);
uint64_t read_be(const std::filesystem::path &p, uint64_t offset, int bytes);

}  // namespace psx_test
