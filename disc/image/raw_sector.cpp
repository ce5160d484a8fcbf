/*
 * Builds a sector from its stored part in a fixed order. The output is zeroed, sync and header go
 * in, and the stored bytes land at the offset their form calls for. Checksums come last because
 * they cover what precedes them. A Raw sector is copied through unchanged.
 */
#include "disc/image/image.h"
#include "disc/image/raw_sector.h"

#include "disc/image/chd/chd_ecc.h"

#include <cstring>

namespace PS1 {

namespace {

constexpr uint32_t kRaw = 2352;

// Adds 6 per full ten, so 59 becomes 59 + 30 = 0x59; two digits hold up to 99.
uint8_t bcd(uint32_t v) { return uint8_t(v + (v / 10) * 6); }

void put_edc(uint8_t *out, uint32_t from, uint32_t to) {
  const uint32_t edc = chd_edc(out + from, to - from);
  for (int k = 0; k < 4; ++k) out[to + k] = uint8_t(edc >> (8 * k));
}

}  // namespace

uint32_t cd_stored_bytes(CdSectorForm form) {
  switch (form) {
    case CdSectorForm::Raw: return kRaw;
    case CdSectorForm::Mode2Form2: return 2324;
    case CdSectorForm::Mode2: return 2336;
    default: return 2048;
  }
}

uint32_t cd_user_data_offset(CdSectorForm form) {
  return form == CdSectorForm::Mode2 ? 8 : 0;
}

void cd_build_raw_sector(uint32_t lba, CdSectorForm form, const uint8_t *stored, uint8_t *out) {
  if (form == CdSectorForm::Raw) {
    std::memcpy(out, stored, kRaw);
    return;
  }
  std::memset(out, 0, kRaw);
  std::memcpy(out, g_chd_cd_sync, sizeof g_chd_cd_sync);
  // LBA 0 lies at 00:02:00, since 150 / 75 is 2 seconds.
  const uint32_t abs = lba + 150;
  out[12] = bcd(abs / 75 / 60 % 100);
  out[13] = bcd(abs / 75 % 60);
  out[14] = bcd(abs % 75);
  out[15] = form == CdSectorForm::Mode1 ? 1 : 2;
  switch (form) {
    case CdSectorForm::Mode1:
      std::memcpy(out + 16, stored, 2048);
      put_edc(out, 0, 2064);
      chd_ecc_generate(out);
      break;
    case CdSectorForm::Mode2Form1:
      out[18] = out[22] = 0x08;  // submode: data
      std::memcpy(out + 24, stored, 2048);
      put_edc(out, 16, 2072);
      chd_ecc_generate(out);
      break;
    case CdSectorForm::Mode2Form2:
      out[18] = out[22] = 0x20;  // submode: Form 2
      std::memcpy(out + 24, stored, 2324);
      // 24 + 2324 = 2348, so the EDC fills the last four bytes and no room is left for ECC.
      put_edc(out, 16, 2348);
      break;
    default:  // Mode 2 as stored: everything from the subheader on
      std::memcpy(out + 16, stored, 2336);
      break;
  }
}

}  // namespace PS1
