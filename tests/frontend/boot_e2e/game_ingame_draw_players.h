// What the players' models must draw: the object sort's renderers write
// the screen points into the packets each block of the placed model
// carries (one per half of the double buffer), under the transform the
// player's body record and the camera give.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/frontend/boot_e2e/game_ingame_draw.h"

namespace game_ingame {

// The object sort's renderer at `routine` and the kind (0-15, the order of
// its cases) it draws; false for any other routine.
bool sort_renderer(uint32_t routine, uint32_t &kind);

// A coordinate record's local matrix (4.12 rotation, translation).
struct LocalMatrix {
  int16_t r[3][3];
  int32_t tr[3];
};
// A root record composed with the camera's view (no turn, the camera at
// z `camera_z`), as the GTE takes it with projection distance h and no
// screen offset: no light is set up.
Transform placed_transform(const LocalMatrix &m, int32_t camera_z, uint16_t h);

// The packet the block of kind `kind` of player p's model yields under t
// with buffer half `buffer` and the no-cull flag: the placed packet's words
// with the screen points of its corners, or none when the projection fails
// (a division overflow or a saturated depth of corners 0-2) or, for the
// textured kinds, its corners 0-2 make no area. `block` is the block's
// address in the model, `at` the packet's.
std::vector<ExpectedPacket> expected_player_block(const Transform &t, uint32_t player, uint32_t kind, uint32_t buffer,
                                                  uint32_t &block, uint32_t &at);

} // namespace game_ingame
