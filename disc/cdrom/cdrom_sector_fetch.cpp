// Fetching one sector of a data read: from the image into the data FIFO, to
// the XA decoder, or dropped; and the last-sector record.
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"
#include "core/hooks/host_frames/host_frames.h"

#include <string.h>

// Fetches one sector of a data read and decides where it goes. read_sector_at loads it into a
// static buffer, and route() picks the data FIFO, the XA decoder or neither. Delivered sectors
// fill the FIFO through deliver(); the others empty it. In both cases the last-sector fields are
// set before the history record is made, because the record copies them.
#define RAW_SECTOR 2352
#define USER_DATA 2048
#define RAW_FIFO_SECTOR 2340 // raw bytes 12-2,351: header, subheader, data, error codes
#define MADE_UP_PREFIX 12

// Real-time audio: submode bits 2 (audio) and 6 (real time).
#define SUBMODE_RT_AUDIO 0x44u

typedef struct FetchedSector {
  // Meaningful only with have_raw set; `data` is filled either way, with zeros if the read failed.
  u8 raw[RAW_SECTOR];
  u8 data[USER_DATA];
  u8 have_raw, raw_mode;
  u8 file, channel, submode, coding;
} FetchedSector;

static void fetch(s32 lba, FetchedSector *s) {
  // Without a disc the sector stays all zeros with raw_mode 0, which route() delivers as ordinary
  // data.
  memset(s, 0, sizeof *s);
  iso_disc *disc = g_cdrom.iso_handle;
  if (!disc) return;
  // The raw sector is tried first because only it has the subheader that XA routing needs; the
  // plain read gives just the user data.
  if (iso_read_raw_sector(disc, (u32)lba, s->raw, RAW_SECTOR)) {
    s->have_raw = 1;
    s->raw_mode = s->raw[15];
    // Mode 1 user data follows the 4-byte header; Mode 2 also has an 8-byte subheader.
    memcpy(s->data, s->raw + (s->raw_mode == 1 ? 16 : 24), USER_DATA);
    if (s->raw_mode == 2) {
      s->file = s->raw[16];
      s->channel = s->raw[17];
      s->submode = s->raw[18];
      s->coding = s->raw[19];
    }
  } else if (!iso_read_sector(disc, (u32)lba, s->data, USER_DATA)) {
    memset(s->data, 0, USER_DATA);
  }
}

// Where a sector goes, by the mode register and the XA decoder's answer.
static int route(s32 lba, const FetchedSector *s) {
  // For real-time audio the decoder did not take: dropped with the XA filter on, handed to the
  // game as data with it off.
  const int drop_or_deliver = (g_cdrom.mode_reg & CDROM_MODE_XA_FILTER) ? CDROM_SECTOR_DROPPED : CDROM_SECTOR_DELIVERED;
  // Both bits are needed: submode 0x64 is real-time audio, 0x08 is not.
  if (s->raw_mode != 2 || (s->submode & SUBMODE_RT_AUDIO) != SUBMODE_RT_AUDIO) return CDROM_SECTOR_DELIVERED;
  if (!(g_cdrom.mode_reg & CDROM_MODE_XA_ADPCM) || g_cdrom.cd_muted) return drop_or_deliver;
  switch (cdrom_xa_decode_sector(s->raw, lba)) {
  case CDROM_XA_CONSUMED: return CDROM_SECTOR_XA;
  case CDROM_XA_DROPPED: return CDROM_SECTOR_DROPPED;
  default: return drop_or_deliver;
  }
}

static s32 deliver(s32 minute, s32 second, s32 sector, const FetchedSector *s) {
  u8 *fifo = g_cdrom.sector_buffer;
  // A 2,048-byte sector after a 2,340-byte one would otherwise leave the old tail in the buffer.
  memset(fifo, 0, CDROM_SECTOR_BUFFER_SIZE);
  s32 size = USER_DATA;
  if (!(g_cdrom.mode_reg & CDROM_MODE_RAW_SECTOR)) {
    memcpy(fifo, s->data, USER_DATA);
  } else if (s->have_raw) {
    // Skips the 12 sync bytes, which the FIFO does not carry.
    memcpy(fifo, s->raw + 12, RAW_FIFO_SECTOR);
    size = RAW_FIFO_SECTOR;
  } else {
    // Without raw bytes a header is made up: position 12:34:56 becomes 0x12 0x34 0x56, then mode
    // 2. The eight subheader bytes stay zero from the memset, and the size is 12 + 2,048 = 2,060.
    fifo[0] = cdrom_bcd((u64)minute);
    fifo[1] = cdrom_bcd((u64)second);
    fifo[2] = cdrom_bcd((u64)sector);
    fifo[3] = 0x02;
    memcpy(fifo + MADE_UP_PREFIX, s->data, USER_DATA);
    size = MADE_UP_PREFIX + USER_DATA;
  }
  g_cdrom.sector_size = size;
  g_cdrom.sector_read_pos = 0;
  g_cdrom.sector_available = 1;
  memcpy(g_cdrom.last_sector_buffer, fifo, (size_t)size);
  return size;
}

static void keep_undelivered(const FetchedSector *s) {
  // Withdraws the earlier sector too, so the game cannot read old data in place of the one that
  // was skipped.
  g_cdrom.sector_size = 0;
  g_cdrom.sector_read_pos = 0;
  g_cdrom.sector_available = 0;
  memset(g_cdrom.last_sector_buffer, 0, CDROM_SECTOR_BUFFER_SIZE);
  memcpy(g_cdrom.last_sector_buffer, s->data, USER_DATA);
}

extern "C" int read_sector_at(s32 minute, s32 second, s32 sector) {
  const s32 lba = cdrom_msf_to_lba(minute, second, sector);
  // Being static, it is overwritten by the next call, and calls must not overlap.
  static FetchedSector s_sector; // 4 KiB, off the emulation stack
  FetchedSector *s = &s_sector;
  fetch(lba, s);
  const int outcome = route(lba, s);
  const int delivered = outcome == CDROM_SECTOR_DELIVERED;
  s32 size = USER_DATA;
  if (delivered) {
    size = deliver(minute, second, sector, s);
    cdrom_bursts_note_sector();
  } else {
    keep_undelivered(s);
  }
  g_cdrom.last_sector_lba = lba;
  g_cdrom.last_sector_size = (u32)size;
  g_cdrom.last_sector_frame = (s32)psx_host_frame_count();
  g_cdrom.last_sector_mode = g_cdrom.mode_reg;
  g_cdrom.last_sector_have_raw = s->have_raw;
  g_cdrom.last_sector_raw_mode = s->raw_mode;
  g_cdrom.last_sector_xa_file = s->file;
  g_cdrom.last_sector_xa_channel = s->channel;
  g_cdrom.last_sector_xa_submode = s->submode;
  g_cdrom.last_sector_xa_coding = s->coding;
  cdrom_sector_history_append(lba, size, delivered ? g_cdrom.sector_buffer : s->data, outcome);
  trace_cdrom('S', 0, lba, 0);
  // One word holds the subheader: file 1, channel 2, submode 0x64 and coding 0x01 trace as
  // 0x01026401.
  if (!delivered)
    trace_cdrom('s', 0, (s32)((u32)s->file << 24 | (u32)s->channel << 16 | (u32)s->submode << 8 | s->coding), 0);
  return delivered;
}
