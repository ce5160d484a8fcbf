/*
 * Reads the frame count through one function pointer, which a null install sends back to
 * no_frames.
 */
#include "core/hooks/host_frames/host_frames.h"

static u64 no_frames(void) { return 0; }

static u64 (*s_count)(void) = no_frames;

extern "C" u64 psx_host_frame_count(void) { return s_count(); }

extern "C" void psx_host_frame_count_install(u64 (*count)(void)) { s_count = count ? count : no_frames; }
