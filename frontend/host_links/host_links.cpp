/*
 * Runs the start-up installers in one call, machine wiring first, and hands over a table of four
 * on-screen display functions. The table has static storage, so the pointer given away stays valid
 * for the whole run.
 */
#include "frontend/host_links/host_links.h"

#include "core/hooks/host_frames/host_frames.h"
#include "devices/machine/machine.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_savestate/host_savestate.h"
#include "frontend/turn/host_turn_parts.h"
#include "gpu/gpu_osd.h"
#include "text_xlate/text_xlate.h"

static const GpuOsdSource s_osd = {host_osd_needs_present, host_osd_image, host_osd_volume_image,
                                   host_osd_present_done};

extern "C" void host_links_install(void) {
  machine_wiring_install();
  psx_host_frame_count_install(host_turn_frames);
  gpu_osd_install(&s_osd);
  text_xlate_install();
  host_savestate_install();
}
