/*
 * Predicts the GP0 packets a block of the stage's model must yield, redoing the PlayStation
 * geometry coprocessor's perspective and lighting arithmetic in 64-bit integers. expected_block
 * projects the corners of a record, drops the polygon by facing, error or window, and lays out the
 * rest as words with masks. project runs its sums through a 44-bit accumulator and passes the
 * depth to divide, whose quotient it also returns for the depth cue. light uses the same
 * accumulator for colours. No state is kept between calls: results rest on the arguments and on
 * stage_data().
 */
#include "tests/frontend/boot_e2e/game_ingame_draw.h"

#include <algorithm>
#include <cstdio>

namespace game_ingame {

namespace {

// The accumulator holds -2^43 to 2^43 - 1, so this value itself is already out of range.
constexpr int64_t kMac44 = int64_t(1) << 43;

bool beyond44(int64_t v) { return v >= kMac44 || v < -kMac44; }

// Every bit above bit 43 a copy of bit 43.
int64_t wrap44(int64_t v) { return (int64_t)((uint64_t)v << 20) >> 20; }

// The divider's reciprocal table and the division of H by a depth.
uint32_t reciprocal(uint32_t i) {
  // Index 256 does occur: a normalised depth of 0xFFC0 or more gives (0xFFC0 - 0x7FC0) >> 7 = 256,
  // whose entry is 0.
  if (i >= 256) return 0;
  // Entry 0 is (1024 + 1) / 2 - 257 = 255, and the entries fall to 0 at index 255.
  const int32_t e = (0x40000 / (int32_t)(i + 0x100) + 1) / 2 - 0x101;
  return (uint32_t)std::max(0, e);
}
uint32_t divide(uint16_t h, uint16_t sz, bool &overflow) {
  // A quotient of 2.0 or more does not fit 17 bits and saturates. Depth 0 also ends here, so the
  // loop below has a set bit to find.
  if (h >= 2u * sz) {
    overflow = true;
    return 0x1FFFF;
  }
  // Depth and H are shifted alike until the depth's bit 15 is set, which leaves the quotient
  // unchanged. H 256 over depth 512: s = 6, d = 0x8000, u = 512, the two refinements give 0x10000
  // and 0x20000, and q = 0x8000, one half in 16.16.
  int s = 0;
  while (s < 16 && !(sz & (0x8000u >> s))) ++s;
  const uint64_t n = (uint64_t)h << s;
  int64_t d = (int64_t)((uint32_t)sz << s);
  const int64_t u = reciprocal((uint32_t)(d - 0x7FC0) >> 7) + 0x101;
  d = (0x2000080 - d * u) >> 8;
  d = (0x80 + d * u) >> 8;
  const uint64_t q = (n * (uint64_t)d + 0x8000) >> 16;
  return (uint32_t)std::min<uint64_t>(q, 0x1FFFF);
}

bool saturates(int64_t v, int64_t lo, int64_t hi) { return v < lo || v > hi; }

} // namespace

// The offset is printed in whole pixels, so two transforms that differ only in its fraction
// compare unequal yet read the same here.
std::string describe(const Transform &t) {
  char b[256];
  std::snprintf(b, sizeof b, "rotation [%d %d %d; %d %d %d; %d %d %d] translation (%d, %d, %d) offset (%d, %d) H %u",
                t.r[0][0], t.r[0][1], t.r[0][2], t.r[1][0], t.r[1][1], t.r[1][2], t.r[2][0], t.r[2][1], t.r[2][2],
                t.tr[0], t.tr[1], t.tr[2], t.ofx >> 16, t.ofy >> 16, t.h);
  std::string out = b;
  auto matrix = [&](const char *name, const int32_t (&m)[3][3]) {
    out += std::string(" ") + name;
    for (int i = 0; i < 9; ++i) out += (i ? " " : " [") + std::to_string(m[i / 3][i % 3]);
    out += "]";
  };
  matrix("lights", t.light);
  matrix("light colours", t.colours);
  out += " background (" + std::to_string(t.bk[0]) + ", " + std::to_string(t.bk[1]) + ", " + std::to_string(t.bk[2]) + ")";
  return out;
}

// An error is only noted and the arithmetic goes on with wrapped or clamped values, so a caller
// that ignores the flag, as expected_block does for lit polygons, still gets the saturated point.
Projected project(const Transform &t, int16_t x, int16_t y, int16_t z) {
  bool error = false;
  int64_t a[3];
  const int64_t v[3] = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    // The chain: translation x 4096, then each product, checked and
    // wrapped at 44 bits after every addition.
    int64_t acc = (int64_t)t.tr[i] * 4096 + (int64_t)t.r[i][0] * v[0];
    error |= beyond44(acc);
    acc = wrap44(acc);
    for (int j = 1; j < 3; ++j) {
      acc += (int64_t)t.r[i][j] * v[j];
      error |= beyond44(acc);
      acc = wrap44(acc);
    }
    a[i] = acc;
  }
  const int32_t mac1 = (int32_t)(a[0] >> 12), mac2 = (int32_t)(a[1] >> 12);
  // Only x and y are held to the signed 16-bit range; the third coordinate is judged by the depth
  // range below.
  error |= saturates(mac1, -0x8000, 0x7FFF) || saturates(mac2, -0x8000, 0x7FFF);
  const int64_t ir1 = std::clamp<int64_t>(mac1, -0x8000, 0x7FFF), ir2 = std::clamp<int64_t>(mac2, -0x8000, 0x7FFF);
  // The depth from the wrapped accumulator, shifted by 12 whatever sf is.
  const int64_t depth = a[2] >> 12;
  const bool deep = saturates(depth, 0, 0xFFFF);
  error |= deep;
  const uint16_t sz = (uint16_t)std::clamp<int64_t>(depth, 0, 0xFFFF);
  bool overflow = false;
  const uint32_t q = divide(t.h, sz, overflow);
  error |= overflow;
  // Both terms are 16.16. With ir1 = 100, q = 0x8000 and an offset of 160 pixels, sx >> 16 = 50 +
  // 160 = 210. The product can pass 32 bits, hence the 64-bit sum.
  const int64_t sx = ir1 * q + t.ofx, sy = ir2 * q + t.ofy;
  error |= saturates(sx, INT32_MIN, INT32_MAX) || saturates(sy, INT32_MIN, INT32_MAX);
  error |= saturates(sx >> 16, -0x400, 0x3FF) || saturates(sy >> 16, -0x400, 0x3FF);
  return {(int16_t)std::clamp<int64_t>(sx >> 16, -0x400, 0x3FF), (int16_t)std::clamp<int64_t>(sy >> 16, -0x400, 0x3FF),
          sz, error, q, deep || overflow};
}

uint32_t light(const Transform &t, int16_t nx, int16_t ny, int16_t nz, uint32_t rgb, const Cue *cue) {
  const int64_t n[3] = {nx, ny, nz};
  int64_t ir[3], lc[3];
  for (int i = 0; i < 3; ++i) {
    int64_t acc = 0;
    for (int j = 0; j < 3; ++j) acc = wrap44(acc + (int64_t)t.light[i][j] * n[j]);
    // The lower bound 0 keeps a light behind the surface from taking brightness away in the colour
    // sum below.
    ir[i] = std::clamp<int64_t>((int32_t)(acc >> 12), 0, 0x7FFF);
  }
  for (int i = 0; i < 3; ++i) {
    int64_t acc = (int64_t)t.bk[i] * 4096;
    for (int j = 0; j < 3; ++j) acc = wrap44(acc + (int64_t)t.colours[i][j] * ir[j]);
    lc[i] = std::clamp<int64_t>((int32_t)(acc >> 12), 0, 0x7FFF);
  }
  uint32_t out = 0;
  for (int i = 0; i < 3; ++i) {
    const int64_t c = (rgb >> (8 * i)) & 0xFF;
    // An intensity of 4096 is 1.0: 128 * 4096 * 16 >> 12 = 2048, and the final shift by 4 gives
    // 128 back.
    int64_t in = wrap44(c * lc[i] * 16);
    // The factor 0x1000 reaches the far colour and 0 leaves the colour alone. For the 2048 above,
    // a black far colour and ir0 = 0x800, d = -2048 and the result is 1024, which ends as 64.
    if (cue) {
      // Towards the far colour: the difference saturated as lm 0, then
      // blended by IR0 into the unshifted product.
      const int64_t d = std::clamp<int64_t>((int32_t)(wrap44((int64_t)cue->fc[i] * 4096 - in) >> 12), -0x8000, 0x7FFF);
      in = wrap44(d * cue->ir0 + in);
    }
    const int32_t mac = (int32_t)(in >> 12);
    out |= (uint32_t)std::clamp(mac >> 4, 0, 255) << (8 * i);
  }
  return out;
}

// The codes are GP0 polygon command bits: 0x10 gouraud, 0x08 quad, 0x04 textured, 0x01 raw
// texture. No kind has code 0, so 0 is free to mean no match.
uint32_t own_renderer_code(uint32_t routine) {
  switch (routine) {
  case 0x80116DBCu: return 0x21;
  case 0x8011789Cu: return 0x31;
  case 0x8011850Cu: return 0x25;
  case 0x8011915Cu: return 0x35;
  case 0x801172CCu: return 0x29;
  case 0x80117E4Cu: return 0x39;
  case 0x80118ABCu: return 0x2D;
  case 0x8011979Cu: return 0x3D;
  default: return 0;
  }
}

uint32_t lit_renderer_code(uint32_t routine) {
  switch (routine) {
  case 0x800EA6D4u: return 0x20;
  case 0x800E9E44u: return 0x30;
  case 0x800E7D30u: return 0x24;
  case 0x800E8E78u: return 0x34;
  case 0x800EAA68u: return 0x28;
  case 0x800EA21Cu: return 0x38;
  case 0x800E83A8u: return 0x2C;
  case 0x800E9570u: return 0x3C;
  default: return 0;
  }
}

std::vector<ExpectedPacket> expected_block(const Transform &t, size_t first, uint32_t count, uint32_t semi,
                                           const LitRules *lit, uint32_t &split) {
  // The count covers this call alone; a caller that wants a total over several blocks must add
  // them up.
  split = 0;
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
    // Screen y grows downwards, so (0, 0), (10, 0), (0, 10) is clockwise with area 100. Corners on
    // one line give 0 and are dropped too. Only corners 0 to 2 decide, even for a quad.
    if (area <= 0 || (!lit && error)) continue;
    if (lit) {
      int16_t x0 = p[0].sx, x1 = p[0].sx, y0 = p[0].sy, y1 = p[0].sy;
      uint16_t depth = 0;
      for (uint32_t k = 0; k < m.corners; ++k) {
        x0 = std::min(x0, p[k].sx), x1 = std::max(x1, p[k].sx), y0 = std::min(y0, p[k].sy), y1 = std::max(y1, p[k].sy);
        depth = std::max(depth, p[k].sz);
      }
      // The window is centred on 0 and its edges count as inside. This test comes before the split
      // count, so polygons off the window are not counted.
      if (x1 < -lit->window_x || lit->window_x < x0 || y1 < -lit->window_y || lit->window_y < y0) continue;
      // With a limit of 100, a largest depth of 399 gives 99 and is split, while 400 gives 100 and
      // yields a packet.
      if ((depth >> 2) < lit->subdivide_below) {
        ++split;
        continue;
      }
    }
    // The record's own semi-transparency and raw-texture bits are cleared; only the flag can set
    // the former again.
    const uint32_t op = (m.code & 0xFCu) | (semi ? 2u : 0u);
    const bool gouraud = m.code & 0x10u;
    ExpectedPacket e;
    // The word is stored already masked, so the word it is compared with must be masked as well.
    auto put = [&](uint32_t word, uint32_t mask, std::string what) {
      e.words.push_back(word & mask);
      e.masks.push_back(mask);
      e.what.push_back(std::move(what));
    };
    // The lit rows light the model's normal 0 (every record's normal index
    // is 0) on their material grey.
    const uint32_t lit_colour = light(t, 0, 0, -4096, 0x808080u);
    // The lit mask leaves out bit 25, the semi-transparency bit of the command byte, because the
    // lit renderers also choose it by depth and that choice is not worked out here.
    put(op << 24 | (lit ? lit_colour : m.colour[0] & 0xFFFFFFu), lit ? 0xFDFFFFFFu : ~0u, "command and colour 0");
    for (uint32_t k = 0; k < m.corners; ++k) {
      const std::string n = std::to_string(k);
      if (k > 0 && gouraud) put(lit ? lit_colour : m.colour[k], 0xFFFFFFu, "colour " + n);
      put((uint16_t)p[k].sx | (uint32_t)(uint16_t)p[k].sy << 16, ~0u, "vertex " + n);
      if (m.textured)
        put(m.texture[k], ~0u, "texture word " + n + (k == 0 ? " (u, v, CLUT)" : k == 1 ? " (u, v, texture page)" : " (u, v)"));
    }
    out.push_back(e);
  }
  return out;
}

} // namespace game_ingame
