// The GTE diagnostic rings (none are recorded) and the ordering-table hints
// kept for a sibling title.
#include "core/gte/gte.h"
#include "core/gte/gte_precision.h"

namespace Vantrelix::GTE {

static u32 s_wood_batch_ot = 0, s_wood_batch_ot_code = 0, s_wood_batch_ot_glow = 0, s_wood_batch_ot_box = 0;
static u32 s_sibling_ot_hint = 0;

// Leaves a terminated string whenever the buffer has room for one byte.
static int empty_dump(char *buf, u32 size) {
  if (buf && size) buf[0] = 0;
  return 0;
}

// Clearing these bits leaves the base to compare. 0x800F1234 gives kOtBase and is accepted;
// 0x800F8000 keeps bit 15 and an unaligned address its low bits, so both are refused.
constexpr u32 kOtBits = 0x7FFCu; // bits 2-14
constexpr u32 kOtBase = 0x800F0000u;

// Packs the first character into the lowest byte, so "CODE" becomes 0x45444F43. The array type
// admits only four characters and the terminator.
constexpr u32 tag(const char (&s)[5]) {
  return (u32)(u8)s[0] | (u32)(u8)s[1] << 8 | (u32)(u8)s[2] << 16 | (u32)(u8)s[3] << 24;
}

} // namespace Vantrelix::GTE

using namespace Vantrelix::GTE;

extern "C" u32 gte_rtp_ring_total(void) { return 0; }
extern "C" u32 gte_latch_total(void) { return 0; }
extern "C" u32 gte_intpl_ring_total(void) { return 0; }
extern "C" int gte_rtp_ring_dump_json(char *buf, u32 size, ...) { return empty_dump(buf, size); }
extern "C" int gte_intpl_ring_dump_json(char *buf, u32 size, ...) { return empty_dump(buf, size); }
extern "C" int gte_latch_dump_json(char *buf, u32 size, ...) { return empty_dump(buf, size); }
extern "C" int gte_fstat_dump_json(char *buf, u32 size, ...) { return empty_dump(buf, size); }

// Returns the base even when the address is refused, which is how the tagged variant learns the
// outcome.
extern "C" u32 psx_hobr_note_wood_batch_ot(u32 address) {
  const u32 base = address & ~kOtBits;
  if (base == kOtBase) s_wood_batch_ot = address;
  return base;
}

extern "C" void psx_hobr_note_wood_batch_ot_tagged(u32 address, u32 t) {
  // An accepted address has by now also replaced the untagged hint, so an unknown tag still leaves
  // that much.
  if (psx_hobr_note_wood_batch_ot(address) != kOtBase) return;
  if (t == tag("CODE")) s_wood_batch_ot_code = address;
  else if (t == tag("GLOW")) s_wood_batch_ot_glow = address;
  else if (t == tag("BOX_")) s_wood_batch_ot_box = address;
}

extern "C" u32 psx_hobr_wood_batch_ot(void) {
  // Tagged hints outrank the untagged one even when it is newer; 0 means none was noted.
  if (s_wood_batch_ot_code) return s_wood_batch_ot_code;
  if (s_wood_batch_ot_glow) return s_wood_batch_ot_glow;
  if (s_wood_batch_ot_box) return s_wood_batch_ot_box;
  return s_wood_batch_ot;
}

extern "C" void psx_hobr_note_sibling_ot_hint(u32 address) {
  // A refused address leaves the former hint in place.
  if ((address & ~kOtBits) == kOtBase) s_sibling_ot_hint = address;
}

extern "C" u32 psx_hobr_sibling_ot_hint(void) { return s_sibling_ot_hint; }
