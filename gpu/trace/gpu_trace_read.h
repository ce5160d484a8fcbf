// Public header of gpu/trace.
// The GPU's recorders and counters as the debug tools and reports read them:
// the GP0 command ring, opcode and class counts, the upload and read
// histories, the shaded-quad capture and the drawing-offset statistics.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define GP0_RING_CAPACITY 1048576u
#define GP0_RING_MAX_WORDS 12u

typedef struct Gp0RingRecord {
  u32 frame;       // low 32 bits of the presented-frame counter
  u32 seq;         // low 32 bits of the record count
  u32 source_addr; // guest address of the first word; 0xFFFFFFFF when none was announced
  u32 store_pc;    // pc of the last guest store
  u32 func;        // guest function being run
  u32 ra;          // guest return address
  u8 opcode;
  u8 count;        // words given: 1 when negative, 255 from 256 on
  u16 ot_rank;
  u32 words[GP0_RING_MAX_WORDS]; // the first words; the rest zero
  u32 callers[6];  // opcode 0x80: return addresses found on the guest stack
  u32 copy_sp;     // opcode 0x80: the guest sp then
} Gp0RingRecord;

extern u32 g_gp0_last_copy_sp;
extern s32 g_doff_min_this, g_doff_max_this, g_doff_cnt_this;
extern s32 g_doff_min_last, g_doff_max_last, g_doff_cnt_last;

// The ring records only between a reader's attach and its detach; the last
// detach frees it and forgets its records. A detach too many does nothing.
void gpu_gp0_ring_attach(void);
void gpu_gp0_ring_detach(void);
int gpu_gp0_ring_attached(void);
// 1 while the ring's storage exists.
int gpu_gp0_ring_allocated(void);
u64 gpu_gp0_ring_total(void);
u32 gpu_gp0_ring_capacity(void);
u32 gpu_gp0_ring_max_words(void);
// Frames of the oldest and newest records held (0 and 0 when none); null
// pointers are skipped.
void gpu_gp0_ring_frame_span(u32 *oldest, u32 *newest);
// The held records of that frame, oldest first, at most max; returns how many.
int gpu_gp0_ring_dump_frame(u32 frame, Gp0RingRecord *out, int max);

u32 gpu_get_opcode_count(u8 op);
u64 gpu_get_gp0_count(void);
void gpu_get_gp0_stats(u64 *nop, u64 *fill, u64 *draw, u64 *env, u64 *copy);

// The first 128 CPU-to-VRAM uploads and 32 VRAM-to-CPU reads of the run.
// Each getter returns 1 and the fields of entry i when 0 <= i < count, else 0.
int gpu_get_a0_count(void);
int gpu_get_c0_count(void);
int gpu_get_a0_history(int i, u16 *x, u16 *y, u16 *w, u16 *h, u32 *word0, u32 *word1, u32 *nwords);
int gpu_get_a0_extra(int i, u32 *func, u32 *sp, u32 *ra, u32 *s1, u32 stack[10]);
int gpu_get_a0_src(int i, u32 *s2, u32 *a0, u32 *a1, u32 *frame);
int gpu_get_c0_history(int i, u16 *x, u16 *y, u16 *w, u16 *h, u32 *func, u32 *sp, u32 *s1, u32 *word0,
                       u32 *word1, u32 *nreads);

// Up to 32 shaded quads after arming: four X, four Y, four 24-bit colours.
void gpu_arm_shaded_quad_capture(void);
// Disarms; returns the count and the buffer of 12-value entries.
int gpu_get_shaded_quad_capture(const u32 **buf);

PSX_EXTERN_C_END
