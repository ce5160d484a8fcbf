// The program's command line and the PSX_HEADLESS switch read right after it.
#pragma once

#include "frontend/startup_state.h"

// Fills the command-line values of `state` (and g_headless for --headless).
// Never fails: unknown options and options without their value are ignored.
void startup_parse_command_line(StartupState &state, int argc, char **argv);

// PSX_HEADLESS set, not empty and not beginning with '0': headless, no
// launcher.
void startup_apply_headless_env(StartupState &state);
