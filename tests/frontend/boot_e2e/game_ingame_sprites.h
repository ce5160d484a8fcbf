// The head-up display's sprites as the game builds and sends them: the
// sprite-list entry the initialiser makes of a 4-bit image of a pack (its
// pixel block and colour table), placed where the game flow puts it, and
// the packet the rotated-sprite sorter makes of it: a plain sprite at unit
// scale, else the textured quad whose corners the geometry coprocessor
// scales and places (the test's own transform, game_ingame_draw.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/frontend/boot_e2e/game_ingame_disc.h"

namespace game_ingame {

// A sprite at unit scale and no turn: the draw-mode word, then the
// textured rectangle's command, place, texture and size.
struct ExpectedSprite {
  uint32_t mode, command, place, texture, size;
};
// Placed at (x, y) under the 2D offset, in the sprite intensity's grey.
ExpectedSprite expected_sprite(const VramBlock &pixels, const VramBlock &table, int16_t x, int16_t y,
                               int16_t offset_x, int16_t offset_y, uint8_t intensity);

// The same sprite scaled by scale / 4096 about its centre, no turn: the
// quad's nine words (command and colour, then each corner's place and
// texture word, top left, top right, bottom left, bottom right), under the
// coprocessor's screen offset (16.16) and projection distance.
std::vector<uint32_t> expected_quad(const VramBlock &pixels, const VramBlock &table, int16_t x, int16_t y,
                                    int16_t scale, int32_t ofx, int32_t ofy, uint16_t h, uint8_t intensity);

} // namespace game_ingame
