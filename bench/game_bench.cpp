// The translated game as a whole program with the shipped game.toml: its
// own start-up on the start-up end-to-end test's synthetic disc, run to the
// program's own stop where the game needs what only its real disc holds,
// and its in-game mode on the in-game end-to-end test's disc.
#include "bench/program_run.h"
#include "tests/frontend/boot_e2e/game_ingame_disc.h"
#include "tests/frontend/boot_e2e/game_start_disc.h"
#include "tests/support/test_env.h"

namespace {

// The pad set-up, where the start-up's last phase begins: the first file
// load and the frame loop follow.
constexpr u32 kPadSetUp = 0x800E4F84u;

bench_run::Window start_up_window(u32 from_pc) {
  static psx_test::TempDir s_dir;
  static const std::string s_disc = [] {
    const std::string path = (s_dir / "game.iso").string();
    psx_test::write_bytes(path, game_start::game_disc(game_start::shipped_game()).cooked());
    return path;
  }();
  bench_run::Window w;
  w.args = {"--game", game_start::shipped_game_toml(), "--disc", s_disc};
  w.from_pc = from_pc;
  return w;
}

// From the BIOS's boot of the disc to the stop.
void BM_GameStartUp(benchmark::State &state) { bench_run::measure(state, start_up_window(0)); }
BENCHMARK(BM_GameStartUp)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

// The last phase alone, from the pad set-up to the stop.
void BM_GameFrameLoop(benchmark::State &state) { bench_run::measure(state, start_up_window(kPadSetUp)); }
BENCHMARK(BM_GameFrameLoop)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

// The in-game mode on the in-game end-to-end test's synthetic disc: from
// the first call of the in-game update (the loading screen, the stage's
// set-up, then the rounds as the countdown runs out), a fixed number of
// vertical blanks.
constexpr u64 kInGameFrames = 1200;

bench_run::Window in_game_window(u64 frames) {
  static psx_test::TempDir s_dir;
  static const std::string s_disc = [] {
    const std::string path = (s_dir / "game.iso").string();
    psx_test::write_bytes(path, game_ingame::game_disc(game_start::shipped_game()).cooked());
    return path;
  }();
  bench_run::Window w;
  w.args = {"--game", game_start::shipped_game_toml(), "--disc", s_disc};
  w.from_pc = game_ingame::kInGameUpdate;
  w.frames = frames;
  return w;
}

void BM_GameInGame(benchmark::State &state) { bench_run::measure(state, in_game_window(kInGameFrames)); }
BENCHMARK(BM_GameInGame)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

// The same in real time: windowed (a display is needed) and held to the
// wall-clock pacer's cadence, ten seconds of play; what it costs a core.
void BM_PacedInGame(benchmark::State &state) {
  bench_run::Window w = in_game_window(600);
  w.paced = true;
  bench_run::measure(state, w);
}
BENCHMARK(BM_PacedInGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
