// The diagnostic rings that the bus and the root counters feed.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Device event ring: kind 9 (ENQ) and 10 (DEQ) among others; detail names
// the device (0x18-0x1A the root counters).
void event_ring_record_aux(u16 kind, u8 detail, u32 aux);
void event_ring_record(u16 kind, u8 detail);

// Called for every RAM store; 1 when it traced the store of an armed
// memory-card data byte.
int card_data_writes_check(u32 ram_offset, u32 value, u8 width);
// Arms the one-shot watch that card_data_writes_check serves: the next RAM
// store whose low byte is `byte` is logged with the three tags.
void card_data_writes_arm(u8 byte, u8 card_step, u32 data_index, u32 port);
// Keeps a summary of the first memory-card sector reads.
void card_read_summary_record(u32 port, u8 command, u16 sector, u8 check, u32 data_index,
                              const u8 data[128]);

PSX_EXTERN_C_END
