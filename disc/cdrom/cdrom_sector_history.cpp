// The sector history: one record per sector a read fetched, with its first
// bytes, for the debug tools.
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"
#include "core/hooks/host_frames/host_frames.h"

#include <string.h>

// Keeps the latest fetched sectors in a ring that the debug tools read in place. Appending
// overwrites the oldest record once the ring is full, and the running sequence number gives both
// the slot and the total.
static CdromSectorRecord s_sectors[CDROM_SECTOR_HISTORY_SIZE];
static u64 s_sector_seq;

extern "C" void cdrom_sector_history_append(s32 lba, s32 length, const u8 *bytes, int outcome) {
  // The mask needs a power-of-two size; record number CDROM_SECTOR_HISTORY_SIZE lands in slot 0
  // again.
  CdromSectorRecord &r = s_sectors[s_sector_seq & (CDROM_SECTOR_HISTORY_SIZE - 1)];
  r.seq = s_sector_seq++;
  r.lba = lba;
  r.length = length;
  r.vblank = (u32)psx_host_frame_count();
  r.mode_reg = g_cdrom.mode_reg;
  r.have_raw = g_cdrom.last_sector_have_raw;
  r.raw_mode = g_cdrom.last_sector_raw_mode;
  r.xa_file = g_cdrom.last_sector_xa_file;
  r.xa_channel = g_cdrom.last_sector_xa_channel;
  r.xa_submode = g_cdrom.last_sector_xa_submode;
  r.xa_coding = g_cdrom.last_sector_xa_coding;
  r.delivered = outcome == CDROM_SECTOR_DELIVERED;
  r.xa_decoded = outcome == CDROM_SECTOR_XA;
  r.not_delivered = outcome == CDROM_SECTOR_DROPPED;
  r.bytes_kept = CDROM_SECTOR_HISTORY_BYTES;
  // The caller must pass at least this many bytes, whatever `length` says.
  memcpy(r.bytes, bytes, CDROM_SECTOR_HISTORY_BYTES);
}

extern "C" u64 cdrom_debug_get_sector_history(const CdromSectorRecord **out) {
  // Hands out the live ring, not a copy, so later appends show through; the newest record has the
  // returned count minus one as its `seq`.
  if (out) *out = s_sectors;
  return s_sector_seq;
}

extern "C" void cdrom_debug_clear_sector_history(void) {
  memset(s_sectors, 0, sizeof s_sectors);
  s_sector_seq = 0;
}
