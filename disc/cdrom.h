// The CD-ROM controller: ports, command timing, sector delivery and its interrupt.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

u32 cdrom_read(u32 P);
void cdrom_write(u32 P, u32 v);

void cdrom_advance(u32 cycles);
u32 cdrom_cycles_to_irq(u32 imask);
int cdrom_load_in_progress(void);
void cdrom_notify_game_started(void);

PSX_EXTERN_C_END
