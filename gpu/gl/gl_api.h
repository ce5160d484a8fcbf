// Private to gpu/gl.
// The OpenGL entry points past 1.1, resolved at run time into one table.
// The 1.1 functions come straight from the system's OpenGL library.
#pragma once

#include "core/types/types.h"

#include <GL/gl.h>
#include <GL/glext.h>

// Keeps a single list of the OpenGL entry points and derives the function table from it. Each line
// pairs a pointer type from glext.h with a name without its gl prefix. GlApi expands the list into
// members, and gl_api_load expands it again to look up each one, so a new entry point needs one
// line here and nothing else. The order of use is resolver, if a custom one is wanted, then a
// current context, then gl_api_load, and only then calls through g_gl. Every listed entry is
// required: one that does not resolve makes the whole load fail.
#define GL_API_ENTRY_POINTS(X)                                                                     \
  X(PFNGLCREATESHADERPROC, CreateShader)                                                           \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                           \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                                         \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                             \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                   \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                                           \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                         \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                                           \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                             \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                           \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                 \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                                               \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                               \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                 \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                                                 \
  X(PFNGLUNIFORM2IPROC, Uniform2i)                                                                 \
  X(PFNGLUNIFORM4IPROC, Uniform4i)                                                                 \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                                                 \
  X(PFNGLBINDFRAGDATALOCATIONINDEXEDPROC, BindFragDataLocationIndexed)                             \
  X(PFNGLBLENDCOLORPROC, BlendColor)                                                               \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                                 \
  X(PFNGLBLENDEQUATIONSEPARATEPROC, BlendEquationSeparate)                                         \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                     \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                     \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                                               \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                                               \
  X(PFNGLBUFFERDATAPROC, BufferData)                                                               \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                             \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                     \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                         \
  X(PFNGLFENCESYNCPROC, FenceSync)                                                                 \
  X(PFNGLWAITSYNCPROC, WaitSync)                                                                   \
  X(PFNGLDELETESYNCPROC, DeleteSync)                                                               \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                     \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                     \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                               \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                                           \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                       \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                                                     \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                                   \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                             \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                                   \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                                             \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)

// The definition of g_gl in gl_api.cpp stands outside that file's extern "C" block and takes its
// linkage from the declaration in this section. That file must therefore keep including this
// header ahead of the definition.
PSX_EXTERN_C_BEGIN

typedef struct GlApi {
// Turns one list line into one member: X(PFNGLUSEPROGRAMPROC, UseProgram) becomes
// PFNGLUSEPROGRAMPROC UseProgram. The type must match the function's real signature, because the
// loader casts whatever address it gets to that type without a check.
#define GL_API_MEMBER(type, name) type name;
  // Members follow the list's order, which is also the order of loading, so the first missing name
  // reported is the first in the list.
  GL_API_ENTRY_POINTS(GL_API_MEMBER)
#undef GL_API_MEMBER
} GlApi;

// Filled by gl_api_load; calls go through it: g_gl.UseProgram(p).
extern GlApi g_gl;

// Looks up one entry point by its full name ("glUseProgram"); the default
// is SDL_GL_GetProcAddress. Null restores the default.
typedef void *(*GlResolver)(const char *name);
// Only stores the pointer; entries already in g_gl keep their addresses until gl_api_load runs
// again. The function must stay callable for every later load and return null for a name it cannot
// find, since null is the loader's only sign of failure.
void gl_api_install_resolver(GlResolver resolver);

// 1 when every entry point resolved for the current context; else prints
// the first missing one and returns 0.
int gl_api_load(void);

PSX_EXTERN_C_END
