// A strict JSON reader that only answers whether a text is one value.
#include "tests/text_xlate/xlate_fixture.h"

#include <cctype>
#include <cstring>

namespace xlate_test {
namespace {

// A recursive-descent reader: each method moves i past what it matched and returns whether it
// matched. After a false, i is somewhere inside the bad part, so callers give up instead of trying
// another form.
struct Reader {
  const std::string &s;
  size_t i = 0;
  int depth = 0;

  void blank() {
    while (i < s.size() && std::strchr(" \t\r\n", s[i])) ++i;
  }
  bool eat(char c) {
    blank();
    if (i < s.size() && s[i] == c) return ++i, true;
    return false;
  }
  // Does not look at what follows the word: in "truex" the x is left for the caller, which finds
  // no comma, bracket or end there.
  bool literal(const char *word) {
    const size_t n = std::strlen(word);
    if (s.compare(i, n, word) != 0) return false;
    i += n;
    return true;
  }
  bool string() {
    if (!eat('"')) return false;
    while (i < s.size()) {
      const unsigned char c = (unsigned char)s[i++];
      if (c == '"') return true;
      // JSON wants control characters escaped, so a raw tab or newline in a report fails here.
      if (c < 0x20) return false;
      if (c != '\\') continue;
      if (i >= s.size()) return false;
      const char e = s[i++];
      if (e == 'u') {
        for (int k = 0; k < 4; ++k)
          if (i >= s.size() || !std::isxdigit((unsigned char)s[i++])) return false;
      } else if (!std::strchr("\"\\/bfnrt", e)) {
        return false;
      }
    }
    return false;
  }
  bool number() {
    const size_t start = i;
    if (i < s.size() && s[i] == '-') ++i;
    while (i < s.size() && (std::isdigit((unsigned char)s[i]) || std::strchr(".eE+-", s[i]))) ++i;
    return i > start && std::isdigit((unsigned char)s[i - 1]);
  }
  // Expects the opening bracket to be consumed already. The depth limit bounds the recursion
  // through value(). After a comma another item must follow, so "[1,]" fails.
  template <class Item> bool sequence(char close, Item item) {
    if (++depth > 64) return false;
    if (eat(close)) return --depth, true;
    do {
      if (!item()) return false;
    } while (eat(','));
    --depth;
    return eat(close);
  }
  bool value() {
    blank();
    if (i >= s.size()) return false;
    switch (s[i]) {
    case '{':
      ++i;
      return sequence('}', [&] { return string() && eat(':') && value(); });
    case '[':
      ++i;
      return sequence(']', [&] { return value(); });
    case '"': return string();
    case 't': return literal("true");
    case 'f': return literal("false");
    case 'n': return literal("null");
    default: return number();
    }
  }
};

} // namespace

bool json_parses(const std::string &text) {
  Reader r{text};
  if (!r.value()) return false;
  r.blank();
  // Anything but blanks after the value makes the text invalid, as in "{} x".
  return r.i == text.size();
}

} // namespace xlate_test
