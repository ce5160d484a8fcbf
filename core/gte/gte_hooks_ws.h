// Private to core/gte; include gte.h.
// Widescreen tuning of the perspective projection: the X ratio of ordinary
// geometry, the far-depth rules, the dome expansion of far scenery and the
// depth statistics and probe used to tune its threshold.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// The widescreen engine as the projection and the precise nclip ask it. The
// machine wiring installs the GPU's; null puts the inert one back (the
// picture is never forced to 4:3, projections go uncounted, precise nclip
// stays off).
typedef struct GteWsLink {
  int (*present_native_43)(void);
  void (*note_project)(u32 vertices);
  int (*precise_nclip_enabled)(void);
} GteWsLink;
// Never null.
extern const GteWsLink *g_gte_ws_link;
// Every entry must be set. The link must outlive its use.
void gte_ws_link_install(const GteWsLink *link);

// Display aspect num:den; anything but two positive values means 4:3.
void gte_set_display_aspect(s32 num, s32 den);
int gte_ws_set_suppress(int on);
void gte_ws_set_far_threshold(s32 threshold);
int gte_ws_get_far_threshold(void);
// Reads and resets the depth statistics; each pointer may be null.
void gte_ws_get_sz_stats(s32 *min, s32 *max, s32 *n, s32 *far);
// Returns the numerator of the dome ratio now in force.
int gte_ws_set_dome_expand(int on, s32 num, s32 den);
void gte_dome_probe(int on, s32 threshold);
int gte_dome_probe_dump(u32 *sites, u32 *counts, u32 *maxes, int capacity);
// The call sites (return addresses) whose projections are dome scenery;
// a count of 0 empties the list.
void gte_ws_configure_dome_sites(const u32 *addrs, int count);

PSX_EXTERN_C_END
