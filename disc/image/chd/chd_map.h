// Private to disc/image/chd.
// The hunk map of a CHD: where each hunk's bytes are and how they are coded.
#pragma once

#include "disc/image/chd/chd.h"

#include <cstdint>

extern "C" {

// Types 0-3 are compressed with the codec of that slot.
enum chd_hunk_type : uint8_t {
  CHD_HUNK_RAW = 4,    // hunkbytes stored as they are
  CHD_HUNK_SELF = 5,   // same content as the earlier hunk `offset`
  CHD_HUNK_ZERO = 7,   // never written (uncompressed CHDs): all zero
};

struct chd_map_entry {
  uint8_t type;
  uint8_t has_crc;  // the uncompressed map carries no CRCs
  uint16_t crc;
  uint32_t length;
  uint64_t offset;  // file offset, or the hunk number of a self reference
};

struct chd_map_info {
  uint32_t hunkcount;
  uint32_t hunkbytes;
  uint32_t slots;      // configured codec slots (0-4)
  uint64_t file_size;
};

// Decodes an uncompressed map: one u32 per hunk.
chd_error chd_map_decode_raw(const chd_map_info *info, const uint8_t *raw, chd_map_entry *out);
// Decodes a compressed map: `header` is the 16-byte map header, `bits` the
// bit stream after it (mapbytes from the header, already read).
chd_error chd_map_decode_compressed(const chd_map_info *info, const uint8_t *header, const uint8_t *bits,
                                    chd_map_entry *out);

}  // extern "C"
