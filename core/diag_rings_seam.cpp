// SEAM: core-hle replaces this file.
// The rings record nothing.
#include "core/diag_rings.h"

extern "C" void event_ring_record_aux(u16, u8, u32) {}
extern "C" void event_ring_record(u16, u8) {}
extern "C" int card_data_writes_check(u32, u32, u8) { return 0; }
