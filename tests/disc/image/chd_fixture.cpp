/*
 * Builds the discs and CHD files the CHD tests read. Sectors are made in memory with valid EDC and
 * ECC, so they serve both as input and as the expected result. From there a test either has chdman
 * pack them, through make_chd, or writes an uncompressed CHD by hand with write_raw_chd, which
 * allows track records and sizes of its own choosing. read_be and patch_be then look up and damage
 * single fields of a finished file.
 */
#include "tests/disc/image/chd_fixture.h"

#include "disc/image/chd/chd_ecc.h"
#include "tests/support/test_env.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace psx_test {

namespace {

// Adds 6 for each ten, for values up to 99: 59 + 5 * 6 = 89 = 0x59.
uint8_t bcd(uint32_t v) { return uint8_t(v + (v / 10) * 6); }

void header(uint8_t *s, uint32_t lba, uint8_t mode) {
  std::memcpy(s, g_chd_cd_sync, 12);
  // Addresses count from 150 frames before LBA 0, at 75 frames a second: LBA 16 is frame 166,
  // 00:02:16.
  const uint32_t abs = lba + 150;
  s[12] = bcd(abs / 75 / 60);
  s[13] = bcd(abs / 75 % 60);
  s[14] = bcd(abs % 75);
  s[15] = mode;
}

// The EDC goes low byte first right behind the range it covers, so that range must be complete
// before this.
void put_edc(uint8_t *s, uint32_t from, uint32_t to) {
  const uint32_t edc = chd_edc(s + from, to - from);
  for (int k = 0; k < 4; ++k) s[to + k] = uint8_t(edc >> (8 * k));
}

// Compressible but not constant.
void fill(uint8_t *p, uint32_t n, uint32_t lba, uint8_t seed) {
  // Runs of seven equal bytes pack well, while the LBA term makes neighbouring sectors differ, so
  // a read of the wrong sector shows.
  for (uint32_t i = 0; i < n; ++i) p[i] = uint8_t((i / 7) ^ (lba * 13) ^ seed);
}

}  // namespace

Bytes mode1_sectors(uint32_t count, uint32_t first_lba, uint8_t seed) {
  Bytes out(size_t(count) * kRawSector, 0);
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t *s = out.data() + size_t(i) * kRawSector;
    header(s, first_lba + i, 1);
    fill(s + 16, 2048, first_lba + i, seed);
    put_edc(s, 0, 2064);
    // Last, since the parity also covers the header, data and EDC.
    chd_ecc_generate(s);
  }
  return out;
}

Bytes mode2_form1_sectors(uint32_t count, uint32_t first_lba, uint8_t seed) {
  Bytes out(size_t(count) * kRawSector, 0);
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t *s = out.data() + size_t(i) * kRawSector;
    header(s, first_lba + i, 2);
    // The subheader is stored twice, so byte 18 and its copy at 22 must agree.
    s[18] = s[22] = 0x08;
    fill(s + 24, 2048, first_lba + i, seed);
    put_edc(s, 16, 2072);
    chd_ecc_generate(s);
  }
  return out;
}

bool make_chd(const std::filesystem::path &input, const std::filesystem::path &chd, const std::string &codecs,
              uint32_t hunk_frames, std::string *log) {
  // The paths are the test's own temporary files.
  std::string cmd = "timeout 120 chdman createcd -f -i '" + input.string() + "' -o '" + chd.string() + "'";
  // Without codecs or a hunk size chdman uses its own defaults; 4 hunk frames give -hs 9792.
  if (!codecs.empty()) cmd += " -c " + codecs;
  if (hunk_frames) cmd += " -hs " + std::to_string(hunk_frames * 2448);
  cmd += " 2>&1";
  std::string text;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return false;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
  const int rc = pclose(p);
  if (log) *log = text;
  // A timeout counts as a failure too, as it ends with a nonzero status.
  return rc == 0 && std::filesystem::exists(chd);
}

// The layout is the 124-byte header, a map of 4 bytes per hunk, the chained metadata records, then
// the hunks. The codec slots stay zero, which marks the file as uncompressed.
void write_raw_chd(const std::filesystem::path &p, const RawChdSpec &spec) {
  const uint64_t hunks = (spec.data.size() + spec.hunkbytes - 1) / spec.hunkbytes;
  Bytes file(124, 0);
  auto put = [&](size_t at, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + i] = uint8_t(v >> (8 * (bytes - 1 - i)));
  };
  std::memcpy(file.data(), "MComprHD", 8);
  put(8, 124, 4);
  put(12, 5, 4);
  put(32, spec.data.size(), 8);
  put(40, 124, 8);
  put(56, spec.hunkbytes, 4);
  put(60, spec.unitbytes, 4);
  file.resize(124 + 4 * hunks, 0);
  // The first record goes at the present end of the file, so this has to run before any is
  // appended.
  if (!spec.meta.empty()) put(48, file.size(), 8);
  for (size_t i = 0; i < spec.meta.size(); ++i) {
    const std::string &text = spec.meta[i].second;
    const size_t at = file.size();
    file.resize(at + 16 + text.size() + 1, 0);
    put(at, spec.meta[i].first, 4);
    put(at + 4, 0x01000000u | uint32_t(text.size() + 1), 4);
    // The file has already grown by this record, so its size is where the next one starts. The
    // last record keeps 0, the end of the chain.
    if (i + 1 < spec.meta.size()) put(at + 8, file.size(), 8);
    std::memcpy(file.data() + at + 16, text.c_str(), text.size());
  }
  for (uint64_t h = 0; h < hunks; ++h) {
    Bytes hunk(spec.hunkbytes, 0);
    const size_t from = size_t(h * spec.hunkbytes);
    std::copy(spec.data.begin() + from, spec.data.begin() + std::min(spec.data.size(), from + spec.hunkbytes),
              hunk.begin());
    if (std::all_of(hunk.begin(), hunk.end(), [](uint8_t b) { return b == 0; })) continue;
    // The map counts in whole hunks, so the data is padded up to the next multiple. The header
    // makes this at least 1, which leaves 0 free to mean a hunk that was never written.
    const uint64_t slot = (file.size() + spec.hunkbytes - 1) / spec.hunkbytes;
    file.resize(size_t(slot * spec.hunkbytes), 0);
    file.insert(file.end(), hunk.begin(), hunk.end());
    put(124 + 4 * h, slot, 4);
  }
  write_bytes(p, file);
}

std::string cht2(int track, const std::string &type, int frames, int pregap, const std::string &pgtype) {
  return "TRACK:" + std::to_string(track) + " TYPE:" + type + " SUBTYPE:NONE FRAMES:" + std::to_string(frames) +
         " PREGAP:" + std::to_string(pregap) + " PGTYPE:" + pgtype + " PGSUB:NONE POSTGAP:0";
}

void patch_be(const std::filesystem::path &p, uint64_t offset, uint64_t value, int bytes) {
  // Opened for reading as well, because output alone would empty the file.
  std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(std::streamoff(offset));
  for (int i = bytes - 1; i >= 0; --i) f.put(char(value >> (8 * i)));
}

uint64_t read_be(const std::filesystem::path &p, uint64_t offset, int bytes) {
  std::ifstream f(p, std::ios::binary);
  f.seekg(std::streamoff(offset));
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | uint8_t(f.get());
  return v;
}

}  // namespace psx_test
