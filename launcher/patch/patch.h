// IPS, IPS32 and BPS patches applied to an image in memory. Results are
// malloc'd buffers the caller frees; a refused patch gives 0 and leaves
// nothing allocated.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// No patch may make an image larger than this.
#define ROM_PATCH_MAX_OUTPUT (256u << 20)

int rom_patch_apply(const uint8_t *src, size_t src_len, const uint8_t *patch, size_t patch_len,
                    uint8_t **out, size_t *out_len);
int ips_apply(const uint8_t *src, size_t src_len, const uint8_t *patch, size_t patch_len,
              uint8_t **out, size_t *out_len);
int bps_apply(const uint8_t *src, size_t src_len, const uint8_t *patch, size_t patch_len,
              uint8_t **out, size_t *out_len);
// One BPS number at *pos (advanced), reading below `limit`; 0 when cut off
// or too large for 64 bits.
int bps_read_number(const uint8_t *patch, size_t limit, size_t *pos, uint64_t *value);
// 1 IPS, 2 IPS32, 3 BPS, else 0.
int ips_detect_format(const uint8_t *bytes, size_t len);

#ifdef __cplusplus
}
#endif
