/*
 * Decodes in-memory deflate, LZMA, Zstandard and FLAC streams into the caller's buffers, and
 * succeeds only if the output reaches the expected size. The library contexts live in chd_streams
 * and are set up afresh by each decode call, so one object serves one call at a time. FLAC works
 * differently from the rest: libFLAC pulls input and pushes samples through callbacks, which share
 * a FlacRun that chd_flac keeps on its stack.
 */
#include "disc/image/chd/chd.h"
#include "disc/image/chd/chd_streams.h"

#include <FLAC/stream_decoder.h>
#include <lzma.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// libFLAC wants a stream header: a synthetic STREAMINFO goes in front of
// the bare frames.
constexpr size_t kFlacHeader = 42;

struct FlacRun {
  uint8_t header[kFlacHeader];
  const uint8_t *in;
  size_t in_len;
  size_t pos;  // in the virtual stream header + in
  uint8_t *out;
  // A pair is one left and one right sample, 4 bytes of output.
  size_t pairs_wanted;
  size_t pairs;
  bool error;
};

FLAC__StreamDecoderReadStatus flac_read(const FLAC__StreamDecoder *, FLAC__byte buffer[], size_t *bytes,
                                        void *ctx) {
  FlacRun &r = *static_cast<FlacRun *>(ctx);
  const size_t total = kFlacHeader + r.in_len;
  size_t n = 0;
  while (n < *bytes && r.pos < total) {
    if (r.pos < kFlacHeader) {
      buffer[n++] = r.header[r.pos++];
    } else {
      const size_t chunk = std::min(*bytes - n, total - r.pos);
      std::memcpy(buffer + n, r.in + (r.pos - kFlacHeader), chunk);
      n += chunk;
      r.pos += chunk;
    }
  }
  *bytes = n;
  return n ? FLAC__STREAM_DECODER_READ_STATUS_CONTINUE : FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
}

// libFLAC takes its buffered but unread bytes off this value to get the decode position, from
// which chd_flac works out *used.
FLAC__StreamDecoderTellStatus flac_tell(const FLAC__StreamDecoder *, FLAC__uint64 *offset, void *ctx) {
  *offset = static_cast<FlacRun *>(ctx)->pos;
  return FLAC__STREAM_DECODER_TELL_STATUS_OK;
}

FLAC__StreamDecoderWriteStatus flac_write(const FLAC__StreamDecoder *, const FLAC__Frame *frame,
                                          const FLAC__int32 *const buffer[], void *ctx) {
  FlacRun &r = *static_cast<FlacRun *>(ctx);
  if (frame->header.channels != 2 || frame->header.bits_per_sample != 16) {
    r.error = true;
    return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
  }
  // The bound on pairs keeps a last frame that is longer than wanted from writing past the end of
  // out.
  for (uint32_t i = 0; i < frame->header.blocksize && r.pairs < r.pairs_wanted; ++i, ++r.pairs) {
    uint8_t *o = r.out + r.pairs * 4;
    o[0] = uint8_t(buffer[0][i] >> 8);
    o[1] = uint8_t(buffer[0][i]);
    o[2] = uint8_t(buffer[1][i] >> 8);
    o[3] = uint8_t(buffer[1][i]);
  }
  return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

// libFLAC can resynchronise and carry on after an error; the flag makes chd_flac fail all the
// same.
void flac_error(const FLAC__StreamDecoder *, FLAC__StreamDecoderErrorStatus, void *ctx) {
  static_cast<FlacRun *>(ctx)->error = true;
}

void make_flac_header(uint8_t *h, uint32_t block) {
  static const uint8_t fixed[kFlacHeader] = {'f', 'L', 'a', 'C', 0x80, 0x00, 0x00, 0x22, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0x0A, 0xC4, 0x42, 0xF0, 0, 0, 0, 0};
  std::memcpy(h, fixed, kFlacHeader);
  // Minimum and maximum block size get the same big-endian value: 2352 is stored as 0x09, 0x30.
  h[8] = h[10] = uint8_t(block >> 8);
  h[9] = h[11] = uint8_t(block);
}

}  // namespace

struct chd_streams {
  z_stream z{};
  // Set once inflateInit2 succeeds, so that freeing a half-built object skips inflateEnd.
  bool z_ready = false;
  lzma_stream lz = LZMA_STREAM_INIT;
  ZSTD_DCtx *zstd = nullptr;
  FLAC__StreamDecoder *flac = nullptr;
};

extern "C" {

chd_streams *chd_streams_new(void) {
  auto *s = new (std::nothrow) chd_streams();
  if (!s) return nullptr;
  // Negative window bits select raw deflate, with no zlib header or checksum.
  s->z_ready = inflateInit2(&s->z, -15) == Z_OK;
  s->zstd = ZSTD_createDCtx();
  s->flac = FLAC__stream_decoder_new();
  if (!s->z_ready || !s->zstd || !s->flac) {
    chd_streams_free(s);
    return nullptr;
  }
  return s;
}

void chd_streams_free(chd_streams *s) {
  if (!s) return;
  if (s->z_ready) inflateEnd(&s->z);
  lzma_end(&s->lz);
  ZSTD_freeDCtx(s->zstd);
  if (s->flac) FLAC__stream_decoder_delete(s->flac);
  delete s;
}

bool chd_inflate(chd_streams *s, const uint8_t *in, size_t in_len, uint8_t *out, size_t out_len) {
  if (inflateReset(&s->z) != Z_OK) return false;
  s->z.next_in = const_cast<Bytef *>(in);
  s->z.avail_in = uInt(in_len);
  s->z.next_out = out;
  s->z.avail_out = uInt(out_len);
  // All the input and output space is there at once, so a single Z_FINISH call must reach the
  // stream's end; total_out then refuses a stream that ends early.
  return inflate(&s->z, Z_FINISH) == Z_STREAM_END && s->z.total_out == out_len;
}

bool chd_lzma(chd_streams *s, const uint8_t *in, size_t in_len, uint8_t *out, size_t out_len) {
  // Any dictionary of at least out_len bytes decodes: no match reaches
  // further back than the start of the stream.
  lzma_options_lzma opt{};
  // Doubles from 4096 until the output fits: 19,584 bytes give 32,768.
  opt.dict_size = 4096;
  while (opt.dict_size < out_len) opt.dict_size <<= 1;
  opt.lc = 3;
  opt.lp = 0;
  opt.pb = 2;
  const lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
  // Re-initialising the same decoder reuses its memory.
  if (lzma_raw_decoder(&s->lz, filters) != LZMA_OK) return false;
  s->lz.next_in = in;
  s->lz.avail_in = in_len;
  s->lz.next_out = out;
  s->lz.avail_out = out_len;
  lzma_ret ret = LZMA_OK;
  while (ret == LZMA_OK && s->lz.avail_in > 0 && s->lz.avail_out > 0) ret = lzma_code(&s->lz, LZMA_RUN);
  // Without an end marker LZMA_OK is a normal result, so it takes a full output buffer to tell
  // success.
  return s->lz.avail_out == 0 && (ret == LZMA_OK || ret == LZMA_STREAM_END);
}

bool chd_zstd(chd_streams *s, const uint8_t *in, size_t in_len, uint8_t *out, size_t out_len) {
  const size_t n = ZSTD_decompressDCtx(s->zstd, out, out_len, in, in_len);
  return !ZSTD_isError(n) && n == out_len;
}

bool chd_flac(chd_streams *s, const uint8_t *in, size_t in_len, uint8_t *out, size_t out_len, size_t *used) {
  if (out_len % 4) return false;
  FlacRun r{};
  r.in = in;
  r.in_len = in_len;
  r.out = out;
  r.pairs_wanted = out_len / 4;
  // The encoder halves its block size until it is at most 2,352 samples.
  size_t block = r.pairs_wanted;
  while (block > 2352) block /= 2;
  if (block < 16) return false;  // below FLAC's smallest block size
  make_flac_header(r.header, uint32_t(block));

  FLAC__StreamDecoder *d = s->flac;
  if (FLAC__stream_decoder_init_stream(d, flac_read, nullptr, flac_tell, nullptr, nullptr, flac_write, nullptr,
                                       flac_error, &r) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
    return false;
  bool ok = FLAC__stream_decoder_process_until_end_of_metadata(d) && !r.error;
  while (ok && r.pairs < r.pairs_wanted) {
    // process_single also returns true at the end of the stream, so without the state check, input
    // that is too short would loop forever. Reaching the end together with the last wanted pair is
    // no error.
    ok = FLAC__stream_decoder_process_single(d) && !r.error &&
         (r.pairs >= r.pairs_wanted || FLAC__stream_decoder_get_state(d) != FLAC__STREAM_DECODER_END_OF_STREAM);
  }
  FLAC__uint64 pos = 0;
  // Has to come before finish, which resets the decoder. The position includes the synthetic
  // header: 5,042 means 5,000 bytes of in.
  ok = ok && FLAC__stream_decoder_get_decode_position(d, &pos) && pos >= kFlacHeader &&
       pos - kFlacHeader <= in_len;
  // Needed after a failed decode too, or the next init would find the decoder still in use.
  FLAC__stream_decoder_finish(d);
  if (ok) *used = size_t(pos - kFlacHeader);
  return ok;
}

}  // extern "C"
