// Private to disc/image/chd.
// The general-purpose decoders under the CD codecs. Each one decodes one
// stream into exactly `out_len` bytes or fails.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

struct chd_streams;  // reusable decoder contexts

chd_streams *chd_streams_new(void);
void chd_streams_free(chd_streams *s);

bool chd_inflate(chd_streams *s, const uint8_t *in, size_t in_len, uint8_t *out, size_t out_len);
// Bare LZMA1 (lc 3, lp 0, pb 2, no end marker) as the CD codec writes it.
bool chd_lzma(chd_streams *s, const uint8_t *in, size_t in_len, uint8_t *out, size_t out_len);
bool chd_zstd(chd_streams *s, const uint8_t *in, size_t in_len, uint8_t *out, size_t out_len);
// FLAC frames of 16-bit stereo, samples written big-endian; *used receives
// the bytes of `in` the frames took.
bool chd_flac(chd_streams *s, const uint8_t *in, size_t in_len, uint8_t *out, size_t out_len, size_t *used);

}  // extern "C"
