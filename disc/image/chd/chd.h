// Our reader of CHD ("compressed hunks of data") version 5 CD images: the
// container, its map, its metadata and the CD codecs. Read-only, no parents.
// Every size, offset and count in the file is checked before it is used.
#pragma once

#include <cstdint>

extern "C" {

enum chd_error {
  CHD_OK = 0,
  CHD_ERR_OUT_OF_MEMORY = 2,
  CHD_ERR_INVALID_FILE = 3,       // header or layout not a usable CHD
  CHD_ERR_INVALID_PARAMETER = 4,
  CHD_ERR_INVALID_DATA = 5,       // corrupt map or metadata chain
  CHD_ERR_FILE_NOT_FOUND = 6,
  CHD_ERR_REQUIRES_PARENT = 7,
  CHD_ERR_READ_ERROR = 9,
  CHD_ERR_UNSUPPORTED_CODEC = 11,
  CHD_ERR_HUNK_OUT_OF_RANGE = 13,
  CHD_ERR_DECOMPRESSION = 14,     // codec failure or hunk CRC mismatch
  CHD_ERR_UNSUPPORTED_VERSION = 18,
  CHD_ERR_METADATA_NOT_FOUND = 19,
};

// The version 5 header, with the derived counts.
struct chd_header {
  uint32_t length;
  uint32_t version;
  uint32_t compression[4];  // codec FourCCs, 0 for an empty slot
  uint64_t logicalbytes;
  uint64_t mapoffset;
  uint64_t metaoffset;
  uint32_t hunkbytes;
  uint32_t unitbytes;
  uint32_t hunkcount;
  uint64_t unitcount;
  uint8_t rawsha1[20];
  uint8_t sha1[20];
  uint8_t parentsha1[20];
};

struct chd_file;

// Opens and checks a CHD (header, codecs, metadata chain, map).
chd_error chd_open(const char *path, chd_file **out);
void chd_close(chd_file *chd);
const chd_header *chd_get_header(const chd_file *chd);
// Copies entry `index` of metadata tag `tag` (at most outlen bytes) and
// stores its full length in *resultlen (may be null).
chd_error chd_get_metadata(chd_file *chd, uint32_t tag, uint32_t index, void *out, uint32_t outlen,
                           uint32_t *resultlen);
// Decodes hunk `hunk` into buffer (hunkbytes bytes) and checks its CRC.
chd_error chd_read(chd_file *chd, uint32_t hunk, void *buffer);

// Detail of the last failure on this thread, e.g. "map points past the end of the file".
const char *chd_last_error(void);

}  // extern "C"

constexpr uint32_t chd_fourcc(char a, char b, char c, char d) {
  return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) | uint8_t(d);
}
