// SEAM: host_video replaces this file.
#include "frontend/host_video.h"

// One frame at 59.94 Hz, about 16.68 ms.
double g_frame_period_ms = 1000.0 / 59.94;
double g_host_refresh_hz = 0;
int g_gl_active = 0;
int g_logical_w = 640;

void host_video_select_backend(void) {}
void host_video_apply_options(void) {}
int host_frontend_create(void) { return 0; }
void host_frontend_destroy(void) {}
void host_present_frame(void) {}
int present_vsync_owns_cadence(void) { return 0; }
// True while the frame period is positive, as it is from the start. Vsync does not own the cadence
// here, so the two answers agree.
int present_should_wall_pace(void) { return g_frame_period_ms > 0; }
void apply_present_cadence(void) {}
void log_present_cadence(void) {}
void present_cadence_selfcheck(void) {}
