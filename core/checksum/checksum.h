// CRC-32 (reflected, polynomial 0xEDB88320), shared by the whole runtime.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The register after `len` bytes, with no inversion on entry or exit; pass
// the previous result to continue a CRC.
u32 crc32_update(u32 crc, const void *data, u64 len);
// The standard CRC-32 of the bytes (the value zlib gives).
u32 crc32_compute(const void *data, u64 len);

PSX_EXTERN_C_END
