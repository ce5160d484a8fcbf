// CD-DA playback started by Play: one raw sector per single-speed sector
// time into the SPU's CD-audio ring, position reports and the end of play.
#include "devices/spu/cd_audio.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"

#include <string.h>

#define FRAMES_PER_SECTOR 588
#define MAX_SECTORS_PER_STEP 16

static s16 s_frames[FRAMES_PER_SECTOR * 2];

static u16 left_peak(const s16 *frames) {
  u32 peak = 0;
  for (int i = 0; i < FRAMES_PER_SECTOR; ++i) {
    const s32 v = frames[2 * i];
    const u32 m = (u32)(v < 0 ? -v : v);
    if (m > peak) peak = m;
  }
  return (u16)(peak > 0x7FFF ? 0x7FFF : peak);
}

// Every tenth sector of a second: absolute time on even tens, the time
// within the track on odd ones.
static void report_position(const s16 *frames) {
  const s64 abs = g_cdrom.cdda_lba + 150 < 0 ? 0 : (s64)g_cdrom.cdda_lba + 150;
  const int sector = (int)(abs % 75);
  if (sector % 10 != 0) return;
  const int tens = sector / 10;
  const s64 start = (s64)iso_track_start_lba(g_cdrom.iso_handle, g_cdrom.cdda_track);
  u8 r[8];
  r[0] = g_cdrom.stat_reg;
  r[1] = cdrom_bcd((u64)(u32)g_cdrom.cdda_track);
  r[2] = g_cdrom.cdda_lba >= start ? 1 : 0;
  if (tens % 2 == 0) {
    r[3] = cdrom_bcd((u64)abs / 4500);
    r[4] = cdrom_bcd(((u64)abs % 4500) / 75);
    r[5] = (u8)(tens << 4);
  } else {
    const s64 diff = g_cdrom.cdda_lba - start;
    const u64 d = (u64)(diff < 0 ? -diff : diff);
    r[3] = cdrom_bcd(d / 4500);
    r[4] = (u8)(cdrom_bcd((d % 4500) / 75) | 0x80);
    r[5] = cdrom_bcd(d % 75);
  }
  const u16 peak = left_peak(frames);
  r[6] = (u8)peak;
  r[7] = (u8)(peak >> 8);
  cdrom_set_response(r, 8);
  set_irq(1);
  cdrom_irq_announce();
}

// Playback runs on into the next track unless auto-pause, the last track or
// a data track stops it.
static void check_track_end(void) {
  iso_disc *disc = g_cdrom.iso_handle;
  const s32 t = g_cdrom.cdda_track, n = iso_track_count(disc);
  u32 boundary = (t > 0 && t < n) ? iso_track_pregap_lba(disc, t + 1) : iso_sector_count(disc);
  if ((u32)g_cdrom.cdda_lba < boundary) return;
  if ((g_cdrom.mode_reg & CDROM_MODE_CDDA_AUTOPAUSE) || t >= n || !iso_track_is_audio(disc, t + 1)) {
    cdrom_stop_cd_audio();
    g_cdrom.cdda_data_end = 1;
    deliver_cdda_data_end();
  } else {
    g_cdrom.cdda_track = t + 1;
  }
}

static void play_sector(void) {
  u8 raw[FRAMES_PER_SECTOR * 4];
  if (iso_read_raw_sector(g_cdrom.iso_handle, (u32)g_cdrom.cdda_lba, raw, (int)sizeof raw)) {
    for (int i = 0; i < FRAMES_PER_SECTOR * 2; ++i) s_frames[i] = (s16)(raw[2 * i] | raw[2 * i + 1] << 8);
  } else {
    memset(s_frames, 0, sizeof s_frames);
  }
  if ((g_cdrom.mode_reg & CDROM_MODE_CDDA_REPORT) && g_cdrom.irq_flag == 0) report_position(s_frames);
  if (g_cdrom.cd_muted) memset(s_frames, 0, sizeof s_frames);
  cdrom_apply_volume(s_frames, FRAMES_PER_SECTOR);
  spu_cd_audio_push(s_frames, FRAMES_PER_SECTOR);
  ++g_cdrom.cdda_sectors_played;
  trace_cdrom('a', 0, g_cdrom.cdda_lba, (u8)g_cdrom.cdda_track);
  ++g_cdrom.cdda_lba;
  check_track_end();
}

extern "C" void cdrom_cdda_advance(u32 cycles) {
  if (!g_cdrom.cdda_playing) return;
  // 64-bit so that no stored delay can overflow the countdown.
  s64 delay = (s64)g_cdrom.cdda_delay - (s64)cycles;
  for (int i = 0; i < MAX_SECTORS_PER_STEP && g_cdrom.cdda_playing && delay <= 0; ++i) {
    delay += CDROM_SECTOR_CYCLES_1X;
    play_sector();
  }
  if (!g_cdrom.cdda_playing) return; // the end of play cleared the delay
  // A backlog beyond one step is dropped.
  g_cdrom.cdda_delay = delay > 0 ? (s32)delay : CDROM_SECTOR_CYCLES_1X;
}
