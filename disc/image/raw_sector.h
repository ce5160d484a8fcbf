// Private to disc/image.
// What a disc image stores of a sector, and the full 2,352-byte sector
// rebuilt from it: sync, header, subheader, EDC and ECC where the stored
// form left them out.
#pragma once

#include <cstdint>

namespace PS1 {

enum class CdSectorForm : uint8_t {
  Raw,         // all 2,352 bytes
  Mode1,       // the 2,048 bytes of user data
  Mode2Form1,  // the 2,048 bytes of user data
  Mode2Form2,  // the 2,324 bytes of user data
  Mode2,       // the 2,336 bytes from the subheader on
};

// Bytes stored per sector in that form.
uint32_t cd_stored_bytes(CdSectorForm form);
// Where the 2,048 bytes a cooked read delivers begin in the stored bytes
// (for Raw, the track's mode decides: see ISOReader::ReadSector).
uint32_t cd_user_data_offset(CdSectorForm form);
// The raw sector at `lba` (its header time is lba + 150 frames) from the
// stored bytes of that form.
void cd_build_raw_sector(uint32_t lba, CdSectorForm form, const uint8_t *stored, uint8_t *out);

}  // namespace PS1
