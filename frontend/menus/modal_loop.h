// Private to frontend/menus.
// What the modal save-state menu and rewind browser loops share: their SDL
// event pass, the held-frame present and the pad guard after closing.
#pragma once

#include <SDL.h>

#include "core/types/types.h"

// Quit asks for the exit, which ends the loops (the turn then takes it);
// gamepads coming and going are handled; every other key down (repeats
// included) goes to on_key, key ups to on_key_up. Either may be null.
void modal_poll_events(void (*on_key)(const SDL_KeyboardEvent &key), void (*on_key_up)(const SDL_KeyboardEvent &key));
// Re-presents the paused picture once with the on-screen display.
void rewind_pause_present(void);
// The game's pad input stays released for a moment after a menu closes.
void modal_input_guard(void);
