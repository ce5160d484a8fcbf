// The last sector fetched, copied out for the debug tools.
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_state.h"

#include <string.h>

// Copies a bounded slice of the last sector for inspection without moving the guest's read
// position. info is filled first, so it is valid even when nothing is copied and 0 is returned.
// The size is capped to the buffer: with 2048 bytes, offset 2000 and length 100 copy 48.
extern "C" s32 cdrom_debug_copy_last_sector(s32 offset, s32 length, u8 *dst, CdromLastSectorInfo *info) {
  const CdromState &c = g_cdrom;
  if (info) {
    info->sector_available = c.sector_available;
    info->sector_read_pos = c.sector_read_pos;
    info->sector_size = c.sector_size;
    info->last_sector_lba = c.last_sector_lba;
    info->last_sector_size = (s32)c.last_sector_size;
    info->last_sector_frame = c.last_sector_frame;
    info->last_sector_mode = c.last_sector_mode;
    info->last_sector_have_raw = c.last_sector_have_raw;
  }
  const s64 size = c.last_sector_size < CDROM_SECTOR_BUFFER_SIZE ? c.last_sector_size : CDROM_SECTOR_BUFFER_SIZE;
  if (!dst || size == 0 || offset < 0 || offset >= size || length <= 0) return 0;
  const s64 n = size - offset < length ? size - offset : length;
  memcpy(dst, c.last_sector_buffer + offset, (size_t)n);
  return (s32)n;
}

extern "C" u64 cdrom_get_dataready_fires(void) { return g_cdrom.dataready_fires; }
