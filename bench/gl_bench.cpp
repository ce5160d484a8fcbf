// The golden scene of the software renderer's tests, one frame per
// iteration, drawn by the OpenGL back end (llvmpipe under Xvfb) and by the
// software rasteriser at internal scales 1 and 4. An OpenGL frame ends when
// the card has finished it.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_backend.h"
#include "gpu/renderer.h"
#include "gpu/sw/sw.h"
#include "tests/gpu/sw/sw_scene.h"

#include <GL/gl.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<uint16_t> s_vram(1024 * 512);
SDL_Window *s_window = nullptr;

// A hidden window with a 3.3 core context; null without a display.
SDL_Window *gl_window() {
  if (s_window || SDL_Init(SDL_INIT_VIDEO) != 0) return s_window;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  s_window = SDL_CreateWindow("gl bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  return s_window;
}

void BM_GlScene(benchmark::State &state) {
  SDL_Window *w = gl_window();
  gl_renderer_shutdown();
  gr_use_table(&GL_BACKEND);
  gr_set_scale(int(state.range(0)));
  if (!w || !gl_renderer_init_context(w)) {
    state.SkipWithError("no OpenGL 3.3 display");
    return;
  }
  gr_init(s_vram.data());
  psx_test::scene_make_textures();
  for (auto _ : state) {
    psx_test::scene_draw(); // ends by setting the draw area, which draws the batches
    glFinish();
  }
  gl_renderer_shutdown();
  gr_use_table(&SW_BACKEND);
}
BENCHMARK(BM_GlScene)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_SwScene(benchmark::State &state) {
  gr_use_table(&SW_BACKEND);
  gr_set_scale(int(state.range(0)));
  gr_init(s_vram.data());
  psx_test::scene_make_textures();
  for (auto _ : state) {
    psx_test::scene_draw();
    benchmark::ClobberMemory();
  }
  gr_set_scale(1);
}
BENCHMARK(BM_SwScene)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
