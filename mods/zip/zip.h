// The ZIP reader of package archives: the end record, the central
// directory with every limit checked before anything is expanded, and the
// expansion of one entry into memory (stored or deflated, CRC-32 checked).
// Only names, sizes, methods and offsets are read: no attributes, so an
// entry is always a file or a folder, never a link.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace VantrelixV4 {

inline constexpr uint32_t kZipMaxEntries = 4096;

struct ZipEntry {
  std::string name; // backslashes turned into slashes
  uint16_t method = 0;
  uint32_t crc32 = 0;
  uint32_t compressed_size = 0;
  uint32_t uncompressed_size = 0;
  uint32_t local_header_offset = 0;
  bool is_directory = false; // the name ends with a slash
};

// Reads and checks the central directory of a whole archive: at most 4,096
// entries, stored or deflated, unencrypted, every name safe, 256 MiB
// expanded in total. False with the message in `error` (when given).
bool zip_read_directory(std::span<const uint8_t> archive, std::vector<ZipEntry> &entries,
                        std::string *error);

// The expanded bytes of one file entry, checked against its sizes and
// CRC-32.
bool zip_entry_bytes(std::span<const uint8_t> archive, const ZipEntry &entry,
                     std::vector<uint8_t> &bytes, std::string *error);

} // namespace VantrelixV4
