// Compiling and linking the programs, their uniform locations and defaults.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/gl_shaders.h"

#include <stdio.h>

namespace {

// Shaders and programs share the shapes of their status and log queries.
bool succeeded(GLuint object, GLenum status, PFNGLGETSHADERIVPROC get_iv,
               PFNGLGETSHADERINFOLOGPROC get_log, const char *failure) {
  GLint ok = 0;
  get_iv(object, status, &ok);
  if (ok) return true;
  // The query writes at most 1024 bytes including the terminator, and the buffer starts zeroed, so
  // the text is always terminated.
  char log[1025] = {};
  get_log(object, 1024, nullptr, log);
  printf("vantrelix: GL %s: %s\n", failure, log);
  return false;
}

// Returns 0 on failure, after printing the log and deleting the shader, so callers need only test
// the result.
GLuint compile(GLenum kind, const char *source) {
  const GLuint shader = g_gl.CreateShader(kind);
  g_gl.ShaderSource(shader, 1, &source, nullptr);
  g_gl.CompileShader(shader);
  if (succeeded(shader, GL_COMPILE_STATUS, g_gl.GetShaderiv, g_gl.GetShaderInfoLog,
                "shader compile failed"))
    return shader;
  g_gl.DeleteShader(shader);
  return 0;
}

// Gives -1 for a name the linked program doesn't use; OpenGL silently ignores uniform writes to
// -1.
GLint loc(GLuint prog, const char *name) { return g_gl.GetUniformLocation(prog, name); }

// The default x transform and the grid shift of the geometry and textured
// programs (program bound by the caller).
void set_x_defaults(GLint shift, GLint xoff, GLint xhalf, GLint xscale, GLint xcenter) {
  // 0.484375 at scale 1 and 0.109375 at scale 4. sample_shift in gl_prims.cpp is built on the same
  // expression, so the two must change together or the interpolated planes move off the software's
  // sample points.
  g_gl.Uniform1f(shift, 0.5f / float(g_gl_scale) - 0.015625f);
  g_gl.Uniform1f(xoff, 0.0f);
  // Half of GL_VRAM_W.
  g_gl.Uniform1f(xhalf, 512.0f);
  g_gl.Uniform1f(xscale, 1.0f);
  g_gl.Uniform1f(xcenter, 0.0f);
}

// Locations belong to a linked program, so this runs after all seven have linked and again
// whenever they are rebuilt.
void lookup_uniforms(void) {
  GlUniforms &u = g_glu;
  const GlPipeline &p = g_glp;
  u.present_tex = loc(p.present_prog, "u_tex");
  u.present_uv_rect = loc(p.present_prog, "u_uv_rect");
  u.interp_prev = loc(p.interp_prog, "u_prev");
  u.interp_curr = loc(p.interp_prog, "u_curr");
  u.interp_alpha = loc(p.interp_prog, "u_alpha");
  u.interp_blend_mode = loc(p.interp_prog, "u_blend_mode");
  u.interp_uv_rect = loc(p.interp_prog, "u_uv_rect");
  u.geo_shift = loc(p.geo_prog, "u_shift");
  u.geo_xoff = loc(p.geo_prog, "u_xoff");
  u.geo_xhalf = loc(p.geo_prog, "u_xhalf");
  u.geo_xscale = loc(p.geo_prog, "u_xscale");
  u.geo_xcenter = loc(p.geo_prog, "u_xcenter");
  // The same names as in the geometry program, but locations are per program and can't be shared.
  u.tex_shift = loc(p.tex_prog, "u_shift");
  u.tex_xoff = loc(p.tex_prog, "u_xoff");
  u.tex_xhalf = loc(p.tex_prog, "u_xhalf");
  u.tex_xscale = loc(p.tex_prog, "u_xscale");
  u.tex_xcenter = loc(p.tex_prog, "u_xcenter");
  u.tex_vram = loc(p.tex_prog, "u_vram");
  u.tex_twin = loc(p.tex_prog, "u_twin");
  u.tex_maskset = loc(p.tex_prog, "u_maskset");
  u.tex_filter = loc(p.tex_prog, "u_filter");
  u.tex_semipass = loc(p.tex_prog, "u_semipass");
  u.tex_semimode = loc(p.tex_prog, "u_semimode");
  u.blit_shift = loc(p.blit_prog, "u_shift");
  u.blit_src = loc(p.blit_prog, "u_src");
  u.blit_src_div = loc(p.blit_prog, "u_src_div");
  u.blit_src_off = loc(p.blit_prog, "u_src_off");
  u.blit_stp_pass = loc(p.blit_prog, "u_stp_pass");
  u.blit_maskset = loc(p.blit_prog, "u_maskset");
  u.pack_hr = loc(p.pack_prog, "u_hr");
  u.pack_scale = loc(p.pack_prog, "u_scale");
  u.stencil_src = loc(p.stencil_prog, "u_src");
}

} // namespace

extern "C" {

GLuint build_program_ex(const char *vertex_source, const char *fragment_source, int dual_source) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertex_source);
  // A failed vertex shader skips this compile, so fs is 0 when either stage failed and one test
  // covers both.
  const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragment_source) : 0;
  if (!fs) {
    if (vs) g_gl.DeleteShader(vs);
    return 0;
  }
  const GLuint prog = g_gl.CreateProgram();
  g_gl.AttachShader(prog, vs);
  g_gl.AttachShader(prog, fs);
  if (dual_source) {
    // Output bindings take effect at link time, so they are set before LinkProgram. Both outputs
    // go to colour 0: index 0 is the colour, index 1 the second source for blending.
    g_gl.BindFragDataLocationIndexed(prog, 0, 0, "frag");
    g_gl.BindFragDataLocationIndexed(prog, 0, 1, "blend_factor");
  }
  g_gl.LinkProgram(prog);
  // An attached shader is only marked for deletion and lives on until the program lets go of it,
  // so nothing has to keep these names.
  g_gl.DeleteShader(vs);
  g_gl.DeleteShader(fs);
  return succeeded(prog, GL_LINK_STATUS, g_gl.GetProgramiv, g_gl.GetProgramInfoLog,
                   "program link failed")
             ? prog
             : 0;
}

// All seven builds are tried before the check, so one run prints the log of every program that
// fails. Only the textured program asks for dual-source outputs. On failure the locations aren't
// looked up.
int gl_programs_build(void) {
  GlPipeline &p = g_glp;
  p.present_prog = build_program_ex(kGlPresentVs, kGlPresentFs, 0);
  p.interp_prog = build_program_ex(kGlPresentVs, kGlInterpFs, 0);
  p.geo_prog = build_program_ex(kGlGeoVs, kGlGeoFs, 0);
  p.tex_prog = build_program_ex(kGlTexVs, kGlTexFs, 1);
  p.blit_prog = build_program_ex(kGlBlitVs, kGlBlitFs, 0);
  p.pack_prog = build_program_ex(kGlFullVs, kGlPackFs, 0);
  p.stencil_prog = build_program_ex(kGlFullVs, kGlStencilFs, 0);
  if (!p.present_prog || !p.interp_prog || !p.geo_prog || !p.tex_prog || !p.blit_prog ||
      !p.pack_prog || !p.stencil_prog)
    return 0;
  lookup_uniforms();
  return 1;
}

// Call after gl_programs_build, with g_gl_scale already settled, because the shifts are computed
// from it here. Uniform writes go to the program in use, so each group must follow its own
// UseProgram.
void gl_programs_set_defaults(void) {
  const GlUniforms &u = g_glu;
  g_gl.UseProgram(g_glp.geo_prog);
  set_x_defaults(u.geo_shift, u.geo_xoff, u.geo_xhalf, u.geo_xscale, u.geo_xcenter);
  g_gl.UseProgram(g_glp.tex_prog);
  set_x_defaults(u.tex_shift, u.tex_xoff, u.tex_xhalf, u.tex_xscale, u.tex_xcenter);
  // Sampler values are texture unit numbers; unit 0 is the one gl_draw_over_target binds to.
  g_gl.Uniform1i(u.tex_vram, 0);
  g_gl.UseProgram(g_glp.blit_prog);
  g_gl.Uniform1f(u.blit_shift, 0.5f / float(g_gl_scale) - 0.015625f);
  g_gl.Uniform1i(u.blit_src, 0);
  g_gl.UseProgram(g_glp.pack_prog);
  g_gl.Uniform1i(u.pack_hr, 0);
  g_gl.UseProgram(g_glp.stencil_prog);
  g_gl.Uniform1i(u.stencil_src, 0);
  // Leaves no program bound, so a later uniform write can't land in the stencil program by
  // accident.
  g_gl.UseProgram(0);
}

} // extern "C"
