#include <cstdio>
#include <cstdlib>

#include "overlay/codegen_host/codegen_launcher.h"

// SEAM: codegen_host replaces this
void psx_game_codegen_setup_apply(VorlinLauncherCHost *) {}

// SEAM: codegen_host replaces this
void psx_game_codegen_relaunch_or_exit(const char *) {
  std::fprintf(stderr, "vantrelix: no rebuilt program to relaunch\n");
  std::exit(1);
}
