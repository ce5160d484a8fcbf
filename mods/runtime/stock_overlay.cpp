// The stock bytes an overlay will cover, hashed so a plan made for another
// image is refused before play.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "disc/image/cue_sheet.h"
#include "disc/image/image.h"
#include "disc/image/sha256.h"
#include "mods/runtime/runtime.h"
#include "mods/runtime/runtime_parts.h"
#include "platform/file_kind/file_kind.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

constexpr uint64_t kRaw = PS1::ISOReader::kRawSectorSize;
constexpr uint64_t kUser = PS1::ISOReader::kSectorSize;

// Walks the range sector by sector and hashes only the covered bytes. A raw overlay's offset
// counts whole raw sectors, another's counts user data alone, so the same number means a different
// place for each.
bool hash_chd_range(const fs::path &image, const ModResolution::Overlay &overlay,
                    psx_sha256_ctx &ctx, std::string &error) {
  PS1::ISOReader reader;
  if (!reader.Open(image.string())) {
    error = "cannot open stock CHD range: " + image.string();
    return false;
  }
  const bool raw = overlay.target == ModPatchTarget::disc_raw;
  const uint64_t size = raw ? kRaw : kUser;
  // Sized for the larger of the two sector kinds.
  u8 sector[kRaw];
  uint64_t position = overlay.offset;
  uint64_t left = overlay.bytes.size();
  while (left) {
    const uint64_t lba = position / size;
    const uint64_t start = position % size;
    // Tested on the 64-bit number, before the narrowing below, so a huge offset cannot wrap to a
    // low sector.
    if (lba >= reader.GetSectorCount()) {
      error = "overlay expected range exceeds stock CHD";
      return false;
    }
    const uint32_t at = static_cast<uint32_t>(lba);
    if (!(raw ? reader.ReadRawSector(at, sector) : reader.ReadSector(at, sector))) {
      error = "cannot decode stock CHD overlay range";
      return false;
    }
    // Takes the rest of this sector or of the overlay, whichever is less: a raw overlay at 5,000
    // starts at byte 296 of sector 2 and takes at most 2,056 bytes there, and the next turn begins
    // at byte 0 of sector 3.
    const uint64_t n = std::min(size - start, left);
    psx_sha256_update(&ctx, sector + start, n);
    position += n;
    left -= n;
  }
  return true;
}

bool hash_file_range(const fs::path &image, const ModResolution::Overlay &overlay,
                     psx_sha256_ctx &ctx, std::string &error) {
  const fs::path source = raw_image_path(image, &error);
  // Only a cue sheet without a source leaves its reason; no image at all
  // fails to open below.
  if (source.empty() && !image.empty()) return false;
  // Only a regular file is read: a pipe would block the read for ever.
  const std::unique_ptr<FILE, int (*)(FILE *)> in(plat_fopen_regular_file(source.c_str(), nullptr), std::fclose);
  if (!in) {
    error = "cannot open stock image range: " + source.string();
    return false;
  }
  // The size serves both to recognise raw sectors and to bound each read; -1 stands for a failed
  // seek as well as a failed tell.
  const off_t end = fseeko(in.get(), 0, SEEK_END) == 0 ? ftello(in.get()) : -1;
  if (end < 0) {
    error = "cannot size stock image: " + source.string();
    return false;
  }
  const uint64_t file_size = static_cast<uint64_t>(end);
  // User data of a raw-sector file sits after each sector's 24-byte
  // header and subheader, before its 280-byte tail.
  const bool skip_headers = overlay.target != ModPatchTarget::disc_raw && file_size != 0 &&
                            file_size % kRaw == 0;
  std::vector<char> chunk(kUser);
  uint64_t position = overlay.offset;
  uint64_t left = overlay.bytes.size();
  while (left) {
    uint64_t n = std::min<uint64_t>(left, skip_headers ? kUser - position % kUser : kUser);
    // User offset 5,000 is byte 904 of sector 2, so it maps to 2 * 2,352 + 24 + 904 = 5,632, with
    // at most 1,144 bytes before the tail. Without headers to skip, the offset is used as it
    // stands.
    uint64_t at = skip_headers ? position / kUser * kRaw + 24 + position % kUser : position;
    // The first test keeps file_size - at from wrapping.
    if (at > file_size || n > file_size - at) {
      error = "overlay expected range exceeds stock image";
      return false;
    }
    // A short read fails too, so a digest never stands for part of the range.
    if (fseeko(in.get(), static_cast<off_t>(at), SEEK_SET) != 0 || std::fread(chunk.data(), 1, n, in.get()) != n) {
      error = "cannot read stock image overlay range";
      return false;
    }
    psx_sha256_update(&ctx, chunk.data(), n);
    position += n;
    left -= n;
  }
  return true;
}

} // namespace

// The file extension, in either letter case, picks the reader. The caller's text is written only
// on success.
bool stock_overlay_sha256(const fs::path &image, const ModResolution::Overlay &overlay,
                          std::string &out, std::string &error) {
  psx_sha256_ctx ctx;
  psx_sha256_init(&ctx);
  const bool ok = path_has_extension_ci(image, ".chd") ? hash_chd_range(image, overlay, ctx, error)
                                                       : hash_file_range(image, overlay, ctx, error);
  if (!ok) return false;
  u8 digest[32];
  psx_sha256_final(&ctx, digest);
  out = sha256_hex(digest);
  return true;
}

} // namespace VantrelixV4
