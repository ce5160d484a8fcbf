// Public header of disc/image/chd.
// CD-ROM sector integrity data: EDC and the ECC P/Q parity that the CD
// codecs strip from intact sectors and rebuild on reading.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

extern const uint8_t g_chd_cd_sync[12];  // 00 FF x10 00

// EDC (CRC-32, polynomial 0x8001801B, LSB first, initial 0).
uint32_t chd_edc(const uint8_t *data, size_t len);
// Computes P then Q of a raw 2,352-byte sector into bytes 2076-2351; a
// Mode 2 sector's header counts as zero.
void chd_ecc_generate(uint8_t *sector);
// The stored P and Q equal what chd_ecc_generate computes.
bool chd_ecc_verify(const uint8_t *sector);

// P and Q of a sector into `parity` (276 bytes), a byte at a time; with
// SSE2, the same sixteen bytes at a time, which chd_ecc_generate uses.
void chd_ecc_parity_plain(const uint8_t *sector, uint8_t *parity);
#if defined(__SSE2__)
#define CHD_HAVE_SSE2 1
void chd_ecc_parity_sse2(const uint8_t *sector, uint8_t *parity);
#endif

}  // extern "C"
