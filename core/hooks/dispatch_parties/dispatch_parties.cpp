#include "core/hooks/dispatch_parties/dispatch_parties.h"

// On until a party first switches: the slow road does what the fast one does
// while every party is off.
u32 g_fntrace_parties = 1;
