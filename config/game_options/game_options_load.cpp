// load_game_options: the [[option]] entries of game_options.toml, read
// strictly; any problem loses the whole list.
#include <fmt/format.h>

#include <stdexcept>

#include "config/game_options/game_options.h"
#include "config/config.h"
#include "config/toml/toml.h"
#include "config/toml/toml_file.h"

namespace fs = std::filesystem;
using namespace VantrelixV4::toml_fields;

namespace VantrelixV4 {

// Turns the [[option]] entries into GameOption records in file order. An empty path, an absent
// file or a file without entries gives an empty list, while a bad entry throws out of the loop and
// drops the records read before it.
GameOptions load_game_options(const fs::path &path) {
  GameOptions list;
  if (path.empty()) return list;
  std::error_code ec;
  // The error_code form reports a failed lookup through ec instead of throwing, and such a failure
  // counts as an absent file.
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return list;
  const toml::value root = parse_toml_file(path, path.string(), kGameTomlLimit);
  if (!has(root, "option")) return list;
  for (const toml::value &t : get_array(root, "option")) {
    GameOption o;
    o.name = get_string(t, "name");
    o.addr = get_hex(t, "addr", fmt::format("game_options [[option]] '{}' addr", o.name));
    const int64_t size = get_int(t, "size");
    if (size != 1 && size != 2)
      throw std::runtime_error(
          fmt::format("game_options [[option]] '{}' size must be 1 or 2: {}", o.name, size));
    o.size = static_cast<int32_t>(size);
    o.init_store_pc =
        opt_hex(t, "init_store_pc", fmt::format("game_options '{}' init_store_pc", o.name), 0);
    // max switches the range on: max = 3 alone gives 0 to 3, while min alone is ignored.
    if (has(t, "max")) {
      o.max = get_int(t, "max");
      o.min = opt_int(t, "min", 0);
      if (o.max < o.min)
        throw std::runtime_error(
            fmt::format("game_options '{}' max ({}) < min ({})", o.name, o.max, o.min));
      o.has_range = true;
    }
    list.options.push_back(o);
  }
  return list;
}

} // namespace VantrelixV4
