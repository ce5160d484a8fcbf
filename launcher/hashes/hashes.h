// Checksums that identify a cartridge image and a patch: CRC-32, SHA-256
// (the runtime's own) and SHA-1.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

uint32_t vorlinui_crc32_compute(const void *data, size_t len);
void vorlinui_sha256_compute(const void *data, size_t len, uint8_t digest[32]);
void vorlinui_sha1_compute(const void *data, size_t len, uint8_t digest[20]);
// One SHA-1 compression of a 64-byte block into the five-word state.
void sha1_block(uint32_t state[5], const uint8_t block[64]);
// 40 lower-case hex digits and a terminator.
void vorlinui_sha1_hex(const uint8_t digest[20], char text[41]);

#ifdef __cplusplus
}
#endif
