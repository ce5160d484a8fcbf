/*
 * Turns one compressed hunk into raw 2,448-byte frames, each 2,352 sector bytes followed by 96
 * subcode bytes. chd_codecs_decode picks the codec by slot and hands over to decode_flac or
 * decode_split. Both unpack all sectors and all subcode into two scratch buffers and then
 * interleave them frame by frame. The scratch buffers and streams belong to the chd_codecs, so one
 * object can run only one decode at a time.
 */
#include "disc/image/chd/chd.h"
#include "disc/image/chd/chd_codecs.h"

#include "disc/image/chd/chd_ecc.h"
#include "disc/image/chd/chd_internal.h"
#include "disc/image/chd/chd_streams.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr uint32_t kFrame = 2448, kSector = 2352, kSub = 96;
constexpr uint32_t kCdzl = chd_fourcc('c', 'd', 'z', 'l');
constexpr uint32_t kCdlz = chd_fourcc('c', 'd', 'l', 'z');
constexpr uint32_t kCdzs = chd_fourcc('c', 'd', 'z', 's');
constexpr uint32_t kCdfl = chd_fourcc('c', 'd', 'f', 'l');

chd_error bad_hunk(const char *codec) {
  return chd_fail(CHD_ERR_DECOMPRESSION, "CHD hunk does not decode (%s)", codec);
}

}  // namespace

struct chd_codecs {
  uint32_t fourcc[4] = {};
  uint32_t frames = 0;
  // Owned, but released by chd_codecs_free and not by a destructor, so a plain delete would leak
  // it.
  chd_streams *streams = nullptr;
  std::vector<uint8_t> sectors;  // frames x 2,352
  std::vector<uint8_t> subcode;  // frames x 96
};

namespace {

// cdzl, cdlz, cdzs: ECC flags, base length, base stream, subcode stream.
chd_error decode_split(chd_codecs &c, uint32_t fourcc, const uint8_t *in, uint32_t len, uint8_t *hunk) {
  // One flag bit per frame, rounded up to bytes: 8 frames take 1 byte, 26 take 4.
  const uint32_t flag_bytes = (c.frames + 7) / 8;
  // The length field grows with the hunk: 26 frames are 63,648 bytes and use 2 bytes, 27 are
  // 66,096 and use 3.
  const uint32_t len_bytes = c.frames * kFrame < 65536 ? 2 : 3;
  if (len < flag_bytes + len_bytes) return bad_hunk("short header");
  const uint32_t base = uint32_t(chd_be(in + flag_bytes, int(len_bytes)));
  const uint32_t head = flag_bytes + len_bytes;
  // The check above keeps len - head from wrapping, and this one does the same for q_len below.
  if (base > len - head) return bad_hunk("base stream too long");
  const uint8_t *b = in + head, *q = b + base;
  const size_t q_len = len - head - base;
  bool ok;
  if (fourcc == kCdzs) {
    ok = chd_zstd(c.streams, b, base, c.sectors.data(), c.sectors.size()) &&
         chd_zstd(c.streams, q, q_len, c.subcode.data(), c.subcode.size());
  } else {
    // cdlz uses LZMA for the sectors only; its subcode is deflated, as in cdzl.
    ok = (fourcc == kCdlz ? chd_lzma(c.streams, b, base, c.sectors.data(), c.sectors.size())
                          : chd_inflate(c.streams, b, base, c.sectors.data(), c.sectors.size())) &&
         chd_inflate(c.streams, q, q_len, c.subcode.data(), c.subcode.size());
  }
  if (!ok) return bad_hunk(fourcc == kCdzs ? "cdzs" : fourcc == kCdlz ? "cdlz" : "cdzl");
  for (uint32_t f = 0; f < c.frames; ++f) {
    uint8_t *sector = hunk + f * kFrame;
    std::memcpy(sector, c.sectors.data() + f * kSector, kSector);
    std::memcpy(sector + kSector, c.subcode.data() + f * kSub, kSub);
    // Frame 10 is bit 2 of byte 1. The parity is computed from the sector's own bytes, so the copy
    // has to come first.
    if (in[f / 8] & (1u << (f % 8))) {
      std::memcpy(sector, g_chd_cd_sync, sizeof g_chd_cd_sync);
      chd_ecc_generate(sector);
    }
  }
  return CHD_OK;
}

// cdfl: FLAC frames of the sector area, then deflated subcode.
chd_error decode_flac(chd_codecs &c, const uint8_t *in, uint32_t len, uint8_t *hunk) {
  size_t used = 0;
  // No header gives the length of the FLAC part, so the decoder reports in used where the subcode
  // begins. There are no ECC flags either: sectors are copied as decoded.
  if (!chd_flac(c.streams, in, len, c.sectors.data(), c.sectors.size(), &used) ||
      !chd_inflate(c.streams, in + used, len - used, c.subcode.data(), c.subcode.size()))
    return bad_hunk("cdfl");
  for (uint32_t f = 0; f < c.frames; ++f) {
    std::memcpy(hunk + f * kFrame, c.sectors.data() + f * kSector, kSector);
    std::memcpy(hunk + f * kFrame + kSector, c.subcode.data() + f * kSub, kSub);
  }
  return CHD_OK;
}

}  // namespace

extern "C" {

bool chd_codec_supported(uint32_t fourcc) {
  return fourcc == kCdzl || fourcc == kCdlz || fourcc == kCdzs || fourcc == kCdfl;
}

chd_codecs *chd_codecs_new(const uint32_t fourcc[4], uint32_t hunkbytes) {
  if (hunkbytes == 0 || hunkbytes % kFrame) return nullptr;
  auto *c = new (std::nothrow) chd_codecs();
  if (!c) return nullptr;
  try {
    std::memcpy(c->fourcc, fourcc, sizeof c->fourcc);
    c->frames = hunkbytes / kFrame;
    c->sectors.resize(size_t(c->frames) * kSector);
    c->subcode.resize(size_t(c->frames) * kSub);
    // Allocated last, so a null streams below covers a failure of any step in this block.
    c->streams = chd_streams_new();
  } catch (const std::bad_alloc &) {
  }
  if (!c->streams) {
    chd_codecs_free(c);
    return nullptr;
  }
  return c;
}

void chd_codecs_free(chd_codecs *c) {
  if (!c) return;
  chd_streams_free(c->streams);
  delete c;
}

chd_error chd_codecs_decode(chd_codecs *c, uint32_t slot, const uint8_t *in, uint32_t len, uint8_t *hunk) {
  // A slot past the fourth becomes code 0, which no codec has, and ends in the error below.
  const uint32_t fourcc = slot < 4 ? c->fourcc[slot] : 0;
  if (fourcc == kCdfl) return decode_flac(*c, in, len, hunk);
  if (chd_codec_supported(fourcc)) return decode_split(*c, fourcc, in, len, hunk);
  return chd_fail(CHD_ERR_UNSUPPORTED_CODEC, "unsupported CHD codec in slot %u", slot);
}

}  // extern "C"
