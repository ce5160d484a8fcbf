/*
 * Parses one translation file into an XlateTableFile. The bytes must pass the UTF-8 and text
 * checks before the TOML parser sees them, and a failure there returns false with a reason. After
 * that, one Reader method per array checks an element and appends what it yields to the output. A
 * faulty element is counted and left out, while one without text for the language is left out
 * without counting, so neither stops the file. Nothing here touches the shared tables; the result
 * is handed back for merging.
 */
#include "text_xlate/tables/tables.h"

#include "config/toml/toml.h"

#include <toml.hpp>

#include <sstream>

namespace {

// A key of the wrong type counts as absent.
const std::string *find_string(const toml::value &table, const std::string &key) {
  const auto &t = table.as_table();
  const auto it = t.find(key);
  return it != t.end() && it->second.is_string() ? &it->second.as_string().str : nullptr;
}

// Leaves *out unchanged when the key is missing or not an integer, which u32_or relies on for its
// fallback. The value is narrowed to 32 bits, so -1 arrives as 0xFFFFFFFF.
bool find_u32(const toml::value &table, const std::string &key, u32 *out) {
  const auto &t = table.as_table();
  const auto it = t.find(key);
  if (it == t.end() || !it->second.is_integer()) return false;
  *out = (u32)it->second.as_integer();
  return true;
}

u32 u32_or(const toml::value &table, const std::string &key, u32 fallback) {
  u32 v = fallback;
  find_u32(table, key, &v);
  return v;
}

// The language's own text, else the English one.
const std::string *chosen_text(const toml::value &table, const std::string &lang, const char *suffix) {
  // The suffix picks the key family: with lang "fr" the keys are "fr" then "en", or "fr_hex" then
  // "en_hex". A text that is present but empty still counts as found, so it does not fall back to
  // English.
  const std::string *text = find_string(table, lang + suffix);
  return text ? text : find_string(table, std::string("en") + suffix);
}

s32 term_kind(const std::string *term) {
  if (!term) return XLATE_TERM_KEEP;
  if (*term == "ffff" || *term == "FFFF") return XLATE_TERM_FFFF;
  if (*term == "none") return XLATE_TERM_NONE;
  // Unknown spellings are treated like a missing key and keep the source's own terminator.
  return XLATE_TERM_KEEP;
}

// Reading one element: ACCEPT adds it, UNTRANSLATED leaves it out quietly,
// BAD leaves it out and counts it.
enum Verdict { ACCEPT, UNTRANSLATED, BAD };

struct Reader {
  const std::string &lang;
  XlateTableFile &out;

  Verdict entry(const toml::value &e) {
    const std::string *src_hex = find_string(e, "src_hex");
    if (!src_hex) return BAD;
    std::vector<u8> src = xlate_hex_bytes(*src_hex);
    if (src.empty()) return BAD;
    const std::string *text = chosen_text(e, lang, "");
    if (!text || text->empty()) return UNTRANSLATED;
    const s32 term = term_kind(find_string(e, "term"));
    // The hash must be taken before src is moved into the in-place item below.
    const u64 hash = xlate_source_hash(src.data(), src.size());
    out.entries.push_back({hash, TableEntry{*text, term}});
    // An entry always goes into the hash table; a nonzero ram_addr also makes it a fixed-address
    // item with the same text and terminator.
    if (const u32 ram_addr = u32_or(e, "ram_addr", 0))
      out.inplace.push_back(MsgInplace{ram_addr, std::move(src), *text, term, 0});
    return ACCEPT;
  }

  Verdict glyph_label(const toml::value &e) {
    u32 addr = 0;
    const std::string *src_hex = find_string(e, "src_hex");
    if (!find_u32(e, "addr", &addr) || !src_hex || addr == 0) return BAD;
    std::vector<u8> src = xlate_hex_bytes(*src_hex);
    if (src.empty()) return BAD;
    const std::string *text = chosen_text(e, lang, "");
    if (!text || text->empty()) return UNTRANSLATED;
    // Without a width the label spans just its source bytes; a given width may be larger but not
    // smaller than the source.
    const u32 width = u32_or(e, "width", (u32)src.size());
    if (width == 0 || width < src.size()) return BAD;
    out.glyphs.push_back(GlyphLabel{addr, width, std::move(src), *text, 0});
    return ACCEPT;
  }

  Verdict vram_patch(const toml::value &e) {
    const std::string *src_hex = find_string(e, "src_hex");
    if (!src_hex) return BAD;
    // A missing x or y becomes -1 and is rejected below. The sums are done in 64 bits so that
    // large values can't overflow: x = 1000 with w = 24 just fits 1024, and w = 25 is refused.
    const s64 x = (s32)u32_or(e, "x", (u32)-1), y = (s32)u32_or(e, "y", (u32)-1);
    const s64 w = (s32)u32_or(e, "w", 0), h = (s32)u32_or(e, "h", 0);
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > 1024 || y + h > 512) return BAD;
    const std::string *dst_hex = chosen_text(e, lang, "_hex");
    if (!dst_hex) return UNTRANSLATED;
    std::vector<u16> src = xlate_hex_pixels(*src_hex), dst = xlate_hex_pixels(*dst_hex);
    const size_t pixels = (size_t)(w * h);
    // Both images must fill the rectangle exactly: 2 by 1 pixels need 4 bytes, that is 8 hex
    // digits each.
    if (src.size() != pixels || dst.size() != pixels) return BAD;
    out.patches.push_back(VramPatch{(s32)x, (s32)y, (s32)w, (s32)h, std::move(src), std::move(dst), 0});
    return ACCEPT;
  }

  Verdict msg_sep(const toml::value &e) {
    const u32 addr = u32_or(e, "addr", 0);
    if (addr == 0) return BAD;
    out.seps.push_back(NulSep{addr, 0});
    return ACCEPT;
  }

  // A missing key, or one that is not an array, is passed over without counting as skipped.
  void array(const toml::value &root, const char *key, Verdict (Reader::*read)(const toml::value &)) {
    const auto &t = root.as_table();
    const auto it = t.find(key);
    if (it == t.end() || !it->second.is_array()) return;
    for (const toml::value &e : it->second.as_array())
      if (!e.is_table() || (this->*read)(e) == BAD) ++out.skipped;
  }
};

// The library's first line without its "[error] toml::function: " lead.
std::string parse_reason(const std::string &what) {
  // For example, "[error] toml::f: bad value" becomes "bad value". A message without these leads
  // is returned as its first line.
  std::string line = what.substr(0, what.find('\n'));
  if (line.rfind("[error] ", 0) == 0) line.erase(0, 8);
  if (line.rfind("toml::", 0) == 0) {
    const size_t colon = line.find(": ");
    if (colon != std::string::npos) line.erase(0, colon + 2);
  }
  return line;
}

} // namespace

bool xlate_read_table_text(const std::string &bytes, const std::string &name, const std::string &lang,
                           bool applies, XlateTableFile *out, std::string *error) {
  namespace tf = VantrelixV4::toml_fields;
  *out = XlateTableFile{};
  const size_t bad = tf::utf8_invalid_offset(bytes);
  if (bad != std::string::npos) {
    *error = "not valid UTF-8 (first bad byte at offset " + std::to_string(bad) + ")";
    return false;
  }
  const std::string problem = tf::toml_text_problem(bytes);
  if (!problem.empty()) {
    *error = problem;
    return false;
  }
  toml::value root;
  try {
    std::istringstream text(bytes);
    root = toml::parse(text, name);
  } catch (const toml::exception &e) {
    *error = "TOML error at line " + std::to_string(e.location().line()) + ": " + parse_reason(e.what());
    return false;
  } catch (const std::exception &e) {
    *error = std::string("TOML error: ") + parse_reason(e.what());
    return false;
  }
  const auto &t = root.as_table();
  const auto entries = t.find("entry");
  // Without an entry array the file is accepted but gives nothing, as the other arrays are not
  // read either.
  if (entries == t.end() || !entries->second.is_array()) return true;
  Reader reader{lang, *out};
  reader.array(root, "entry", &Reader::entry);
  // Entries are read for any language, because captured strings are marked against them; the
  // remaining arrays serve just to patch the running game.
  if (!applies) return true;
  reader.array(root, "glyph_label", &Reader::glyph_label);
  reader.array(root, "vram_patch", &Reader::vram_patch);
  reader.array(root, "msg_sep", &Reader::msg_sep);
  return true;
}
