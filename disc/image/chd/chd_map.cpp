/*
 * Decodes the hunk map of a CHD into one chd_map_entry per hunk and refuses a map that contradicts
 * itself or the file size. An uncompressed map is a plain list of 32-bit values. A compressed one
 * is a single bit stream holding a Huffman table, then the types of all hunks, then their fields,
 * so the steps share one BitReader and must run in that order. The first pass leaves the types in
 * the output array for the second. After an error the array may be partly filled.
 */
#include "disc/image/chd/chd.h"
#include "disc/image/chd/chd_map.h"

#include "disc/image/chd/chd_internal.h"
#include "disc/image/image.h"
#include "disc/image/crc16.h"

namespace {

// MSB-first bit reader. Bits past the end read as zero; whether any were
// consumed is checked once decoding is over.
struct BitReader {
  const uint8_t *data;
  uint64_t size_bits;
  uint64_t pos = 0;

  // Takes at most the rest of the current byte per step: 4 bits at pos 6 are the low 2 bits of one
  // byte and the top 2 of the next. pos stays put, so a caller can look further than it consumes.
  uint64_t peek(int n) const {
    uint64_t v = 0;
    for (int i = 0; i < n;) {
      const uint64_t at = pos + uint64_t(i);
      const int take_max = 8 - int(at & 7);
      const int take = n - i < take_max ? n - i : take_max;
      const uint8_t byte = at < size_bits ? data[at >> 3] : 0;
      const uint8_t bits = uint8_t(byte >> (take_max - take)) & uint8_t((1u << take) - 1);
      v = (v << take) | bits;
      i += take;
    }
    return v;
  }
  uint64_t read(int n) {
    const uint64_t v = peek(n);
    pos += uint64_t(n);
    return v;
  }
  bool overrun() const { return pos > size_bits; }
};

// The 16-symbol Huffman code of the hunk types, 8-bit decode table.
struct TypeCode {
  uint8_t symbol[256];
  uint8_t length[256];  // 0 = no code covers this entry
};

bool read_type_code(BitReader &br, TypeCode &code) {
  uint8_t len[16] = {};
  // Lengths are 4-bit values with 1 as an escape: 1 1 is a single length of 1, and 1 w c is c + 3
  // copies of w, so 1 0 5 marks eight symbols as unused.
  for (int i = 0; i < 16;) {
    const uint8_t v = uint8_t(br.read(4));
    if (v != 1) {
      len[i++] = v;
      continue;
    }
    const uint8_t w = uint8_t(br.read(4));
    if (w == 1) {
      len[i++] = 1;
      continue;
    }
    const int count = int(br.read(4)) + 3;
    if (i + count > 16) return false;
    for (int k = 0; k < count; ++k) len[i++] = w;
  }
  int n[9] = {};
  for (uint8_t l : len) {
    if (l > 8) return false;
    ++n[l];
  }
  // Longest codes take the smallest values.
  uint32_t first[9] = {};
  uint32_t c = 0;
  // Halving the running count gives the first value one bit shorter, so an odd count leaves half a
  // prefix and is refused. Lengths 1, 2, 2 give first[2] = 0 and first[1] = 1: codes 1, 00 and 01.
  for (int l = 8; l >= 1; --l) {
    if (l > 1 && ((c + uint32_t(n[l])) & 1)) return false;
    first[l] = c;
    c = (c + uint32_t(n[l])) >> 1;
  }
  for (int e = 0; e < 256; ++e) code.length[e] = 0;
  for (int s = 0; s < 16; ++s) {
    if (!len[s]) continue;
    const uint32_t value = first[len[s]]++;
    // A code owns each 8-bit index that starts with it: value 1 of length 2 fills 64 to 127. A
    // range past 256 means more codes than fit.
    const uint32_t lo = value << (8 - len[s]);
    const uint32_t hi = (value + 1) << (8 - len[s]);
    if (hi > 256) return false;
    for (uint32_t e = lo; e < hi; ++e) {
      code.symbol[e] = uint8_t(s);
      code.length[e] = len[s];
    }
  }
  return true;
}

int decode_symbol(BitReader &br, const TypeCode &code) {
  // Zero bits past the end can still match a code, so a short stream may get through here;
  // overrun() catches it after pass 2.
  const uint8_t e = uint8_t(br.peek(8));
  if (!code.length[e]) return -1;
  br.read(code.length[e]);
  return code.symbol[e];
}

chd_error corrupt(const char *what) { return chd_fail(CHD_ERR_INVALID_DATA, "corrupt CHD map: %s", what); }

uint16_t entries_crc(const chd_map_entry *e, uint32_t count) {
  uint16_t crc = 0xFFFF;
  for (uint32_t h = 0; h < count; ++h) {
    const uint8_t rec[12] = {e[h].type,
                             uint8_t(e[h].length >> 16), uint8_t(e[h].length >> 8), uint8_t(e[h].length),
                             uint8_t(e[h].offset >> 40), uint8_t(e[h].offset >> 32), uint8_t(e[h].offset >> 24),
                             uint8_t(e[h].offset >> 16), uint8_t(e[h].offset >> 8), uint8_t(e[h].offset),
                             uint8_t(e[h].crc >> 8), uint8_t(e[h].crc)};
    crc = crc16_ccitt(crc, rec, sizeof rec);
  }
  return crc;
}

// Checks where a stored hunk's bytes lie.
chd_error check_stored(const chd_map_info *info, uint32_t h, const chd_map_entry &e) {
  if (e.type < CHD_HUNK_RAW) {
    if (e.type >= info->slots)
      return chd_fail(CHD_ERR_INVALID_DATA, "corrupt CHD map: hunk %u uses an empty codec slot", h);
    if (e.length == 0 || e.length > info->hunkbytes)
      return chd_fail(CHD_ERR_INVALID_DATA, "corrupt CHD map: hunk %u has an impossible length", h);
  }
  // Subtracting after the first test avoids the sum offset + length, which could wrap.
  if (e.offset > info->file_size || e.length > info->file_size - e.offset)
    return chd_fail(CHD_ERR_INVALID_DATA, "CHD map points past the end of the file (hunk %u)", h);
  return CHD_OK;
}

}  // namespace

extern "C" chd_error chd_map_decode_raw(const chd_map_info *info, const uint8_t *raw, chd_map_entry *out) {
  for (uint32_t h = 0; h < info->hunkcount; ++h) {
    const uint64_t v = chd_be(raw + 4 * uint64_t(h), 4);
    chd_map_entry &e = out[h];
    e = chd_map_entry{CHD_HUNK_ZERO, 0, 0, 0, 0};
    if (v == 0) continue;
    e.type = CHD_HUNK_RAW;
    e.length = info->hunkbytes;
    // Stored values count in hunks: 3 with 19,584-byte hunks is offset 58,752.
    e.offset = v * info->hunkbytes;
    if (const chd_error err = check_stored(info, h, e)) return err;
  }
  return CHD_OK;
}

extern "C" chd_error chd_map_decode_compressed(const chd_map_info *info, const uint8_t *header, const uint8_t *bits,
                                               chd_map_entry *out) {
  const uint64_t mapbytes = chd_be(header, 4);
  uint64_t cur = chd_be(header + 4, 6);
  const uint16_t mapcrc = uint16_t(chd_be(header + 10, 2));
  const int lengthbits = header[12], selfbits = header[13], parentbits = header[14];
  if (lengthbits > 24 || selfbits > 32 || parentbits > 48) return corrupt("field widths out of range");

  BitReader br{bits, mapbytes * 8};
  TypeCode code;
  if (!read_type_code(br, code)) return corrupt("bad Huffman table");

  // Pass 1: one type per hunk, with runs of the previous type.
  int last = 0;
  uint32_t rep = 0;
  for (uint32_t h = 0; h < info->hunkcount; ++h) {
    if (rep > 0) {
      out[h].type = uint8_t(last);
      --rep;
      continue;
    }
    const int s = decode_symbol(br, code);
    if (s < 0) return corrupt("invalid type code");
    if (s == 7 || s == 8) {
      const int a = decode_symbol(br, code);
      const int b = s == 8 ? decode_symbol(br, code) : 0;
      if (a < 0 || b < 0) return corrupt("invalid run length");
      // The current hunk takes the type too, and rep counts those after it: code 7 with a = 0
      // covers three hunks, code 8 with a = 1 and b = 2 covers 37.
      rep = s == 7 ? 2u + uint32_t(a) : 2u + 16u + (uint32_t(a) << 4) + uint32_t(b);
      if (rep > info->hunkcount - 1 - h) return corrupt("run past the last hunk");
      out[h].type = uint8_t(last);
    } else if (s <= 13) {
      out[h].type = uint8_t(s);
      last = s;
    } else {
      return corrupt("invalid hunk type");
    }
  }

  // Pass 2: the fields, in hunk order.
  uint64_t last_self = 0;
  for (uint32_t h = 0; h < info->hunkcount; ++h) {
    chd_map_entry &e = out[h];
    const uint8_t t = e.type;
    e.has_crc = 0;
    e.crc = 0;
    e.length = 0;
    if (t <= CHD_HUNK_RAW) {
      e.length = t == CHD_HUNK_RAW ? info->hunkbytes : uint32_t(br.read(lengthbits));
      e.crc = uint16_t(br.read(16));
      e.has_crc = 1;
      // The stream holds no offsets: stored hunks lie back to back in hunk order, and check_stored
      // keeps cur within the file before the next one is placed.
      e.offset = cur;
      cur += e.length;
      if (const chd_error err = check_stored(info, h, e)) return err;
      continue;
    }
    // Type 5 names its hunk, 9 repeats the last one and 10 takes the one after it: 5 with 20, then
    // 10, then 9 gives 20, 21, 21.
    if (t == 5) {
      last_self = br.read(selfbits);
    } else if (t == 10) {
      ++last_self;
    } else if (t != 9) {
      // 6 and 11-13 refer to a parent; 14 and 15 were refused in pass 1.
      return chd_fail(CHD_ERR_REQUIRES_PARENT, "this CHD requires a parent CHD, which is not supported");
    }
    e.type = CHD_HUNK_SELF;
    e.offset = last_self;
    // Targets must be strictly earlier, so a chain of self references comes to an end.
    if (last_self >= h) return corrupt("self reference to a later hunk");
  }
  if (br.overrun()) return corrupt("bit stream ends early");
  // The CRC covers the entries as stored (a self reference is type 5).
  if (entries_crc(out, info->hunkcount) != mapcrc) return corrupt("map CRC mismatch");
  return CHD_OK;
}
