#include "disc/iso_chd.h"

namespace PS1 {

struct CHDState {};

// SEAM: chd_image replaces this
void CHDStateDeleter::operator()(CHDState *state) const { delete state; }

// SEAM: chd_image replaces this
CHDStatePtr chd_open_image(const std::string &, std::vector<CDTrack> &) { return nullptr; }

// SEAM: chd_image replaces this
uint32_t chd_total_frames(const CHDState &) { return 0; }

// SEAM: chd_image replaces this
bool read_chd_raw(CHDState &, uint32_t, uint8_t *, CHDTrackMode *) { return false; }

}  // namespace PS1
