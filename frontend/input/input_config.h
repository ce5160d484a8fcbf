// Private to frontend/input.
// input.ini: the gamepad maps' file beside the executable.
#pragma once

#include <string>

// Puts the default maps back, then reads `path`, writing the default file
// there first when there is none.
void input_config_load_path(const std::string &path);
// Applies the text of an input.ini to the current maps.
void input_config_apply_text(const std::string &text);
// The file written when there is none.
const std::string &input_config_default_text();
// Without leading and trailing white space (C isspace).
std::string trim_copy(const std::string &text);
// In lower case, byte by byte (C tolower).
std::string lower_copy(std::string text);
