/*
 * Takes the path of a game image and derives what the launcher shows and tests about it: display
 * name, size text, and either cartridge hash matches or a disc verdict. launcher_model_set_rom
 * clears the results of the former image, measures the new one and then takes the branch for its
 * family. The query functions only read those fields. A file that cannot be read leaves "--" as
 * its size and no hash match.
 */
#include <cstdio>
#include <cstring>
#include <vector>

#include "launcher/hashes/hashes.h"
#include "launcher/model/model.h"
#include "launcher/model/model_internal.h"
#include "platform/file_kind/file_kind.h"
#include "platform/text/text.h"

namespace {
// Accepts both separators. A path that ends in one gives an empty name.
const char *file_name_of(const char *path) {
  const char *name = path;
  for (const char *p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

// Returns -1 when the file does not open as a regular file or its size cannot be found.
long long file_size(const char *path) {
  FILE *f = plat_fopen_regular_file(path, nullptr);
  if (!f) return -1;
  long long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  std::fclose(f);
  return size;
}

// Cartridge families: the hashes of the image without a copier header.
void match_cartridge_hashes(LauncherModel *m, long long size) {
  // Needs a size above 0, and holds the whole image in memory.
  std::vector<unsigned char> bytes((size_t)size);
  FILE *f = plat_fopen_regular_file(m->rom_path, nullptr);
  if (!f) return;
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  // A file that no longer yields the measured size is not hashed, so the match flags stay 0.
  if (got != bytes.size()) return;
  size_t skip = 0;
  // A copier header shows in the length: 1049088 bytes is 1 MiB plus 512, and 1049088 % 1024 is
  // 512. An iNES header is known by its signature and takes 16 bytes.
  if (size % 1024 == 512) skip = 512;
  else if (size >= 16 && std::memcmp(bytes.data(), "NES\x1a", 4) == 0) skip = 16;
  const unsigned char *data = bytes.data() + skip;
  const size_t len = bytes.size() - skip;
  const VorlinLauncherCHost &h = m->host;
  if (h.rom_crc32_set) m->crc_match = vorlinui_crc32_compute(data, len) == h.rom_crc32;
  if (h.rom_sha256 && h.rom_sha256_count) {
    unsigned char digest[32];
    vorlinui_sha256_compute(data, len, digest);
    // One matching entry in the list is enough.
    for (uint64_t i = 0; i < h.rom_sha256_count; ++i)
      if (std::memcmp(digest, h.rom_sha256[i], 32) == 0) m->sha256_match = 1;
  }
  if (h.rom_sha1 && h.rom_sha1_count) {
    unsigned char digest[20];
    vorlinui_sha1_compute(data, len, digest);
    vorlinui_sha1_hex(digest, m->rom_sha1_hex);
    for (uint64_t i = 0; i < h.rom_sha1_count; ++i)
      if (lps_streq_ci(m->rom_sha1_hex, h.rom_sha1[i])) m->sha1_match = 1;
  }
}

// True means the check ran, not that the disc is good. The result is gathered in a local record,
// so a check that fails leaves disc_result untouched.
bool copy_check(LauncherModel *m, int (*check)(const char *, VorlinLauncherCDiscVerify *)) {
  VorlinLauncherCDiscVerify r{};
  if (!check || !check(m->rom_path, &r)) return false;
  VorlinLauncherCDiscVerify &d = m->disc_result;
  psx_copy_text(d.serial, sizeof d.serial, r.serial);
  psx_copy_text(d.region, sizeof d.region, r.region);
  d.iso_ok = r.iso_ok;
  d.verdict = r.verdict;
  d.track_count = r.track_count;
  d.tracks_ok = r.tracks_ok;
  psx_copy_text(d.toc_id, sizeof d.toc_id, r.toc_id);
  psx_copy_text(d.message, sizeof d.message, r.message);
  return true;
}

void verify_disc(LauncherModel *m) {
  std::memset(&m->disc_result, 0, sizeof m->disc_result);
  if (!m->rom_set) return;
  // The host's check goes first; the family's own is tried only when that one is absent or failed.
  if (copy_check(m, m->host.disc_verify) || copy_check(m, m->profile->disc_check)) return;
  // A check that failed leaves verdict 0, a disc it did not recognise. With
  // no check at all the disc stays playable, marked as not checked.
  if (!m->host.disc_verify && !m->profile->disc_check) {
    m->disc_result.verdict = 1;
    psx_copy_text(m->disc_result.message, sizeof m->disc_result.message, "not checked");
  }
}
} // namespace

// Depends on the "--" that launcher_model_set_rom writes before it measures the file, so that text
// must be the same in both places.
bool lm_rom_size_known(const LauncherModel *m) {
  return m->rom_size_text[0] && std::strcmp(m->rom_size_text, "--") != 0;
}

int launcher_model_set_rom(LauncherModel *m, const char *path) {
  if (!m) return 0;
  m->rom_set = path && *path;
  psx_copy_text(m->rom_path, sizeof m->rom_path, path);
  m->rom_sha1_hex[0] = m->patched_path[0] = m->patched_sha1[0] = 0;
  psx_copy_text(m->rom_display, sizeof m->rom_display, m->rom_set ? file_name_of(m->rom_path) : "(none)");
  m->rom_size_text[0] = 0;
  m->crc_match = m->sha256_match = m->sha1_match = 0;
  if (m->rom_set) {
    psx_copy_text(m->rom_size_text, sizeof m->rom_size_text, "--");
    const long long size = file_size(m->rom_path);
    if (size > 0) {
      // One Mbit is 131072 bytes, hence the shift by 17: an image of 1048576 bytes reads "1.00 MB
      // (8 Mbit)".
      std::snprintf(m->rom_size_text, sizeof m->rom_size_text, "%.2f MB (%ld Mbit)",
                    (double)size / (1024.0 * 1024.0), (long)((size >> 17) & 0xFFF));
      if (!m->profile->disc_based) match_cartridge_hashes(m, size);
    }
  }
  // Runs for an empty path too, which clears the verdict of the former disc.
  if (m->profile->disc_based) verify_disc(m);
  return 0; // no MSU-1 pack is offered by any family built here

}

// Each configured kind of hash has to match: with a CRC and a SHA-1 configured, a CRC match alone
// gives 0. With none configured the answer is also 0, so callers must tell that case apart
// themselves.
int launcher_model_rom_verified(const LauncherModel *m) {
  if (!m || !m->rom_set) return 0;
  const VorlinLauncherCHost &h = m->host;
  const bool crc = h.rom_crc32_set, sha256 = h.rom_sha256 && h.rom_sha256_count,
             sha1 = h.rom_sha1 && h.rom_sha1_count;
  if (!crc && !sha256 && !sha1) return 0;
  return (!crc || m->crc_match) && (!sha256 || m->sha256_match) && (!sha1 || m->sha1_match);
}
