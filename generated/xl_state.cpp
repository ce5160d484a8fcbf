// Switches of the translated-code kit.
#include "generated/kit/xl_frame.h"

s32 g_xl_leave_at_checks = 0;
