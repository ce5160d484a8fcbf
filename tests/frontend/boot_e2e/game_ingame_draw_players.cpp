#include "tests/frontend/boot_e2e/game_ingame_draw_players.h"

#include <string>

#include "tests/frontend/boot_e2e/game_ingame_stage.h"

namespace game_ingame {

namespace {

// The renderers in the order of the object sort's cases: textured before
// untextured, flat before gouraud, triangles before quads; inline vertices,
// then indexed ones.
constexpr uint32_t kSortRenderers[16] = {0x8011546Cu, 0x80115854u, 0x80115574u, 0x80115958u, 0x8011528Cu, 0x8011567Cu,
                                         0x8011537Cu, 0x80115768u, 0x80115C74u, 0x80116114u, 0x80115D98u, 0x80116258u,
                                         0x80115A5Cu, 0x80115EBCu, 0x80115B68u, 0x80115FE8u};

uint32_t placed_word(uint32_t at) {
  const std::vector<uint8_t> &b = stage_data().bytes;
  const uint32_t i = at - kStageDataAt;
  return b.at(i) | b.at(i + 1) << 8 | b.at(i + 2) << 16 | (uint32_t)b.at(i + 3) << 24;
}

} // namespace

bool sort_renderer(uint32_t routine, uint32_t &kind) {
  for (uint32_t k = 0; k < 16; ++k)
    if (kSortRenderers[k] == routine) {
      kind = k;
      return true;
    }
  return false;
}

Transform placed_transform(const LocalMatrix &m, int32_t camera_z, uint16_t h) {
  Transform t{};
  for (int i = 0; i < 9; ++i) t.r[i / 3][i % 3] = m.r[i / 3][i % 3];
  t.tr[0] = m.tr[0], t.tr[1] = m.tr[1], t.tr[2] = m.tr[2] - camera_z;
  t.h = h;
  return t;
}

std::vector<ExpectedPacket> expected_player_block(const Transform &t, uint32_t player, uint32_t kind, uint32_t buffer,
                                                  uint32_t &block, uint32_t &at) {
  const uint32_t model = stage_data().player_models[player];
  const bool quad = kind & 1, textured = (kind & 7) < 4, gouraud = kind & 2, indexed = kind >= 8;
  const uint32_t corners = quad ? 4 : 3;
  // Packet sizes by shading and form: flat, gouraud, flat-textured,
  // gouraud-textured.
  const uint32_t per = 1 + (textured ? 1u : 0u) + (gouraud ? 1u : 0u);
  // Words after the tag: a corner's colour (gouraud), point and texel; a
  // flat polygon's one colour first.
  const uint32_t words = corners * per + (gouraud ? 0u : 1u);
  const uint32_t packet_bytes = 4 * (words + 1);
  block = model + (placed_word(model + 20 + 4 * kind) & ~3u);
  const uint32_t record = block + 4, vertices = model + (placed_word(model + 8) & ~3u);
  at = record + (buffer ? packet_bytes : 0);
  Projected p[4];
  for (uint32_t k = 0; k < corners; ++k) {
    const uint32_t v = indexed ? vertices + placed_word(record + 2 * packet_bytes + 4 * k) : record + 2 * packet_bytes + 8 * k;
    const uint32_t xy = placed_word(v), z = placed_word(v + 4);
    p[k] = project(t, (int16_t)xy, (int16_t)(xy >> 16), (int16_t)z);
  }
  // The projection test sees corners 0-2; the textured kinds also drop a
  // polygon of no area, whichever way it faces (no-cull is set).
  for (uint32_t k = 0; k < 3; ++k)
    if (p[k].depth_fault) return {};
  const int64_t area = (int64_t)p[0].sx * p[1].sy + (int64_t)p[1].sx * p[2].sy + (int64_t)p[2].sx * p[0].sy -
                       (int64_t)p[0].sx * p[2].sy - (int64_t)p[1].sx * p[0].sy - (int64_t)p[2].sx * p[1].sy;
  if (textured && area == 0) return {};
  ExpectedPacket e;
  for (uint32_t w = 1; w <= words; ++w) {
    const uint32_t k = (w - 2) / per;
    const bool point = w >= 2 && (w - 2) % per == 0 && k < corners;
    e.words.push_back(point ? (uint16_t)p[k].sx | (uint32_t)(uint16_t)p[k].sy << 16 : placed_word(at + 4 * w));
    e.masks.push_back(~0u);
    e.what.push_back(point ? "vertex " + std::to_string(k) : "word " + std::to_string(w) + " as placed");
  }
  return {e};
}

} // namespace game_ingame
