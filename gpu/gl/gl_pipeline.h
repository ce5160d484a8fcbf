// The OpenGL renderer's shared objects (inside gpu/gl only): textures,
// framebuffers, programs, vertex layouts and their uniform locations, made
// by gl_renderer_init_context and gone with the context.
#pragma once

#include "gpu/gl/gl_api.h"

#include <stdint.h>

PSX_EXTERN_C_BEGIN

enum { GL_VRAM_W = 1024, GL_VRAM_H = 512 };

// The rectangle arithmetic over VRAM.
static inline int gl_min_i(int a, int b) { return a < b ? a : b; }
static inline int gl_max_i(int a, int b) { return a > b ? a : b; }

typedef struct GlPipeline {
  GLuint hr_tex, hr_rb, hr_fbo;    // render target, RGBA8 + depth-stencil, 1024S x 512S
  GLuint raw_tex, raw_fbo;         // exact VRAM words, R16UI 1024 x 512
  GLuint up_tex;                   // CPU-written VRAM as RGBA8 1024 x 512
  GLuint scratch_tex, scratch_fbo; // copy of the render target for copies and rebuilds
  GLuint present_prog, interp_prog, geo_prog, tex_prog, blit_prog, pack_prog, stencil_prog;
  GLuint empty_vao, geo_vao, geo_vbo, tex_vao, tex_vbo, blit_vao, blit_vbo;
  uint8_t *conv; // RGBA8 conversion buffer for uploads, 1024 x 512 x 4
} GlPipeline;

// Uniform locations, -1 until looked up.
typedef struct GlUniforms {
  GLint present_tex, present_uv_rect;
  GLint interp_prev, interp_curr, interp_alpha, interp_blend_mode, interp_uv_rect;
  GLint geo_shift, geo_xoff, geo_xhalf, geo_xscale, geo_xcenter;
  GLint tex_shift, tex_xoff, tex_xhalf, tex_xscale, tex_xcenter;
  GLint tex_vram, tex_twin, tex_maskset, tex_filter, tex_semipass, tex_semimode;
  GLint blit_shift, blit_src, blit_src_div, blit_src_off, blit_stp_pass, blit_maskset;
  GLint pack_hr, pack_scale;
  GLint stencil_src;
} GlUniforms;

extern GlPipeline g_glp;
extern GlUniforms g_glu;
extern int g_gl_scale;      // internal scale in force, 1-4
extern int g_gl_req_scale;  // taken by the next context
extern int g_gl_raster_ok;  // 1 once the whole pipeline is ready
extern uint16_t *g_gl_vram; // the CPU copy of VRAM

// Target objects (gl_context.cpp). The texture is nearest-sampled and
// edge-clamped and is left bound; the framebuffer holds one colour texture
// and an optional depth-stencil renderbuffer, 0 after printing why when it
// is incomplete; a clear sets colour and stencil of the whole target to 0.
GLuint gl_make_texture(GLint internal, int w, int h, GLenum format, GLenum type);
GLuint gl_make_depth_stencil(int w, int h);
GLuint gl_make_fbo(GLuint tex, GLuint rb);
void gl_clear_target(GLuint fbo);

// Program sources and building (gl_programs.cpp).
GLuint build_program_ex(const char *vertex_source, const char *fragment_source, int dual_source);
// Builds the seven programs and looks up their uniforms; 0 when one fails.
int gl_programs_build(void);
// The uniform defaults of the geometry, textured and blit programs.
void gl_programs_set_defaults(void);

PSX_EXTERN_C_END
