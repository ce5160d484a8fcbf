// Public header of disc/image.
// The mounted disc for the CD-ROM drive: sector reads with the mod runtime's
// sector patches applied, and the track table. Every function accepts null.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct iso_disc iso_disc;  // a PS1::ISOReader

iso_disc *iso_open(const char *path);  // null when the image does not open
int iso_read_sector(iso_disc *h, u32 lba, u8 *buf, int size);  // 2,048 bytes; size ignored
int iso_read_raw_sector(iso_disc *h, u32 lba, u8 *buf, int size);  // 2,352 bytes
u32 iso_sector_count(iso_disc *h);
int iso_track_count(iso_disc *h);  // 1 for a null handle
u32 iso_track_start_lba(iso_disc *h, int track);
u32 iso_track_pregap_lba(iso_disc *h, int track);
int iso_track_is_audio(iso_disc *h, int track);
void iso_close(iso_disc *h);

PSX_EXTERN_C_END
