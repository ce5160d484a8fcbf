// The GP0 command ring: every command with its guest origin, about 100 MiB.
// It records only while a reader is attached, so a run with no debug tool
// never pays for it; the last reader leaving frees it.
#include "core/bus/bus.h"
#include "core/diag/diag.h"
#include "core/hooks/host_frames/host_frames.h"
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/trace/trace.h"
#include "gpu/trace/gpu_trace_read.h"

#include <stdlib.h>
#include <string.h>

#define GP0_RING_MASK (GP0_RING_CAPACITY - 1)

u32 g_gp0_last_copy_sp = 0;

static Gp0RingRecord *s_ring;
static u32 s_head;
static u64 s_seq;
static u32 s_readers;

static bool follows_call(u32 w) {
  const u32 insn = psx_ram_word(w - 8);
  return insn >> 26 == 3 || (insn >> 26 == 0 && (insn & 63) == 9);
}

// Return-address candidates on the guest stack of a VRAM copy: words that
// point into the game's code just after a call; failing that any such word.
static void scan_stack(Gp0RingRecord &r) {
  const u32 sp = debug_guest_sp();
  g_gp0_last_copy_sp = sp;
  r.copy_sp = sp;
  if (sp & 0x1F800000u) return;
  for (int pass = 0; pass < 2; ++pass) {
    int found = 0;
    for (u32 i = 0; i < 256 && found < 6; ++i) {
      const u32 w = psx_ram_word(sp + 4 * i);
      if ((w & 3) || w < 0x80010000u || w > 0x8011FFFFu) continue;
      if (pass == 0 && !follows_call(w)) continue;
      r.callers[found++] = w;
    }
    if (found) return;
  }
}

extern "C" {

void gpu_gp0_ring_attach(void) { ++s_readers; }

void gpu_gp0_ring_detach(void) {
  if (!s_readers || --s_readers) return;
  free(s_ring);
  s_ring = nullptr;
  s_head = 0;
  s_seq = 0;
}

int gpu_gp0_ring_attached(void) { return s_readers != 0; }

int gpu_gp0_ring_allocated(void) { return s_ring != nullptr; }

void gp0_ring_record(const u32 *words, int count) {
  if (!s_readers) return;
  if (!s_ring) {
    s_ring = (Gp0RingRecord *)calloc(GP0_RING_CAPACITY, sizeof(Gp0RingRecord));
    if (!s_ring) return;
  }
  Gp0RingRecord &r = s_ring[s_head];
  memset(&r, 0, sizeof r);
  const int n = count < 0 ? 1 : count;
  r.frame = (u32)psx_host_frame_count();
  r.seq = (u32)s_seq;
  r.source_addr = g_gpu.gp0_cmd_source_addr;
  r.store_pc = g_debug_last_store_pc;
  r.func = g_debug_current_func_addr;
  r.ra = debug_guest_ra();
  r.opcode = (u8)(words[0] >> 24);
  r.count = (u8)(n >= 256 ? 255 : n);
  r.ot_rank = g_gpu.gp0_ot_rank;
  memcpy(r.words, words, (size_t)(n < (int)GP0_RING_MAX_WORDS ? n : GP0_RING_MAX_WORDS) * 4);
  if (r.opcode == 0x80) scan_stack(r);
  s_head = (s_head + 1) & GP0_RING_MASK;
  ++s_seq;
}

u64 gpu_gp0_ring_total(void) { return s_seq; }
u32 gpu_gp0_ring_capacity(void) { return GP0_RING_CAPACITY; }
u32 gpu_gp0_ring_max_words(void) { return GP0_RING_MAX_WORDS; }

static u32 held(void) { return s_seq < GP0_RING_CAPACITY ? (u32)s_seq : GP0_RING_CAPACITY; }
static u32 oldest_index(void) { return s_seq < GP0_RING_CAPACITY ? 0 : s_head; }

void gpu_gp0_ring_frame_span(u32 *oldest, u32 *newest) {
  const bool any = s_ring && s_seq;
  if (oldest) *oldest = any ? s_ring[oldest_index()].frame : 0;
  if (newest) *newest = any ? s_ring[(s_head - 1) & GP0_RING_MASK].frame : 0;
}

int gpu_gp0_ring_dump_frame(u32 frame, Gp0RingRecord *out, int max) {
  if (!s_ring || !out) return 0;
  int copied = 0;
  const u32 n = held(), first = oldest_index();
  for (u32 k = 0; k < n && copied < max; ++k) {
    const Gp0RingRecord &r = s_ring[(first + k) & GP0_RING_MASK];
    if (r.frame == frame) out[copied++] = r;
  }
  return copied;
}

} // extern "C"
