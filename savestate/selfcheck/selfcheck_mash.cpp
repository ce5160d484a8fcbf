// Reproducible pseudo-random presses on the first pad while the pads are
// live, so that recorded windows carry busy input.
#include "savestate/selfcheck/selfcheck_state.h"

// Supplies the first pad's word while no recording is replayed. psx_selfcheck_mash_override
// returns the current word, and once per new g_sc.boundary value it counts the hold down or has
// draw pick the next word. All chance comes from m.rng, so the same seed, rate and run of frames
// give the same presses.
#define START_BIT 0x0008u

SelfCheckMash g_sc_mash;

// Up, down, left, right, triangle, circle, cross, square, L1, R1, L2, R2.
static const u16 sc_mash_bits[12] = {0x0010, 0x0040, 0x0080, 0x0020, 0x1000, 0x2000,
                                     0x4000, 0x8000, 0x0400, 0x0800, 0x0100, 0x0200};

extern "C" u32 selfcheck_mash_next(u32 x) {
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  // Zero would map to itself for ever, so it is replaced. From 1 the step gives 270369.
  return x ? x : 0xA5A5A5A5u;
}

extern "C" void selfcheck_mash_reset(u32 seed) {
  g_sc_mash = {seed, 0xFFFF, 0, SELFCHECK_NO_FRAME, 0};
}

static void draw(void) {
  SelfCheckMash &m = g_sc_mash;
  const u32 g = selfcheck_mash_next(m.rng);
  u32 r, hold;
  u16 word;
  if (g % 100 < g_sc_config.mash_rate) {
    const u32 l = selfcheck_mash_next(g);
    const u32 extra = l % 3;
    u32 t = selfcheck_mash_next(l);
    u32 bits = sc_mash_bits[t % 12];
    for (u32 k = 0; k < extra; ++k) {
      t = selfcheck_mash_next(t);
      bits |= sc_mash_bits[t % 12];
    }
    const u32 v = selfcheck_mash_next(t);
    if (v % 100 < 8) bits |= START_BIT;
    r = selfcheck_mash_next(v);
    // A pressed button is a 0 bit: cross alone gives 0xBFFF.
    word = (u16)~bits;
    // The word lasts hold + 1 frames, here 2 to 4, and 1 to 3 for the empty word below.
    hold = r % 3 + 1;
  } else {
    r = selfcheck_mash_next(g);
    word = 0xFFFF;
    hold = r % 3;
  }
  m.rng = r;
  m.hold_left = hold;
  if (word != m.word) m.edges++;
  m.word = word;
}

extern "C" int psx_selfcheck_mash_override(u16 *out) {
  const int phase = g_sc.phase;
  if (!g_sc_config.mash || phase == SC_OFF || phase >= SC_RELOAD_PENDING || !out) return 0;
  SelfCheckMash &m = g_sc_mash;
  if (g_sc.boundary != m.latched_boundary) {
    m.latched_boundary = g_sc.boundary;
    if (m.hold_left)
      m.hold_left--;
    else
      draw();
  }
  *out = m.word;
  return 1;
}
