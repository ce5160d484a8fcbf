#include "text_xlate/hook/hook.h"

#include "core/interp/interp.h"
#include "text_xlate/sjis/sjis.h"
#include "text_xlate/state/state.h"

#include <cstring>

namespace {

bool ram_holds(const u8 *ram, u32 a, const std::vector<u8> &bytes) {
  return std::memcmp(ram + (a & PSX_RAM_MASK), bytes.data(), bytes.size()) == 0;
}

// Writes `bytes` at `a` and re-baselines `bless_len` bytes there, so the
// game's code checks take the patched text as the original. The caller has
// checked the span.
void put(u8 *ram, u32 a, const std::vector<u8> &bytes, u32 bless_len) {
  u8 *dst = ram + (a & PSX_RAM_MASK);
  std::memcpy(dst, bytes.data(), bytes.size());
  dirty_ram_text_bless(a & PSX_RAM_MASK, dst, bless_len);
}

void pad_with_spaces(std::vector<u8> &out, size_t room) {
  while (out.size() + 2 <= room) out.insert(out.end(), {0x40, 0x81});
}

bool patch_label(u8 *ram, const GlyphLabel &g) {
  if (!xlate_ram_span_ok(g.addr, g.width) || g.src.size() > g.width || !ram_holds(ram, g.addr, g.src)) return false;
  const size_t room = g.width & ~1u;
  std::vector<u8> out = xlate_encode(g.text, XLATE_FORM_LABEL);
  if (out.size() > room) out.resize(room);
  pad_with_spaces(out, room);
  if (out.empty()) return false;
  put(ram, g.addr, out, (u32)out.size());
  return true;
}

// Returns whether the message is finished (written, or nothing of it fits).
bool patch_message(u8 *ram, const MsgInplace &m) {
  const size_t n = m.src.size();
  if (!xlate_ram_span_ok(m.ram_addr, n) || !ram_holds(ram, m.ram_addr, m.src)) return false;
  std::vector<u8> out = xlate_encode(m.text, XLATE_FORM_MESSAGE);
  while (out.size() > n) out.resize(out.size() - 2);
  if (out.empty()) return true;
  if (m.term != XLATE_TERM_NONE) pad_with_spaces(out, n);
  const size_t text_len = out.size();
  if (!xlate_ram_span_ok(m.ram_addr, text_len + 2)) return false;
  if (m.term == XLATE_TERM_KEEP) out.push_back(0x00);
  if (m.term == XLATE_TERM_FFFF) out.insert(out.end(), {0xFF, 0xFF});
  put(ram, m.ram_addr, out, (u32)text_len + 2);
  return true;
}

bool patch_separator(u8 *ram, const NulSep &s) {
  if (!xlate_ram_span_ok(s.addr, 2)) return false;
  const u32 o = s.addr & PSX_RAM_MASK;
  if (ram[o] != 0x40 || ram[o + 1] != 0x81) return false;
  put(ram, s.addr, {0xFF, 0xFF}, 2);
  return true;
}

// Runs `patch` over the items not done yet and returns how many still wait.
template <class Item, class Patch> s32 patch_pending(u8 *ram, std::vector<Item> &items, Patch patch) {
  s32 pending = 0;
  for (Item &item : items) {
    if (item.done) continue;
    if (patch(ram, item)) item.done = 1;
    else ++pending;
  }
  return pending;
}

} // namespace

void xlate_glyph_labels_patch_locked(u8 *ram) { g_glyph_pending = patch_pending(ram, g_glyph_labels, patch_label); }

void xlate_msg_inplace_patch_locked(u8 *ram) {
  g_msg_inplace_pending = patch_pending(ram, g_msg_inplace, patch_message);
}

void msg_seps_patch_locked(u8 *ram) { g_msg_sep_pending = patch_pending(ram, g_msg_seps, patch_separator); }
