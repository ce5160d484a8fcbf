// Summary statistics of the sector timing records in the current window.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"
#include "disc/cdrom/cdrom_timing_window.h"

#include <stdio.h>

typedef struct TimingStats {
  u64 data_sectors, exact, early, late, late_sum, late_max;
  // Bin 0 counts exact sectors and bins 1 to 4 late ones: up to 64 cycles, up to 1024, up to 5000,
  // and beyond. A sector 65 cycles late lands in bin 2. Early sectors get no bin, so the bins add
  // up to exact plus late.
  u64 bins[5];
  u64 armed, arm_sum, arm_max;
  u64 exposed, exposure_sum, exposure_max, exposure_over_sector;
  u64 pended, lost, dma_refills;
  u64 first_scheduled, last_actual;
} TimingStats;

static u64 max_u64(u64 a, u64 b) { return a > b ? a : b; }
static u64 mean(u64 sum, u64 n) { return n ? sum / n : 0; }

static void count(TimingStats &st, const CdromTimingRecord &r) {
  // The first sector must set the minimum itself, since the zero left by initialisation would
  // otherwise stay the smallest value.
  if (st.data_sectors == 0 || r.scheduled < st.first_scheduled) st.first_scheduled = r.scheduled;
  st.last_actual = max_u64(st.last_actual, r.actual);
  ++st.data_sectors;
  if (r.actual == r.scheduled) {
    ++st.exact;
    ++st.bins[0];
  } else if (r.actual < r.scheduled) {
    ++st.early;
  } else {
    const u64 late = r.actual - r.scheduled;
    ++st.late;
    st.late_sum += late;
    st.late_max = max_u64(st.late_max, late);
    ++st.bins[late <= 64 ? 1 : late <= 1024 ? 2 : late <= 5000 ? 3 : 4];
  }
  if (r.flags & CDROM_TIMING_ARMED) {
    // Both this delay and the exposure below start at the actual fetch, not the scheduled time, so
    // a sector's lateness is not counted again in them.
    const u64 d = r.latched - r.actual;
    ++st.armed;
    st.arm_sum += d;
    st.arm_max = max_u64(st.arm_max, d);
  }
  if (r.flags & CDROM_TIMING_EXPOSED) {
    const u64 d = r.presented - r.actual;
    ++st.exposed;
    st.exposure_sum += d;
    st.exposure_max = max_u64(st.exposure_max, d);
    // The limit is one single-speed sector time, 451584 cycles, whatever speed the drive was set
    // to.
    if (d > CDROM_SECTOR_CYCLES_1X) ++st.exposure_over_sector;
  }
  st.pended += (r.flags & CDROM_TIMING_PENDED) != 0;
  st.lost += (r.flags & CDROM_TIMING_LOST) != 0;
  st.dma_refills += (r.flags & CDROM_TIMING_DMA_REFILL) != 0;
}

extern "C" int cdrom_timing_stats_json(char *buffer, int size) {
  // The text is a list of JSON members without enclosing braces, which the caller has to add. The
  // result is snprintf's, the length of the full text, so a value of size or more means the output
  // was cut short.
  if (!buffer || size < 1) return 0;
  const CdromTimingRecord *ring = nullptr;
  const u64 total = cdrom_debug_get_timing(&ring);
  const CdromTimingWindow &w = g_cd_timing_window;
  // With reset_seq 100 and a total of 130 the window holds 30 records, 100 to 129. If more were
  // opened than the ring holds, only the newest ring's worth is examined and the rest are reported
  // as dropped.
  const u64 records = total > w.reset_seq ? total - w.reset_seq : 0;
  const u64 examined = records < CDROM_TIMING_SIZE ? records : CDROM_TIMING_SIZE;
  TimingStats st{};
  for (u64 seq = total - examined; seq < total; ++seq) {
    const CdromTimingRecord &r = ring[seq & (CDROM_TIMING_SIZE - 1)];
    if (r.seq == seq && (r.flags & CDROM_TIMING_DATA)) count(st, r);
  }
  // The order matters: the format arguments below pick the probes by index, and
  // latency_upper_cycles is the sum of all five.
  const CdromProbe *p[5] = {&g_cdrom.probe_read_start, &g_cdrom.probe_pause, &g_cdrom.probe_seek,
                            &g_cdrom.probe_motor, &g_cdrom.probe_stop};
  // The subtraction is unsigned, so the span is 0 when there are no data sectors or the last fetch
  // does not come after the first scheduled time.
  const u64 span = st.data_sectors && st.last_actual > st.first_scheduled ? st.last_actual - st.first_scheduled : 0;
  typedef unsigned long long ull;
  return snprintf(
      buffer, (size_t)size,
      "\"stream_starts\":%llu,\"records\":%llu,\"dropped\":%llu,\"data_sectors\":%llu,\"schedule_exact\":%llu,"
      "\"schedule_early\":%llu,\"schedule_late\":%llu,\"late_cycles_avg\":%llu,\"late_cycles_max\":%llu,"
      "\"late_bins\":[%llu,%llu,%llu,%llu,%llu],\"irq_armed\":%llu,\"arm_delay_avg\":%llu,\"arm_delay_max\":%llu,"
      "\"intc_exposed\":%llu,\"exposure_delay_avg\":%llu,\"exposure_delay_max\":%llu,"
      "\"exposure_over_1x_sector\":%llu,\"pended\":%llu,\"lost\":%llu,\"dma_refills\":%llu,"
      "\"data_span_cycles\":%llu,\"window_cycles\":%llu,\"read_start_count\":%llu,\"read_start_cycles\":%llu,"
      "\"pause_count\":%llu,\"pause_cycles\":%llu,\"seek_count\":%llu,\"seek_cycles\":%llu,\"motor_count\":%llu,"
      "\"motor_cycles\":%llu,\"stop_count\":%llu,\"stop_cycles\":%llu,\"latency_upper_cycles\":%llu",
      (ull)w.stream_starts, (ull)records, (ull)(records > CDROM_TIMING_SIZE ? records - CDROM_TIMING_SIZE : 0),
      (ull)st.data_sectors, (ull)st.exact, (ull)st.early, (ull)st.late, (ull)mean(st.late_sum, st.late),
      (ull)st.late_max, (ull)st.bins[0], (ull)st.bins[1], (ull)st.bins[2], (ull)st.bins[3], (ull)st.bins[4],
      (ull)st.armed, (ull)mean(st.arm_sum, st.armed), (ull)st.arm_max, (ull)st.exposed,
      (ull)mean(st.exposure_sum, st.exposed), (ull)st.exposure_max, (ull)st.exposure_over_sector, (ull)st.pended,
      (ull)st.lost, (ull)st.dma_refills, (ull)span, (ull)(psx_cycle_count - w.reset_cycle), (ull)p[0]->count,
      (ull)p[0]->cycles, (ull)p[1]->count, (ull)p[1]->cycles, (ull)p[2]->count, (ull)p[2]->cycles,
      (ull)p[3]->count, (ull)p[3]->cycles, (ull)p[4]->count, (ull)p[4]->cycles,
      (ull)(p[0]->cycles + p[1]->cycles + p[2]->cycles + p[3]->cycles + p[4]->cycles));
}
