// SEAM: cdrom-read replaces this file.
// No sector is ever fetched and no audio plays: a started read only shows in
// the status and the read position.
#include "disc/cdrom.h"
#include "disc/cdrom_sector_path.h"
#include "disc/cdrom_state.h"

void start_read_stream(u8 cmd) {
  g_cdrom.read_min = g_cdrom.seek_min;
  g_cdrom.read_sec = g_cdrom.seek_sec;
  g_cdrom.read_sect = g_cdrom.seek_sect;
  g_cdrom.read_cmd = cmd;
  g_cdrom.reading = 1;
  g_cdrom.stat_reg |= CDROM_STAT_READING;
}

void cdrom_sector_path_advance(u32) {}

u32 cdrom_sector_path_cycles_to_event(void) { return 0xFFFFFFFFu; }

void cdrom_sector_path_reset(void) {}

void cdrom_xa_reset(void) {}

int cdrom_xa_stream_active(void) { return 0; }

void cdrom_sector_timing_note_int1(int) {}

int cdrom_load_in_progress(void) { return 0; }

void cdrom_notify_game_started(void) {}
