// The OpenGL context, the pipeline's objects and the renderer's options.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_depth24.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/present/present.h"
#include "gpu/gl/gl_sync.h"
#include "gpu/gl/wide/wide.h"
#include "gpu/gl/glb_ops.h"
#include "platform/verbose/verbose.h"

#include <SDL.h>

#include <atomic>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Creates the OpenGL context, builds the programs, textures, framebuffers and vertex layouts in
// g_glp, and takes them down again. gl_renderer_init_context loads the entry points, builds the
// pipeline, resets the modules that keep GL state and only then sets g_gl_raster_ok, which other
// code tests before touching the card. A failure on the way destroys the context and returns 0.
// Swap interval and display aspect can be set without a context and outlive one.
GlPipeline g_glp;
GlUniforms g_glu;
int g_gl_scale = 1;
int g_gl_req_scale = 1;
int g_gl_raster_ok = 0;

static SDL_Window *s_win = nullptr;
static SDL_GLContext s_ctx = nullptr;
static int s_swap_interval = 1;
// Numerator high, denominator low: the interpolation thread reads the pair
// while the main thread may change it, and must never see half a change.
static std::atomic<uint64_t> s_aspect{uint64_t(4) << 32 | 3};

// Leaves the new texture bound, and build_pipeline relies on that for its glTexSubImage2D calls.
// The nearest filter is required: GL's default minification filter expects mipmaps, and integer
// textures cannot be filtered linearly.
GLuint gl_make_texture(GLint internal, int w, int h, GLenum format, GLenum type) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, type, nullptr);
  return tex;
}

// Pass 0 as rb for a target without depth and stencil. On failure the framebuffer is deleted and 0
// returned, but the texture and renderbuffer stay with the caller.
GLuint gl_make_fbo(GLuint tex, GLuint rb) {
  GLuint fbo = 0;
  g_gl.GenFramebuffers(1, &fbo);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  g_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  if (rb)
    g_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
  const GLenum status = g_gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status == GL_FRAMEBUFFER_COMPLETE) return fbo;
  printf("vantrelix: GL FBO incomplete (0x%X)\n", unsigned(status));
  g_gl.DeleteFramebuffers(1, &fbo);
  return 0;
}

GLuint gl_make_depth_stencil(int w, int h) {
  GLuint rb = 0;
  g_gl.GenRenderbuffers(1, &rb);
  g_gl.BindRenderbuffer(GL_RENDERBUFFER, rb);
  g_gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  g_gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
  return rb;
}

void gl_clear_target(GLuint fbo) {
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  // Both the scissor and the stencil write mask limit glClear, so they are opened up first;
  // otherwise parts of the target would keep old contents.
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(0xFF);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

namespace {

void apply_swap_interval(void) {
  // -1 asks for adaptive sync, which a driver may refuse. The fallback to 1 is stored, so
  // gl_renderer_swap_interval reports what was asked for last.
  if (SDL_GL_SetSwapInterval(s_swap_interval) != 0 && s_swap_interval < 0) {
    s_swap_interval = 1;
    SDL_GL_SetSwapInterval(1);
  }
}

struct Attrib {
  int size, offset; // floats
};

// An attribute's place in the array is its shader location. The vertex array remembers the buffer
// bound when the pointer is set, so the buffer has to be bound before the loop.
void make_layout(GLuint *vao, GLuint *vbo, const Attrib *attribs, int count, int stride_floats) {
  g_gl.GenVertexArrays(1, vao);
  g_gl.GenBuffers(1, vbo);
  g_gl.BindVertexArray(*vao);
  g_gl.BindBuffer(GL_ARRAY_BUFFER, *vbo);
  for (int i = 0; i < count; ++i) {
    g_gl.EnableVertexAttribArray(GLuint(i));
    g_gl.VertexAttribPointer(
        GLuint(i), attribs[i].size, GL_FLOAT, GL_FALSE, GLsizei(stride_floats * sizeof(float)),
        reinterpret_cast<const void *>(size_t(attribs[i].offset) * sizeof(float)));
  }
  g_gl.BindVertexArray(0);
}

void make_layouts(void) {
  // Sizes and offsets must add up to the stride: the flat layout ends at 2 + 4 = 6 floats, the
  // textured one at 19 + 1 = 20. A change here also needs GL_GEO_FLOATS or GL_TEX_FLOATS and the
  // shaders to change.
  static const Attrib geo[] = {{2, 0}, {4, 2}};
  static const Attrib tex[] = {{2, 0},  {2, 2},  {4, 4},  {2, 8},  {2, 10},
                               {1, 12}, {1, 13}, {4, 14}, {1, 18}, {1, 19}};
  static const Attrib blit[] = {{2, 0}};
  make_layout(&g_glp.geo_vao, &g_glp.geo_vbo, geo, 2, GL_GEO_FLOATS);
  make_layout(&g_glp.tex_vao, &g_glp.tex_vbo, tex, 10, GL_TEX_FLOATS);
  make_layout(&g_glp.blit_vao, &g_glp.blit_vbo, blit, 1, 2);
  // A core profile refuses to draw without a vertex array bound, even when the vertex shader reads
  // no attributes.
  g_gl.GenVertexArrays(1, &g_glp.empty_vao);
}

// Steps after the entry points: programs, buffers, textures, framebuffers.
int build_pipeline(void) {
  // The requested scale is taken over only here, so the textures, viewport and scissor agree on
  // one value for the life of the context.
  g_gl_scale = g_gl_req_scale;
  const int s = g_gl_scale;
  if (!gl_programs_build()) return 0;
  // Conversion buffer with four bytes for each VRAM word, enough for the whole of VRAM as RGBA8.
  g_glp.conv = static_cast<uint8_t *>(malloc(size_t(GL_VRAM_W) * GL_VRAM_H * 4));
  if (!g_glp.conv) return 0;
  g_glp.hr_tex = gl_make_texture(GL_RGBA8, GL_VRAM_W * s, GL_VRAM_H * s, GL_RGBA, GL_UNSIGNED_BYTE);
  g_glp.scratch_tex =
      gl_make_texture(GL_RGBA8, GL_VRAM_W * s, GL_VRAM_H * s, GL_RGBA, GL_UNSIGNED_BYTE);
  g_glp.up_tex = gl_make_texture(GL_RGBA8, GL_VRAM_W, GL_VRAM_H, GL_RGBA, GL_UNSIGNED_BYTE);
  static const uint8_t zero[4] = {};
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, zero);
  g_glp.raw_tex = gl_make_texture(GL_R16UI, GL_VRAM_W, GL_VRAM_H, GL_RED_INTEGER, GL_UNSIGNED_SHORT);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RED_INTEGER, GL_UNSIGNED_SHORT, zero);
  glBindTexture(GL_TEXTURE_2D, 0);
  glFinish();
  g_glp.hr_rb = gl_make_depth_stencil(GL_VRAM_W * s, GL_VRAM_H * s);
  // A 0 from here on leaves objects half built; the caller's destroy_context releases them with
  // the context.
  if (!(g_glp.hr_fbo = gl_make_fbo(g_glp.hr_tex, g_glp.hr_rb))) return 0;
  if (!(g_glp.raw_fbo = gl_make_fbo(g_glp.raw_tex, 0))) return 0;
  if (!(g_glp.scratch_fbo = gl_make_fbo(g_glp.scratch_tex, 0))) return 0;
  gl_programs_set_defaults();
  make_layouts();
  // Storage allocated without data has undefined contents, so colour and stencil are cleared
  // before the first draw.
  gl_clear_target(g_glp.hr_fbo);
  return 1;
}

// Also used after a partial set-up. Deleting the context releases its GL objects, so their names
// are simply forgotten, but conv is ordinary memory and must be freed before g_glp is overwritten.
void destroy_context(void) {
  if (s_ctx) SDL_GL_DeleteContext(s_ctx);
  s_ctx = nullptr;
  g_gl_raster_ok = 0;
  free(g_glp.conv);
  g_glp = GlPipeline{};
}

} // namespace

extern "C" {

int gl_renderer_init_context(SDL_Window *window) {
  if (s_ctx) gl_renderer_shutdown(); // one context at a time
  // Set only after the shutdown above, which still needs the old window to make the old context
  // current.
  s_win = window;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  s_ctx = SDL_GL_CreateContext(window);
  if (!s_ctx) {
    printf("vantrelix: GL context creation failed (%s)\n", SDL_GetError());
    return 0;
  }
  if (SDL_GL_MakeCurrent(window, s_ctx) != 0) {
    printf("vantrelix: MakeCurrent failed (%s)\n", SDL_GetError());
    destroy_context();
    return 0;
  }
  apply_swap_interval();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  const GLubyte *version = glGetString(GL_VERSION);
  plat_verbose("vantrelix: OpenGL context created (%s)\n",
               version ? reinterpret_cast<const char *>(version) : "?");
  // GL silently ignores a uniform write to location -1, so a uniform that was never looked up does
  // no harm.
  memset(&g_glu, 0xFF, sizeof g_glu); // every location -1
  // The order matters: building the pipeline calls the entry points that gl_api_load fetches.
  if (!gl_api_load() || !build_pipeline()) {
    printf("vantrelix: GL pipeline init failed \xE2\x80\x94 falling back to software renderer\n");
    destroy_context();
    return 0;
  }
  gl_draw_reset();
  gl_sync_reset();
  gl_present_reset();
  gl_wide_reset();
  gl_depth24_reset();
  g_gl_raster_ok = 1;
  if (g_gl_cpu_auth_dual)
    plat_verbose("vantrelix: GL GPU pipeline ready (dual-raster, internal scale %dx, SW@1x authority, "
           "no FBO readback)\n",
           g_gl_scale);
  else
    plat_verbose("vantrelix: GL GPU pipeline ready (internal scale %dx, mask-bit stencil, texture "
           "window, GPU copy/upload)\n",
           g_gl_scale);
  fflush(stdout);
  return 1;
}

// Objects go with the context; the interpolation thread stops before it,
// and the CPU copy is brought up to date first.
void gl_renderer_shutdown(void) {
  if (s_ctx) {
    // The read-back and the resets below issue GL calls, which need the context current on this
    // thread.
    SDL_GL_MakeCurrent(s_win, s_ctx);
    gl_interp_shutdown();
    gl_ensure_cpu();
    gl_depth24_reset();
  }
  destroy_context();
  gl_present_reset();
}

// Any negative value becomes -1 and any positive one 1. Without a context the value is kept and
// applied when one is created.
void gl_renderer_set_swap_interval(int interval) {
  s_swap_interval = interval < 0 ? -1 : (interval > 0 ? 1 : 0);
  if (s_ctx) apply_swap_interval();
}

int gl_renderer_swap_interval(void) { return s_swap_interval; }

// If either number is not positive the pair becomes 4:3. Both halves go out in one atomic store:
// 16:9 is 16 in the upper 32 bits and 9 in the lower.
void gl_renderer_set_display_aspect(int num, int den) {
  const bool ok = num > 0 && den > 0;
  s_aspect.store(uint64_t(uint32_t(ok ? num : 4)) << 32 | uint32_t(ok ? den : 3));
}

void gl_renderer_display_aspect(int *num, int *den) {
  const uint64_t pair = s_aspect.load();
  if (num) *num = int(pair >> 32);
  if (den) *den = int(pair & 0xFFFFFFFFu);
}

// A core 3.3 context, double-buffered, with the stencil the mask bit uses.
uint32_t glb_prepare_window(void) {
  // SDL reads these attributes when the window is created, so this has to run before that; the
  // returned flag belongs in the window's creation flags.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  return SDL_WINDOW_OPENGL;
}

void glb_set_interpolation(int mode, double refresh_hz, double fps) {
  gl_renderer_set_interpolation(mode, refresh_hz, fps, 0);
}

// The loaded VRAM goes to the textures, and the held picture is stale.
void glb_restage_vram(void) {
  gl_renderer_restage_vram_after_savestate();
  gl_renderer_invalidate_present();
}

} // extern "C"
