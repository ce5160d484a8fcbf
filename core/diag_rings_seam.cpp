// SEAM: core-hle replaces this file.
// The rings record nothing.
#include "core/diag_rings.h"

extern "C" void event_ring_record_aux(u16, u8, u32) {}
extern "C" void event_ring_record(u16, u8) {}
extern "C" int card_data_writes_check(u32, u32, u8) { return 0; }
extern "C" void card_data_writes_arm(u8, u8, u32, u32) {}
extern "C" void card_read_summary_record(u32, u8, u16, u8, u32, const u8 *) {}
