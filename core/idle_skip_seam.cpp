#include "core/idle_skip.h"

// SEAM: core-hle replaces this
extern "C" void psx_idle_detector_reset(u64) {}
