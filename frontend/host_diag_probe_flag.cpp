// The probe's switch for the core's cycle counters, alone in its object so
// that the core can link it without pulling in the probe.
#include "platform/psx_host_time.h"

int g_plp_cycle_diag = 0;
