// The BIOS's stores the bus treats apart.
#include "translated/bios/bios_dispatch.h"

extern const PsxBusSite ReduZERE_bus_sites[] = {
    // The start-up's clear of the boot scratch words.
    {0xBFC10A00u, PSX_BUS_SITE_SCRATCH_WORDS},
    // Stores of a zero word through a null pointer.
    {0xBFC04E90u, PSX_BUS_SITE_SCRATCH_WORD0},
    {0xBFC04EF0u, PSX_BUS_SITE_SCRATCH_WORD0},
    {0xBFC05164u, PSX_BUS_SITE_SCRATCH_WORD0},
    {0xBFC0D634u, PSX_BUS_SITE_SCRATCH_WORD0},
    {0xBFC3EEB4u, PSX_BUS_SITE_SCRATCH_WORD0},
    {0xBFC405E4u, PSX_BUS_SITE_SCRATCH_WORD0},
    {0xBFC40788u, PSX_BUS_SITE_SCRATCH_WORD0},
    {0xBFC41C50u, PSX_BUS_SITE_SCRATCH_WORD0},
    // The copy loop that feeds GP0 from a0 - 4.
    {0xBFC38B1Cu, PSX_BUS_SITE_GP0_COPY},
};
extern const u32 ReduZERE_bus_site_count = sizeof ReduZERE_bus_sites / sizeof ReduZERE_bus_sites[0];
