// Private to core/diag; include diag.h.
// Pad input the debug tools force: a held button word, a timed route of
// button words, analog axes, and the turbo and movie-quiet switches.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

enum { DEBUG_INPUT_ROUTE_MAX = 4096 };

// The button word to force on this pad poll, or -1; call once per poll.
int debug_server_get_input_override(void);
// Writes the four axis bytes as one word and returns 1 while they are forced.
int debug_server_get_axis_override(u32 *axes);
int debug_server_turbo_enabled(void);

// Holds buttons for frames polls (0: until cleared); -1 clears.
void debug_input_set_override(int buttons, u32 frames);
void debug_input_route_clear(void);
// Returns 0 when the route is full.
int debug_input_route_append(u32 frames, u16 buttons);
void debug_input_route_start(void);
// Stops the route (its steps and step index stay).
void debug_input_route_stop(void);
// Stops the route and rewinds it to its first step; the steps stay.
void debug_input_route_rewind(void);
typedef struct DebugInputStatus {
  int override_buttons; // -1: none
  u32 override_frames;  // 0: held until cleared
  int axes_valid;
  u8 axes[4];
  int route_active;
  u32 route_steps, route_index, route_remaining;
} DebugInputStatus;
void debug_input_get_status(DebugInputStatus *out);
void debug_input_set_axes(int on, const u8 axes[4]);
void debug_input_set_turbo(int on);

int debug_server_set_fmv_quiet(int on);
int debug_server_fmv_quiet(void);
int debug_server_check_watchpoints(void);

PSX_EXTERN_C_END
