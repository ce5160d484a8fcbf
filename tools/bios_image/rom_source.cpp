// Reading the image sources: one directive per line, code listings between
// "code" and "end".
#include "platform/text/text.h"
#include "tools/bios_image/mips_encoder.h"
#include "tools/bios_image/rom_image.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace RomImage {

namespace {

// `quoted` lets number() refuse a text and the "text" directive refuse a bare word.
struct Token {
  std::string text;
  bool quoted;
};

// A source line: its tokens and the note after '#'.
struct SourceLine {
  std::vector<Token> tokens;
  std::string note;
};

} // namespace

// Reads one source into a Layout. The space, line number and open listing belong to the reader and
// start afresh for each source; tables and font data live in the Layout and carry over to later
// sources.
class SourceReader {
 public:
  SourceReader(Layout &layout, const std::string &name) : layout_(layout), name_(name) {}

  void read(const std::string &text) {
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_no_;
      // Sources are opened in binary mode, so a CR LF ending leaves its CR here.
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      // Listing lines stay unsplit because the assembler has its own syntax.
      if (in_code_)
        code_line(raw);
      else
        directive(split(raw));
    }
    if (in_code_) fail("listing at line " + std::to_string(code_line_no_) + " has no \"end\"");
  }

 private:
  [[noreturn]] void fail(const std::string &what) const {
    throw std::runtime_error(origin() + ": " + what);
  }
  std::string origin() const { return name_ + ":" + std::to_string(line_no_); }

  // A '#' starts the note unless it stands inside a quoted text, which unquote() consumes whole.
  // `text 0x500 "a#b" # note` gives three tokens and the note "note".
  SourceLine split(const std::string &raw) const {
    SourceLine out;
    for (size_t i = 0; i < raw.size();) {
      const char c = raw[i];
      if (c == ' ' || c == '\t') {
        ++i;
      } else if (c == '#') {
        const size_t at = raw.find_first_not_of(" \t", i + 1);
        if (at != std::string::npos) out.note = raw.substr(at);
        break;
      } else if (c == '"') {
        out.tokens.push_back({unquote(raw, i), true});
      } else {
        const size_t end = raw.find_first_of(" \t#", i);
        // With no delimiter left, `end` is npos and substr stops at the end of the line.
        out.tokens.push_back({raw.substr(i, end - i), false});
        i = end == std::string::npos ? raw.size() : end;
      }
    }
    return out;
  }

  // The quoted text starting at raw[i], with its escapes; i ends past it.
  std::string unquote(const std::string &raw, size_t &i) const {
    std::string s;
    for (++i; i < raw.size(); ++i) {
      char c = raw[i];
      if (c == '"') {
        ++i;
        return s;
      }
      if (c != '\\') {
        s += c;
        continue;
      }
      // A backslash that ends the line leaves the loop and is reported as a missing closing quote.
      if (++i >= raw.size()) break;
      switch (raw[i]) {
      case 'n': s += '\n'; break;
      case 't': s += '\t'; break;
      case 'r': s += '\r'; break;
      case '\\': s += '\\'; break;
      case '"': s += '"'; break;
      case 'x': {
        // Exactly two digits are taken, so "\x41B" is 'A' followed by 'B'.
        const int hi = i + 1 < raw.size() ? psx_hex_digit(raw[i + 1]) : -1;
        const int lo = i + 2 < raw.size() ? psx_hex_digit(raw[i + 2]) : -1;
        if (hi < 0 || lo < 0) fail("\\x needs two hex digits");
        s += (char)(hi * 16 + lo);
        i += 2;
        break;
      }
      default: fail(std::string("unknown escape \\") + raw[i]);
      }
    }
    fail("text has no closing quote");
  }

  int64_t number(const Token &t) const {
    if (t.quoted) fail("expected a number, found a text");
    size_t used = 0;
    int64_t v = 0;
    try {
      v = std::stoll(t.text, &used, 0);
    } catch (const std::exception &) {
      used = 0;
    }
    if (used == 0 || used != t.text.size()) fail("'" + t.text + "' is not a number");
    // Signed and unsigned spellings are both accepted: u32() turns -1 and 0xFFFFFFFF into the same
    // bits.
    if (v < -0x80000000ll || v > 0xFFFFFFFFll) fail("'" + t.text + "' does not fit 32 bits");
    return v;
  }
  uint32_t u32(const Token &t) const { return (uint32_t)number(t); }

  // The bounds count arguments without the directive word. The line must have at least one token,
  // or the subtraction would wrap.
  void want(const SourceLine &l, size_t lo, size_t hi) const {
    const size_t n = l.tokens.size() - 1;
    if (n >= lo && n <= hi) return;
    fail("\"" + l.tokens[0].text + "\" takes " + std::to_string(lo) + (hi == lo ? "" : " or more") +
         (lo == 1 && hi == lo ? " argument" : " arguments"));
  }

  // Values of the given width, little-endian.
  std::vector<uint8_t> values(const SourceLine &l, int width) const {
    std::vector<uint8_t> b;
    for (size_t i = 2; i < l.tokens.size(); ++i) {
      const int64_t v = number(l.tokens[i]);
      const int64_t lo = width == 4 ? -0x80000000ll : -(1ll << (8 * width - 1));
      const int64_t hi = width == 4 ? 0xFFFFFFFFll : (1ll << (8 * width)) - 1;
      if (v < lo || v > hi) fail("'" + l.tokens[i].text + "' does not fit " + std::to_string(8 * width) + " bits");
      for (int k = 0; k < width; ++k) b.push_back((uint8_t)((uint64_t)v >> (8 * k)));
    }
    return b;
  }

  // Dispatches on the first token; blank and comment-only lines leave here, before want() is
  // called. Addresses are read in the space in force at that line.
  void directive(const SourceLine &l) {
    if (l.tokens.empty()) return;
    const std::string &d = l.tokens[0].text;
    if (l.tokens[0].quoted) fail("a line starts with a directive, not a text");
    if (d == "space") {
      want(l, 1, 1);
      if (l.tokens[1].text == "rom")
        space_ = Space::rom;
      else if (l.tokens[1].text == "kernel")
        space_ = Space::kernel;
      else
        fail("space is rom or kernel");
    } else if (d == "word" || d == "half" || d == "byte") {
      want(l, 2, 4096);
      layout_.add_item(space_, u32(l.tokens[1]), values(l, d == "word" ? 4 : d == "half" ? 2 : 1), origin());
    } else if (d == "text") {
      want(l, 2, 2);
      if (!l.tokens[2].quoted) fail("text needs a quoted text");
      const std::string &s = l.tokens[2].text;
      std::vector<uint8_t> b(s.begin(), s.end());
      // The closing NUL is part of the item, so it counts in the overlap check; the `true` below
      // selects build()'s message for texts that run too long.
      b.push_back(0);
      layout_.add_item(space_, u32(l.tokens[1]), std::move(b), origin(), true);
    } else if (d == "code") {
      want(l, 1, 1);
      in_code_ = true;
      // The position is kept because line_no_ moves on while the listing is collected, and later
      // messages must point to its "code" line.
      code_line_no_ = line_no_;
      code_address_ = u32(l.tokens[1]);
      code_origin_ = origin();
      code_.clear();
    } else if (d == "background") {
      want(l, 3, 3);
      const uint32_t from = u32(l.tokens[1]), to = u32(l.tokens[2]);
      // The OR has its low two bits clear only when both ends are multiples of 4.
      if (to <= from || ((from | to) & 3u)) fail("background needs a word-aligned range that is not empty");
      const uint32_t at = image_offset(space_, from, to - from, origin());
      // Stored as image offsets, so build() no longer needs the space.
      layout_.backgrounds_.push_back({at, at + (to - from), u32(l.tokens[3]), origin()});
    } else if (d == "table") {
      want(l, 4, 4);
      table(l);
    } else if (d == "slot") {
      want(l, 3, 3);
      slot(l);
    } else if (d == "font-table") {
      want(l, 1, 1);
      if (layout_.font_table_ >= 0) fail("a second font table");
      // Only the place is noted here. add_font() makes the bytes once all areas are known, so the
      // table line may come before or after the areas.
      layout_.font_table_ = image_offset(space_, u32(l.tokens[1]), 4, origin());
      layout_.font_origin_ = origin();
    } else if (d == "font-area") {
      want(l, 3, 3);
      const uint32_t first = u32(l.tokens[2]), last = u32(l.tokens[3]);
      if (first > last || last > 0xFFFF) fail("font area codes must be 16-bit and ascending");
      // 30 bytes is one glyph, the least an area needs.
      layout_.font_areas_.push_back({image_offset(space_, u32(l.tokens[1]), 30, origin()), first, last});
    } else {
      fail("unknown directive \"" + d + "\"");
    }
  }

  // Places `count` words of `fill` as one ordinary item, which slot() then edits in place.
  void table(const SourceLine &l) {
    const std::string &name = l.tokens[1].text;
    for (const Layout::Table &t : layout_.tables_)
      if (t.name == name) fail("table " + name + " declared twice");
    const uint32_t count = u32(l.tokens[3]), fill = u32(l.tokens[4]);
    if (count == 0 || count > 0x1000) fail("a table has 1 to 4096 slots");
    std::vector<uint8_t> b;
    for (uint32_t i = 0; i < count; ++i)
      for (int k = 0; k < 4; ++k) b.push_back((uint8_t)(fill >> (8 * k)));
    layout_.add_item(space_, u32(l.tokens[2]), std::move(b), origin());
    // The item just added is the last one. It is kept by index because items_ may reallocate as it
    // grows, which would leave a pointer dangling.
    layout_.tables_.push_back({name, layout_.items_.size() - 1, std::vector<bool>(count)});
  }

  // The table must already be declared, in this source or an earlier one.
  void slot(const SourceLine &l) {
    if (l.note.empty()) fail("a slot line names its source after '#'");
    auto t = std::find_if(layout_.tables_.begin(), layout_.tables_.end(),
                          [&](const Layout::Table &x) { return x.name == l.tokens[1].text; });
    if (t == layout_.tables_.end()) fail("no table " + l.tokens[1].text + " declared before this slot");
    const uint32_t n = u32(l.tokens[2]), v = u32(l.tokens[3]);
    if (n >= t->set.size()) fail("slot " + l.tokens[2].text + " is beyond table " + t->name);
    // A separate flag is needed: a slot may be set to the fill value itself, so the bytes cannot
    // tell whether it was set.
    if (t->set[n]) fail("slot " + l.tokens[2].text + " of table " + t->name + " is set twice");
    t->set[n] = true;
    // Slots are four bytes each: slot 3 covers bytes 12 to 15 of the item.
    uint8_t *w = layout_.items_[t->item].bytes.data() + 4 * n;
    for (int k = 0; k < 4; ++k) w[k] = (uint8_t)(v >> (8 * k));
  }

  // Collects lines until one holds only "end", blanks and comment aside, then assembles the whole
  // listing at once so that labels resolve in both directions.
  void code_line(const std::string &raw) {
    std::string head = raw.substr(0, raw.find('#'));
    // On a blank line find_first_not_of gives npos and the erase empties the string; the next call
    // then yields npos + 1, which is 0.
    head.erase(0, head.find_first_not_of(" \t"));
    head.erase(head.find_last_not_of(" \t") + 1);
    if (head != "end") {
      code_.push_back({raw, origin()});
      return;
    }
    in_code_ = false;
    std::vector<uint8_t> b;
    // A kernel listing is assembled for the RAM address it runs at, while add_item() turns that
    // same address into the ROM offset where its bytes lie.
    for (uint32_t w : assemble(code_, code_address_))
      for (int k = 0; k < 4; ++k) b.push_back((uint8_t)(w >> (8 * k)));
    if (b.empty()) fail("listing without instructions");
    const int saved = line_no_;
    // origin() reads line_no_, so it is set back for this call to make the item name its "code"
    // line rather than "end".
    line_no_ = code_line_no_;
    layout_.add_item(space_, code_address_, std::move(b), origin());
    line_no_ = saved;
    Listing listing{space_, code_address_, {}, code_origin_};
    for (const AsmLine &a : code_) listing.lines.push_back(a.text);
    layout_.listings_.push_back(std::move(listing));
  }

  Layout &layout_;
  std::string name_;
  int line_no_ = 0;
  Space space_ = Space::rom;
  bool in_code_ = false;
  int code_line_no_ = 0;
  uint32_t code_address_ = 0;
  std::string code_origin_;
  std::vector<AsmLine> code_;
};

void Layout::add_source(const std::string &text, const std::string &name) { SourceReader(*this, name).read(text); }

void Layout::add_sources(const std::filesystem::path &dir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto &e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  // If the folder cannot be opened, the iterator equals the end and the loop is skipped; the
  // reason is in `ec`.
  if (ec) throw std::runtime_error(dir.string() + ": " + ec.message());
  if (files.empty()) throw std::runtime_error(dir.string() + ": no image sources (*.txt)");
  // Directory order is unspecified, and order matters: a table must precede its slots, and font
  // areas must ascend across files.
  std::sort(files.begin(), files.end());
  for (const auto &f : files) {
    std::ifstream in(f, std::ios::binary);
    if (!in.is_open()) throw std::runtime_error(f.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    add_source(text.str(), f.filename().string());
  }
}

} // namespace RomImage
