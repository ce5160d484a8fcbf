// Public header of disc/image.
// SHA-256 (FIPS 180-4), shared by disc identification and the mod runtime.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct psx_sha256_ctx {
  u32 state[8];
  u64 total_bytes;
  u8 buffer[64];
  u64 buffered;  // 0-63
} psx_sha256_ctx;

void psx_sha256_init(psx_sha256_ctx *ctx);
void psx_sha256_update(psx_sha256_ctx *ctx, const void *data, u64 len);
// Does not reset the context: call psx_sha256_init before reusing it.
void psx_sha256_final(psx_sha256_ctx *ctx, u8 out[32]);
void psx_sha256_compute(const void *data, u64 len, u8 out[32]);
// The digest as 64 lower-case hex digits and a NUL.
void psx_sha256_hex(const u8 digest[32], char out[65]);

PSX_EXTERN_C_END
