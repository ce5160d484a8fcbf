// Private to debug/freeze.
// Stack walks of the emulation thread as JSON arrays of named frames.
#pragma once

#include "debug/crash/report_text.h"

// One walk of the watched thread; "[]" from that thread itself, without
// one, or when it does not answer in time. Not for signal handlers.
void freeze_main_stack_json(ReportText *t);
