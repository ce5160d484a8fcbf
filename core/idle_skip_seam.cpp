#include "core/idle_skip.h"

// SEAM: core-hle replaces this
extern "C" void psx_idle_detector_reset(u64) {}

// SEAM: core-hle replaces this
// No idle loop is ever skipped.
extern "C" int psx_idle_skip_is_enabled(void) { return 0; }
extern "C" void psx_idle_note_check(CPUState *, u32) {}
