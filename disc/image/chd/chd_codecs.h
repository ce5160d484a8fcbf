// Private to disc/image/chd.
// The CD codecs of a CHD (cdzl, cdlz, cdzs, cdfl): each hunk's sector
// parts and subcode parts are compressed apart; intact sectors may have had
// their sync and ECC removed, which decoding rebuilds.
#pragma once

#include "disc/image/chd/chd.h"

#include <cstdint>

extern "C" {

struct chd_codecs;

bool chd_codec_supported(uint32_t fourcc);
// Decoders for the configured slots; hunkbytes must be a multiple of 2,448.
chd_codecs *chd_codecs_new(const uint32_t fourcc[4], uint32_t hunkbytes);
void chd_codecs_free(chd_codecs *c);
// Decodes `len` compressed bytes with the codec of `slot` into one hunk.
chd_error chd_codecs_decode(chd_codecs *c, uint32_t slot, const uint8_t *in, uint32_t len, uint8_t *hunk);

}  // extern "C"
