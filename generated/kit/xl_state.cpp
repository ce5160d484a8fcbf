// Switches of the translated-code kit.
#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_ops.h"

s32 g_xl_leave_at_checks = 0;
u32 g_xl_spin_turns = 0;
XlTraceFn g_xl_trace = nullptr;
