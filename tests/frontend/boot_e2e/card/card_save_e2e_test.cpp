// A save the program writes through the kernel's card files, cut from
// outside at several points by each signal that ends a player's session:
// the card's file then holds one save whole, never a mix of two, and never
// loses one that was closed. An exit the program takes in order waits for
// the save being written; a kill leaves the last save closed.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/frontend/boot_e2e/card/card_save_guest.h"
#include "tests/support/test_env.h"

namespace {

using namespace boot_e2e;

enum class Point { Opened, MidPiece, Paused, Closed };

struct Cut {
  const SaveShape *shape;
  Point point;
  uint32_t gen; // the save the cut falls in, or the one just closed
  const char *where;
};

const Cut kCuts[] = {
    {&kOnePiece, Point::Opened, 1, "its file just opened"},
    {&kOnePiece, Point::MidPiece, 1, "half its sectors written"},
    {&kOnePiece, Point::Closed, 1, "its file just closed"},
    {&kPause5, Point::MidPiece, 1, "in its second write call"},
    {&kPause5, Point::Paused, 1, "between two write calls"},
    {&kPause30, Point::MidPiece, 1, "in its second write call"},
    {&kPause30, Point::Paused, 1, "between two write calls"},
    {&kPause120, Point::Opened, 1, "its file just opened"},
    {&kPause120, Point::Paused, 1, "between two write calls"},
    {&kPause120, Point::Closed, 1, "its file just closed"},
    {&kLoop, Point::MidPiece, 3, "half the third save's sectors written"},
    {&kLoop, Point::Closed, 3, "the third save just closed"},
};

// The cut under way in the child, and the signal it sends itself.
const Cut *s_cut;
int s_signal;
bool s_sent;

void cut_now() {
  if (s_sent) return;
  s_sent = true;
  kill(getpid(), s_signal);
}

// The moments told by the program's own words, at each dispatch.
void at_dispatch(uint32_t) {
  const SaveProgress p = save_progress();
  if (s_cut->point == Point::Opened && p.gen == s_cut->gen && p.open && p.pieces == 0) cut_now();
  if (s_cut->point == Point::Closed && p.closed == s_cut->gen) cut_now();
}

// The moments told by the card's sectors, at each vertical blank: in the
// middle write call, or after the first.
bool at_vblank(uint64_t) {
  const SaveShape &shape = *s_cut->shape;
  if ((s_cut->point == Point::MidPiece && save_is_at(shape, s_cut->gen, shape.pieces / 2, true)) ||
      (s_cut->point == Point::Paused && save_is_at(shape, s_cut->gen, 1, false)))
    cut_now();
  return false;
}

struct Kill {
  const char *name;
  int signal;
};

class CardSaveE2E : public testing::TestWithParam<Kill> {};

TEST_P(CardSaveE2E, EveryCutLeavesTheCardWithOneWholeSave) {
  const Kill kill_by = GetParam();
  const bool orderly = kill_by.signal != SIGKILL;
  for (const Cut &cut : kCuts) {
    SCOPED_TRACE(std::string(cut.shape->name) + ", " + cut.where);
    psx_test::TempDir dir;
    psx_test::write_bytes(dir / "game.iso", card_save_disc(*cut.shape).cooked());
    RunSpec run;
    run.args = {"--headless", "--disc", (dir / "game.iso").string(), "--memcard-dir", (dir / "cards").string()};
    run.frame_budget = 20000;
    run.watch_dispatch = at_dispatch;
    run.watch_vblank = at_vblank;
    run.watch_report = [](std::ostream &out) { out << "cut " << s_sent << '\n'; };
    const bool in_a_save = cut.point != Point::Closed;
    const char *said = orderly && in_a_save ? "the exit waits for it to finish\n(.|\n)*memory card 1: the game's save "
                                              "finished \\(its file was closed\\); the card holds it whole"
                                            : "";
    EXPECT_EXIT(
        {
          std::thread([] {
            std::this_thread::sleep_for(std::chrono::seconds(120));
            std::_Exit(94); // a hang fails instead
          }).detach();
          s_cut = &cut;
          s_signal = kill_by.signal;
          run_program(dir.path(), run);
        },
        [orderly](int status) {
          return orderly ? testing::ExitedWithCode(0)(status) : testing::KilledBySignal(SIGKILL)(status);
        },
        said);
    if (orderly) {
      EXPECT_EQ(read_report(dir.path())["cut"], 1u) << "the cut came";
    }
    const int gen = save_generation(psx_test::read_file(dir / "cards" / "card1.mcd"));
    if (!orderly)
      EXPECT_EQ(gen, (int)(in_a_save ? cut.gen - 1 : cut.gen)) << "the last save closed";
    else if (in_a_save || cut.gen == cut.shape->saves)
      EXPECT_EQ(gen, (int)cut.gen) << "the save the exit waited for";
    else
      EXPECT_TRUE(gen == (int)cut.gen || gen == (int)cut.gen + 1) << "a whole save, not older: " << gen;
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, CardSaveE2E,
                         testing::Values(Kill{"SIGTERM", SIGTERM}, Kill{"SIGINT", SIGINT}, Kill{"SIGHUP", SIGHUP},
                                         Kill{"SIGQUIT", SIGQUIT}, Kill{"SIGKILL", SIGKILL}),
                         [](const testing::TestParamInfo<Kill> &info) { return std::string(info.param.name); });

} // namespace
