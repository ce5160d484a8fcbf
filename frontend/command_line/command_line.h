// The program's command line and the PSX_HEADLESS switch read right after it.
#pragma once

#include <string>

#include "frontend/startup/startup.h"

// Fills the command-line values of `state` (g_headless for --headless,
// the developer lines for --verbose). Returns -1 to go on; 0 after --help printed the
// usage; 2 after the message for an unknown option, an option without its
// value or an argument that belongs to no option.
int startup_parse_command_line(StartupState &state, int argc, char **argv);
// One line per option.
std::string startup_usage(void);

// PSX_HEADLESS set, not empty and not beginning with '0': headless, no
// launcher.
void startup_apply_headless_env(StartupState &state);
