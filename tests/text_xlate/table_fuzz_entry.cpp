/*
 * Reads arbitrary bytes as a translation table and traps when a result breaks a rule that later
 * code depends on. Each input is read as English with patches applied and as Japanese without, and
 * the accepted texts go through the encoder. The same bytes then go to the hex readers, whatever
 * the table reader said.
 */
#include "tests/text_xlate/table_fuzz_entry.h"

#include "text_xlate/sjis/sjis.h"
#include "text_xlate/tables/tables.h"

#include <string>

// What the loader promises the hooks; a broken promise stops the fuzzer.
static void check(bool ok) {
  // Unlike assert, the trap also works in builds with NDEBUG.
  if (!ok) __builtin_trap();
}

static void encode_all(const std::string &text) {
  for (XlateForm form : {XLATE_FORM_LABEL, XLATE_FORM_MESSAGE, XLATE_FORM_ARGUMENT})
    check(xlate_encode(text, form).size() <= text.size() * 2);
}

void fuzz_xlate_table(const uint8_t *data, size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  for (const char *lang : {"en", "jp"}) {
    XlateTableFile file;
    std::string error;
    if (!xlate_read_table_text(bytes, "fuzz.toml", lang, lang[0] == 'e', &file, &error)) {
      // A rejected input needs a reason, on one line because the loader logs one line per file.
      check(!error.empty() && error.find('\n') == std::string::npos);
      continue;
    }
    for (const auto &[hash, entry] : file.entries) {
      check(!entry.text.empty());
      encode_all(entry.text);
    }
    for (const MsgInplace &m : file.inplace) check(m.ram_addr != 0 && !m.src.empty());
    for (const GlyphLabel &g : file.glyphs) {
      check(g.addr != 0 && !g.src.empty() && g.width >= g.src.size());
      encode_all(g.text);
    }
    for (const VramPatch &p : file.patches) {
      check(p.x >= 0 && p.y >= 0 && p.w > 0 && p.h > 0 && p.x + p.w <= 1024 && p.y + p.h <= 512);
      check(p.src.size() == (size_t)p.w * p.h && p.dst.size() == p.src.size());
    }
    for (const NulSep &s : file.seps) check(s.addr != 0);
  }
  check(xlate_hex_bytes(bytes).size() <= size / 2);
  check(xlate_hex_pixels(bytes).size() <= size / 4);
}
