// The command set: first responses at once, second responses scheduled.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "devices/spu/cd_audio.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"

#include <string.h>

// Runs commands in up to two stages. exec_command copies the parameters, clears the old response
// and dispatches through run, which answers at once with INT3 or INT5. A command with a second
// stage stores it through schedule in the single g_cdrom.pending slot. process_pending, called
// from cdrom_advance, completes it once its cycle is reached and the previous interrupt is
// acknowledged, with INT2, or INT5 when GetID finds no disc.
#define INT2 2
#define INT3 3
#define INT5 5

#define MOTOR_CYCLES 30000u
#define NEAR_SEEK_CYCLES 2048u
#define FAR_SEEK_CYCLES 1806336u // 0x1B9000
#define FAR_SEEK_SECTORS 17
#define INIT_CYCLES 0x20000u
#define GETID_CYCLES 33868u
#define READTOC_CYCLES 30000000u

// Replaces the whole response and rewinds the read position, so unread bytes of the previous one
// are dropped. A count of 0 empties the FIFO and never touches bytes, which may then be null.
extern "C" void cdrom_set_response(const u8 *bytes, int count) {
  if (count < 0) count = 0;
  if (count > CDROM_FIFO_SIZE) count = CDROM_FIFO_SIZE;
  if (count) memcpy(g_cdrom.response_fifo, bytes, (size_t)count);
  g_cdrom.response_read = 0;
  g_cdrom.response_count = count;
}

static void reply(u8 irq, const u8 *bytes, int count) {
  cdrom_set_response(bytes, count);
  set_irq(irq);
}

// or_bits appear only in this response; stat_reg itself is unchanged, so an error bit does not
// persist into the next status.
static void reply_stat(u8 irq, u8 or_bits) {
  u8 b = g_cdrom.stat_reg | or_bits;
  reply(irq, &b, 1);
}

static void reply_stat2(u8 irq, u8 or_bits, u8 second) {
  u8 b[2] = {(u8)(g_cdrom.stat_reg | or_bits), second};
  reply(irq, b, 2);
}

static u8 disc_stat(void) { return cdrom_has_disc() ? CDROM_STAT_MOTOR : CDROM_STAT_SHELL_OPEN; }

// Sector-time divisor, or instant mode's share of a vertical blank.
static u32 scaled_delay(u32 base) {
  // With divisor 4 a far seek takes 1806336 / 4 = 451584 cycles. Divisor 0 ignores base, so near
  // and far seeks then cost the same. The inner test keeps a budget of 0 or less from dividing by
  // zero.
  u32 d = g_disc_speed_divisor ? base / (u32)g_disc_speed_divisor
                               : CDROM_VBLANK_CYCLES / (u32)(g_instant_max_per_frame > 0 ? g_instant_max_per_frame : 1);
  return d < CDROM_MIN_DELAY ? CDROM_MIN_DELAY : d;
}

static u32 motor_delay(void) { return scaled_delay(MOTOR_CYCLES); }

static u32 seek_delay(void) { return scaled_delay(g_cdrom.setloc_seek_far ? FAR_SEEK_CYCLES : NEAR_SEEK_CYCLES); }

// From the LBA being read or played back; a flat 5,000 with neither.
static u32 pause_delay(void) {
  s32 lba;
  if (g_cdrom.reading)
    lba = cdrom_read_position_lba();
  else if (g_cdrom.stat_reg & (CDROM_STAT_READING | CDROM_STAT_PLAYING))
    lba = g_cdrom.last_sector_lba;
  else
    return 5000;
  // LBA 4500 gives 42596 + 1124584 = 1167180 cycles at double speed and 2334360 at single speed.
  // The 64-bit arithmetic keeps the product from overflowing before the result is capped to 32
  // bits.
  u64 d = (u64)(lba < 0 ? 0 : lba) * 42596u / 4500u + 1124584u;
  if (!(g_cdrom.mode_reg & CDROM_MODE_DOUBLE_SPEED)) d *= 2;
  return d > 0xFFFFFFFFu ? 0xFFFFFFFFu : (u32)d;
}

// There is one slot, so a new second response replaces one still waiting. The due time is an
// absolute cycle count; probe, which may be null, totals the delays for the statistics.
static void schedule(u8 cmd, u32 delay, CdromProbe *probe) {
  g_cdrom.pending.command = cmd;
  g_cdrom.pending.active = 1;
  g_cdrom.pending.scheduled = 1;
  g_cdrom.pending.due = psx_cycle_count + delay;
  if (probe) {
    ++probe->count;
    probe->cycles += delay;
  }
}

// The drive's position: the last sector read, else the Setloc target.
static s32 drive_position(void) {
  return g_cdrom.last_sector_lba >= 0 ? g_cdrom.last_sector_lba : g_cdrom.setloc_lba;
}

static void setloc(const u8 *p, int n) {
  if (n < 3) return;
  // Taken before setloc_lba changes, since drive_position falls back to it when no sector has been
  // read; later, the distance would come out as 0.
  s32 old = drive_position();
  g_cdrom.seek_min = cdrom_from_bcd(p[0]);
  g_cdrom.seek_sec = cdrom_from_bcd(p[1]);
  g_cdrom.seek_sect = cdrom_from_bcd(p[2]);
  g_cdrom.setloc_lba = cdrom_msf_to_lba(g_cdrom.seek_min, g_cdrom.seek_sec, g_cdrom.seek_sect);
  s32 distance = g_cdrom.setloc_lba - old;
  if (distance < 0) distance = -distance;
  // From LBA 100, a target of 116 is near and 117 is far, in either direction. The flag sets the
  // delay of the next seek.
  g_cdrom.setloc_seek_far = distance >= FAR_SEEK_SECTORS;
  cdrom_warm_route_on_setloc(g_cdrom.setloc_lba);
}

// Stop, Pause, Init: the read and the audio end, XA and the ring are reset.
static void halt_playback_and_read(void) {
  cdrom_stop_data_read();
  cdrom_stop_cd_audio();
  cdrom_xa_reset();
  spu_cd_audio_reset();
}

// The track whose pregap starts at or before lba, 0 when none.
static int track_at(s32 lba) {
  int count = iso_track_count(g_cdrom.iso_handle);
  int track = 0;
  // Stops at the first pregap beyond lba, so it relies on pregaps that ascend with the track
  // number.
  for (int t = 1; t <= count && (s64)iso_track_pregap_lba(g_cdrom.iso_handle, t) <= lba; ++t) track = t;
  return track;
}

static void play(const u8 *p, int n) {
  if (!cdrom_has_disc()) {
    reply_stat(INT5, CDROM_STAT_ERROR);
    return;
  }
  iso_disc *disc = g_cdrom.iso_handle;
  // The track number is BCD. Without one, or with 0, playback starts at the Setloc target, or at
  // LBA 0 if there is none.
  int track = (n >= 1 && p[0] != 0) ? cdrom_from_bcd(p[0]) : 0;
  const bool explicit_track = track != 0;
  s32 start;
  if (explicit_track) {
    start = (s32)iso_track_start_lba(disc, track);
  } else {
    start = g_cdrom.setloc_lba < 0 ? 0 : g_cdrom.setloc_lba;
    track = track_at(start);
  }
  if (track >= 1 && track <= iso_track_count(disc) && iso_track_is_audio(disc, track)) {
    cdrom_stop_data_read();
    spu_cd_audio_reset();
    g_cdrom.cdda_data_end = 0;
    g_cdrom.cdda_playing = 1;
    g_cdrom.cdda_track = track;
    g_cdrom.cdda_lba = start;
    g_cdrom.cdda_delay = CDROM_SECTOR_CYCLES_1X;
  } else if (explicit_track) {
    reply_stat2(INT5, CDROM_STAT_ERROR, 0x10);
    return;
  } else {
    // Nothing playable at the target, yet the status says playing.
    cdrom_stop_data_read();
    g_cdrom.cdda_data_end = 0;
  }
  // 0x1D keeps bits 0, 2, 3 and 4, dropping the old activity bits before the playing and motor
  // bits are set.
  g_cdrom.stat_reg = (g_cdrom.stat_reg & 0x1D) | CDROM_STAT_PLAYING | CDROM_STAT_MOTOR;
  reply_stat(INT3, 0);
}

static void getloc_l(void) {
  // Before any sector has been fetched, the position of the read stands in for it.
  s32 lba = g_cdrom.last_sector_lba >= 0 ? g_cdrom.last_sector_lba : cdrom_read_position_lba();
  u8 r[8];
  // Absolute disc time runs 150 sectors, or two seconds, ahead of the LBA: LBA 0 is 00:02:00.
  cdrom_abs_to_bcd_msf((s64)lba + 150, r);
  r[3] = g_cdrom.last_sector_have_raw ? g_cdrom.last_sector_raw_mode : 2;
  r[4] = g_cdrom.last_sector_xa_file;
  r[5] = g_cdrom.last_sector_xa_channel;
  r[6] = g_cdrom.last_sector_xa_submode;
  r[7] = g_cdrom.last_sector_xa_coding;
  reply(INT3, r, 8);
}

static void getloc_p(void) {
  s32 pos, start = 0;
  int track = 1;
  if (g_cdrom.cdda_playing) {
    pos = g_cdrom.cdda_lba;
    track = g_cdrom.cdda_track;
    start = (s32)iso_track_start_lba(g_cdrom.iso_handle, track);
  } else if (g_cdrom.reading) {
    pos = cdrom_read_position_lba();
  } else {
    pos = drive_position();
  }
  u8 r[8];
  r[0] = cdrom_bcd((u32)track);
  r[1] = 0x01;
  // Outside CD-DA playback start is 0 and the track is 1, so LBA 300 reports a relative time of 4
  // seconds and an absolute one of 6.
  cdrom_abs_to_bcd_msf((s64)pos - start, r + 2);
  cdrom_abs_to_bcd_msf((s64)pos + 150, r + 5);
  reply(INT3, r, 8);
}

static void get_tn(void) {
  int last = cdrom_has_disc() ? iso_track_count(g_cdrom.iso_handle) : 1;
  u8 r[3] = {g_cdrom.stat_reg, 0x01, cdrom_bcd((u32)(last < 1 ? 1 : last))};
  reply(INT3, r, 3);
}

static void get_td(const u8 *p, int n) {
  if (!cdrom_has_disc()) {
    reply_stat2(INT5, CDROM_STAT_ERROR, 0x80);
    return;
  }
  u8 raw = n >= 1 ? p[0] : 0;
  int track = cdrom_from_bcd(raw);
  // Track 0 and the raw byte 0xAA both ask for the end of the disc. The raw byte is compared
  // because 0xAA is not valid BCD.
  u32 lba = (track == 0 || raw == 0xAA) ? iso_sector_count(g_cdrom.iso_handle)
                                        : iso_track_start_lba(g_cdrom.iso_handle, track);
  u8 msf[3];
  cdrom_abs_to_bcd_msf((s64)lba + 150, msf);
  // Only minutes and seconds are returned; the sector part of msf is dropped.
  u8 r[3] = {g_cdrom.stat_reg, msf[0], msf[1]};
  reply(INT3, r, 3);
}

static void seek(u8 cmd) {
  if (!cdrom_has_disc()) {
    reply_stat(INT5, CDROM_STAT_ERROR | CDROM_STAT_SEEK_ERROR);
    return;
  }
  cdrom_xa_reset();
  spu_cd_audio_reset();
  cdrom_stop_cd_audio();
  // Set before the reply, so that the first response already shows the seek; process_pending
  // clears the bit on completion.
  g_cdrom.stat_reg = (g_cdrom.stat_reg & 0x3F) | CDROM_STAT_SEEKING;
  reply_stat(INT3, 0);
  schedule(cmd, seek_delay(), &g_cdrom.probe_seek);
}

static void test(const u8 *p, int n) {
  static const u8 kVersion[4] = {0x94, 0x09, 0x19, 0xC0};
  if (n >= 1 && p[0] == 0x20)
    reply(INT3, kVersion, 4);
  else
    reply_stat(INT3, 0);
}

static void run(u8 cmd, const u8 *p, int n) {
  switch (cmd) {
  case 0x01: // Getstat
    g_cdrom.stat_reg |= disc_stat();
    reply_stat(INT3, 0);
    break;
  case 0x02: // Setloc
    setloc(p, n);
    reply_stat(INT3, 0);
    break;
  case 0x03: play(p, n); break;
  case 0x06: // ReadN
  case 0x1B: // ReadS
    if (!cdrom_has_disc()) {
      reply_stat(INT5, CDROM_STAT_ERROR);
      break;
    }
    start_read_stream(cmd);
    reply_stat(INT3, 0);
    break;
  case 0x07: // MotorOn
    if (g_cdrom.stat_reg & CDROM_STAT_MOTOR) {
      reply_stat2(INT5, CDROM_STAT_ERROR, 0x20);
      break;
    }
    reply_stat(INT3, 0);
    // An active XA stream gets the full motor time, whatever the disc speed.
    schedule(cmd, cdrom_xa_stream_active() ? MOTOR_CYCLES : motor_delay(), &g_cdrom.probe_motor);
    break;
  case 0x08: // Stop
    halt_playback_and_read();
    // Bit 1 survives into the first response; process_pending clears it with 0x1D when the stop
    // completes.
    g_cdrom.stat_reg &= 0x1F;
    reply_stat(INT3, 0);
    schedule(cmd, motor_delay(), &g_cdrom.probe_stop);
    break;
  case 0x09: { // Pause
    // Must come first: the delay depends on the reading state and the status bits, which the next
    // lines end or clear.
    u32 delay = pause_delay();
    halt_playback_and_read();
    g_cdrom.stat_reg &= (u8)~(CDROM_STAT_READING | CDROM_STAT_PLAYING);
    reply_stat(INT3, 0);
    schedule(cmd, delay, &g_cdrom.probe_pause);
    break;
  }
  case 0x0A: // Init
    halt_playback_and_read();
    g_cdrom.stat_reg = disc_stat();
    reply_stat(INT3, 0);
    schedule(cmd, INIT_CYCLES, nullptr);
    break;
  case 0x0B: // Mute
  case 0x0C: // Demute
    g_cdrom.cd_muted = cmd == 0x0B;
    reply_stat(INT3, 0);
    break;
  case 0x0D: // Setfilter
    if (n >= 2) {
      g_cdrom.filter_file = p[0];
      g_cdrom.filter_channel = p[1];
      cdrom_xa_reset();
    }
    reply_stat(INT3, 0);
    break;
  case 0x0E: // Setmode
    if (n >= 1) {
      g_cdrom.mode_reg = p[0];
      // Turning XA-ADPCM off discards decoder state and buffered audio; leaving it on keeps a
      // running stream intact.
      if (!(p[0] & CDROM_MODE_XA_ADPCM)) {
        cdrom_xa_reset();
        spu_cd_audio_reset();
      }
    }
    reply_stat(INT3, 0);
    break;
  case 0x0F: { // Getparam
    u8 r[5] = {g_cdrom.stat_reg, g_cdrom.mode_reg, 0x00, g_cdrom.filter_file, g_cdrom.filter_channel};
    reply(INT3, r, 5);
    break;
  }
  case 0x10: getloc_l(); break;
  case 0x11: getloc_p(); break;
  case 0x13: get_tn(); break;
  case 0x14: get_td(p, n); break;
  case 0x15: // SeekL
  case 0x16: // SeekP
    seek(cmd);
    break;
  case 0x19: test(p, n); break;
  case 0x1A: // GetID
    reply_stat(INT3, 0);
    schedule(cmd, GETID_CYCLES, nullptr);
    break;
  case 0x1E: // ReadTOC
    reply_stat(INT3, 0);
    schedule(cmd, READTOC_CYCLES, nullptr);
    break;
  default: reply_stat(INT5, CDROM_STAT_ERROR); break;
  }
}

extern "C" void exec_command(u8 cmd) {
  trace_cdrom('C', 0, cmd, 0);
  event_ring_record_aux(9, 17, cmd);
  u8 params[CDROM_FIFO_SIZE];
  int n = g_cdrom.param_count < 0 ? 0 : g_cdrom.param_count > CDROM_FIFO_SIZE ? CDROM_FIFO_SIZE : g_cdrom.param_count;
  // The handlers work on this copy, and n limits how much of it counts as parameters. The FIFO is
  // emptied only after run, even when the command fails.
  memcpy(params, g_cdrom.param_fifo, sizeof params);
  cdrom_set_response(nullptr, 0);
  run(cmd, params, n);
  g_cdrom.param_count = 0;
  cdrom_irq_announce();
  record_command_history('C', cmd, params, n);
  cd_bisect_cmd_log("ISSUE", cmd, params, n);
}

static void get_id_done(void) {
  if (!cdrom_has_disc()) {
    reply_stat2(INT5, CDROM_STAT_ID_ERROR, 0x80);
    return;
  }
  u8 r[8] = {g_cdrom.stat_reg, 0x00, 0x20, 0x00};
  memcpy(r + 4, g_cdrom.licence, 4);
  reply(INT2, r, 8);
}

extern "C" void process_pending(void) {
  CdromPending &p = g_cdrom.pending;
  // A due response waits until irq_flag is 0, since set_irq would otherwise overwrite an interrupt
  // the guest has not acknowledged.
  if (!p.active || psx_cycle_count < p.due || g_cdrom.irq_flag != 0) return;
  p.active = 0;
  p.due = 0;
  cdrom_set_response(nullptr, 0);
  switch (p.command) {
  case 0x07: g_cdrom.stat_reg |= CDROM_STAT_MOTOR; break;
  case 0x08: g_cdrom.stat_reg &= 0x1D; break;
  case 0x09: g_cdrom.stat_reg &= 0xDF; break;
  case 0x15:
  case 0x16:
    g_cdrom.stat_reg &= 0xBF;
    // The far distance is used up: another seek without a new Setloc takes the near delay.
    g_cdrom.setloc_seek_far = 0;
    break;
  default: break;
  }
  // Replies come after the status update above, so the second response carries the new bits.
  if (p.command == 0x1A)
    get_id_done();
  else
    reply_stat(INT2, 0);
  cdrom_irq_announce();
  cd_bisect_cmd_log("DONE", p.command, nullptr, 0);
}

extern "C" s32 cdrom_get_setloc_lba(void) { return g_cdrom.setloc_lba; }
