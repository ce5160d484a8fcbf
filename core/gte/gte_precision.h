// Private to core/gte; include gte.h.
// The geometry-correction cache (integer screen position -> the last precise
// position projected there) and the precision timeline that drops precise
// data wholesale, with speculative sections that defer it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

void gte_geometry_correction_set(int on);
int gte_geometry_correction_enabled(void);
u32 gte_geometry_correction_hits(void);
// Each pointer may be null.
void gte_geometry_correction_stats(u32 *lookups, u32 *hits, u32 *miss_unrec, u32 *miss_ambig);
// 1 with the 16.16 position recorded for the SXY word; either pointer may be null.
int gte_geometry_correction_lookup(u32 sxy_word, s32 *x, s32 *y);

int gte_precision_tracking_set(int on);
int gte_precision_load_word(u32 address, u32 word, s32 *x, s32 *y, s32 *z);
void gte_precision_invalidate_word(void);
int gte_precision_speculative_begin(void);
void gte_precision_speculative_end(void);

// Empty GTE diagnostic rings: totals are 0, dumps write an empty string.
u32 gte_rtp_ring_total(void);
u32 gte_latch_total(void);
u32 gte_intpl_ring_total(void);
int gte_rtp_ring_dump_json(char *buf, u32 size, ...);
int gte_intpl_ring_dump_json(char *buf, u32 size, ...);
int gte_latch_dump_json(char *buf, u32 size, ...);
int gte_fstat_dump_json(char *buf, u32 size, ...);

// Ordering-table hints of a sibling title.
u32 psx_hobr_note_wood_batch_ot(u32 address);
void psx_hobr_note_wood_batch_ot_tagged(u32 address, u32 tag);
u32 psx_hobr_wood_batch_ot(void);
void psx_hobr_note_sibling_ot_hint(u32 address);
u32 psx_hobr_sibling_ot_hint(void);

PSX_EXTERN_C_END
