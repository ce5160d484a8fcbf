// Private to disc/image.
// The CHD container behind PS1::ISOReader.
#pragma once

#include "disc/image/image.h"

namespace PS1 {

// Hunks decoded ahead of the reader by this many threads, unless asked
// otherwise (0: every hunk decoded by the reader).
unsigned chd_default_decode_workers();
// Opens a CHD image and lays out its tracks; null, with the reason in `why`,
// when it cannot be used.
CHDStatePtr chd_open_image(const std::string &path, std::vector<CDTrack> &tracks, std::string &why,
                           unsigned decode_workers = chd_default_decode_workers());
// The LBA just past the last track.
uint32_t chd_total_frames(const CHDState &state);
// One raw sector (2,352 bytes).
bool read_chd_raw(CHDState &state, uint32_t lba, uint8_t *out);
// One sector's 2,048 bytes of user data.
bool read_chd_user(CHDState &state, uint32_t lba, uint8_t *out);

}  // namespace PS1
