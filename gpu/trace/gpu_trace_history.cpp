// The first CPU-to-VRAM uploads and VRAM-to-CPU reads of the run with the
// guest context that issued them, and the armed shaded-quad capture.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/hooks/host_frames/host_frames.h"
#include "gpu/trace/trace.h"
#include "gpu/trace/gpu_trace_read.h"

#include <string.h>

namespace {
// Logs the first transfers in each direction, with the guest registers at the time, into fixed
// arrays that are never recycled. An open call fills the header of the next entry and makes it
// current; the word calls then add data to the current entry, and the getters copy fields out by
// index. The shaded-quad capture is separate: arming empties it, quads collect until it is full,
// and reading it disarms it.
struct A0Entry {
  u16 x, y, w, h;
  u32 words[4];
  u32 nwords;
  u32 func, sp, ra, s1, s2, a0, a1, frame;
  u32 stack[10];
};
struct C0Entry {
  u16 x, y, w, h;
  u32 func, sp, s1;
  u32 words[4];
  u32 nreads;
};
} // namespace

static const int kA0Max = 128, kC0Max = 32, kQuadMax = 32;

static A0Entry s_a0[kA0Max];
// Index of the entry that takes data words; -1 until a first upload is logged.
static int s_a0_count, s_a0_slot = -1;
static C0Entry s_c0[kC0Max];
static int s_c0_count, s_c0_slot = -1;
static u8 s_sq_armed;
static int s_sq_count;
static u32 s_sq_buf[kQuadMax][12];

// Counts a transfer word and keeps the first four.
static void keep_word(u32 *words, u32 *count, u32 word) {
  // The count runs on past the four kept words, so it tells the length of the transfer: after six
  // words the array holds the first four and the count is 6.
  if (*count < 4) words[*count] = word;
  ++*count;
}

extern "C" {

void gpu_trace_a0_open(u16 x, u16 y, u16 w, u16 h) {
  if (s_a0_count >= kA0Max) return;
  A0Entry &e = s_a0[s_a0_count];
  // Registers and stack words that cannot be read below stay zero.
  memset(&e, 0, sizeof e);
  e.x = x, e.y = y, e.w = w, e.h = h;
  e.func = g_debug_current_func_addr;
  e.frame = (u32)psx_host_frame_count();
  if (const CPUState *cpu = debug_cpu_ptr) {
    // MIPS register numbers: 29 is sp, 31 is ra, 17 and 18 are s1 and s2, 4 and 5 are a0 and a1.
    e.sp = cpu->gpr[29], e.ra = cpu->gpr[31], e.s1 = cpu->gpr[17], e.s2 = cpu->gpr[18];
    e.a0 = cpu->gpr[4], e.a1 = cpu->gpr[5];
    // Dropping the top three bits turns a segment address into a physical one, so the loop can
    // stop at the end of RAM. With 2 MiB of RAM, an sp of 0x801FFFF0 yields four words and leaves
    // the other six zero.
    const u32 phys = e.sp & 0x1FFFFFFFu;
    for (u32 i = 0; i < 10 && phys + 4 * i + 4 <= PSX_RAM_SIZE; ++i)
      e.stack[i] = psx_read_word_raw(e.sp + 4 * i);
  }
  s_a0_slot = s_a0_count++;
}

void gpu_trace_a0_word(u32 word) {
  if (s_a0_slot < 0) return;
  A0Entry &e = s_a0[s_a0_slot];
  keep_word(e.words, &e.nwords, word);
}

void gpu_trace_c0_open(u16 x, u16 y, u16 w, u16 h) {
  if (s_c0_count >= kC0Max) return;
  C0Entry &e = s_c0[s_c0_count];
  memset(&e, 0, sizeof e);
  e.x = x, e.y = y, e.w = w, e.h = h;
  e.func = g_debug_current_func_addr;
  if (const CPUState *cpu = debug_cpu_ptr) e.sp = cpu->gpr[29], e.s1 = cpu->gpr[17];
  s_c0_slot = s_c0_count++;
}

void gpu_trace_c0_word(u32 word, int ended) {
  if (s_c0_slot < 0) return;
  C0Entry &e = s_c0[s_c0_slot];
  keep_word(e.words, &e.nreads, word);
  // Closing the entry on the last word makes further words do nothing until another read is
  // logged.
  if (ended) s_c0_slot = -1;
}

void gpu_trace_shaded_quad(const int xs[4], const int ys[4], const u32 colours[4]) {
  // A full buffer keeps its first quads and drops later ones until it is armed again.
  if (!s_sq_armed || s_sq_count >= kQuadMax) return;
  u32 *e = s_sq_buf[s_sq_count++];
  for (int i = 0; i < 4; ++i) {
    // Negative positions keep their bit pattern, so a reader must convert the value back to
    // signed.
    e[i] = (u32)xs[i];
    e[4 + i] = (u32)ys[i];
    e[8 + i] = colours[i] & 0xFFFFFFu;
  }
}

void gpu_arm_shaded_quad_capture(void) {
  s_sq_armed = 1;
  // Old entries stay in the buffer and are overwritten as new quads arrive; only the returned
  // count tells which are current.
  s_sq_count = 0;
}

int gpu_get_shaded_quad_capture(const u32 **buf) {
  s_sq_armed = 0;
  // Hands out the live static buffer, not a copy, so the next armed capture overwrites what the
  // caller holds.
  if (buf) *buf = &s_sq_buf[0][0];
  return s_sq_count;
}

int gpu_get_a0_count(void) { return s_a0_count; }
int gpu_get_c0_count(void) { return s_c0_count; }

// The bounds check for the getters: a null here makes them return 0 with the caller's outputs
// untouched.
static const A0Entry *a0_at(int i) { return i >= 0 && i < s_a0_count ? &s_a0[i] : nullptr; }
static const C0Entry *c0_at(int i) { return i >= 0 && i < s_c0_count ? &s_c0[i] : nullptr; }

int gpu_get_a0_history(int i, u16 *x, u16 *y, u16 *w, u16 *h, u32 *word0, u32 *word1, u32 *nwords) {
  const A0Entry *e = a0_at(i);
  if (!e) return 0;
  if (x) *x = e->x;
  if (y) *y = e->y;
  if (w) *w = e->w;
  if (h) *h = e->h;
  if (word0) *word0 = e->words[0];
  if (word1) *word1 = e->words[1];
  if (nwords) *nwords = e->nwords;
  return 1;
}

int gpu_get_a0_extra(int i, u32 *func, u32 *sp, u32 *ra, u32 *s1, u32 stack[10]) {
  const A0Entry *e = a0_at(i);
  if (!e) return 0;
  if (func) *func = e->func;
  if (sp) *sp = e->sp;
  if (ra) *ra = e->ra;
  if (s1) *s1 = e->s1;
  // Copies all ten words, so a non-null stack must have room for them.
  if (stack) memcpy(stack, e->stack, sizeof e->stack);
  return 1;
}

int gpu_get_a0_src(int i, u32 *s2, u32 *a0, u32 *a1, u32 *frame) {
  const A0Entry *e = a0_at(i);
  if (!e) return 0;
  if (s2) *s2 = e->s2;
  if (a0) *a0 = e->a0;
  if (a1) *a1 = e->a1;
  if (frame) *frame = e->frame;
  return 1;
}

int gpu_get_c0_history(int i, u16 *x, u16 *y, u16 *w, u16 *h, u32 *func, u32 *sp, u32 *s1, u32 *word0,
                       u32 *word1, u32 *nreads) {
  const C0Entry *e = c0_at(i);
  if (!e) return 0;
  if (x) *x = e->x;
  if (y) *y = e->y;
  if (w) *w = e->w;
  if (h) *h = e->h;
  if (func) *func = e->func;
  if (sp) *sp = e->sp;
  if (s1) *s1 = e->s1;
  if (word0) *word0 = e->words[0];
  if (word1) *word1 = e->words[1];
  if (nreads) *nreads = e->nreads;
  return 1;
}

} // extern "C"
