// The drive's sector path: the data read that ReadN/ReadS start, XA-ADPCM
// decoding and CD-DA playback, as the command set and the scheduler step
// reach them.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// ReadN/ReadS: the read starts at the Setloc target and sets status bit 5.
void start_read_stream(u8 cmd);
// The scheduler step's sector work: the data read, then CD-DA playback.
void cdrom_sector_path_advance(u32 cycles);
// Cycles to the next sector of the data read, 0xFFFFFFFF for none.
u32 cdrom_sector_path_cycles_to_event(void);
// Part of cdrom_init: the decoder, the histories and the routes.
void cdrom_sector_path_reset(void);
// Resets the XA decoder and stops XA streaming.
void cdrom_xa_reset(void);
int cdrom_xa_stream_active(void);
// The sector timing record of the latest INT1: latched (0) or presented (1).
void cdrom_sector_timing_note_int1(int presented);

PSX_EXTERN_C_END
