// The drive's savestate section: 4,931 packed little-endian bytes. Cycle
// deadlines are stored as cycles remaining and rebuilt on load.
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/cpu/cycles.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_state.h"

#include <stdio.h>
#include <string.h>

// Packs the drive's state into a fixed byte layout and restores it. Saving captures the register
// file and a few globals into scratch copies, then walk() passes every stored field through a
// Cursor that writes. Loading runs the same walk with a Cursor that reads, checks the ranges,
// turns the remaining cycles back into deadlines and only then replaces the live state. Sizing is
// a saving walk without a buffer, so the three cannot disagree about the layout.
#define SAVED_LBA_MIN (-150)
#define SAVED_LBA_MAX 0x1FFFFFFF
// Keeps the conversion to a sector number within 32 bits: 100,000 minutes are 450,000,000 sectors.
#define SAVED_READ_MIN_MAX 100000
#define INSTANT_RATE_MAX 4096

// What the section holds beside the register file.
typedef struct SectionExtras {
  // Cycles left until irq_present_due, as the cycle counter may stand elsewhere when the state is
  // loaded.
  s32 present_delay;
  s32 pending_left;
  // The pace settings live in globals outside CdromState, so they travel here.
  s32 divisor, game_divisor, budget;
  s32 frame; // written as 0 so that identical machines give identical bytes
  // Written as zeros and ignored on load; they hold their place in the layout.
  u8 reserved_bytes[12];
  s32 reserved_word;
} SectionExtras;

// One walk serves saving, loading and sizing, so the layout is written once.
template <bool Save> struct Cursor {
  u8 *out;
  const u8 *in;
  u32 cap;
  // Advances even when nothing is copied, which is what makes a sizing walk possible.
  u32 pos;
  void bytes(void *p, u32 n) {
    if constexpr (Save) {
      // A null `out` only counts, and a field that would pass `cap` is left out whole.
      if (out && pos + n <= cap) memcpy(out + pos, p, n);
    } else {
      // No bound is checked here: cdrom_snapshot_read must first have matched the length to the
      // walk's size.
      memcpy(p, in + pos, n);
    }
    pos += n;
  }
  void u8v(u8 &v) { bytes(&v, 1); }
  void s32v(s32 &v) {
    u8 b[4];
    // Going through four explicit bytes fixes the order whatever the host's own byte order is.
    if constexpr (Save) psx_le_put32(b, (u32)v);
    bytes(b, 4);
    if constexpr (!Save) v = (s32)psx_le_get32(b);
  }
  void u32v(u32 &v) {
    s32 w = (s32)v;
    s32v(w);
    v = (u32)w;
  }
  void u64v(u64 &v) {
    // Serves both directions: saving writes the halves, low word first, and puts the same value
    // back; loading replaces both halves before they are joined.
    u32 lo = (u32)v, hi = (u32)(v >> 32);
    u32v(lo);
    u32v(hi);
    v = (u64)hi << 32 | lo;
  }
};

// The order of these calls is the format. Adding, removing or resizing a field changes the total,
// and cdrom_snapshot_read then refuses sections of the former length. The absolute deadlines and
// the disc handle are not among the fields.
template <typename C> static void walk(C &c, CdromState &s, SectionExtras &x) {
  c.u8v(s.index_reg);
  c.u8v(s.stat_reg);
  c.u8v(s.request_reg);
  c.u8v(s.irq_enable);
  c.u8v(s.irq_flag);
  c.s32v(s.intc_request_latched);
  c.s32v(s.irq_generation);
  c.s32v(s.intc_latched_generation);
  c.s32v(x.present_delay);
  c.bytes(s.param_fifo, CDROM_FIFO_SIZE);
  c.s32v(s.param_count);
  c.bytes(s.response_fifo, CDROM_FIFO_SIZE);
  c.s32v(s.response_read);
  c.s32v(s.response_count);
  c.bytes(s.sector_buffer, CDROM_SECTOR_BUFFER_SIZE);
  c.s32v(s.sector_read_pos);
  c.s32v(s.sector_available);
  c.s32v(s.sector_size);
  c.bytes(s.last_sector_buffer, CDROM_SECTOR_BUFFER_SIZE);
  c.s32v(s.last_sector_lba);
  c.u32v(s.last_sector_size);
  c.bytes(x.reserved_bytes, sizeof x.reserved_bytes);
  c.s32v(x.reserved_word);
  c.s32v(x.frame);
  c.u8v(s.last_sector_mode);
  c.u8v(s.last_sector_have_raw);
  c.u8v(s.last_sector_raw_mode);
  c.u8v(s.last_sector_xa_file);
  c.u8v(s.last_sector_xa_channel);
  c.u8v(s.last_sector_xa_submode);
  c.u8v(s.last_sector_xa_coding);
  c.u8v(s.seek_min);
  c.u8v(s.seek_sec);
  c.u8v(s.seek_sect);
  c.s32v(s.setloc_lba);
  c.s32v(s.setloc_seek_far);
  c.s32v(s.reading);
  c.s32v(s.read_min);
  c.s32v(s.read_sec);
  c.s32v(s.read_sect);
  c.u8v(s.mode_reg);
  c.u8v(s.read_cmd);
  c.s32v(s.read_delay);
  c.u8v(s.filter_file);
  c.u8v(s.filter_channel);
  c.u8v(s.cd_muted);
  c.s32v(s.cdda_playing);
  c.s32v(s.cdda_track);
  c.s32v(s.cdda_lba);
  c.s32v(s.cdda_delay);
  c.s32v(s.cdda_data_end);
  c.u64v(s.cdda_sectors_played);
  c.s32v(s.xa_hist_l[0]);
  c.s32v(s.xa_hist_l[1]);
  c.s32v(s.xa_hist_r[0]);
  c.s32v(s.xa_hist_r[1]);
  c.u8v(s.xa_stream_file);
  c.u8v(s.xa_stream_channel);
  c.u8v(s.xa_stream_coding);
  c.u32v(s.xa_stream_active);
  c.s32v(x.divisor);
  c.s32v(x.game_divisor);
  c.s32v(x.budget);
  c.u8v(s.pending.command);
  c.s32v(s.pending.active);
  c.s32v(x.pending_left);
  c.s32v(s.pending.scheduled);
  c.u8v(s.queued_cmd.command);
  c.bytes(s.queued_cmd.params, CDROM_FIFO_SIZE);
  c.s32v(s.queued_cmd.param_count);
  c.s32v(s.queued_cmd.valid);
  c.u8v(s.pending_dataready);
  c.u8v(s.pending_dataready_stat);
}

// Scratch copies: the register file is too large for a guest fiber's stack.
static CdromState s_state;
// Saving and loading share this pair, so the two must not overlap; each fills both copies afresh
// before use.
static SectionExtras s_extras;

static void capture(void) {
  s_state = g_cdrom;
  s_extras = SectionExtras{};
  s_extras.present_delay = (s32)cdrom_cycles_until(g_cdrom.irq_present_due);
  // An inactive command's deadline means nothing, so 0 is stored and a stale one cannot change the
  // bytes.
  s_extras.pending_left = g_cdrom.pending.active ? (s32)cdrom_cycles_until(g_cdrom.pending.due) : 0;
  s_extras.divisor = g_disc_speed_divisor;
  s_extras.game_divisor = g_game_divisor;
  s_extras.budget = g_instant_max_per_frame;
}

extern "C" u32 cdrom_snapshot_bytes(void) {
  // A saving walk puts back the values it found, so sizing leaves the scratch copies as they were
  // and can run between capture() and the write.
  Cursor<true> c{nullptr, nullptr, 0, 0};
  walk(c, s_state, s_extras);
  return c.pos;
}

extern "C" void cdrom_snapshot_write(u8 *buffer) {
  if (!buffer) return;
  capture();
  // The caller's buffer must hold cdrom_snapshot_bytes() bytes; its size is not passed in.
  Cursor<true> c{buffer, nullptr, cdrom_snapshot_bytes(), 0};
  walk(c, s_state, s_extras);
}

typedef struct FieldRange {
  const char *name;
  // 64 bits hold signed and unsigned fields alike: a last_sector_size of 0xFFFFFFFF compares as
  // 4,294,967,295 and is refused, not taken for -1.
  s64 value, lo, hi;
} FieldRange;

// A savestate is outside input: each of these indexes a buffer, divides
// or feeds arithmetic that must not overflow.
static const char *out_of_range(const CdromState &s, const SectionExtras &x) {
  // Both limits are inclusive, so read_sect 74 passes and 75 is refused. The name of the first
  // field to fail is returned for the message.
  const FieldRange checks[] = {
      {"param_count", s.param_count, 0, CDROM_FIFO_SIZE},
      {"response_read", s.response_read, 0, CDROM_FIFO_SIZE},
      {"response_count", s.response_count, 0, CDROM_FIFO_SIZE},
      {"sector_read_pos", s.sector_read_pos, 0, CDROM_SECTOR_BUFFER_SIZE},
      {"sector_size", s.sector_size, 0, CDROM_SECTOR_BUFFER_SIZE},
      {"last_sector_size", s.last_sector_size, 0, CDROM_SECTOR_BUFFER_SIZE},
      {"last_sector_lba", s.last_sector_lba, SAVED_LBA_MIN, SAVED_LBA_MAX},
      {"setloc_lba", s.setloc_lba, SAVED_LBA_MIN, SAVED_LBA_MAX},
      {"read_min", s.read_min, 0, SAVED_READ_MIN_MAX},
      {"read_sec", s.read_sec, 0, 59},
      {"read_sect", s.read_sect, 0, 74},
      {"cdda_track", s.cdda_track, 0, 99},
      {"cdda_lba", s.cdda_lba, SAVED_LBA_MIN, SAVED_LBA_MAX},
      {"xa_hist_l[0]", s.xa_hist_l[0], -32768, 32767},
      {"xa_hist_l[1]", s.xa_hist_l[1], -32768, 32767},
      {"xa_hist_r[0]", s.xa_hist_r[0], -32768, 32767},
      {"xa_hist_r[1]", s.xa_hist_r[1], -32768, 32767},
      {"g_disc_speed_divisor", x.divisor, 0, INT32_MAX},
      {"g_game_divisor", x.game_divisor, 0, INT32_MAX},
      {"g_instant_max_per_frame", x.budget, 1, INSTANT_RATE_MAX},
      {"queued param_count", s.queued_cmd.param_count, 0, CDROM_FIFO_SIZE},
  };
  for (const FieldRange &f : checks)
    if (f.value < f.lo || f.value > f.hi) return f.name;
  return nullptr;
}

extern "C" int cdrom_snapshot_read(const u8 *buffer, u32 length) {
  if (!buffer || length == 0 || length != cdrom_snapshot_bytes()) return 0;
  // Starting from the live state lets fields outside the section, such as the disc handle, keep
  // their values.
  s_state = g_cdrom;
  s_extras = SectionExtras{};
  Cursor<false> c{nullptr, buffer, length, 0};
  walk(c, s_state, s_extras);
  // Checked while everything is still in the scratch copies, so a refused section leaves the
  // running drive untouched.
  if (const char *field = out_of_range(s_state, s_extras)) {
    fprintf(stderr, "vantrelix: CD-ROM savestate section refused: %s out of range\n", field);
    return 0;
  }
  CdromState &s = s_state;
  const u64 now = psx_cycle_count;
  s.last_sector_frame = s_extras.frame;
  // With 500 cycles left and the counter at 10,000 the interrupt is due at 10,500; nothing left
  // gives 0.
  s.irq_present_due = s_extras.present_delay > 0 ? now + (u64)s_extras.present_delay : 0;
  // An active command with no cycles left falls due now, while an inactive one gets 0.
  s.pending.due = s.pending.active ? now + (u64)(s_extras.pending_left > 0 ? s_extras.pending_left : 0) : 0;
  if (!s.reading)
    s.timing_next_due = 0;
  else if (s.read_delay > 0)
    s.timing_next_due = now + (u64)s.read_delay;
  g_cdrom = s;
  g_disc_speed_divisor = s_extras.divisor;
  g_game_divisor = s_extras.game_divisor;
  g_instant_max_per_frame = s_extras.budget;
  return 1;
}

extern "C" void cdrom_resync_deadlines_after_restore(void) {
  // read_delay is relative and survives a change of the cycle counter; the absolute due time does
  // not and is derived again. The signed sum lets a negative delay give a time in the past.
  if (g_cdrom.reading) g_cdrom.timing_next_due = (u64)((s64)psx_cycle_count + g_cdrom.read_delay);
}
