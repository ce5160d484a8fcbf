/*
 * On each dispatch, looks at the four argument registers for guest strings, optionally captures
 * them, and points a register at a translation written below the guest stack. The source string is
 * left untouched; only the register changes. Written slots go into a shared ring, so a later
 * dispatch that sees the same pointer does not take the translation for a new source. Every 512th
 * call also retries the pending in-place patches.
 */
#include "text_xlate/hook/hook.h"

#include "core/cpu/cpu.h"
#include "platform/env/env.h"
#include "text_xlate/sjis/sjis.h"
#include "text_xlate/state/state.h"

#include <cstring>

static PsxEnvCache s_allow_nul = PSX_ENV_CACHE_INIT;

// Rewrites of one call after the first take the next slot this far below.
#define XLATE_SCRATCH_SLOT 520u
#define XLATE_SCRATCH_MAX 512u

static bool in_recent_output(u32 t) {
  // Unsigned subtraction makes a t below s wrap to a huge value, so one compare checks both ends:
  // s + 515 matches, s + 516 does not. Zero marks an unused ring entry.
  for (u32 s : g_scratch_ring)
    if (s && t - s < 516u) return true;
  return false;
}

// The translation as the argument's bytes, its terminator kind in *term.
static std::vector<u8> argument_bytes(const TableEntry &entry, s32 source_term, s32 *term) {
  const std::vector<u8> sj = sj_transcode(entry.text);
  if (sj.empty()) return {};
  *term = entry.term == XLATE_TERM_KEEP ? source_term : entry.term;
  std::vector<u8> out;
  out.reserve(sj.size() + 8);
  for (u8 b : sj) {
    // A newline becomes the bytes FE FF only under an FFFF terminator; otherwise it is dropped.
    if (b == 0x0A) {
      if (*term == XLATE_TERM_FFFF) out.insert(out.end(), {0xFE, 0xFF});
    } else if (b == 0x0D) {
      out.insert(out.end(), {0x10, 0xFC});
    } else if (b == 0x0C) {
      out.insert(out.end(), {0x30, 0xFC});
    } else {
      out.push_back(b);
    }
  }
  return out;
}

// Points the register at the translation written into this call's next
// scratch slot; false leaves it alone.
static bool apply(u8 *ram, CPUState *cpu, int reg, const XlateGuestString &s, u64 hash, u32 slot) {
  // Copied under the lock so that the transcoding below runs without it.
  TableEntry entry;
  {
    std::lock_guard<std::mutex> lock(g_mtx);
    const auto it = g_table.find(hash);
    if (it == g_table.end()) return false;
    entry = it->second;
  }
  if (s.term != XLATE_TERM_FFFF && !psx_env_on_if_1(&s_allow_nul, "PSX_XLATE_ALLOW_NUL") && s.stray_control)
    return false;
  s32 term = XLATE_TERM_NUL;
  const std::vector<u8> out = argument_bytes(entry, s.term, &term);
  // At most 512 bytes of text plus a 2-byte terminator fit the 520-byte slot spacing, so
  // neighbouring slots never overlap.
  if (out.empty() || cpu->gpr[29] < 0x80001000u || out.size() > XLATE_SCRATCH_MAX ||
      !xlate_ram_span_ok(slot, out.size() + 2))
    return false;
  u8 *dst = ram + (slot & PSX_RAM_MASK);
  std::memcpy(dst, out.data(), out.size());
  if (term == XLATE_TERM_FFFF) {
    dst[out.size()] = 0xFF;
    dst[out.size() + 1] = 0xFF;
  } else {
    dst[out.size()] = 0x00;
  }
  // The mask wraps the ever-growing position, which needs a power-of-two ring size.
  g_scratch_ring[g_scratch_pos.fetch_add(1) & (XLATE_SCRATCH_RING - 1)] = slot;
  cpu->gpr[reg] = slot;
  g_hits.fetch_add(1);
  return true;
}

// One argument register; true when it was rewritten.
static bool argument(u8 *ram, CPUState *cpu, int reg, u32 pc, u32 slot) {
  const u32 t = cpu->gpr[reg];
  if (!xlate_is_ram(t)) return false;
  const u8 first = xlate_ram_byte(ram, t);
  if (!xlate_ascii_printable(first) && !xlate_halfwidth_kana(first) && !xlate_sjis_lead(first)) return false;
  if (in_recent_output(t)) return false;
  XlateGuestString s;
  if (!xlate_scan_string(ram, t, &s) || (s.dbl < 2 && s.chars < 3)) return false;
  const u64 hash = xlate_source_hash(s.bytes, s.len);
  // Capture releases g_mtx before apply takes it again; the mutex is not recursive.
  if (g_capture_on && s.len >= 4 && xlate_begins_string(ram, t) && xlate_looks_japanese(s.bytes, s.len))
    xlate_capture(s, hash, t, pc, cpu->gpr[31]);
  return g_apply_armed && apply(ram, cpu, reg, s, hash, slot);
}

static void fixed_items(u8 *ram) {
  if (g_glyph_pending > 0) {
    std::lock_guard<std::mutex> lock(g_mtx);
    xlate_glyph_labels_patch_locked(ram);
  }
  if (g_msg_inplace_pending > 0) {
    std::lock_guard<std::mutex> lock(g_mtx);
    xlate_msg_inplace_patch_locked(ram);
  }
  if (g_msg_sep_pending > 0) {
    std::lock_guard<std::mutex> lock(g_mtx);
    msg_seps_patch_locked(ram);
  }
}

void xlate_on_dispatch(CPUState *cpu, u32 pc) {
  if (!g_capture_on && !g_apply_armed) return;
  u8 *ram = memory_get_ram_ptr();
  if (!ram) return;
  const u64 n = g_calls.fetch_add(1);
  if (g_apply_armed && n % 512 == 0) fixed_items(ram);
  // Two rewrites in one call must not share a buffer: each further one
  // takes the next slot below.
  u32 slot = (cpu->gpr[29] & ~7u) - 0x900u;
  // Registers 4 to 7 are a0 to a3. With sp 0x801FFF00 the first rewrite goes to 0x801FF600 and the
  // second to 0x801FF3F8; a register left alone uses up no slot.
  for (int reg = 4; reg <= 7; ++reg)
    if (argument(ram, cpu, reg, pc, slot)) slot -= XLATE_SCRATCH_SLOT;
}
