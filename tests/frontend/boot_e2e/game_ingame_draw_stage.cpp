#include "tests/frontend/boot_e2e/game_ingame_draw_stage.h"

#include <algorithm>

namespace game_ingame {

namespace {

// The renderers by kind row (flat, gouraud, flat-textured, gouraud-textured
// triangle, then the quads), each row stored, lit, depth-cued.
constexpr uint32_t kRows[8][3] = {
    {0x80116EF8u, 0x80117038u, 0x80117180u}, {0x801179E4u, 0x80117B24u, 0x80117CB4u},
    {0x80118678u, 0x801187DCu, 0x8011894Cu}, {0x801192D4u, 0x80119430u, 0x801195E4u},
    {0x80117434u, 0x801175A0u, 0x80117718u}, {0x80117FCCu, 0x80118140u, 0x80118320u},
    {0x80118C5Cu, 0x80118DF8u, 0x80118FA4u}, {0x80119958u, 0x80119AF0u, 0x80119CFCu}};
constexpr uint32_t kRowCodes[8] = {0x20, 0x30, 0x24, 0x34, 0x28, 0x38, 0x2C, 0x3C};

// The depth-cue factor of a transformed vertex.
int32_t cue_factor(const DepthCue &c, const Projected &p) {
  const int64_t q = (int64_t)c.dqa * p.q + c.dqb;
  return (int32_t)std::clamp<int64_t>(q >> 12, 0, 0x1000);
}

} // namespace

bool library_renderer(uint32_t routine, LibraryRenderer &out) {
  for (uint32_t r = 0; r < 8; ++r)
    for (uint32_t l = 0; l < 3; ++l)
      if (kRows[r][l] == routine) {
        out = {kRowCodes[r], (Lighting)l};
        return true;
      }
  return false;
}

std::string describe(const DepthCue &c) {
  return "far colour (" + std::to_string(c.fc[0]) + ", " + std::to_string(c.fc[1]) + ", " + std::to_string(c.fc[2]) +
         ") DQA " + std::to_string(c.dqa) + " DQB " + std::to_string(c.dqb);
}

std::vector<ExpectedPacket> expected_library_block(const Transform &t, const DepthCue &cue, size_t first, uint32_t count,
                                                   uint32_t semi, Lighting lighting) {
  const std::vector<ModelPolygon> &model = stage_data().model;
  std::vector<ExpectedPacket> out;
  for (size_t i = first; i < first + count && i < model.size(); ++i) {
    const ModelPolygon &m = model[i];
    Projected p[4];
    bool error = false;
    for (uint32_t k = 0; k < m.corners; ++k) {
      p[k] = project(t, m.x[k], m.y[k], m.z[k]);
      error |= p[k].error;
    }
    const int64_t area = (int64_t)p[0].sx * p[1].sy + (int64_t)p[1].sx * p[2].sy + (int64_t)p[2].sx * p[0].sy -
                         (int64_t)p[0].sx * p[2].sy - (int64_t)p[1].sx * p[0].sy - (int64_t)p[2].sx * p[1].sy;
    if (area <= 0 || error) continue;
    const bool textured = m.textured, gouraud = m.code & 0x10u;
    // The command byte: the record's (the colour word's top byte, or byte
    // +3 of a textured record) with the flag's semi-transparency bit.
    const uint32_t command = ((textured ? m.code : m.colour[0] >> 24) | semi << 1) & 0xFFu;
    // Textured records hold no colour: the neutral grey stands in.
    const uint32_t material = textured ? 0x808080u : m.colour[0] & 0xFFFFFFu;
    // Every record names normal 0; the cue is the last transformed vertex's.
    const Cue c = {{cue.fc[0], cue.fc[1], cue.fc[2]}, cue_factor(cue, p[m.corners - 1])};
    uint32_t colour = command << 24 | (lighting == Lighting::stored ? material
                                       : light(t, 0, 0, -4096, material, lighting == Lighting::cued ? &c : nullptr));
    // Stored gouraud-textured records become raw-texture flat packets of
    // the neutral grey: only the semi-transparency bit is taken.
    const bool raw = textured && gouraud && lighting == Lighting::stored;
    if (raw) colour = (0x25u | (m.code & 0x08u) | ((m.code & 2u) | semi << 1)) << 24 | 0x808080u;
    ExpectedPacket e;
    auto put = [&](uint32_t word, std::string what) {
      e.words.push_back(word);
      e.masks.push_back(~0u);
      e.what.push_back(std::move(what));
    };
    put(colour, "command and colour 0");
    for (uint32_t k = 0; k < m.corners; ++k) {
      const std::string n = std::to_string(k);
      if (k > 0 && gouraud && !raw) put(colour, "colour " + n);
      put((uint16_t)p[k].sx | (uint32_t)(uint16_t)p[k].sy << 16, "vertex " + n);
      if (textured) put(m.texture[k], "texture word " + n + (k == 0 ? " (u, v, CLUT)" : k == 1 ? " (u, v, texture page)" : " (u, v)"));
    }
    out.push_back(e);
  }
  return out;
}

} // namespace game_ingame
