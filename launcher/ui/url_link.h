// Private to launcher/ui.
// Links the launcher shows: only web addresses are ever opened, and only
// through the desktop's opener with an argument list, never a shell.
#pragma once

// Whether url is an http(s) address with no spaces or control characters.
bool launcher_url_openable(const char *url);

// Opens an openable url with xdg-open; returns false for anything else or
// when the opener could not be started or failed.
bool launcher_open_url(const char *url);

// Opens a local folder in the desktop's file manager with xdg-open (an
// argument list, never a shell); false when that failed.
bool launcher_open_folder(const char *path);

// Draws text as a link to url: a click opens it, hovering shows it. A url
// that cannot be opened is drawn as plain text; an empty one draws nothing.
void setup_url_link(const char *text, const char *url);
