/*
 * Gives the machine's records their frame count from host_turn_frames.
 */
#include "frontend/host_links.h"

#include "core/hooks/host_frames.h"
#include "frontend/host_turn_parts.h"

extern "C" void host_links_install(void) { psx_host_frame_count_install(host_turn_frames); }
