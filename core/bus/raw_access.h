// Public header of core/bus.
// The bus's decode without its recorders, and the counts it keeps of the
// accesses it took.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Every store that reached a raw store routine, and the KSEG2 accesses that
// were ignored (the cache control word excepted).
extern u64 g_guest_store_count;
extern u64 g_kseg2_ignored_reads;
extern u64 g_kseg2_ignored_writes;

// The decode alone, without the recorders of psx_read_word and the others.
u32 psx_read_word_raw(u32 addr);
u32 psx_read_half_raw(u32 addr);
void psx_write_word_raw(u32 addr, u32 value);
void psx_write_half_raw(u32 addr, u32 value);
void psx_write_byte_raw(u32 addr, u32 value);

PSX_EXTERN_C_END
