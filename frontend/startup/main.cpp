// Program entry: start-up, then the hand-over to the machine boot.
#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup.h"
#include "platform/paths/paths.h"

int main(int argc, char **argv) {
  // Crash notes and traces go beside the program, whatever folder it was
  // started from.
  plat_diag_dir_set((exe_dir_from_argv(argc > 0 ? argv[0] : nullptr) / "logs").c_str());
  StartupState state;
  const int code = startup_run(state, argc, argv);
  return code >= 0 ? code : startup_hand_over(state);
}
