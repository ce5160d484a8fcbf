/*
 * Decides which value texts an option accepts; integer text must be canonical before its range and
 * step are tested.
 */
#include "mods/package/package.h"

#include <charconv>

namespace VantrelixV4 {

bool parse_canonical_int64(const std::string &text, int64_t &out) {
  int64_t value = 0;
  const char *end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  // Converting back to text refuses what from_chars lets through, such as "007" and "-0". `out` is
  // written only on success.
  if (ec != std::errc() || stop != end || std::to_string(value) != text) return false;
  out = value;
  return true;
}

bool valid_option_value(const ModOption &option, const std::string &value) {
  switch (option.type) {
    case ModOptionType::boolean:
      return value == "true" || value == "false";
    case ModOptionType::choice:
      for (const ModChoice &choice : option.choices)
        if (choice.value == value) return true;
      return false;
    case ModOptionType::integer: {
      int64_t v = 0;
      if (!parse_canonical_int64(value, v) || v < option.min || v > option.max || option.step <= 0)
        return false;
      // v - min can pass INT64_MAX; as unsigned it is exact here.
      const uint64_t from_min = static_cast<uint64_t>(v) - static_cast<uint64_t>(option.min);
      // Steps count from min, not from zero: with min 5 and step 10, 15 passes (10 % 10 is 0) and
      // 20 fails (15 % 10 is 5).
      return from_min % static_cast<uint64_t>(option.step) == 0;
    }
  }
  return false;
}

} // namespace VantrelixV4
