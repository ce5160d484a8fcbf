// Public header of debug/recording.
// The recorder's sections of a freeze dump, each one JSON array of at most
// limit entries, built with the signal-safe report text.
#pragma once

#include "core/types/types.h"
#include "debug/crash/report_text.h"

// The newest held frames, oldest first; "[]" without history, with limit 0 or nothing recorded.
void freeze_section_frame_history(ReportText *t, u32 limit);
// The member name, the section and ",\n" for every recorder section, in dump order.
void freeze_sections_write(ReportText *t);
