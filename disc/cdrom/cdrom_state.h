// Private to disc/cdrom.
// The CD-ROM drive's register file and the routines its port, interrupt,
// command and sector files share.
#pragma once

#include "core/types/types.h"
#include "disc/image/iso.h"

PSX_EXTERN_C_BEGIN

#define CDROM_FIFO_SIZE 16
#define CDROM_SECTOR_BUFFER_SIZE 2340
// Every interrupt waits this long between latching and I_STAT.
#define CDROM_IRQ_PRESENT_DELAY 5000u
#define CDROM_SECTOR_CYCLES_1X 451584
#define CDROM_SECTOR_CYCLES_2X 225792
#define CDROM_VBLANK_CYCLES 564480
#define CDROM_MIN_DELAY 500

#define CDROM_STAT_ERROR 0x01u
#define CDROM_STAT_MOTOR 0x02u
#define CDROM_STAT_SEEK_ERROR 0x04u
#define CDROM_STAT_ID_ERROR 0x08u
#define CDROM_STAT_SHELL_OPEN 0x10u
#define CDROM_STAT_READING 0x20u
#define CDROM_STAT_SEEKING 0x40u
#define CDROM_STAT_PLAYING 0x80u

#define CDROM_MODE_CDDA_AUTOPAUSE 0x02u
#define CDROM_MODE_CDDA_REPORT 0x04u
#define CDROM_MODE_XA_FILTER 0x08u
#define CDROM_MODE_RAW_SECTOR 0x20u
#define CDROM_MODE_XA_ADPCM 0x40u
#define CDROM_MODE_DOUBLE_SPEED 0x80u

typedef struct CdromPending {
  u8 command;
  s32 active;
  s32 scheduled; // set with active, cleared only by reset
  u64 due;
} CdromPending;

typedef struct CdromQueuedCommand {
  u8 command;
  u8 params[CDROM_FIFO_SIZE];
  s32 param_count;
  s32 valid;
} CdromQueuedCommand;

typedef struct CdromProbe {
  u64 count;
  u64 cycles;
} CdromProbe;

typedef struct CdromState {
  // Ports and interrupts.
  u8 index_reg;
  u8 request_reg; // bit 7: the guest wants sector data
  u8 irq_enable;
  u8 irq_flag; // latched INT number in bits 0-2
  s32 intc_request_latched; // the latched interrupt reached I_STAT
  s32 irq_generation;
  s32 intc_latched_generation;
  u64 irq_present_due; // 0: at once
  u8 param_fifo[CDROM_FIFO_SIZE];
  s32 param_count;
  u8 response_fifo[CDROM_FIFO_SIZE];
  s32 response_read, response_count;
  u8 sector_buffer[CDROM_SECTOR_BUFFER_SIZE];
  s32 sector_read_pos, sector_size, sector_available;
  u8 stat_reg, mode_reg;
  u8 cd_pending_vol[4], cd_decode_vol[4]; // LL, LR, RL, RR; 0x80 is unity
  CdromPending pending;
  CdromQueuedCommand queued_cmd;
  u8 pending_dataready, pending_dataready_stat;
  u64 dataready_fires;
  iso_disc *iso_handle;
  u8 licence[4]; // GetID bytes 4-7 for the mounted disc's region

  // Command state.
  u8 seek_min, seek_sec, seek_sect;
  s32 setloc_lba; // -1 after reset
  s32 setloc_seek_far;
  u8 filter_file, filter_channel, cd_muted;
  CdromProbe probe_read_start, probe_pause, probe_seek, probe_motor, probe_stop;

  // The data read and CD-audio playback the commands start and stop; the
  // sector path advances them.
  s32 reading;
  u8 read_cmd;
  s32 read_min, read_sec, read_sect;
  s32 read_delay;
  u64 timing_next_due;
  u64 int1_pended, int1_lost;
  u8 last_sector_buffer[CDROM_SECTOR_BUFFER_SIZE];
  s32 last_sector_lba; // -1 while none was read
  u32 last_sector_size;
  s32 last_sector_frame;
  u8 last_sector_mode, last_sector_have_raw, last_sector_raw_mode;
  u8 last_sector_xa_file, last_sector_xa_channel, last_sector_xa_submode, last_sector_xa_coding;
  s32 cdda_playing, cdda_track, cdda_lba, cdda_delay, cdda_data_end;
  u64 cdda_sectors_played;

  // XA-ADPCM decoder: entry 0 the last sample, entry 1 the one before.
  s32 xa_hist_l[2], xa_hist_r[2];
  u8 xa_stream_file, xa_stream_channel, xa_stream_coding; // 0xFF when none
  u32 xa_stream_active;
} CdromState;

extern CdromState g_cdrom;
// Sector-time divisor (0 = instant mode) and the instant-mode budget in
// sectors per vertical blank.
extern s32 g_disc_speed_divisor;
extern s32 g_instant_max_per_frame;
// The divisor that applies once the game proper starts.
extern s32 g_game_divisor;

// Interrupts.
void set_irq(u8 n);
// After a latch: the masked trace, then the presentation check.
void cdrom_irq_announce(void);
void present_cdrom_irq(void);
void deliver_cdda_data_end(void);
// Cycles from now to `due`, 0 when passed, capped at 0x7FFFFFFF.
u32 cdrom_cycles_until(u64 due);

// Commands.
void exec_command(u8 cmd);
void process_pending(void);
// The queued command runs when no interrupt is latched.
void cdrom_run_queued_command(void);
void cdrom_set_response(const u8 *bytes, int count);

// The data read and CD audio stop (a held INT1 is dropped).
void cdrom_stop_data_read(void);
void cdrom_stop_cd_audio(void);

// Drive trace and command history.
void trace_cdrom(char kind, s32 value, s32 datum, u8 width);
void record_command_history(char kind, u8 command, const u8 *params, int count);
void cd_bisect_cmd_log(const char *tag, u8 command, const u8 *params, int count);
void cdrom_debug_reset_rings(void);

// Disc positions.
static inline u8 cdrom_bcd(u64 x) { return (u8)((x / 10) * 16 + x % 10); }
static inline u8 cdrom_from_bcd(u8 b) { return (u8)(b - (b / 16) * 6); }
static inline s32 cdrom_msf_to_lba(s32 m, s32 s, s32 f) { return (m * 60 + s) * 75 + f - 150; }
// Minute, second, sector in BCD of abs (taken as 0 when negative).
static inline void cdrom_abs_to_bcd_msf(s64 abs, u8 *out) {
  u64 a = abs < 0 ? 0u : (u64)abs;
  out[0] = cdrom_bcd(a / 4500);
  out[1] = cdrom_bcd((a % 4500) / 75);
  out[2] = cdrom_bcd(a % 75);
}
static inline s32 cdrom_read_position_lba(void) {
  return cdrom_msf_to_lba(g_cdrom.read_min, g_cdrom.read_sec, g_cdrom.read_sect);
}

PSX_EXTERN_C_END
