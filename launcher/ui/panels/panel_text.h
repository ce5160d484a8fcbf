// Public header of launcher/ui/panels.
// Texts the panels show: pad codes as labels and paths elided on the left.
#pragma once

#include <stddef.h>

// The label of a gamepad button index, with the PS1 names for the SDL ones
// that differ ("select", "l1", "r1", "l3", "r3"); "button" when SDL has none.
void settings_pad_button_label(int index, char *out, size_t size);

// The label of a pad code as the binding stores keep it: 1-99 buttons,
// 100-999 axis directions, 1000 and up button chords, else "(unbound)".
// At most 47 characters are written.
void settings_pad_label(int code, char *out, size_t size);

// The name of a keyboard scancode, "(unbound)" below 1 or without a name.
void scancode_label(int code, char *out, size_t size);

// Width of a text in the units the caller lays out in.
typedef float (*PanelTextWidthFn)(const char *text);

// Copies text into out when it fits in width, else "…" followed by the longest
// tail that fits, else "…" alone. Cuts only at character boundaries.
void elide_left_measured(const char *text, float width, char *out, size_t size,
                         PanelTextWidthFn measure);

// As elide_left_measured, measured with the current ImGui font.
void elide_left(const char *text, float width, char *out, size_t size);
