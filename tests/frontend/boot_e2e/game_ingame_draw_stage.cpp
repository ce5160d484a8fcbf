/*
 * Predicts the packets of two further families of renderers for the stage's model: those that
 * write one packet per record, and those that cut each polygon into smaller pieces first. The two
 * lookup functions turn a routine's address into a kind code and a colour source, which the caller
 * passes on to the matching expected_ function. Both of these project the record's corners with
 * project, test the facing, take colours from the record or from light, and append packets in
 * drawing order. For the second family a Splitter does the cutting, projecting each new point
 * afresh.
 */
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
// Shared by both address tables, so the rows of each must keep this order.
constexpr uint32_t kRowCodes[8] = {0x20, 0x30, 0x24, 0x34, 0x28, 0x38, 0x2C, 0x3C};

// The depth-cue factor of a transformed vertex.
int32_t cue_factor(const DepthCue &c, const Projected &p) {
  // A nearer vertex has the larger quotient, so a negative DQA makes the cue grow with distance.
  // DQA -256 and DQB 0x1000000 give 0x800 for q = 0x8000 and 0xC00 for q = 0x4000. The sum is made
  // in 64 bits because the product can pass 32.
  const int64_t q = (int64_t)c.dqa * p.q + c.dqb;
  return (int32_t)std::clamp<int64_t>(q >> 12, 0, 0x1000);
}

} // namespace

bool library_renderer(uint32_t routine, LibraryRenderer &out) {
  for (uint32_t r = 0; r < 8; ++r)
    for (uint32_t l = 0; l < 3; ++l)
      if (kRows[r][l] == routine) {
        // The column number becomes the enumerator, so the columns must stand in the order of
        // Lighting's values. Without a match `out` is left untouched.
        out = {kRowCodes[r], (Lighting)l};
        return true;
      }
  return false;
}

std::string describe(const DepthCue &c) {
  return "far colour (" + std::to_string(c.fc[0]) + ", " + std::to_string(c.fc[1]) + ", " + std::to_string(c.fc[2]) +
         ") DQA " + std::to_string(c.dqa) + " DQB " + std::to_string(c.dqb);
}

// The flag `semi` must be 0 or 1: it is shifted into the command byte, where a 2 would land on the
// textured bit. expected_block, by contrast, takes any non-zero value.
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
    // Unlike expected_block, a projection error drops the polygon here whatever its lighting.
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
    // Code 0x3C with the flag set becomes 0x25 | 0x08 | 0x02 = 0x2F. The gouraud bit is gone, so
    // the loop below must leave out the later colours: a quad then takes 9 words instead of 12.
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
      // The later colour words repeat the first one whole, command byte included, and are compared
      // in full.
      if (k > 0 && gouraud && !raw) put(colour, "colour " + n);
      put((uint16_t)p[k].sx | (uint32_t)(uint16_t)p[k].sy << 16, "vertex " + n);
      if (textured) put(m.texture[k], "texture word " + n + (k == 0 ? " (u, v, CLUT)" : k == 1 ? " (u, v, texture page)" : " (u, v)"));
    }
    out.push_back(e);
  }
  return out;
}

} // namespace game_ingame

namespace game_ingame {

namespace {

// By kind row as above: lit, depth-cued, stored, four-register.
constexpr uint32_t kSubdividing[8][4] = {
    {0x80119F0Cu, 0x8011A21Cu, 0x8011A52Cu, 0x8011A71Cu}, {0x8011B52Cu, 0x8011B76Cu, 0x8011BAACu, 0x8011BCACu},
    {0x8011A90Cu, 0x8011AC9Cu, 0x8011AFCCu, 0x8011B27Cu}, {0x8011BEACu, 0x8011C12Cu, 0x8011C3ACu, 0x8011C5DCu},
    {0x8011C81Cu, 0x8011CA8Cu, 0x8011CCFCu, 0x8011CF3Cu}, {0x8011DBBCu, 0x8011DE6Cu, 0x8011E12Cu, 0x8011E38Cu},
    {0x8011D17Cu, 0x8011D41Cu, 0x8011D6BCu, 0x8011D93Cu}, {0x8011E5ECu, 0x8011E8DCu, 0x8011EBDCu, 0x8011EE6Cu}};

// A vertex of the work area: model point, texel, colour, its transform.
struct Corner {
  // Points are kept in model space, because a midpoint is found there and then projected; halving
  // screen points would lose the perspective.
  int16_t x, y, z;
  uint8_t u, v, r, g, b;
  Projected p;
};

// Cuts one polygon `levels` times and appends the pieces to `out`. The corners handed in must
// already hold their projection and colour, since dropped and write read the first and mid
// averages the second. `levels` must be at least 1, as the recursion ends only when depth + 1
// equals it.
struct Splitter {
  const Transform &t;
  uint32_t levels;
  int32_t half_w, half_h;
  bool quad, textured, gouraud, first_kind_centre;
  uint32_t colour_code, clut, tpage;
  std::vector<ExpectedPacket> &out;

  // The sums are made in int, so two 16-bit coordinates cannot overflow, and the shift rounds
  // down: -3 and 0 give -2.
  Corner mid(const Corner &a, const Corner &b) const {
    Corner m{(int16_t)((a.x + b.x) >> 1), (int16_t)((a.y + b.y) >> 1), (int16_t)((a.z + b.z) >> 1),
             (uint8_t)((a.u + b.u) >> 1), (uint8_t)((a.v + b.v) >> 1), (uint8_t)((a.r + b.r) >> 1),
             (uint8_t)((a.g + b.g) >> 1), (uint8_t)((a.b + b.b) >> 1), {}};
    m.p = project(t, m.x, m.y, m.z);
    return m;
  }
  // One rounding instead of the two that a midpoint of midpoints takes. Corner values 1, 0, 1, 2
  // give 4 >> 2 = 1 here, while mid(m01, m23) gives mid(0, 1) = 0.
  Corner centre(const Corner *c) const {
    auto four = [](int a, int b, int d, int e) { return (a + b + d + e) >> 2; };
    Corner m{(int16_t)four(c[0].x, c[1].x, c[2].x, c[3].x), (int16_t)four(c[0].y, c[1].y, c[2].y, c[3].y),
             (int16_t)four(c[0].z, c[1].z, c[2].z, c[3].z), (uint8_t)four(c[0].u, c[1].u, c[2].u, c[3].u),
             (uint8_t)four(c[0].v, c[1].v, c[2].v, c[3].v), (uint8_t)four(c[0].r, c[1].r, c[2].r, c[3].r),
             (uint8_t)four(c[0].g, c[1].g, c[2].g, c[3].g), (uint8_t)four(c[0].b, c[1].b, c[2].b, c[3].b), {}};
    m.p = project(t, m.x, m.y, m.z);
    return m;
  }
  // All corners nearer than H / 2, or all beyond one edge.
  bool dropped(const Corner *c, uint32_t n) const {
    // Each flag survives only if it holds for every corner. A polygon whose corners lie beyond
    // different edges is therefore kept, as is one with a single corner far enough away; its near
    // corners then carry points made with the saturated quotient.
    bool near = true, right = true, left = true, below = true, above = true;
    for (uint32_t k = 0; k < n; ++k) {
      near &= c[k].p.sz < (t.h >> 1);
      right &= (t.ofx >> 16) + half_w < c[k].p.sx, left &= c[k].p.sx < (t.ofx >> 16) - half_w;
      below &= (t.ofy >> 16) + half_h < c[k].p.sy, above &= c[k].p.sy < (t.ofy >> 16) - half_h;
    }
    return near || right || left || below || above;
  }
  // Neither facing nor projection errors are tested for a piece, so clamped screen points go into
  // the packet as they are.
  void write(const Corner *const *c, uint32_t n) {
    ExpectedPacket e;
    auto put = [&](uint32_t word, uint32_t mask, std::string what) {
      e.words.push_back(word & mask);
      e.masks.push_back(mask);
      e.what.push_back(std::move(what));
    };
    if (!gouraud) put(colour_code, ~0u, "command and colour");
    for (uint32_t k = 0; k < n; ++k) {
      const std::string i = std::to_string(k);
      const uint32_t rgb = c[k]->r | c[k]->g << 8 | c[k]->b << 16;
      // A gouraud piece keeps only the command byte of colour_code and takes its corner's averaged
      // colour. The top byte of later colour words is masked out of the comparison.
      if (gouraud) put(k == 0 ? (colour_code & 0xFF000000u) | rgb : rgb, k == 0 ? ~0u : 0xFFFFFFu, k == 0 ? "command and colour 0" : "colour " + i);
      put((uint16_t)c[k]->p.sx | (uint32_t)(uint16_t)c[k]->p.sy << 16, ~0u, "vertex " + i);
      if (textured)
        put((uint32_t)(c[k]->u | c[k]->v << 8) | (k == 0 ? clut : k == 1 ? tpage : 0u) << 16, ~0u,
            "texture word " + i + (k == 0 ? " (u, v, CLUT)" : k == 1 ? " (u, v, texture page)" : " (u, v)"));
    }
    out.push_back(e);
  }
  // A triangle gives up to 4 pieces per level, so 16 at two levels. The test applies to the
  // triangle about to be cut, and dropping it drops all its pieces.
  void triangle(const Corner *c0, const Corner *c1, const Corner *c2, uint32_t depth) {
    const Corner c[3] = {*c0, *c1, *c2};
    if (dropped(c, 3)) return;
    const Corner m01 = mid(*c0, *c1), m12 = mid(*c1, *c2), m20 = mid(*c2, *c0);
    if (depth + 1 == levels) {
      // The last level writes in another order than the recursion below: corner 1, middle, corner
      // 0, corner 2. Both the order and the corner each piece starts with show in the packets.
      // These pieces are written without a dropped test of their own.
      const Corner *pieces[4][3] = {{c1, &m12, &m01}, {&m01, &m12, &m20}, {c0, &m01, &m20}, {c2, &m20, &m12}};
      for (const auto &piece : pieces) write(piece, 3);
      return;
    }
    // Here the middle triangle comes last. Each piece keeps the winding of its parent.
    triangle(c0, &m01, &m20, depth + 1);
    triangle(c1, &m12, &m01, depth + 1);
    triangle(c2, &m20, &m12, depth + 1);
    triangle(&m01, &m12, &m20, depth + 1);
  }
  // Corners come in GP0's quad order, 0-1 above 2-3, so the edges are 0-1, 0-2, 1-3 and 2-3, and
  // 1-2 is a diagonal that gets no midpoint.
  void quadrangle(const Corner *c0, const Corner *c1, const Corner *c2, const Corner *c3, uint32_t depth) {
    const Corner c[4] = {*c0, *c1, *c2, *c3};
    if (dropped(c, 4)) return;
    const Corner m01 = mid(*c0, *c1), m02 = mid(*c0, *c2), m13 = mid(*c1, *c3), m23 = mid(*c2, *c3);
    // The flat kind takes the centre between two midpoints, the others
    // from the four corners at once.
    const Corner ce = first_kind_centre ? mid(m01, m23) : centre(c);
    // Each piece starts at an outer corner and ends at the centre, which keeps the quad order and
    // the winding. The pointers lead to locals of this call; that holds because write copies the
    // values and the deeper calls return before it ends.
    const Corner *pieces[4][4] = {{c0, &m01, &m02, &ce}, {c1, &m13, &m01, &ce}, {c2, &m02, &m23, &ce}, {c3, &m23, &m13, &ce}};
    for (const auto &piece : pieces) {
      if (depth + 1 == levels)
        write(piece, 4);
      else
        quadrangle(piece[0], piece[1], piece[2], piece[3], depth + 1);
    }
  }
};

} // namespace

bool subdividing_renderer(uint32_t routine, SubdividingRenderer &out) {
  for (uint32_t r = 0; r < 8; ++r)
    for (uint32_t s = 0; s < 4; ++s)
      if (kSubdividing[r][s] == routine) {
        // Column 3, the four-register form, gets the odd code, as in own_renderer_code: row 0
        // gives 0x21.
        out = {kRowCodes[r] | (s == 3 ? 1u : 0u), (Source)s};
        return true;
      }
  return false;
}

std::vector<ExpectedPacket> expected_subdivided_block(const Transform &t, const DepthCue &cue, size_t first,
                                                      uint32_t count, uint32_t semi, Source source, uint32_t levels,
                                                      int32_t half_width, int32_t half_height) {
  const std::vector<ModelPolygon> &model = stage_data().model;
  std::vector<ExpectedPacket> out;
  for (size_t i = first; i < first + count && i < model.size(); ++i) {
    const ModelPolygon &m = model[i];
    const bool quad = m.corners == 4, textured = m.textured, gouraud = m.code & 0x10u;
    Corner c[4];
    for (uint32_t k = 0; k < m.corners; ++k) {
      // The low half of a texture word is u and v. The high half, CLUT or texture page, is not
      // interpolated and goes to the Splitter once, from words 0 and 1.
      c[k] = {m.x[k], m.y[k], m.z[k], (uint8_t)m.texture[k], (uint8_t)(m.texture[k] >> 8), 0, 0, 0, {}};
      c[k].p = project(t, m.x[k], m.y[k], m.z[k]);
    }
    // Only the facing test keeps a polygon from the library.
    const Projected *p[3] = {&c[0].p, &c[1].p, &c[2].p};
    const int64_t area = (int64_t)p[0]->sx * p[1]->sy + (int64_t)p[1]->sx * p[2]->sy + (int64_t)p[2]->sx * p[0]->sy -
                         (int64_t)p[0]->sx * p[2]->sy - (int64_t)p[1]->sx * p[0]->sy - (int64_t)p[2]->sx * p[1]->sy;
    // Projection errors are deliberately not looked at, unlike in expected_library_block; near or
    // far polygons are left to dropped.
    if (area <= 0) continue;
    // The command byte is the record's kind code with the flag's bit; the
    // four-register textured kinds clear the raw-texture bit.
    const uint32_t code = (textured && source == Source::own ? m.code & 0xFEu : m.code) | semi << 1;
    // The colours: the record's, or the neutral grey where a textured
    // normal-array record holds none; lit ones light normal 0 on them,
    // depth-cued by each corner's own factor (gouraud kinds) or by the
    // last corner's (flat kinds).
    const uint32_t material = textured ? 0x808080u : m.colour[0] & 0xFFFFFFu;
    // Needs the projections of the loop above finished, because a flat kind reads the last
    // corner's quotient even for corner 0. Corners can differ in colour only for gouraud records
    // with their own or depth-cued colours.
    auto colour_of = [&](uint32_t k) -> uint32_t {
      if (source == Source::own) return m.colour[gouraud ? k : 0] & 0xFFFFFFu;
      if (source == Source::stored) return material;
      const Cue cued = {{cue.fc[0], cue.fc[1], cue.fc[2]},
                        cue_factor(cue, c[gouraud ? k : m.corners - 1].p)};
      return light(t, 0, 0, -4096, material, source == Source::cued ? &cued : nullptr);
    };
    // The colours must be in place before the cutting starts, since midpoints average them.
    for (uint32_t k = 0; k < m.corners; ++k) {
      const uint32_t rgb = colour_of(k);
      c[k].r = (uint8_t)rgb, c[k].g = (uint8_t)(rgb >> 8), c[k].b = (uint8_t)(rgb >> 16);
    }
    // The flat untextured quad is the one kind that takes its centre from two midpoints.
    // colour_of(0) supplies the single colour of flat pieces; gouraud ones use only the command
    // byte above it.
    Splitter s{t, levels, half_width, half_height, quad, textured, gouraud, quad && !textured && !gouraud,
               code << 24 | colour_of(0), m.texture[0] >> 16, m.texture[1] >> 16, out};
    if (quad)
      s.quadrangle(&c[0], &c[1], &c[2], &c[3], 0);
    else
      s.triangle(&c[0], &c[1], &c[2], 0);
  }
  return out;
}

} // namespace game_ingame
