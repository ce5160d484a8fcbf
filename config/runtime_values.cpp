// Value parsers shared by game.toml and settings.toml: pad-mode words and
// the aspect-ratio text.
#include "config/config.h"
#include "config/runtime_config.h"

#include "config/toml/toml.h"

#include <climits>
#include <stdexcept>

namespace VantrelixV4 {

namespace {

// A whole base-10 int with optional leading blanks and sign.
bool whole_int(const std::string &text, int *out) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Refuses empty text, blanks alone and a sign with no digits.
  if (i >= text.size()) return false;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    // Allows one more than INT_MAX so that "-2147483648" can pass, and stops long digit runs
    // before the long long can overflow.
    if (value > static_cast<long long>(INT_MAX) + 1) return false;
  }
  value = negative ? -value : value;
  // With the sign applied, 2147483648 is refused and -2147483648 is kept.
  if (value > INT_MAX || value < INT_MIN) return false;
  *out = static_cast<int>(value);
  return true;
}

} // namespace

int pad_mode_from_string(const std::string &text, int fallback) {
  const std::string word = toml_fields::lowercase(text);
  if (word == "hybrid")
    throw std::runtime_error(
        "[controller] pad mode \"hybrid\" is not selectable. Hybrid is a mod-only mode, requested at "
        "runtime by a trusted game plugin via psx_mod_set_controller_mode_override(). Use \"analog\" "
        "or \"digital\" here.");
  // "hybrid" has already thrown, so the settings reader's analog reading of it cannot apply here.
  return pad_mode_from_settings_string(word, fallback);
}

int pad_mode_from_settings_string(const std::string &text, int fallback) {
  const std::string word = toml_fields::lowercase(text);
  if (word == "digital") return kPadModeDigital;
  if (word == "analog" || word == "hybrid") return kPadModeAnalog;
  return fallback;
}

const char *pad_mode_to_string(int mode) { return mode == kPadModeDigital ? "digital" : "analog"; }

bool parse_aspect_ratio(const std::string &text, int *w, int *h) {
  const size_t colon = text.find(':');
  // Both sides need text. A second colon is caught later, as whole_int refuses it as a non-digit.
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
  int tw = 0, th = 0;
  if (!whole_int(text.substr(0, colon), &tw) || !whole_int(text.substr(colon + 1), &th)) return false;
  if (tw < 1 || tw > 99 || th < 1 || th > 99) return false;
  // Cross-multiplied to avoid fractions. 16:9 passes with 48 >= 36 and 144 <= 288; 5:4 fails with
  // 15 < 16; 4:3 and 32:9 hit the limits exactly and pass.
  if (3 * tw < 4 * th || 9 * tw > 32 * th) return false;
  *w = tw;
  *h = th;
  return true;
}

} // namespace VantrelixV4
