// Private to savestate/digest.
// Inside the digests: growable scratch buffers for serialised sections, the
// CRC helpers the digest files share and the SIO part split.
#pragma once

#include "savestate/digest/digest.h"

PSX_EXTERN_C_BEGIN

// Grown with realloc when too small, never shrunk or freed.
typedef struct DigestScratch {
  u8 *data;
  u32 capacity;
} DigestScratch;

// The buffer of at least n bytes (n > 0); null when it cannot grow.
u8 *digest_scratch_take(DigestScratch *scratch, u32 n);

// Shared by the SPU register, MDEC, DMA and fallback SIO digests.
extern DigestScratch g_digest_shared_scratch;

// A device section serialised into `scratch` and digested; 0 without a
// size or a buffer.
u32 digest_device_section(DigestScratch *scratch, u32 (*bytes)(void), void (*write)(u8 *));

// CRC-32 chained over 4-byte little-endian values.
u32 digest_combine(const u32 *values, u32 count);

// Five zeros unless ends[4] == n and 0 <= ends[0] <= ... <= ends[3] <= n.
void netplay_sio_split(const u8 *section, u32 n, const u32 ends[5], SioDigestParts *out);

PSX_EXTERN_C_END
