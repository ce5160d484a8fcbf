// This build's settings of the code-generation host, and the start-up
// glue's hook that hands them on.
#include "overlay/codegen_host/codegen_host.h"

// Supplies the host's constant settings and hands their address, with the command line, to its
// start-up function. The values are matched to CodegenHostConfig by position, so a field added or
// moved there must move here too: the first "game.toml" is the project marker, the second the
// config name. The record lives as long as the program, so the host can keep a pointer to it.
extern "C" const CodegenHostConfig kCodegenConfig = {
    "Gorbuzzle",
    "GORBUZZLEVORLIN_PROJECT_ROOT",
    "GORBUZZLEVORLIN_BUILD_DIR",
    "GORBUZZLEVORLIN_FORCE_SETUP",
    "vantrelix/vantrelix_cli.py",
    "game.toml",
    "game.toml",
    "translated/game/guest_game.h",
    "build-release",
    "gorbuzzle",
    "frontend/gorbuzzle",
    "Uses your legal disc with the local vantrelix SDK to generate BIOS + game C, then cmake --build. "
    "The product lives under build-release/; reopening this setup program forwards there.",
    "Uses your legal disc with the local vantrelix SDK to generate BIOS + game C, then quits and "
    "rebuilds via a helper. Afterward, this setup program forwards to build-release/ (bios, mods, "
    "settings).",
    "Uses your legal disc with the local vantrelix SDK to generate BIOS + game C. Rebuild into "
    "build-release/, then relaunch this setup program (it forwards to the product build).",
};

extern "C" void psx_game_codegen_forward_if_built(int argc, char **argv) {
  vantrelix_codegen_host_forward_if_built(&kCodegenConfig, argc, argv);
}
