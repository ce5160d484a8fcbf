// SEAM: cdrom replaces this file.
#include "disc/cdrom.h"

u32 cdrom_read(u32 P) {
  return P == 0x1F801800u ? 0x18 : 0; // index 0, parameter FIFO empty and not full
}

void cdrom_write(u32, u32) {}

void cdrom_advance(u32) {}

u32 cdrom_cycles_to_irq(u32) { return 0xFFFFFFFFu; }

int cdrom_load_in_progress(void) { return 0; }

void cdrom_notify_game_started(void) {}
