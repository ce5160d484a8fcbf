// Triangles, rectangles and lines: the geometry path (untextured, through
// the flat batch) and the textured path (through the textured batch).
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/gl_sync.h"
#include "gpu/gl/wide/wide.h"
#include "gpu/gl/glb_ops.h"
#include "gpu/gpu.h"
#include "gpu/gpu_plane.h"
#include "gpu/sw/sw.h"

#include <stdint.h>

namespace {

int min3(int a, int b, int c) { return a < b ? (a < c ? a : c) : (b < c ? b : c); }
int max3(int a, int b, int c) { return a > b ? (a > c ? a : c) : (b > c ? b : c); }

// Positions of one primitive in VRAM pixels, and the box it may touch.
struct Corners {
  float x[3], y[3];
  int box[4]; // x0, y0, x1, y1 inclusive
};

// The triangle's positions: precise when set, else its integer vertices.
Corners triangle_corners(const int xs[3], const int ys[3]) {
  Corners c;
  const int grow = g_gld.precise_valid ? 1 : 0;
  for (int i = 0; i < 3; ++i) {
    c.x[i] = g_gld.precise_valid ? g_gld.px[i] : float(xs[i]);
    c.y[i] = g_gld.precise_valid ? g_gld.py[i] : float(ys[i]);
  }
  c.box[0] = min3(xs[0], xs[1], xs[2]);
  c.box[1] = min3(ys[0], ys[1], ys[2]);
  c.box[2] = max3(xs[0], xs[1], xs[2]) + grow;
  c.box[3] = max3(ys[0], ys[1], ys[2]) + grow;
  return c;
}

void clear_triangle_flags(void) {
  g_gld.precise_valid = 0;
  g_gld.persp_valid = 0;
}

// Where the console's planes are sampled. A fragment of window pixel i lies
// at 1x position (i + 0.5) / S - u_shift, while the software rasteriser
// samples (i + 0.5) / S - 0.5; vertex attributes are the planes taken that
// much further on, so that interpolation lands on the software's values.
double sample_shift(void) { return (0.5 / g_gl_scale - 0.015625) - 0.5; }
// Added to a plane before the shaders take the floor: one half to round,
// and half a step of the planes' 12 fractional bits against float error.
constexpr double kRound = 0.5 + 1.0 / 8192.0;

// The plane of the 1x triangle through a[0..2], at the corners' positions.
void plane_at_corners(const int xs[3], const int ys[3], int64_t area, const int a[3],
                      const Corners &k, double out[3]) {
  const GpuPlane p = gpu_plane_make(xs, ys, area, a, GPU_PLANE_FRAC);
  const double e = sample_shift(), one = double(1 << GPU_PLANE_FRAC);
  for (int i = 0; i < 3; ++i)
    out[i] = double(p.a0) +
             (double(p.gx) * (k.x[i] + e - p.x0) + double(p.gy) * (k.y[i] + e - p.y0)) / one;
}

// The 8-bit colour planes of three colour24 values, rounded by the shaders.
void colour_planes(const int xs[3], const int ys[3], int64_t area, const uint32_t cs[3],
                   const Corners &k, float out[3][3]) {
  for (int c = 0; c < 3; ++c) {
    const int a[3] = {int(cs[0] >> 8 * c & 255), int(cs[1] >> 8 * c & 255),
                      int(cs[2] >> 8 * c & 255)};
    double at[3];
    plane_at_corners(xs, ys, area, a, k, at);
    for (int i = 0; i < 3; ++i) out[i][c] = float((at[i] + kRound) / 255.0);
  }
}

// A 15-bit colour as the 8-bit one of its 5-bit channels.
void colour_of15(uint16_t c, float out[3]) {
  for (int k = 0; k < 3; ++k) out[k] = float(((c >> 5 * k & 31) * 8 + kRound) / 255.0);
}

void geo_vertex(float *v, float x, float y, const float rgb[3]) {
  v[0] = x;
  v[1] = y;
  v[2] = rgb[0];
  v[3] = rgb[1];
  v[4] = rgb[2];
  v[5] = g_gld.mask_set ? 1.0f : 0.0f;
}

void geo_triangle(const Corners &k, const float rgb[3][3]) {
  gl_flush_tex_batch();
  gl_flush_cpu_upload();
  gl_mark_prim_dirty(k.box[0], k.box[1], k.box[2], k.box[3]);
  float v[3 * GL_GEO_FLOATS];
  for (int i = 0; i < 3; ++i) geo_vertex(v + i * GL_GEO_FLOATS, k.x[i], k.y[i], rgb[i]);
  gl_flat_add(v, gl_effective_semi());
}

void geo_line(int x0, int y0, const float c0[3], int x1, int y1, const float c1[3]) {
  gl_flush_tex_batch();
  gl_flush_cpu_upload();
  gl_mark_prim_dirty(x0 < x1 ? x0 : x1, y0 < y1 ? y0 : y1, x0 > x1 ? x0 : x1, y0 > y1 ? y0 : y1);
  float v[2 * GL_GEO_FLOATS];
  geo_vertex(v, float(x0), float(y0), c0);
  geo_vertex(v + GL_GEO_FLOATS, float(x1), float(y1), c1);
  gl_draw_geo_now(v, 2, GL_LINES, gl_effective_semi());
}

// Inclusive sampling bounds of one texture axis as low 8 bits, 0..255 when
// they straddle a 256 boundary.
void wrap_limits(int mn, int mx, int *lo, int *hi) {
  if ((mn ^ mx) > 255) {
    *lo = 0;
    *hi = 255;
  } else {
    *lo = mn & 255;
    *hi = mx & 255;
  }
}

// One axis of a triangle's limits. Nearest sampling keeps to the vertices'
// range, which the rounded planes never leave at 1x; the filter also leaves
// out the last texel in the direction the coordinate grows, when it grows
// along one screen axis only.
void triangle_axis_limits(const int xs[3], const int ys[3], const int t[3], int *lo, int *hi) {
  int mn = min3(t[0], t[1], t[2]), mx = max3(t[0], t[1], t[2]);
  if (!g_gld.filter) {
    wrap_limits(mn, mx, lo, hi);
    return;
  }
  const int64_t a2 =
      int64_t(xs[1] - xs[0]) * (ys[2] - ys[0]) - int64_t(xs[2] - xs[0]) * (ys[1] - ys[0]);
  const int64_t nx = int64_t(t[0]) * (ys[1] - ys[2]) + int64_t(t[1]) * (ys[2] - ys[0]) +
                     int64_t(t[2]) * (ys[0] - ys[1]);
  const int64_t ny = int64_t(t[0]) * (xs[2] - xs[1]) + int64_t(t[1]) * (xs[0] - xs[2]) +
                     int64_t(t[2]) * (xs[1] - xs[0]);
  const int64_t n = nx == 0 ? ny : (ny != 0 ? 0 : nx);
  int d = (n > 0) - (n < 0);
  if (a2 < 0) d = -d;
  if (a2 == 0) d = 0;
  if (d > 0 && mn < mx) --mx;
  if (d < 0 && mn < mx) ++mn;
  wrap_limits(mn, mx, lo, hi);
}

// One axis of a rectangle running from a (left or top) to b.
void rect_axis_limits(int *a, int *b, int *lo, int *hi) {
  int mx = *a > *b ? *a : *b, mn = *a < *b ? *a : *b;
  if (*b > *a) --mx;
  if (*b < *a && mn < mx) ++mn;
  wrap_limits(mn, mx, lo, hi);
  if (*b < *a) {
    ++*a;
    ++*b;
  }
}

struct TexPrim {
  Corners at;
  float uv[3][2];  // floored by the shader
  float col[3][3]; // 8-bit channels / 255, floored by the shader
  float q[3];
  int lim[4]; // u min, v min, u max, v max
  int clut_x, clut_y, texpage, raw;
};

void modulation_colours(TexPrim &p) {
  for (auto &c : p.col) {
    c[0] = float((g_gld.mod_r + kRound) / 255.0);
    c[1] = float((g_gld.mod_g + kRound) / 255.0);
    c[2] = float((g_gld.mod_b + kRound) / 255.0);
  }
}

// 1 when w columns from x on rows y..y + h - 1, wrapping at the right VRAM
// edge, meet the pack-dirty rectangle.
bool dirty_columns(int x, int y, int w, int h) {
  const int end = x + w - 1;
  return gl_pack_dirty_meets(x, y, end < GL_VRAM_W ? end : GL_VRAM_W - 1, y + h - 1) ||
         (end >= GL_VRAM_W && gl_pack_dirty_meets(0, y, end - GL_VRAM_W, y + h - 1));
}

// Flushes and packs first when the primitive samples VRAM drawn since the
// last pack: its page, or the colour table of 4- and 8-bit texels.
void make_texture_fresh(int texpage, int clut_x, int clut_y) {
  const int depth = (texpage >> 7) & 3;
  const int px = (texpage & 15) * 64, py = ((texpage >> 4) & 1) * 256;
  bool stale = dirty_columns(px, py, depth == 0 ? 64 : (depth == 1 ? 128 : 256), 256);
  if (!stale && depth < 2)
    stale =
        dirty_columns(clut_x & (GL_VRAM_W - 1), clut_y & (GL_VRAM_H - 1), depth == 0 ? 16 : 256, 1);
  if (!stale) return;
  gl_flush_batches();
  gl_pack_flush();
}

void textured_triangle(const TexPrim &p) {
  gl_flush_cpu_upload();
  make_texture_fresh(p.texpage, p.clut_x, p.clut_y);
  gl_mark_prim_dirty(p.at.box[0], p.at.box[1], p.at.box[2], p.at.box[3]);
  gl_flush_flat_batch();
  const int semi = gl_effective_semi();
  const int batch_semi = semi < 0 ? -1 : ((g_gld.mask_check || semi == 2) ? semi : 4);
  const int depth = (p.texpage >> 7) & 3;
  float verts[3 * GL_TEX_FLOATS];
  for (int i = 0; i < 3; ++i) {
    float *v = verts + i * GL_TEX_FLOATS;
    v[0] = p.at.x[i];
    v[1] = p.at.y[i];
    v[2] = p.uv[i][0];
    v[3] = p.uv[i][1];
    v[4] = p.col[i][0];
    v[5] = p.col[i][1];
    v[6] = p.col[i][2];
    v[7] = 1.0f;
    v[8] = float((p.texpage & 15) * 64);
    v[9] = float(((p.texpage >> 4) & 1) * 256);
    v[10] = float(p.clut_x);
    v[11] = float(p.clut_y);
    v[12] = float(depth == 3 ? 2 : depth);
    v[13] = float(p.raw);
    for (int k = 0; k < 4; ++k) v[14 + k] = float(p.lim[k]);
    v[18] = float(semi < 0 ? 0 : semi + 1);
    v[19] = p.q[i];
  }
  gl_tex_add(verts, semi, batch_semi);
}

void textured_rect(int x, int y, int w, int h, int u0, int v0, int u1, int v1, int clut_x,
                   int clut_y, int texpage) {
  if (w <= 0 || h <= 0) return;
  TexPrim p{};
  rect_axis_limits(&u0, &u1, &p.lim[0], &p.lim[2]);
  rect_axis_limits(&v0, &v1, &p.lim[1], &p.lim[3]);
  modulation_colours(p);
  p.clut_x = clut_x;
  p.clut_y = clut_y;
  p.texpage = texpage;
  p.raw = g_gld.raw;
  p.at.box[0] = x;
  p.at.box[1] = y;
  p.at.box[2] = x + w;
  p.at.box[3] = y + h;
  const float fx0 = float(x), fy0 = float(y), fx1 = float(x + w), fy1 = float(y + h);
  const float tris[2][3][4] = {{{fx0, fy0, float(u0), float(v0)},
                                {fx1, fy0, float(u1), float(v0)},
                                {fx0, fy1, float(u0), float(v1)}},
                               {{fx1, fy0, float(u1), float(v0)},
                                {fx0, fy1, float(u0), float(v1)},
                                {fx1, fy1, float(u1), float(v1)}}};
  for (const auto &t : tris) {
    for (int i = 0; i < 3; ++i) {
      p.at.x[i] = t[i][0];
      p.at.y[i] = t[i][1];
      p.uv[i][0] = t[i][2];
      p.uv[i][1] = t[i][3];
    }
    textured_triangle(p);
  }
}

// A textured triangle's coordinates: the console's planes where affine,
// the vertices' own values where perspective-correct; rounded to the
// nearest texel, or placed on the pixel's centre for the filter.
void textured_triangle_of(const int xs[3], const int ys[3], const int us[3], const int vs[3],
                          int64_t area, TexPrim &p) {
  p.at = triangle_corners(xs, ys);
  triangle_axis_limits(xs, ys, us, &p.lim[0], &p.lim[2]);
  triangle_axis_limits(xs, ys, vs, &p.lim[1], &p.lim[3]);
  const double add = g_gld.filter ? 0.5 - 0.5 / g_gl_scale : kRound;
  double u[3] = {double(us[0]), double(us[1]), double(us[2])};
  double v[3] = {double(vs[0]), double(vs[1]), double(vs[2])};
  if (!g_gld.persp_valid) {
    plane_at_corners(xs, ys, area, us, p.at, u);
    plane_at_corners(xs, ys, area, vs, p.at, v);
  }
  for (int i = 0; i < 3; ++i) {
    p.uv[i][0] = float(u[i] + add);
    p.uv[i][1] = float(v[i] + add);
    p.q[i] = g_gld.persp_valid ? g_gld.q[i] : 0.0f;
  }
  textured_triangle(p);
}

} // namespace

extern "C" {

int glb_software_draws(void) { return !g_gl_raster_ok || g_gl_cpu_auth_dual; }

void glb_draw_flat_triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint16_t colour) {
  if (glb_software_draws()) sw_draw_flat_triangle(x0, y0, x1, y1, x2, y2, colour);
  if (!g_gl_raster_ok) return;
  const int xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
  float rgb[3][3];
  for (auto &c : rgb) colour_of15(colour, c);
  geo_triangle(triangle_corners(xs, ys), rgb);
  clear_triangle_flags();
}

// Triangles with colour or texture planes draw nothing without area, as in
// the software rasteriser.
void glb_draw_gouraud_triangle(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1, int x2,
                               int y2, uint32_t c2) {
  if (glb_software_draws()) sw_draw_gouraud_triangle(x0, y0, c0, x1, y1, c1, x2, y2, c2);
  if (!g_gl_raster_ok) return;
  const int xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
  const int64_t area = gpu_plane_area(xs, ys);
  if (area != 0) {
    const uint32_t cs[3] = {c0, c1, c2};
    const Corners k = triangle_corners(xs, ys);
    float rgb[3][3];
    colour_planes(xs, ys, area, cs, k, rgb);
    geo_triangle(k, rgb);
  }
  clear_triangle_flags();
}

void glb_draw_textured_triangle(int x0, int y0, int u0, int v0, int x1, int y1, int u1, int v1,
                                int x2, int y2, int u2, int v2, int clut_x, int clut_y,
                                int texpage) {
  if (glb_software_draws())
    sw_draw_textured_triangle(x0, y0, u0, v0, x1, y1, u1, v1, x2, y2, u2, v2, clut_x, clut_y,
                              texpage);
  if (!g_gl_raster_ok) return;
  const int xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
  const int64_t area = gpu_plane_area(xs, ys);
  if (area != 0) {
    const int us[3] = {u0, u1, u2}, vs[3] = {v0, v1, v2};
    TexPrim p{};
    modulation_colours(p);
    p.clut_x = clut_x;
    p.clut_y = clut_y;
    p.texpage = texpage;
    p.raw = g_gld.raw;
    textured_triangle_of(xs, ys, us, vs, area, p);
  }
  clear_triangle_flags();
}

void glb_draw_shaded_textured_triangle(int x0, int y0, int u0, int v0, uint32_t c0, int x1, int y1,
                                       int u1, int v1, uint32_t c1, int x2, int y2, int u2, int v2,
                                       uint32_t c2, int clut_x, int clut_y, int texpage, int raw) {
  if (glb_software_draws())
    sw_draw_shaded_textured_triangle(x0, y0, u0, v0, c0, x1, y1, u1, v1, c1, x2, y2, u2, v2, c2,
                                     clut_x, clut_y, texpage, raw);
  if (!g_gl_raster_ok) return;
  const int xs[3] = {x0, x1, x2}, ys[3] = {y0, y1, y2};
  const int64_t area = gpu_plane_area(xs, ys);
  if (area != 0) {
    const int us[3] = {u0, u1, u2}, vs[3] = {v0, v1, v2};
    const uint32_t cs[3] = {c0, c1, c2};
    TexPrim p{};
    colour_planes(xs, ys, area, cs, triangle_corners(xs, ys), p.col);
    p.clut_x = clut_x;
    p.clut_y = clut_y;
    p.texpage = texpage;
    p.raw = raw;
    textured_triangle_of(xs, ys, us, vs, area, p);
  }
  clear_triangle_flags();
}

void glb_draw_flat_rect(int x, int y, int w, int h, uint16_t colour) {
  if (glb_software_draws()) sw_draw_flat_rect(x, y, w, h, colour);
  if (!g_gl_raster_ok || w < 1 || h < 1) return;
  float rgb[3][3];
  for (auto &c : rgb) colour_of15(colour, c);
  const float x0 = float(x), y0 = float(y), x1 = float(x + w), y1 = float(y + h);
  const Corners a{{x0, x1, x0}, {y0, y0, y1}, {x, y, x + w, y + h}};
  const Corners b{{x1, x0, x1}, {y0, y1, y1}, {x, y, x + w, y + h}};
  const int full_width = gl_wide_full_rect_begin(x, w);
  geo_triangle(a, rgb);
  geo_triangle(b, rgb);
  if (!full_width) return;
  const float W = float(g_glw.w), fx[6] = {0, W, 0, W, 0, W}, fy[6] = {y0, y0, y1, y0, y1, y1};
  float v[6 * GL_GEO_FLOATS];
  for (int i = 0; i < 6; ++i) geo_vertex(v + i * GL_GEO_FLOATS, fx[i], fy[i], rgb[0]);
  gl_wide_full_rect_end(v);
}

void glb_draw_textured_rect(int x, int y, int w, int h, int u, int v, int clut_x, int clut_y,
                            int texpage) {
  if (glb_software_draws()) sw_draw_textured_rect(x, y, w, h, u, v, clut_x, clut_y, texpage);
  if (!g_gl_raster_ok) return;
  textured_rect(x, y, w, h, u, v, u + w, v + h, clut_x, clut_y, texpage);
}

void glb_draw_textured_rect_scaled(int x, int y, int w, int h, int u0, int v0, int u1, int v1,
                                   int clut_x, int clut_y, int texpage) {
  if (glb_software_draws())
    sw_draw_textured_rect_scaled(x, y, w, h, u0, v0, u1, v1, clut_x, clut_y, texpage);
  if (!g_gl_raster_ok) return;
  textured_rect(x, y, w, h, u0, v0, u1, v1, clut_x, clut_y, texpage);
}

void glb_draw_line(int x0, int y0, int x1, int y1, uint16_t colour) {
  if (glb_software_draws()) sw_draw_line(x0, y0, x1, y1, colour);
  if (!g_gl_raster_ok) return;
  float rgb[3];
  colour_of15(colour, rgb);
  geo_line(x0, y0, rgb, x1, y1, rgb);
}

// The colours of the line's ends as its 12-bit steps reach them; the
// hardware interpolates in between.
void glb_draw_shaded_line(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1) {
  if (glb_software_draws()) sw_draw_shaded_line(x0, y0, c0, x1, y1, c1);
  if (!g_gl_raster_ok) return;
  const int64_t dx = x1 > x0 ? int64_t(x1) - x0 : int64_t(x0) - x1;
  const int64_t dy = y1 > y0 ? int64_t(y1) - y0 : int64_t(y0) - y1;
  const int64_t n = dx > dy ? dx : dy;
  float a[3], b[3];
  for (int k = 0; k < 3; ++k) {
    const int64_t from = c0 >> 8 * k & 255, to = c1 >> 8 * k & 255;
    const int64_t step = n ? (to - from) * 4096 / n : 0;
    a[k] = float((double(from) + kRound) / 255.0);
    b[k] = float((double(from) + double(n * step) / 4096.0 + kRound) / 255.0);
  }
  geo_line(x0, y0, a, x1, y1, b);
}

} // extern "C"
