#include "tests/frontend/boot_e2e/game_ingame_sprites.h"

#include "tests/frontend/boot_e2e/game_ingame_draw.h"

namespace game_ingame {

namespace {

// The entry initialiser's record of a 4-bit image: 4 pixels per VRAM
// unit, the page of the image's place, the texel of its place within the
// page, the colour table's word half, the centre at half the size.
struct Record {
  uint32_t w, h, page, u, v, clut;
  int16_t centre_x, centre_y;
};
Record record(const VramBlock &pixels, const VramBlock &table) {
  Record r;
  r.w = 4u * pixels.w, r.h = pixels.h;
  r.page = (pixels.x / 64u) | (pixels.y / 256u) << 4;
  r.u = (pixels.x % 64u) * 4u & 0xFF, r.v = pixels.y % 256u;
  r.clut = (((uint32_t)table.x << 12) & 0x3F0000u) | (uint32_t)table.y << 22;
  r.centre_x = (int16_t)(r.w >> 1), r.centre_y = (int16_t)(r.h >> 1);
  return r;
}

constexpr int32_t kUnitScale = 4096; // the identity's diagonal

uint32_t grey(uint8_t intensity) { return (uint32_t)intensity << 16 | (uint32_t)intensity << 8 | intensity; }

} // namespace

ExpectedSprite expected_sprite(const VramBlock &pixels, const VramBlock &table, int16_t x, int16_t y,
                               int16_t offset_x, int16_t offset_y, uint8_t intensity) {
  const Record r = record(pixels, table);
  const int16_t left = (int16_t)(x + offset_x - r.centre_x), top = (int16_t)(y + offset_y - r.centre_y);
  ExpectedSprite s;
  s.mode = 0xE1000200u | (r.page & 0x1F);
  s.command = 0x64000000u | grey(intensity);
  s.place = (uint16_t)left | (uint32_t)(uint16_t)top << 16;
  s.texture = r.u | r.v << 8 | r.clut;
  s.size = r.w | r.h << 16;
  return s;
}

std::vector<uint32_t> expected_quad(const VramBlock &pixels, const VramBlock &table, int16_t x, int16_t y,
                                    int16_t scale, int32_t ofx, int32_t ofy, uint16_t h, uint8_t intensity) {
  const Record r = record(pixels, table);
  // The identity's columns scaled by (scale, scale, 0): the low 16 bits of
  // the 32-bit product shifted by 12; placed at (x, y) and depth h.
  Transform t{};
  t.r[0][0] = (int16_t)((kUnitScale * scale) >> 12);
  t.r[1][1] = (int16_t)((kUnitScale * scale) >> 12);
  t.tr[0] = x, t.tr[1] = y, t.tr[2] = h;
  t.ofx = ofx, t.ofy = ofy, t.h = h;
  const int16_t corner[4][2] = {{(int16_t)-r.centre_x, (int16_t)-r.centre_y},
                                {(int16_t)(r.w - r.centre_x), (int16_t)-r.centre_y},
                                {(int16_t)-r.centre_x, (int16_t)(r.h - r.centre_y)},
                                {(int16_t)(r.w - r.centre_x), (int16_t)(r.h - r.centre_y)}};
  uint32_t place[4];
  for (int k = 0; k < 4; ++k) {
    const Projected p = project(t, corner[k][0], corner[k][1], 0);
    place[k] = (uint16_t)p.sx | (uint32_t)(uint16_t)p.sy << 16;
  }
  // The texture spans, cut to 8 bits; the page word carries the page
  // number alone (the image's attribute sets no mode or depth bits).
  const uint32_t left = r.u, right = (r.u + (r.w & 0xFF) - 1) & 0xFF, top = r.v, bottom = (r.v + (r.h & 0xFF) - 1) & 0xFF;
  return {0x2C000000u | grey(intensity), place[0], left | top << 8 | r.clut,
          place[1], right | top << 8 | (r.page & 0x1F) << 16, place[2], left | bottom << 8, place[3], right | bottom << 8};
}

} // namespace game_ingame
