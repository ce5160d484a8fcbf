/*
 * Expands one entry found by zip_read_directory, either by inflating it or by copying stored
 * bytes, and compares the CRC-32 of the result. `bytes` may already be filled when the checksum
 * fails, so it counts only after a true result.
 */
#include "core/checksum/checksum.h"
#include "mods/deflate/deflate.h"
#include "mods/package/package.h"
#include "mods/zip/zip_fields.h"
#include "mods/zip/zip.h"

namespace VantrelixV4 {

namespace {

constexpr uint32_t kLocalSignature = 0x04034B50;
constexpr uint64_t kLocalHeader = 30;

} // namespace

bool zip_entry_bytes(std::span<const uint8_t> a, const ZipEntry &entry,
                     std::vector<uint8_t> &bytes, std::string *error) {
  const uint64_t at = entry.local_header_offset;
  // The order matters: the first test keeps the subtraction from wrapping, and the second makes
  // sure the header fields can be read.
  if (at > a.size() || a.size() - at < kLocalHeader || zip_u32(a, at) != kLocalSignature)
    return mod_fail(error, "ZIP local entry is invalid");
  // The name and extra lengths are taken from the local header, since its extra field can differ
  // in length from the central one.
  const uint64_t start = at + kLocalHeader + zip_u16(a, at + 26) + zip_u16(a, at + 28);
  if (start > a.size() || a.size() - start < entry.compressed_size)
    return mod_fail(error, "ZIP entry payload is invalid");
  const uint8_t *payload = a.data() + start;
  if (entry.method == 8) {
    if (!inflate_deflate(payload, entry.compressed_size, entry.uncompressed_size, bytes))
      return mod_fail(error, "cannot inflate ZIP entry: " + entry.name);
  } else {
    if (entry.compressed_size != entry.uncompressed_size)
      return mod_fail(error, "stored ZIP entry has inconsistent size");
    bytes.assign(payload, payload + entry.compressed_size);
  }
  if (crc32_compute(bytes.data(), bytes.size()) != entry.crc32)
    return mod_fail(error, "ZIP entry checksum failed: " + entry.name);
  return true;
}

} // namespace VantrelixV4
