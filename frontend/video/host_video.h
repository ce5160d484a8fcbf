// Public header of frontend/video.
// The picture side of the front end: renderer choice, the window and its
// presenter, presentation each turn and the present cadence.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Before gpu_init: picks the renderer back end.
void host_video_select_backend(void);
// After gpu_init: scale, texture filter, precision geometry, aspect, colour model.
void host_video_apply_options(void);
// SDL, input, audio, the window and its presenter. 0 on success; anything
// else makes start-up fail with exit code 1.
int host_frontend_create(void);
// Destroys the presenter, the window and the staging buffer (null handles are fine).
void host_frontend_destroy(void);
// The program is ending but lets the game finish a save first: the window
// is hidden at once, so nothing of it stays in sight.
void host_frontend_hide(void);

// The presentation step of a host turn that was not skipped.
void host_present_frame(void);

int present_vsync_owns_cadence(void);
int present_should_wall_pace(void);
void apply_present_cadence(void);
void log_present_cadence(void);
void present_cadence_selfcheck(void);

extern double g_frame_period_ms; // wall-clock frame period; 0 or less = uncapped
extern double g_host_refresh_hz; // 0 = unknown
extern int g_table_presents; // the renderer table presents to the window itself
extern int g_logical_w;

PSX_EXTERN_C_END
