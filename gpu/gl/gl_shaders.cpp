// The programs' sources. VRAM row r is framebuffer row r; nothing flips.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_shaders.h"

// Holds the GLSL text that moves VRAM pixels between their two forms: 16-bit words in an integer
// texture, and RGBA8 texels with 8 x the 5-bit channel and the mask bit in alpha. The blit pair
// brings uploads and copies into the render target, the geometry and textured pairs draw there,
// and the pack shader turns target texels back into words. Textures are sampled from the words, so
// drawing has to be packed before a later primitive can read it. The present and interpolation
// shaders only sample finished pictures.
#define GLSL_HEADER "#version 330 core\n"

// The widescreen stretch of x (identity with the defaults) and the shift
// that puts the console's integer grid on OpenGL's pixel centres.
#define GLSL_X_TRANSFORM                                                                           \
  "uniform float u_shift, u_xoff, u_xhalf, u_xscale, u_xcenter;\n"                                 \
  "float xform(float x) {\n"                                                                       \
  "  if (u_xscale < 0.0) {\n"                                                                      \
  "    float s = -u_xscale, h = u_xhalf / s, l = u_xcenter - h, r = u_xcenter + h;\n"              \
  "    if (x < l) return l + (x - l) * s;\n"                                                       \
  "    if (x > r) return r + (x - r) * s;\n"                                                       \
  "    return x;\n"                                                                                \
  "  }\n"                                                                                          \
  "  return (x - u_xcenter) * u_xscale + u_xcenter;\n"                                             \
  "}\n"                                                                                            \
  "vec2 clip_of(vec2 p) {\n"                                                                       \
  "  return vec2((xform(p.x) + u_shift + u_xoff) / u_xhalf - 1.0,\n"                               \
  "              (p.y + u_shift) / 256.0 - 1.0);\n"                                                \
  "}\n"

// Vertex numbers 0, 1 and 2 give p = (0,0), (2,0) and (0,2), so 2p - 1 is (-1,-1), (3,-1) and
// (-1,3): one triangle that covers the whole clip square, with p running 0..1 across the visible
// part. It needs a three-vertex draw and no attributes, and declares p, so it belongs inside main.
#define GLSL_FULL_TRIANGLE "vec2 p = vec2((2 * gl_VertexID) & 2, gl_VertexID & 2);\n"

// The 1.0 - p.y turns the picture over: u_uv_rect.y lands on the top edge of the viewport and
// u_uv_rect.w on the bottom. With the rectangle (0, 0, 1, 0.5) the top edge samples v = 0 and the
// bottom edge v = 0.5, so the lowest VRAM row shown comes out on top.
const char *const kGlPresentVs = GLSL_HEADER
    "uniform vec4 u_uv_rect;\n"
    "out vec2 v_uv;\n"
    "void main() {\n" GLSL_FULL_TRIANGLE
    "  gl_Position = vec4(2.0 * p - 1.0, 0.0, 1.0);\n"
    "  v_uv = vec2(u_uv_rect.x + (u_uv_rect.z - u_uv_rect.x) * p.x,\n"
    "              u_uv_rect.y + (u_uv_rect.w - u_uv_rect.y) * (1.0 - p.y));\n"
    "}\n";

const char *const kGlPresentFs = GLSL_HEADER
    "uniform sampler2D u_tex;\n"
    "in vec2 v_uv;\n"
    "out vec4 frag;\n"
    "void main() { frag = texture(u_tex, v_uv); }\n";

// Motion-adaptive mode snaps strongly changing areas to the nearer frame.
const char *const kGlInterpFs = GLSL_HEADER
    "uniform sampler2D u_prev, u_curr;\n"
    "uniform float u_alpha;\n"
    "uniform int u_blend_mode;\n"
    "in vec2 v_uv;\n"
    "out vec4 frag;\n"
    "void main() {\n"
    "  vec4 a = texture(u_prev, v_uv), b = texture(u_curr, v_uv);\n"
    "  float alpha = u_alpha;\n"
    "  if (u_blend_mode == 1) {\n"
    "    vec3 d = abs(a.rgb - b.rgb);\n"
    "    float safe = 1.0 - smoothstep(0.08, 0.20, max(d.r, max(d.g, d.b)));\n"
    "    alpha = mix(step(0.5, u_alpha), u_alpha, safe);\n"
    "  }\n"
    "  frag = mix(a, b, alpha);\n"
    "}\n";

// Positions are VRAM pixels; rows 0..512 span the clip height before u_shift. A negative u_xscale
// leaves a centre band alone and stretches only what lies outside it. With u_xscale -2, u_xhalf
// 512 and u_xcenter 512 the band is 256..768: x = 300 stays, while x = 800 becomes 768 + 32 * 2 =
// 832. The two pieces meet at the band's edges, so no gap opens there.
const char *const kGlGeoVs = GLSL_HEADER GLSL_X_TRANSFORM
    "layout(location = 0) in vec2 a_pos;\n"
    "layout(location = 1) in vec4 a_col;\n"
    "noperspective out vec4 v_col;\n"
    "void main() {\n"
    "  gl_Position = vec4(clip_of(a_pos), 0.0, 1.0);\n"
    "  v_col = a_col;\n"
    "}\n";

// Vertex colours are 8-bit planes plus one half: the floor rounds them, and
// the pixel keeps 8 x its 5-bit channel, as everything written does.
const char *const kGlGeoFs = GLSL_HEADER
    "noperspective in vec4 v_col;\n"
    "out vec4 frag;\n"
    "void main() {\n"
    "  vec3 c = clamp(floor(v_col.rgb * 255.0), 0.0, 255.0);\n"
    "  frag = vec4(floor(c / 8.0) * (8.0 / 255.0), v_col.a);\n"
    "}\n";

// A positive a_q gives w = 1 / a_q. The position is multiplied by w first, so the division by w
// restores the same screen point: 0.25 with q = 0.5 goes out as 0.5 with w = 2. Only v_puv, being
// smooth, then bends with perspective; v_uv and v_col stay linear on screen. With a_q zero or
// negative w is 1 and v_persp tells the fragment shader to use v_uv. Flat outputs come from one
// vertex, so all three must carry the same page, palette and flags.
const char *const kGlTexVs = GLSL_HEADER GLSL_X_TRANSFORM
    "layout(location = 0) in vec2 a_pos;\n"
    "layout(location = 1) in vec2 a_uv;\n"
    "layout(location = 2) in vec4 a_col;\n"
    "layout(location = 3) in vec2 a_tpage;\n"
    "layout(location = 4) in vec2 a_clut;\n"
    "layout(location = 5) in float a_depth;\n"
    "layout(location = 6) in float a_raw;\n"
    "layout(location = 7) in vec4 a_limits;\n"
    "layout(location = 8) in float a_semi;\n"
    "layout(location = 9) in float a_q;\n"
    "noperspective out vec2 v_uv;\n"
    "noperspective out vec4 v_col;\n"
    "smooth out vec2 v_puv;\n"
    "flat out ivec2 v_tpage, v_clut;\n"
    "flat out int v_depth, v_raw, v_semi, v_persp;\n"
    "flat out ivec4 v_lim;\n"
    "void main() {\n"
    "  float w = a_q > 0.0 ? 1.0 / a_q : 1.0;\n"
    "  gl_Position = vec4(clip_of(a_pos) * w, 0.0, w);\n"
    "  v_uv = a_uv;\n"
    "  v_puv = a_uv;\n"
    "  v_col = a_col;\n"
    "  v_tpage = ivec2(round(a_tpage));\n"
    "  v_clut = ivec2(round(a_clut));\n"
    "  v_depth = int(round(a_depth));\n"
    "  v_raw = int(round(a_raw));\n"
    "  v_semi = int(round(a_semi));\n"
    "  v_persp = a_q > 0.0 ? 1 : 0;\n"
    "  v_lim = ivec4(floor(a_limits + 0.5));\n"
    "}\n";

// Colours leave as 8 x the 5-bit channel, like the uploads, so packing and
// the blend equations give the software rasteriser's integer results. The
// modulation colour arrives as an 8-bit plane plus one half, texture
// coordinates already rounded: both are floored.
const char *const kGlTexFs = GLSL_HEADER
    "uniform usampler2D u_vram;\n"
    "uniform ivec4 u_twin;\n"
    "uniform int u_maskset, u_filter, u_semipass, u_semimode;\n"
    "uniform float u_shift;\n"
    "noperspective in vec2 v_uv;\n"
    "noperspective in vec4 v_col;\n"
    "smooth in vec2 v_puv;\n"
    "flat in ivec2 v_tpage, v_clut;\n"
    "flat in int v_depth, v_raw, v_semi, v_persp;\n"
    "flat in ivec4 v_lim;\n"
    "out vec4 frag;\n"
    "out vec4 blend_factor;\n"
    "uint vram(int x, int y) { return texelFetch(u_vram, ivec2(x & 1023, y & 511), 0).r; }\n"
    "uint fetch(int u, int v) {\n"
    "  u &= 255;\n"
    "  v &= 255;\n"
    "  if (u_twin.x != 0 || u_twin.y != 0) {\n"
    "    u = (u & ~(u_twin.x * 8)) | ((u_twin.z & u_twin.x) * 8);\n"
    "    v = (v & ~(u_twin.y * 8)) | ((u_twin.w & u_twin.y) * 8);\n"
    "  } else {\n"
    "    u = clamp(u, v_lim.x, v_lim.z);\n"
    "    v = clamp(v, v_lim.y, v_lim.w);\n"
    "  }\n"
    "  int row = v_tpage.y + v;\n"
    "  if (v_depth == 0) {\n"
    "    uint i = (vram(v_tpage.x + u / 4, row) >> uint((u & 3) * 4)) & 15u;\n"
    "    return vram(v_clut.x + int(i), v_clut.y);\n"
    "  }\n"
    "  if (v_depth == 1) {\n"
    "    uint i = (vram(v_tpage.x + u / 2, row) >> uint((u & 1) * 8)) & 255u;\n"
    "    return vram(v_clut.x + int(i), v_clut.y);\n"
    "  }\n"
    "  return vram(v_tpage.x + u, row);\n"
    "}\n"
    "ivec3 channels(uint w) {\n"
    "  return ivec3(int(w & 31u), int((w >> 5) & 31u), int((w >> 10) & 31u));\n"
    "}\n"
    "void main() {\n"
    "  vec2 uv = v_persp != 0 ? v_puv : v_uv;\n"
    "  ivec3 c;\n"
    "  int mbit;\n"
    "  if (u_filter == 0) {\n"
    "    uint t = fetch(int(floor(uv.x)), int(floor(uv.y)));\n"
    "    if (t == 0u) discard;\n"
    "    c = channels(t);\n"
    "    mbit = int(t >> 15);\n"
    "  } else {\n"
    // Integer weights in 1/256 steps from the base texel's centre; transparent
    // neighbours carry no weight.
    "    vec2 s = uv + vec2(u_shift);\n"
    "    ivec2 b = ivec2(floor(s));\n"
    "    ivec2 f = ivec2((s - floor(s)) * 256.0);\n"
    "    ivec2 o = ivec2(f.x < 128 ? -1 : 1, f.y < 128 ? -1 : 1);\n"
    "    ivec2 wt = abs(f - ivec2(128));\n"
    "    uint t[4] = uint[4](fetch(b.x, b.y), fetch(b.x + o.x, b.y), fetch(b.x, b.y + o.y),\n"
    "                        fetch(b.x + o.x, b.y + o.y));\n"
    "    if (t[0] == 0u) discard;\n"
    "    int w[4] = int[4]((256 - wt.x) * (256 - wt.y), wt.x * (256 - wt.y), (256 - wt.x) * wt.y,\n"
    "                      wt.x * wt.y);\n"
    "    int sum = 0, semi = 0;\n"
    "    ivec3 acc = ivec3(0);\n"
    "    for (int i = 0; i < 4; ++i) {\n"
    "      if (t[i] == 0u) continue;\n"
    "      sum += w[i];\n"
    "      acc += w[i] * channels(t[i]);\n"
    "      if ((t[i] & 0x8000u) != 0u) semi += w[i];\n"
    "    }\n"
    "    c = acc / sum;\n"
    "    mbit = 2 * semi >= sum ? 1 : 0;\n"
    "  }\n"
    "  if (u_semipass == 1 && mbit == 1) discard;\n"
    "  if (u_semipass == 2 && mbit == 0) discard;\n"
    "  if (v_raw == 0) {\n"
    "    ivec3 m = clamp(ivec3(floor(v_col.rgb * 255.0)), ivec3(0), ivec3(255));\n"
    "    c = min((c * m) >> 7, ivec3(31));\n"
    "  }\n"
    "  vec3 colour = vec3(c) * (8.0 / 255.0);\n"
    "  float dst = 0.0;\n"
    "  if (u_semimode == 4 && v_semi > 0 && mbit == 1) {\n"
    "    if (v_semi == 1) { dst = 0.5; colour *= 0.5; }\n"
    "    else if (v_semi == 2) dst = 1.0;\n"
    "    else if (v_semi == 4) { dst = 1.0; colour *= 0.25; }\n"
    "  }\n"
    "  frag = vec4(colour, (mbit == 1 || u_maskset == 1) ? 1.0 : 0.0);\n"
    "  blend_factor = vec4(0.0, 0.0, 0.0, dst);\n"
    "}\n";

// Maps x 0..1024 and y 0..512 onto the clip range, before u_shift. The widescreen stretch is left
// out on purpose of position: uploads and copies must land on the exact VRAM pixels they name,
// whatever stretch the drawing programs use.
const char *const kGlBlitVs = GLSL_HEADER
    "uniform float u_shift;\n"
    "layout(location = 0) in vec2 a_pos;\n"
    "void main() {\n"
    "  gl_Position = vec4((a_pos.x + u_shift) / 512.0 - 1.0, (a_pos.y + u_shift) / 256.0 - 1.0,\n"
    "                     0.0, 1.0);\n"
    "}\n";

// The integer division enlarges: with u_src_div 4, fragment (10, 7) reads texel (2, 1), as do its
// neighbours in the same 4 x 4 block. The offset is added after the division, so it counts source
// texels. This shader cannot choose a stencil value per fragment, so pass 1 keeps texels without
// the mask bit and pass 2 those with it, letting the caller set one reference for each. The choice
// uses the source's own bit, even when u_maskset forces the written one to 1.
const char *const kGlBlitFs = GLSL_HEADER
    "uniform sampler2D u_src;\n"
    "uniform int u_src_div, u_stp_pass, u_maskset;\n"
    "uniform ivec2 u_src_off;\n"
    "out vec4 frag;\n"
    "void main() {\n"
    "  vec4 t = texelFetch(u_src, ivec2(gl_FragCoord.xy) / u_src_div + u_src_off, 0);\n"
    "  bool m = t.a >= 0.5;\n"
    "  if (u_stp_pass == 1 && m) discard;\n"
    "  if (u_stp_pass == 2 && !m) discard;\n"
    "  frag = vec4(t.rgb, (m || u_maskset == 1) ? 1.0 : 0.0);\n"
    "}\n";

// Passes no coordinates on, because the pack and stencil shaders find their texel from
// gl_FragCoord; the viewport and scissor alone decide which pixels are covered.
const char *const kGlFullVs = GLSL_HEADER
    "void main() {\n" GLSL_FULL_TRIANGLE
    "  gl_Position = vec4(2.0 * p - 1.0, 0.0, 1.0);\n"
    "}\n";

// Takes the first texel of each u_scale x u_scale block instead of an average, which could produce
// a colour nobody drew. The + 0.5 guards against truncation: a channel of 31 is stored as 248, and
// reading it back as 247.99 would otherwise shift down to 30. Opaque red, 248 with alpha 1, packs
// to 0x801F.
const char *const kGlPackFs = GLSL_HEADER
    "uniform sampler2D u_hr;\n"
    "uniform int u_scale;\n"
    "out uint o_pix;\n"
    "void main() {\n"
    "  vec4 t = texelFetch(u_hr, ivec2(gl_FragCoord.xy) * u_scale, 0);\n"
    "  uvec3 c = uvec3(t.rgb * 255.0 + 0.5) >> 3;\n"
    "  o_pix = c.r | (c.g << 5) | (c.b << 10) | (t.a >= 0.5 ? 0x8000u : 0u);\n"
    "}\n";

// The discard does the work: only fragments whose texel has the mask bit get as far as the stencil
// operation. The zero colour is a filler, so colour writes must be masked off wherever the bound
// target's picture has to survive.
const char *const kGlStencilFs = GLSL_HEADER
    "uniform sampler2D u_src;\n"
    "out vec4 frag;\n"
    "void main() {\n"
    "  if (texelFetch(u_src, ivec2(gl_FragCoord.xy), 0).a < 0.5) discard;\n"
    "  frag = vec4(0.0);\n"
    "}\n";
