// Start-up problems the player must see: standard error, and a warning box
// unless the run is headless.
#pragma once

// Returns the box's result, or the length of the standard-error line when
// headless.
int launcher_warning(const char *caption, const char *text);
