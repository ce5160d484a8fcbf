// The kernel bless: the kernel bodies the BIOS copies from ROM into low RAM
// are compared with the ROM once and then trusted until a store touches them.
#include "core/bus/bios_image.h"
#include "core/bus/bus.h"
#include "core/bus/code_integrity.h"
#include "core/bus/code_integrity/code_integrity_parts.h"
#include "platform/fatal_halt/fatal_halt.h"
#include "platform/env/env.h"

#include <cstdio>
#include <cstring>

enum { KB_UNVERIFIED = 0, KB_VERIFIED = 1, KB_MODIFIED = 2 };

static s32 s_kbless_enabled = -1;
static u32 s_kb_lo = 0, s_kb_span = 0, s_kb_rom_off = 0;
static u8 s_kbless_state[KBLESS_MAX_BODIES];
static u64 s_kbless_native_hits = 0, s_kbless_verifies = 0, s_kbless_mismatches = 0,
           s_kbless_invalidations = 0;
static PsxEnvCache s_env_kbless = PSX_ENV_CACHE_INIT;

u64 g_kernel_bless_gen = 1;
u64 g_kernel_bless_kept_hits = 0;

// A verified body forgets its verdict: the yes kept for it no longer holds.
static void forget(u8 &state) {
  if (state == KB_VERIFIED) ++g_kernel_bless_gen;
  state = KB_UNVERIFIED;
  ++s_kbless_invalidations;
}

static void decide(void) {
  s_kbless_enabled = psx_env_on_unless_0(&s_env_kbless, "PSX_KERNEL_BLESS") &&
                     psx_bios_kernel_body_count <= KBLESS_MAX_BODIES;
  s_kb_lo = psx_bios_image.kbless_ram_lo;
  s_kb_span = psx_bios_image.kbless_ram_hi - s_kb_lo;
  s_kb_rom_off = psx_bios_image.kbless_rom_off;
  if (psx_bios_image.kbless_ram_hi <= s_kb_lo) {
    s_kb_span = 0;
    s_kbless_enabled = 0;
  }
  if (s_kb_span && (u64)s_kb_rom_off + s_kb_span > PSX_BIOS_ROM_SIZE) {
    char text[160];
    std::snprintf(text, sizeof text, "psx_bios_image kbless window [0x%X,+0x%X) exceeds the %u-byte ROM",
                  s_kb_rom_off, s_kb_span, PSX_BIOS_ROM_SIZE);
    psx_fatal_halt(text);
  }
}

static inline int in_window(u32 a) { return a - s_kb_lo < s_kb_span; }

static inline u32 body_count(void) {
  return psx_bios_kernel_bodies && psx_bios_kernel_body_count <= KBLESS_MAX_BODIES ? psx_bios_kernel_body_count
                                                                                     : 0;
}

static void forget_all(void) {
  u32 n = body_count();
  for (u32 i = 0; i < n; ++i)
    if (s_kbless_state[i]) forget(s_kbless_state[i]);
}

static int body_intact(const PsxBiosKernelBody *b) {
  // Bodies outside the window or the RAM cannot be compared: refuse them.
  if (b->end <= b->start || !in_window(b->start) || b->end - s_kb_lo > s_kb_span) return 0;
  u32 at = b->start & PSX_RAM_MASK, len = b->end - b->start;
  if (len > PSX_RAM_SIZE - at) return 0;
  const u8 *rom = memory_get_bios_rom_ptr() + s_kb_rom_off + (b->start - s_kb_lo);
  return std::memcmp(g_psx_ram + at, rom, len) == 0;
}

static inline u32 image_word(u32 a) {
  u32 w;
  std::memcpy(&w, memory_get_bios_rom_ptr() + s_kb_rom_off + (a - s_kb_lo), sizeof w);
  return w;
}

// The lowest address of the body that the native code entered at its
// resume point can run, read from the image's words (the native code is
// theirs): every word from there to the end may run, and so may every
// branch or jump target among them. 0 when a jump through a register could
// continue natively (a table jump): only the whole body then vouches.
static u32 reach_from(const PsxBiosKernelBody *b) {
  u32 lo = b->key, scanned = b->end;
  while (lo < scanned) {
    u32 low = lo;
    for (u32 pc = lo; pc < scanned; pc += 4) {
      const u32 w = image_word(pc), op = w >> 26;
      u32 target = 0xFFFFFFFFu;
      if (op == 0 && (w & 0x3Fu) == 8) {
        const u32 rs = (w >> 21) & 31;
        // Returns, and the exception return through k0 with RFE in its slot.
        const int leaves = rs == 31 || (rs == 26 && pc + 4 < b->end && image_word(pc + 4) == 0x42000010u);
        if (!leaves) return 0;
      } else if (op == 1 || (op >= 4 && op <= 7)) {
        target = pc + 4 + ((u32)(s32)(s16)(w & 0xFFFFu) << 2);
      } else if (op == 2 || op == 3) {
        target = ((pc + 4) & 0xF0000000u) | ((w & 0x03FFFFFFu) << 2);
      }
      if (target >= b->start && target < low) low = target & ~3u;
    }
    scanned = lo;
    lo = low;
  }
  return lo;
}

// A row may run its native code while RAM holds the image over its
// function's body, or, at a resume point, over all that the native code
// can run from there: a patch before it then stays interpreted.
static int row_intact(const PsxBiosKernelBody *b) {
  if (body_intact(b)) return 1;
  if (b->key == b->start || b->end <= b->key || !in_window(b->start) || b->end - s_kb_lo > s_kb_span) return 0;
  const u32 lo = reach_from(b);
  if (lo < b->start || lo >= b->end) return 0;
  return std::memcmp(g_psx_ram + (lo & PSX_RAM_MASK), memory_get_bios_rom_ptr() + s_kb_rom_off + (lo - s_kb_lo),
                     b->end - lo) == 0;
}

// Pages of the first 64 KiB holding a body with a verdict: their stores
// must reach psx_kernel_bless_note_store. Only grows until the verdicts go.
static u32 s_kb_watch_pages = 0;

extern "C" u32 psx_kernel_bless_watch_pages(void) { return s_kb_watch_pages; }

static void watch_body(const PsxBiosKernelBody *b) {
  u32 pages = 0;
  for (u32 p = b->start >> 12; p <= (b->end - 1) >> 12 && p < 16; ++p) pages |= 1u << p;
  if ((s_kb_watch_pages | pages) == s_kb_watch_pages) return;
  s_kb_watch_pages |= pages;
  dirty_ram_store_watch_rebuild();
}

// The body whose key is a, plus 1; 0 for none. Kernel code asks again and again for the
// same few keys (every transfer of a patched handler part): the answers
// are kept by key, for the rows they were searched in.
#define FOUND_SLOTS 256u
static struct Found {
  const PsxBiosKernelBody *rows;
  u32 count, a;
  u32 body; // plus 1: a slot never written answers none
} s_found[FOUND_SLOTS];

static u32 body_of(u32 a) {
  const PsxBiosKernelBody *rows = psx_bios_kernel_bodies;
  const u32 n = body_count();
  Found &f = s_found[(a >> 2) & (FOUND_SLOTS - 1u)];
  if (f.a == a && f.rows == rows && f.count == n) return f.body;
  u32 lo = 0, hi = n;
  while (lo < hi) {
    u32 mid = lo + (hi - lo) / 2;
    if (rows[mid].key < a)
      lo = mid + 1;
    else
      hi = mid;
  }
  f = Found{rows, n, a, lo < n && rows[lo].key == a ? lo + 1 : 0u};
  return f.body;
}

extern "C" int psx_kernel_bless_dispatchable(u32 a) {
  if (s_kbless_enabled < 0) decide();
  if (!s_kbless_enabled || !in_window(a)) return 0;
  const u32 body = body_of(a);
  if (!body) return 0;
  const PsxBiosKernelBody *rows = psx_bios_kernel_bodies;
  const u32 lo = body - 1;
  u8 &state = s_kbless_state[lo];
  if (state == KB_MODIFIED) return 0;
  if (state == KB_UNVERIFIED) {
    watch_body(&rows[lo]);
    ++s_kbless_verifies;
    if (!row_intact(&rows[lo])) {
      state = KB_MODIFIED;
      ++s_kbless_mismatches;
      return 0;
    }
    state = KB_VERIFIED;
  }
  ++s_kbless_native_hits;
  return 1;
}

extern "C" void psx_kernel_bless_note_store(u32 d) {
  if (s_kbless_enabled != 1 || !in_window(d)) return;
  u32 n = body_count();
  const PsxBiosKernelBody *rows = psx_bios_kernel_bodies;
  for (u32 i = 0; i < n; ++i) {
    if (s_kbless_state[i] && d >= rows[i].start && d < rows[i].end) forget(s_kbless_state[i]);
  }
}

extern "C" void psx_kernel_bless_note_range(u32 a, u32 len) {
  if (len == 0 || s_kbless_enabled != 1 || s_kb_span == 0) return;
  if ((u64)a + len <= s_kb_lo || a >= (u64)s_kb_lo + s_kb_span) return;
  forget_all();
}

extern "C" void psx_kernel_bless_stats(PsxKernelBlessStats *out) {
  if (!out) return;
  PsxKernelBlessStats s = {body_count(), 0, 0, s_kbless_native_hits + g_kernel_bless_kept_hits, s_kbless_verifies,
                           s_kbless_invalidations};
  for (u32 i = 0; i < s.bodies; ++i) {
    s.verified += s_kbless_state[i] == KB_VERIFIED;
    s.modified += s_kbless_state[i] == KB_MODIFIED;
  }
  *out = s;
}

static void forget_verdicts(void) {
  ++g_kernel_bless_gen;
  std::memset(s_kbless_state, 0, sizeof s_kbless_state);
  s_kb_watch_pages = 0;
  dirty_ram_store_watch_rebuild();
}

extern "C" void psx_kernel_bless_resync_after_restore(void) { forget_verdicts(); }

extern "C" void psx_kernel_bless_reset_for_boot(void) {
  s_kbless_enabled = -1;
  s_kb_lo = s_kb_span = s_kb_rom_off = 0;
  forget_verdicts();
}
