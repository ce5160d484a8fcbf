// The host turn's own cost per vertical blank under SDL's dummy drivers:
// events, hotkeys, pad sampling, rumble, the speed modes and the sound
// step, with pacing off and nothing to present (no window, display off).
// It must stay well under 0.2 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include "frontend/audio/host_audio.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/host_turn.h"
#include "frontend/video/host_video.h"
#include "frontend/input/keymap/keymap.h"
#include "gpu/gpu.h"

namespace {

void BM_HostTurn(benchmark::State &state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  host_keymap_load(nullptr);
  sdl_audio_open();
  g_headless = 0;
  g_frame_period_ms = 0;
  g_low_latency_input = 1;
  gpu_write_gp1(0x03000001u); // display off: after one blank frame nothing is drawn
  SDL_Event up;
  SDL_zero(up);
  up.type = SDL_KEYUP;
  up.key.keysym.sym = SDLK_a;
  for (auto _ : state) {
    SDL_PushEvent(&up); // one ignored event a turn
    VblankTurnResult r;
    sdl_vblank_present_body(&r);
    benchmark::DoNotOptimize(r);
  }
  sdl_audio_shutdown();
  SDL_Quit();
}
BENCHMARK(BM_HostTurn)->Unit(benchmark::kMicrosecond);

} // namespace
