// The head-up display's sprites as the game builds, places and shows them:
// each sprite-list entry made from an image of a pack the disc carries,
// the place and depth the game-flow code gives it, and the sprite packet
// the rotated-sprite sorter makes of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/frontend/boot_e2e/game_ingame_disc.h"

namespace game_ingame {

// Where a sprite-list entry comes from: image `image` of the pack `pack`,
// shown at (x, y) from the screen's centre at ordering depth `priority`.
struct SpriteSource {
  const char *pack;
  uint32_t image;
  int16_t x, y;
  uint16_t priority;
};
// The entries the first stage sprite-set loader builds (22 to 34), as the
// game flow shows them in the shared layout; false for any other entry.
bool sprite_source(uint32_t entry, SpriteSource &out);

// A sprite as the sorter sends it at unit scale and no turn: the draw-mode
// word, then the textured rectangle's command, place, texture and size.
struct ExpectedSprite {
  uint32_t mode, command, place, texture, size;
};
// The sprite of a 4-bit image (its pixel block and colour table) placed at
// (x, y) under the 2D offset, in the sprite intensity's grey.
ExpectedSprite expected_sprite(const VramBlock &pixels, const VramBlock &table, int16_t x, int16_t y,
                               int16_t offset_x, int16_t offset_y, uint8_t intensity);

} // namespace game_ingame
