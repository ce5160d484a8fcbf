// The memory-card read summary: the first sector reads, for the freeze
// and crash reports.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/diag/diag_rings.h"

#include <string.h>

// Fills a fixed array with the first sector reads and ignores further ones until a reset. The
// destination is not known to the recording call and is filled in on the newest entry by a
// separate one.
static PsxCardReadRecord s_ring[PSX_CARD_READ_SUMMARY_MAX];
static u32 s_count;
static u64 s_seq;

extern "C" void card_read_summary_record(u32 port, u8 command, u16 sector, u8 check, u32 data_index,
                                         const u8 data[128]) {
  if (s_count >= PSX_CARD_READ_SUMMARY_MAX) return;
  PsxCardReadRecord &r = s_ring[s_count++];
  // Clearing first leaves dest at 0 until it is set, and the data bytes at 0 when data is null.
  memset(&r, 0, sizeof r);
  r.seq = s_seq++;
  r.cycle = psx_get_cycle_count();
  r.func = g_debug_current_func_addr;
  r.store_pc = g_debug_last_store_pc;
  r.sector = sector;
  r.slot = (u8)port;
  r.command = command;
  r.checksum = check;
  r.data_index = (u8)data_index;
  // Keeps only the first 16 of the sector's 128 bytes.
  if (data) memcpy(r.data, data, sizeof r.data);
}

extern "C" int card_read_summary_get(const PsxCardReadRecord **ring) {
  if (ring) *ring = s_ring;
  return (int)s_count;
}

extern "C" void card_read_summary_reset(void) {
  memset(s_ring, 0, sizeof s_ring);
  s_count = 0;
  s_seq = 0;
}

extern "C" void card_read_summary_set_dest(u32 dest) {
  if (s_count) s_ring[s_count - 1].dest = dest;
}

