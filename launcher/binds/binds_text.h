// Public header of launcher/binds.
// Text and file helpers the binding stores share: whole-file reads, safe
// whole-file writes, line splitting and key names.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "platform/text/text_lines.h"

extern "C" {
// The whole file in a new NUL-terminated buffer the caller frees; null and
// length 0 when it cannot be opened.
char *read_whole(const char *path, size_t *len);
}

namespace launcher_binds_text {

// The file's bytes; false when it cannot be read.
bool read_file(const char *path, std::string &out);
// True when nothing is at `path` (or there is no path).
bool file_missing(const char *path);
// The old bytes of a file about to be rewritten: false (with one line on
// standard error) when it is there but cannot be read, so it is kept.
bool read_for_update(const char *path, std::string &out);
// Replaces the file in one step. A failure leaves the old file, prints one
// line on standard error and returns false.
bool write_file(const char *path, const std::string &text);

// A hand-edited line longer than `limit` keeps only its key: the value
// after "=" is dropped (read as unbound), and without "=" in reach the line
// is dropped.
std::string bounded_line(const std::string &line, size_t limit);

std::string trim(const std::string &s);
std::string trim_blanks(const std::string &s); // blanks and tabs only
std::string lower(std::string s);
bool iequals(const std::string &a, const std::string &b);
// Leading blanks and tabs skipped.
std::string skip_blanks(const std::string &s);

// A key name to its SDL scancode: the platform's names, then the common
// aliases; `psx_names` adds the Alt aliases, "none" and the mouse names
// (513-517). 0 for anything else.
int32_t key_from_name(const std::string &name, bool psx_names);
// The file's name for a code: "None", "Mouse1".."Mouse5" or the platform's.
std::string key_name(int32_t code);
// The display label of a code: as key_name, "(unbound)" for none.
std::string key_label(int32_t code);
// A gamepad axis as input.ini writes it ("lefttrigger-"; "axis" when the
// platform has no name), and a button's name ("" when it has none).
std::string pad_axis_name(int axis, int direction);
std::string pad_button_name(int button);
// Fallback display name of a pad GUID ("Controller", "Controller …1234abcd").
std::string guid_fallback_name(const char *guid);
// Copies into a fixed buffer, cut to cap-1 and terminated; cap < 1 writes nothing.
void copy_out(char *dst, int cap, const std::string &src);

} // namespace launcher_binds_text
