/*
 * Writes the translation layer's state as JSON into a caller's buffer. The entry point takes
 * g_mtx, picks a report by name and hands the helpers one XlateJsonOut, whose pos runs through the
 * whole reply. The list reports stop adding entries while there is still room for the closing
 * brackets, so a long list is shortened rather than cut inside an entry. Two requests do more than
 * read: "reload" loads the tables again and "vpatch" may run the VRAM patch pass.
 */
#include "text_xlate/text_xlate.h"

#include "text_xlate/report/report.h"
#include "text_xlate/state/state.h"
#include "text_xlate/tables/tables.h"
#include "text_xlate/vram/vram.h"

#include <algorithm>
#include <cstring>

namespace {

template <class Item> size_t done_count(const std::vector<Item> &items) {
  return (size_t)std::count_if(items.begin(), items.end(), [](const Item &i) { return i.done != 0; });
}

const char *flag(bool on) { return on ? "true" : "false"; }

void stats(XlateJsonOut &o) {
  u64 vram_applied = 0;
  for (const VramPatch &p : g_vram_patches) vram_applied += p.applied;
  o.put("{\"lang\":\"%s\",\"apply\":%s,\"capture\":%s,\"table_entries\":%zu,\"distinct_captured\":%zu,"
        "\"calls\":%llu,\"hits\":%llu,\"glyph_labels\":%zu,\"glyph_patched\":%zu,\"glyph_pending\":%d,"
        "\"vram_patches\":%zu,\"vram_applied\":%llu,\"msg_inplace\":%zu,\"msg_inplace_patched\":%zu,"
        "\"msg_inplace_pending\":%d}",
        xlate_json_escape(g_lang).c_str(), flag(g_apply_armed), flag(g_capture_on), g_table.size(), g_inv.size(),
        (unsigned long long)g_calls.load(), (unsigned long long)g_hits.load(), g_glyph_labels.size(),
        done_count(g_glyph_labels), g_glyph_pending, g_vram_patches.size(), (unsigned long long)vram_applied,
        g_msg_inplace.size(), done_count(g_msg_inplace), g_msg_inplace_pending);
}

// A label is listed only whole, so the list always parses.
void glyphs(XlateJsonOut &o) {
  o.put("[");
  bool first = true;
  for (const GlyphLabel &g : g_glyph_labels) {
    if (o.pos > (long)o.size - 256) break;
    const std::string text = xlate_json_escape(g.text);
    char head[96];
    const int head_len = std::snprintf(head, sizeof head, "%s{\"addr\":\"%08x\",\"width\":%u,\"patched\":%s,\"en\":\"",
                                       first ? "" : ",", g.addr, g.width, flag(g.done));
    // The 3 covers this entry's closing quote and brace and the list's final bracket; the - 1
    // keeps room for the terminator.
    if (o.pos + head_len + (long)text.size() + 3 > (long)o.size - 1) break;
    o.put("%s%s\"}", head, text.c_str());
    first = false;
  }
  o.put("]");
}

void vram_list(XlateJsonOut &o) {
  // The pass is called before the list is written, and only when translation is armed; otherwise
  // applied_now is 0.
  const int now = g_apply_armed ? vram_patches_apply_locked(0, 0, 0, 0, true) : 0;
  o.put("{\"applied_now\":%d,\"patches\":[", now);
  bool first = true;
  for (const VramPatch &p : g_vram_patches) {
    // An entry needs at most 97 characters even with the widest numbers, so 160 free bytes also
    // hold the closing brackets.
    if (o.pos > (long)o.size - 160) break;
    o.put("%s{\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"applied\":%llu}", first ? "" : ",", p.x, p.y, p.w, p.h,
          (unsigned long long)p.applied);
    first = false;
  }
  o.put("]}");
}

void captured(XlateJsonOut &o, bool todo_only) {
  o.put("[");
  bool first = true;
  for (const auto &[hash, c] : g_inv) {
    if (todo_only && c.xl) continue;
    // The fixed part takes about 150 characters and the hex up to 192 for the 96 bytes a record
    // can keep, so 512 free bytes hold a whole entry.
    if (o.pos > (long)o.size - 512) break;
    o.put("%s{\"hash\":\"%016llx\",\"addr\":\"%08x\",\"pc\":\"%08x\",\"ra\":\"%08x\",\"len\":%u,\"count\":%llu,"
          "\"term\":\"%s\",\"xl\":%s,\"hex\":\"",
          first ? "" : ",", (unsigned long long)hash, c.addr, c.pc, c.ra, (unsigned)c.len,
          (unsigned long long)c.count, c.term == XLATE_TERM_FFFF ? "ffff" : "nul", flag(c.xl));
    for (u32 i = 0; i < c.stored; ++i) {
      o.put("%02x", c.bytes[i]);
      if (o.pos >= (long)o.size - 4) break;
    }
    o.put("\"}");
    first = false;
  }
  o.put("]");
}

} // namespace

extern "C" int text_xlate_debug_json(const char *sub, char *buf, int size) {
  if (!buf || size < 1) return 0;
  buf[0] = 0;
  const std::string what = sub ? sub : "stats";
  XlateJsonOut o{buf, size};
  std::lock_guard<std::mutex> lock(g_mtx);
  if (what == "stats") {
    stats(o);
  } else if (what == "reload") {
    load_tables_locked();
    o.put("{\"reloaded\":true,\"entries\":%zu}", g_table.size());
  } else if (what == "glyph") {
    glyphs(o);
  } else if (what == "vpatch") {
    vram_list(o);
  } else {
    captured(o, what == "todo");
  }
  // This exceeds size - 1 when the text was cut, so it is not always the number of characters in
  // buf.
  return (int)o.pos;
}
