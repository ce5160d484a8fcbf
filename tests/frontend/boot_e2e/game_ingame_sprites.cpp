#include "tests/frontend/boot_e2e/game_ingame_sprites.h"

namespace game_ingame {

bool sprite_source(uint32_t entry, SpriteSource &out) {
  // Image i becomes entry 22 + i, image 2 entry 34 as well; the game flow
  // enables them as slots 0 to 12 at (0, 0), depth 0.
  if (entry < 22 || entry > 34) return false;
  out = {"SPRITES.PAK", entry == 34 ? 2u : entry - 22, 0, 0, 0};
  return true;
}

ExpectedSprite expected_sprite(const VramBlock &pixels, const VramBlock &table, int16_t x, int16_t y,
                               int16_t offset_x, int16_t offset_y, uint8_t intensity) {
  // The entry initialiser: 4 pixels per VRAM unit, the page of the image's
  // place, the texel of its place within the page, the centre at half the
  // size.
  const uint32_t w = 4u * pixels.w, h = pixels.h;
  const uint32_t page = (pixels.x / 64u) | (pixels.y / 256u) << 4;
  const uint32_t u = (pixels.x % 64u) * 4u & 0xFF, v = pixels.y % 256u;
  const int16_t left = (int16_t)(x + offset_x - (int16_t)(w >> 1)), top = (int16_t)(y + offset_y - (int16_t)(h >> 1));
  ExpectedSprite s;
  s.mode = 0xE1000200u | (page & 0x1F);
  s.command = 0x64000000u | (uint32_t)intensity << 16 | (uint32_t)intensity << 8 | intensity;
  s.place = (uint16_t)left | (uint32_t)(uint16_t)top << 16;
  s.texture = u | v << 8 | (((uint32_t)table.x << 12) & 0x3F0000u) | (uint32_t)table.y << 22;
  s.size = w | h << 16;
  return s;
}

} // namespace game_ingame
