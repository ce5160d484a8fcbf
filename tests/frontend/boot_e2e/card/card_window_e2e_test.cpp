// The card-saving program in a window, at full speed: closing the window
// during a save hides it within a frame while the save runs on to its end,
// and an X server that goes away mid-save ends the program in order, not
// on the spot; either way the card then holds that save whole.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "frontend/audio/audio.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video_window.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/frontend/boot_e2e/card/card_save_guest.h"
#include "tests/support/test_env.h"
#include "tests/support/virtual_display.h"

namespace {

using namespace boot_e2e;
using Clock = std::chrono::steady_clock;

struct Cut {
  const SaveShape *shape;
  uint32_t gen;    // the save the cut falls in
  uint32_t pieces; // its write calls returned
  bool mid_piece;  // some sectors of the next one written, not all
  const char *where;
};

const Cut kCuts[] = {
    {&kOnePiece, 1, 0, true, "half its sectors written"},
    {&kPause5, 1, 1, false, "between two write calls"},
    {&kPause30, 1, 1, true, "in its second write call"},
    {&kPause120, 1, 2, false, "between two write calls"},
    {&kLoop, 3, 0, true, "half the third save's sectors written"},
};

bool at_the_cut(const Cut &cut) { return save_is_at(*cut.shape, cut.gen, cut.pieces, cut.mid_piece); }

// Full speed from the first frame: no pacing, no waiting for the panel.
void full_speed(uint64_t frame) {
  if (frame != 1) return;
  g_frame_period_ms = 0;
  apply_present_cadence();
}

// What the child saw: the frame of the close and of the window hidden, and
// whether the sound was on at the close and off then.
const Cut *s_cut;
uint64_t s_close_frame, s_hidden_frame, s_sound_at_close, s_sound_when_hidden;
Clock::time_point s_close_at;
double s_hidden_ms = -1;

bool watch(uint64_t frame) {
  full_speed(frame);
  if (!s_close_frame && at_the_cut(*s_cut)) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    s_close_frame = frame;
    s_close_at = Clock::now();
    s_sound_at_close = sdl_audio_device != 0;
  } else if (s_close_frame && !s_hidden_frame && (SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_HIDDEN)) {
    s_hidden_frame = frame;
    s_sound_when_hidden = sdl_audio_device != 0;
    s_hidden_ms = std::chrono::duration<double, std::milli>(Clock::now() - s_close_at).count();
  }
  return false;
}

// Written as the program exits.
void report(std::ostream &out) {
  const double exit_ms = std::chrono::duration<double, std::milli>(Clock::now() - s_close_at).count();
  out << "close_frame " << s_close_frame << "\nhidden_frame " << s_hidden_frame << "\nsound_at_close "
      << s_sound_at_close << "\nsound_when_hidden " << s_sound_when_hidden << "\nhidden_us "
      << (uint64_t)(s_hidden_ms * 1000) << "\nexit_us " << (uint64_t)(exit_ms * 1000) << '\n';
}

constexpr const char *kSaveWaitedFor = "the exit waits for it to finish\n(.|\n)*memory card 1: the game's save finished "
                                       "\\(its file was closed\\); the card holds it whole";

// The program on `cut`'s disc in a window, `watch` at every frame and
// `prepare` first in the child: it must end in order, saying `said`, with
// the save the cut fell in whole on the card. What the child reported.
Report run_windowed(const Cut &cut, bool (*watch)(uint64_t), void (*prepare)(), const std::string &said) {
  psx_test::TempDir dir;
  psx_test::write_bytes(dir / "game.iso", card_save_disc(*cut.shape).cooked());
  RunSpec run;
  run.args = {"--no-launcher", "--renderer", "software", "--disc", (dir / "game.iso").string(), "--memcard-dir",
              (dir / "cards").string()};
  run.frame_budget = 20000;
  run.watch_vblank = watch;
  run.watch_report = report;
  EXPECT_EXIT(
      {
        std::thread([] {
          std::this_thread::sleep_for(std::chrono::seconds(120));
          std::_Exit(94); // a hang fails instead
        }).detach();
        prepare();
        s_cut = &cut;
        run_program(dir.path(), run);
      },
      testing::ExitedWithCode(0), said);
  EXPECT_EQ(save_generation(psx_test::read_file(dir / "cards" / "card1.mcd")), (int)cut.gen);
  return read_report(dir.path());
}

TEST(CardWindowE2E, ClosingTheWindowDuringASaveHidesItAtOnceAndTheSaveEndsWhole) {
  for (const Cut &cut : kCuts) {
    SCOPED_TRACE(std::string(cut.shape->name) + ", " + cut.where);
    const Report r = run_windowed(
        cut, watch, [] { setenv("SDL_AUDIODRIVER", "dummy", 1); }, // a sound device that opens anywhere
        kSaveWaitedFor);
    ASSERT_NE(r["close_frame"], 0u) << "the window was closed";
    EXPECT_EQ(r["hidden_frame"], r["close_frame"] + 1) << "hidden by the next frame";
    EXPECT_EQ(r["sound_at_close"], 1u);
    EXPECT_EQ(r["sound_when_hidden"], 0u) << "and silent";
    std::printf("window hidden %.1f ms after the close, program ended %.0f ms after it\n",
                (double)r["hidden_us"] / 1000, (double)r["exit_us"] / 1000);
  }
}

// The X server of the child's window, killed mid-save.
pid_t s_server;

bool kill_the_server(uint64_t frame) {
  full_speed(frame);
  if (s_server > 0 && at_the_cut(*s_cut)) {
    kill(s_server, SIGKILL);
    s_server = 0;
  }
  return false;
}

void start_a_server(void) {
  std::string number;
  s_server = psx_test::start_open_xvfb("640x480x24", &number);
  if (number.empty()) _exit(95);
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

TEST(CardWindowE2E, ADisplayLostDuringASaveEndsTheProgramInOrderWithTheSaveWhole) {
  for (const Cut &cut : kCuts) {
    SCOPED_TRACE(std::string(cut.shape->name) + ", " + cut.where);
    run_windowed(cut, kill_the_server, start_a_server,
                 std::string("the connection to the display was lost; the program ends\n(.|\n)*") + kSaveWaitedFor);
  }
}

} // namespace
