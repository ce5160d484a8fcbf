/*
 * Holds the one shared drive state and the routines that bring it to rest. cdrom_init resets the
 * registers first, then swaps the image if it was given a path, and derives the status byte last
 * because that depends on whether a disc ended up mounted. The debug rings are cleared before the
 * 'N' event is traced, so that event is their first record.
 */
#include "devices/spu/cd_audio.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_licence.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"

#include <string.h>

CdromState g_cdrom;
s32 g_disc_speed_divisor = 1;
s32 g_instant_max_per_frame = 32;

static const u8 kUnityVolume[4] = {0x80, 0x00, 0x00, 0x80};

extern "C" void cdrom_stop_data_read(void) {
  g_cdrom.reading = 0;
  g_cdrom.read_cmd = 0;
  g_cdrom.read_delay = 0;
  g_cdrom.timing_next_due = 0;
  g_cdrom.pending_dataready = 0;
  g_cdrom.pending_dataready_stat = 0;
}

extern "C" void cdrom_stop_cd_audio(void) {
  g_cdrom.cdda_playing = 0;
  g_cdrom.cdda_track = 0;
  g_cdrom.cdda_delay = 0;
  g_cdrom.cdda_data_end = 0;
  g_cdrom.stat_reg &= (u8)~CDROM_STAT_PLAYING;
}

// Everything but the mounted image and its licence letters.
static void reset_registers(void) {
  iso_disc *disc = g_cdrom.iso_handle;
  u8 licence[4];
  memcpy(licence, g_cdrom.licence, sizeof licence);
  // This assignment wipes the whole struct, so the image handle is carried across it; cdrom_init
  // still needs the handle to close the old image.
  g_cdrom = CdromState{};
  g_cdrom.iso_handle = disc;
  memcpy(g_cdrom.licence, licence, sizeof licence);

  g_disc_speed_divisor = 1;
  g_cdrom.irq_enable = 0x1F;
  g_cdrom.last_sector_lba = -1;
  g_cdrom.setloc_lba = -1;
  memcpy(g_cdrom.cd_pending_vol, kUnityVolume, 4);
  memcpy(g_cdrom.cd_decode_vol, kUnityVolume, 4);
  cdrom_sector_path_reset();
  cdrom_xa_reset();
  spu_cd_audio_reset();
}

extern "C" void cdrom_init(const char *path) {
  reset_registers();
  if (path) {
    if (g_cdrom.iso_handle) iso_close(g_cdrom.iso_handle);
    g_cdrom.iso_handle = iso_open(path);
    // The previous disc's letters must not survive an image that fails to open.
    memset(g_cdrom.licence, 0, sizeof g_cdrom.licence);
    if (g_cdrom.iso_handle) cdrom_licence_for_disc(path, g_cdrom.licence);
  }
  g_cdrom.stat_reg = cdrom_has_disc() ? CDROM_STAT_MOTOR : CDROM_STAT_SHELL_OPEN;
  cdrom_debug_reset_rings();
  trace_cdrom('N', 0, cdrom_has_disc(), 0);
}

extern "C" int cdrom_has_disc(void) { return g_cdrom.iso_handle != nullptr; }
