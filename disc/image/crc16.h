// Private to disc/image.
// CRC-16 with polynomial 0x1021, most significant bit first (CCITT), shared
// by the subchannel Q records and the CHD map and hunk checks.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The register after `len` bytes, continued from `crc` (no inversion).
u16 crc16_ccitt(u16 crc, const void *data, size_t len);

PSX_EXTERN_C_END
