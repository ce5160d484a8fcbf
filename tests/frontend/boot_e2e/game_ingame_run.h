// The in-game suite's run (game_ingame_e2e_test.cpp) for other tests of the
// same program: the disc, the pads and the watch of both matches.
#pragma once

#include <cstdint>
#include <string>

#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"

namespace game_ingame {

struct SuiteRun {
  int exit_code = -1;
  std::string err;       // the child's standard error
  boot_e2e::Report report;
};
// The run in a child process, with `adjust` given its spec first.
SuiteRun run_suite_game(void (*adjust)(boot_e2e::RunSpec &));

} // namespace game_ingame
