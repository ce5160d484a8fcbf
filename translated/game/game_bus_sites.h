// The game's stores the bus treats apart (guest_sites.h of core/bus).
#pragma once

#include "core/bus/guest_sites.h"

PSX_EXTERN_C_BEGIN

extern const PsxBusSite game_bus_sites[];
extern const u32 game_bus_site_count;

PSX_EXTERN_C_END
