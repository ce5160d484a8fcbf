// Public header of frontend/launcher.
// Start-up problems and steps the player must see: standard error (as
// "vantrelix: <caption>: <text>", later lines indented under the first),
// and a message box unless the run is headless. The box ends with the program, and SIGINT or SIGTERM while it is
// up ends both through the orderly exit.
#pragma once

#include <string>

// Returns the box's result, or the length of the standard-error line when
// headless.
int launcher_warning(const char *caption, const char *text);
// The same as information rather than a warning.
void launcher_info(const char *caption, const char *text);
// The box alone, with the error icon, for a caller that writes its own
// standard-error line.
void launcher_error_box(const char *caption, const char *text);
// The text as a box shows it: the toolkit draws with core X fonts, whose
// Latin-1 faces have no long dashes (they came out as blanks), so those
// become plain ones.
std::string launcher_box_text(std::string text);
// The text of a box under `caption`: launcher_box_text's, its widest line
// made longer with spaces when it is short. The box is as wide as that line,
// and a title bar wider than the box would cut the title.
std::string launcher_box_body(const std::string &caption, const std::string &text);
