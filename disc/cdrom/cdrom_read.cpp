// The data read that ReadN/ReadS start: sector pacing in CPU cycles, the
// INT1 per data sector, and the hold of INT1 while another interrupt waits.
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/irq/irq.h"
#include "devices/spu/cd_audio.h"
#include "devices/dma/dma.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"
#include "core/hooks/host_frames/host_frames.h"
#include "platform/env/env.h"

#include <stdio.h>

// Modes that stream in real time: XA filter, whole sectors, XA-ADPCM.
#define REAL_TIME_MODES (CDROM_MODE_XA_FILTER | CDROM_MODE_RAW_SECTOR | CDROM_MODE_XA_ADPCM)

// Keeps a high divisor or budget from shrinking the delay below CDROM_MIN_DELAY.
static s32 floor_delay(s32 d) { return d < CDROM_MIN_DELAY ? CDROM_MIN_DELAY : d; }

// Real-time streams keep the drive's own speed: both delay functions skip the speed-up settings
// when this is true.
static int real_time(void) { return cdrom_xa_stream_active() || (g_cdrom.mode_reg & REAL_TIME_MODES); }

static s32 base_period(void) {
  return (g_cdrom.mode_reg & CDROM_MODE_DOUBLE_SPEED) ? CDROM_SECTOR_CYCLES_2X : CDROM_SECTOR_CYCLES_1X;
}

// Spreads `budget` sectors evenly over one vertical blank period; a budget of 0 or less counts as
// 1, which avoids a division by zero.
static s32 budget_period(s32 budget) { return CDROM_VBLANK_CYCLES / (budget > 0 ? budget : 1); }

// The first match wins: real time, warm route, divisor, then the per-frame budget. A divisor of 4
// gives a quarter of the base period, and 0 selects the budget.
static s32 sector_period(void) {
  const s32 base = base_period();
  if (real_time()) return base;
  if (cdrom_warm_route_active()) return floor_delay(budget_period(cdrom_warm_route_rate()));
  if (g_disc_speed_divisor != 0) return floor_delay(base / g_disc_speed_divisor);
  return floor_delay(budget_period(g_instant_max_per_frame));
}

// Two sector times before the first, scaled like the period.
static s32 first_delay(void) {
  // Two sector times hold for real time and, divided, for a divisor; a warm route or the budget
  // replaces them with a single budget period.
  s32 c = 2 * base_period();
  if (!real_time()) {
    if (cdrom_warm_route_active())
      c = budget_period(cdrom_warm_route_rate());
    else if (g_disc_speed_divisor != 0)
      c /= g_disc_speed_divisor;
    else
      c = budget_period(g_instant_max_per_frame);
    c = floor_delay(c);
  }
  return c;
}

static void advance_read_position(void) {
  // The position is binary, not BCD, and carries at 75 sectors and 60 seconds: 0:59:74 is followed
  // by 1:00:00.
  if (++g_cdrom.read_sect < 75) return;
  g_cdrom.read_sect = 0;
  if (++g_cdrom.read_sec < 60) return;
  g_cdrom.read_sec = 0;
  ++g_cdrom.read_min;
}

// PSX_RB_CD_BISECT: on when set to anything not beginning with '0'.
static int bisect_on(void) {
  static int s_on = -1;
  if (s_on < 0) {
    const char *v = psx_env_value("PSX_RB_CD_BISECT");
    s_on = v && v[0] != '0';
  }
  return s_on;
}

// The interrupt controller tells the time to the next vertical blank only.
static u32 cycles_since_vblank(void) {
  const u32 to_next = interrupts_cycles_to_vblank();
  // A distance longer than one period gives 0 instead of wrapping below zero in unsigned
  // arithmetic.
  return to_next <= CDROM_VBLANK_CYCLES ? CDROM_VBLANK_CYCLES - to_next : 0;
}

static void bisect_print_read_start(void) {
  fprintf(stderr,
          "vantrelix: rb cd-bisect ReadN-arm cyc=%llu csv=%u rd0=%d mode=%02x div=%d cmd=%02x lba=%d "
          "seek=%02d:%02d:%02d irq_f=%02x present_d=%d\n",
          (unsigned long long)psx_cycle_count, cycles_since_vblank(), g_cdrom.read_delay,
          g_cdrom.mode_reg, g_disc_speed_divisor, g_cdrom.read_cmd, cdrom_read_position_lba(), g_cdrom.read_min,
          g_cdrom.read_sec, g_cdrom.read_sect, g_cdrom.irq_flag,
          g_cdrom.irq_flag ? (int)cdrom_cycles_until(g_cdrom.irq_present_due) : 0);
  fflush(stderr);
}

extern "C" void start_read_stream(u8 cmd) {
  cdrom_stop_cd_audio();
  // Nothing of the previous read may survive: its sector is withdrawn, the game must set request
  // bit 7 again to read data, and a held INT1 is dropped so that acknowledge() cannot release it
  // into the new read.
  g_cdrom.sector_read_pos = 0;
  g_cdrom.sector_size = 0;
  g_cdrom.sector_available = 0;
  g_cdrom.request_reg &= 0x7F;
  g_cdrom.pending_dataready = 0;
  cdrom_timing_drop_hold();
  if (g_cdrom.mode_reg & CDROM_MODE_XA_ADPCM) {
    cdrom_xa_reset();
    spu_cd_audio_reset();
  }
  // The read moves its own copy of the position, so the Setloc target stays as it was set.
  g_cdrom.read_min = g_cdrom.seek_min;
  g_cdrom.read_sec = g_cdrom.seek_sec;
  g_cdrom.read_sect = g_cdrom.seek_sect;
  g_cdrom.read_cmd = cmd;

  const s32 c = first_delay();
  ++g_cdrom.probe_read_start.count;
  g_cdrom.probe_read_start.cycles += (u64)c;
  // The same moment is kept twice: read_delay is the countdown that drives the read,
  // timing_next_due the absolute cycle for the timing records.
  g_cdrom.read_delay = c;
  g_cdrom.timing_next_due = psx_cycle_count + (u64)c;
  cdrom_timing_note_stream_start();

  g_cdrom.reading = 1;
  g_cdrom.stat_reg |= CDROM_STAT_READING;
  event_ring_record_aux(9, 18, (u32)c);
  if (bisect_on()) bisect_print_read_start();
}

// With a warm route the drive does not run ahead of the game.
static int waiting_for_game(void) {
  // An unacknowledged interrupt does not count as waiting while DMA is draining the FIFO, but a
  // held INT1 does.
  return g_cdrom.pending_dataready || (g_cdrom.irq_flag != 0 && !dma_cdrom_transfer_active());
}

// A sector while another interrupt is unacknowledged: under DMA the FIFO is
// refilled silently, otherwise INT1 is held (one slot).
static void sector_under_irq(u64 seq) {
  const int dma = dma_cdrom_transfer_active();
  const int delivered = read_sector_at(g_cdrom.read_min, g_cdrom.read_sec, g_cdrom.read_sect);
  // The position moves on even when the sector was dropped or went to the XA decoder; such a
  // sector raises no interrupt, and the next one is fetched a period later.
  advance_read_position();
  if (!delivered) return;
  if (dma) {
    cdrom_timing_mark(seq, CDROM_TIMING_DATA | CDROM_TIMING_DMA_REFILL);
    return;
  }
  cdrom_timing_mark(seq, CDROM_TIMING_DATA | CDROM_TIMING_PENDED);
  // An INT1 is still held from an earlier sector, whose data the fetch above has already
  // overwritten. The new one takes the slot and the old one is counted as lost.
  if (g_cdrom.pending_dataready) {
    ++g_cdrom.int1_lost;
    trace_cdrom('P', 0, g_cdrom.last_sector_lba, 0);
  }
  cdrom_timing_hold(seq);
  g_cdrom.pending_dataready = 1;
  g_cdrom.pending_dataready_stat = g_cdrom.stat_reg;
  ++g_cdrom.int1_pended;
}

static void sector_with_int1(u64 seq) {
  // The previous sector was not read to its end; the trace notes how far the game got before it is
  // replaced.
  if (g_cdrom.sector_available) trace_cdrom('O', 0, g_cdrom.sector_read_pos, 0);
  const int delivered = read_sector_at(g_cdrom.read_min, g_cdrom.read_sec, g_cdrom.read_sect);
  advance_read_position();
  if (!delivered) return;
  // Data and response are in place before INT1 is raised, so a handler finds both.
  cdrom_set_response(&g_cdrom.stat_reg, 1);
  set_irq(1);
  ++g_cdrom.dataready_fires;
  cdrom_timing_mark(seq, CDROM_TIMING_DATA);
  cdrom_timing_note_latched(seq);
  cdrom_irq_announce();
}

static void advance_read(u32 cycles) {
  // The countdown stands still here: the cycles are noted as waiting time and not taken off
  // read_delay.
  if (cdrom_warm_route_active() && waiting_for_game()) {
    cdrom_warm_route_note_wait(cycles);
    return;
  }
  // 64-bit so that no stored delay can overflow the countdown.
  s64 delay = (s64)g_cdrom.read_delay - (s64)cycles;
  if (delay > 0) {
    g_cdrom.read_delay = (s32)delay;
    return;
  }
  const u64 now = psx_cycle_count;
  const u64 seq = cdrom_timing_open(g_cdrom.timing_next_due ? g_cdrom.timing_next_due : now, now,
                                    (u32)psx_host_frame_count(), cdrom_read_position_lba());
  if (g_cdrom.irq_flag != 0)
    sector_under_irq(seq);
  else
    sector_with_int1(seq);
  // Chosen after the fetch, so the period follows the XA streaming state this sector left behind.
  const s32 period = sector_period();
  // `delay` is zero or negative here, and the overshoot shortens the next wait: 100 cycles left, a
  // step of 150 and a period of 1,000 give 950. If the step overran by a whole period or more, a
  // full period starts instead; one call fetches at most one sector.
  delay += period;
  g_cdrom.read_delay = delay > 0 ? (s32)delay : period;
  g_cdrom.timing_next_due = now + (u64)g_cdrom.read_delay;
}

extern "C" void cdrom_sector_path_advance(u32 cycles) {
  if (g_cdrom.reading) advance_read(cycles);
  cdrom_cdda_advance(cycles);
}

extern "C" u32 cdrom_sector_path_cycles_to_event(void) {
  if (!g_cdrom.reading || g_cdrom.read_delay <= 0) return 0xFFFFFFFFu;
  // Must match the standstill in advance_read, or the scheduler would aim at a sector that does
  // not come while the drive waits.
  if (cdrom_warm_route_active() && waiting_for_game()) return 0xFFFFFFFFu;
  return (u32)g_cdrom.read_delay;
}

extern "C" int cdrom_sector_path_counts_only(void) {
  if (g_cdrom.cdda_playing) return 0;
  // The same conditions as in cdrom_sector_path_cycles_to_event, with CD-DA ruled out first
  // because playback has work of its own in the step.
  return !g_cdrom.reading || (g_cdrom.read_delay > 0 && !(cdrom_warm_route_active() && waiting_for_game()));
}

extern "C" void cdrom_tick(void) { cdrom_advance(33868); }

extern "C" void cdrom_sector_path_reset(void) {
  cdrom_warm_route_reset();
  cdrom_debug_clear_sector_history();
  cdrom_timing_drop_hold();
}
