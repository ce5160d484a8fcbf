// The colour table of the screen model: a television's phosphors, gamma and
// black level seen through an sRGB (or wide-gamut) display.
#include "gpu/gpu.h"
#include "gpu/gpu_crt_lut.h"

#include <math.h>
#include <stdlib.h>

namespace {

struct Mat3 {
  double m[3][3];
};

struct Xy {
  double x, y;
};

// The light a phosphor gives is level^gamma * gain; lift is the part of full light that still
// shows at black. The primaries are CIE xy chromaticities.
struct Tube {
  double gamma, gain, lift;
  Xy red, green, blue;
};

constexpr Xy kD65 = {0.3127, 0.329};

Mat3 mul(const Mat3 &a, const Mat3 &b) {
  Mat3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
  return r;
}

// By cofactors: exact for the well-conditioned primaries used here.
Mat3 inverse(const Mat3 &a) {
  const double(*m)[3] = a.m;
  Mat3 c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Taking the next two indices cyclically gives each cofactor its sign, so no alternating
      // factor is needed.
      const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // Stored at [j][i], because the inverse needs the transposed cofactors.
      c.m[j][i] = m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1];
    }
  const double det = m[0][0] * c.m[0][0] + m[0][1] * c.m[1][0] + m[0][2] * c.m[2][0];
  for (auto &row : c.m)
    for (double &v : row) v /= det;
  return c;
}

// RGB to XYZ for three primaries, scaled so that white (1, 1, 1) is D65 at Y = 1.
Mat3 rgb_to_xyz(Xy r, Xy g, Xy b) {
  const Xy p[3] = {r, g, b};
  Mat3 m{};
  for (int c = 0; c < 3; ++c) {
    // Each column is one primary's XYZ at Y = 1; its true brightness is still unknown here.
    m.m[0][c] = p[c].x / p[c].y;
    m.m[1][c] = 1.0;
    m.m[2][c] = (1.0 - p[c].x - p[c].y) / p[c].y;
  }
  const double w[3] = {kD65.x / kD65.y, 1.0, (1.0 - kD65.x - kD65.y) / kD65.y};
  const Mat3 inv = inverse(m);
  for (int c = 0; c < 3; ++c) {
    // The scale that makes the three columns add up to the white point.
    const double s = inv.m[c][0] * w[0] + inv.m[c][1] * w[1] + inv.m[c][2] * w[2];
    for (int row = 0; row < 3; ++row) m.m[row][c] *= s;
  }
  return m;
}

Tube tube_for(const ColorLutConfig &cfg) {
  // A negative strength takes the kind's default: 0.25 for composite gives gamma 2.5, and 0 for
  // the others gives 2.4. The trinitron case below has a fixed gamma and ignores strength.
  const double s = cfg.strength >= 0 ? cfg.strength : (cfg.kind == SCREEN_COMPOSITE ? 0.25 : 0.0);
  const double gamma = 2.4 + 0.4 * (s < 1.0 ? s : 1.0);
  switch (cfg.kind) {
  case SCREEN_COMPOSITE:
    return Tube{gamma, 0.90, 0.012, {0.63, 0.34}, {0.31, 0.595}, {0.155, 0.07}};
  case SCREEN_TRINITRON:
    return Tube{2.35, 0.95, 0.002, {0.625, 0.34}, {0.28, 0.595}, {0.155, 0.07}};
  default:
    return Tube{gamma, 0.92, 0.004, {0.63, 0.34}, {0.31, 0.595}, {0.155, 0.07}};
  }
}

double srgb_encode(double v) {
  return v <= 0.0031308 ? 12.92 * v : 1.055 * pow(v, 1.0 / 2.4) - 0.055;
}

// Tube colours outside the display's gamut come out below 0 or above 1 and would wrap when cast to
// u8.
double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

void fill_passthrough(ColorLut *lut) {
  for (int i = 0; i < 32768; ++i)
    for (int c = 0; c < 3; ++c) {
      const int v = (i >> (5 * c)) & 31;
      // Repeating the top three bits in the low ones reaches the full range: 16 becomes 132 and 31
      // becomes 255.
      lut->rgb[i * 3 + c] = (u8)(v << 3 | v >> 2);
    }
  lut->passthrough = 1;
}

void fill_tube(ColorLut *lut, const ColorLutConfig &cfg) {
  const Tube t = tube_for(cfg);
  const Mat3 display = cfg.gamut == 1 ? rgb_to_xyz({0.68, 0.32}, {0.265, 0.69}, {0.15, 0.06})
                                      : rgb_to_xyz({0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06});
  // Tube RGB to XYZ, then XYZ to display RGB. Both sides share the D65 white, so greys stay
  // neutral.
  const Mat3 m = mul(inverse(display), rgb_to_xyz(t.red, t.green, t.blue));
  // Linear light of the 32 channel levels, worked out once so that pow is not repeated here for
  // all 32,768 colours.
  double light[32];
  for (int c = 0; c < 32; ++c) {
    const double l = pow(c / 31.0, t.gamma) * t.gain;
    light[c] = l < 1.0 ? l : 1.0;
  }
  for (int i = 0; i < 32768; ++i) {
    const double in[3] = {light[i & 31], light[(i >> 5) & 31], light[(i >> 10) & 31]};
    for (int row = 0; row < 3; ++row) {
      const double v = clamp01(m.m[row][0] * in[0] + m.m[row][1] * in[1] + m.m[row][2] * in[2]);
      // Lift squeezes the range instead of shifting it, so 1 stays 1 while black rises: the
      // composite lift of 0.012 encodes to 29 of 255.
      const double e = srgb_encode(v * (1.0 - t.lift) + t.lift);
      lut->rgb[i * 3 + row] = (u8)(int)((e < 1.0 ? e : 1.0) * 255.0 + 0.5);
    }
  }
  lut->passthrough = 0;
}

} // namespace

extern "C" {

ColorLut *color_lut_create(const ColorLutConfig *cfg) {
  ColorLut *lut = static_cast<ColorLut *>(calloc(1, sizeof(ColorLut)));
  if (!lut) return nullptr;
  if (!cfg || cfg->kind == SCREEN_RAW)
    fill_passthrough(lut);
  else
    fill_tube(lut, *cfg);
  return lut;
}

void color_lut_destroy(ColorLut *lut) { free(lut); }

// A null table answers 0, so screen_lut can pass on a failed allocation unchecked.
int color_lut_is_passthrough(const ColorLut *lut) { return lut ? lut->passthrough : 0; }

void color_lut_map555(const ColorLut *lut, u16 pixel, u8 *r, u8 *g, u8 *b) {
  // The mask drops bit 15, which is not colour and would index past the table.
  const u8 *e = &lut->rgb[(pixel & 0x7FFFu) * 3];
  *r = e[0];
  *g = e[1];
  *b = e[2];
}

} // extern "C"
