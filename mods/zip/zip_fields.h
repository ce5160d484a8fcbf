// Private to mods/zip.
// Little-endian fields of ZIP records, read by the reader's files after
// they have checked the record lies inside the archive.
#pragma once

#include <cstdint>
#include <span>

namespace VantrelixV4 {

inline uint16_t zip_u16(std::span<const uint8_t> a, uint64_t at) {
  return static_cast<uint16_t>(a[at] | a[at + 1] << 8);
}

inline uint32_t zip_u32(std::span<const uint8_t> a, uint64_t at) {
  return zip_u16(a, at) | static_cast<uint32_t>(zip_u16(a, at + 2)) << 16;
}

} // namespace VantrelixV4
