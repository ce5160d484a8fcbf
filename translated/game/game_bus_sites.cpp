#include "translated/game/game_bus_sites.h"

// The boot code's stores of a zero word through a null pointer.
extern const PsxBusSite game_bus_sites[] = {
    {0x80012434u, PSX_BUS_SITE_SCRATCH_WORD0},
    {0x800125ACu, PSX_BUS_SITE_SCRATCH_WORD0},
};
extern const u32 game_bus_site_count = sizeof game_bus_sites / sizeof game_bus_sites[0];
