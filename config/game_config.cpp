// load_game_config: the file, the reading order, [game] and [netplay].
#include "config/config.h"
#include "config/file_read.h"

#include "config/config_fields.h"
#include "config/game_addresses.h"
#include "config/game_tables.h"
#include "config/ps1_exe.h"
#include "config/runtime_block.h"
#include "config/toml/toml.h"
#include "config/toml/toml_file.h"

#include <fmt/format.h>

#include <stdexcept>

namespace fs = std::filesystem;
using namespace VantrelixV4::toml_fields;

namespace VantrelixV4 {

namespace {

// Used when neither the file nor the executable's header gives a stack address.
constexpr uint32_t kDefaultStack = 0x801FFFF0u;

// What the executable's header says about itself. The other fields mean something only when `ok`
// is true.
struct DetectedExe {
  bool ok = false;
  uint32_t load_address = 0;
  uint32_t entry = 0;
  uint32_t text_size = 0;
  uint32_t stack = 0;
};

// Reads the defaults for [game] from the executable. A file that cannot be parsed is not an error
// here: the parser's message is dropped, `ok` stays false, and read_game throws only if it then
// lacks a value it cannot do without. The text size is rounded up to a multiple of 0x1000, so a
// payload of 0x1234 bytes gives 0x2000.
DetectedExe detect_exe(const fs::path &exe_path) {
  DetectedExe d;
  std::string error;
  auto exe = Vantrelix::PS1ExeParser::parse_file(exe_path, error);
  if (!exe) return d;
  d.ok = true;
  d.load_address = exe->header.load_address;
  d.entry = exe->header.initial_pc;
  // The payload size is at most 2 MiB, so rounding cannot wrap.
  d.text_size = (exe->header.file_size + 0xFFFu) & ~0xFFFu;
  // Deliberately header word 0x38, not the stack-base word at 0x30.
  d.stack = exe->header.stack_word;
  return d;
}

// Fills the [game] part of `cfg` and also the parts of `ctx` that later readers depend on: the
// executable's path as written and the bounds of the game text.
void read_game(GameConfig &cfg, const toml::value &root, GameTomlContext &ctx) {
  // [program] is read only when there is no [game]; the two are not merged.
  const char *key = has(root, "game") ? "game" : has(root, "program") ? "program" : nullptr;
  if (!key) throw std::runtime_error(fmt::format("{}: missing [game] (or [program]) block", ctx.file));
  const toml::value &g = toml::find(root, key);

  cfg.name = get_string(g, "name");
  if (has(g, "id")) cfg.id = get_string(g, "id");
  if (has(g, "region")) cfg.region = get_string(g, "region");
  cfg.players = static_cast<int32_t>(opt_int(g, "players", 1));
  if (has(g, "exe"))
    ctx.exe_text = get_string(g, "exe");
  else if (has(g, "rom"))
    ctx.exe_text = get_string(g, "rom");
  else
    throw std::runtime_error(fmt::format("{}: [game] missing 'exe' or 'rom' field", ctx.file));
  cfg.exe_path = project_path(ctx.root, ctx.exe_text);

  // With all four values in the file the executable is not opened at all, so the configuration
  // loads even where that file is absent. One omitted key is enough to have the header read.
  const bool all_given = has(g, "load_address") && has(g, "entry_pc") && has(g, "text_size") &&
                         has(g, "stack_base");
  const DetectedExe d = all_given ? DetectedExe{} : detect_exe(cfg.exe_path);

  if (has(g, "load_address"))
    cfg.load_address = get_hex(g, "load_address", "game.load_address");
  else if (d.ok)
    cfg.load_address = d.load_address;
  else
    throw std::runtime_error(
        "game.toml: missing 'load_address' in [game] and could not auto-detect from EXE header");
  // A given value wins over the header's. Without either, execution is taken to start at the load
  // address.
  cfg.entry_pc = opt_hex(g, "entry_pc", "game.entry_pc", d.ok ? d.entry : cfg.load_address);
  if (has(g, "text_size"))
    cfg.text_size = get_hex(g, "text_size", "game.text_size");
  else if (d.ok)
    cfg.text_size = d.text_size;
  else
    throw std::runtime_error(
        "game.toml: missing 'text_size' in [game] and could not auto-detect from EXE header");
  // A stack word of 0 in the header counts as not given and leads to the default.
  cfg.stack_base = opt_hex(g, "stack_base", "game.stack_base",
                           d.ok && d.stack != 0 ? d.stack : kDefaultStack);
  // What the file gives is checked; what the executable gives is its own.
  set_game_text(ctx, cfg.load_address, cfg.text_size);
  // One given key is enough to check the pair, because it can clash with the detected other:
  // load_address 0x801FF000 with a detected size of 0x2000 would end at physical 0x201000, past
  // the end of RAM.
  if (has(g, "load_address") || has(g, "text_size")) check_game_text(ctx, cfg.load_address, cfg.text_size);
  // Needs the bounds that set_game_text has just stored.
  if (has(g, "entry_pc")) check_text_address(ctx, "game.entry_pc", cfg.entry_pc);
  if (has(g, "stack_base")) check_stack_top(ctx, "game.stack_base", cfg.stack_base);

  if (has(g, "discs")) {
    for (const toml::value &disc : get_array(g, "discs"))
      cfg.disc_paths.push_back(project_path(ctx.root, toml::get<std::string>(disc)));
  } else if (has(g, "disc")) {
    cfg.disc_paths.push_back(project_path(ctx.root, get_string(g, "disc")));
  }
  cfg.has_disc_crc = has(g, "disc_crc");
  if (cfg.has_disc_crc) cfg.disc_crc = get_hex(g, "disc_crc", "game.disc_crc");
  if (has(g, "disc_sha1")) cfg.disc_sha1 = lowercase(get_string(g, "disc_sha1"));
}

// Without a [netplay] table the expectations and the viewport texts keep their initial values.
void read_netplay(GameConfig &cfg, const toml::value &root) {
  if (!has(root, "netplay")) return;
  const toml::value &n = toml::find(root, "netplay");
  NetplayDiscExpect &x = cfg.netplay_disc;
  x.require_cue = opt_bool(n, "require_cue", false);
  x.required_tracks = static_cast<int32_t>(opt_int(n, "required_tracks", 0));
  // The flag is needed because the lead-out value reads as 0 both when the key is absent and when
  // the file gives 0.
  x.has_required_leadout_lba = has(n, "required_leadout_lba");
  x.required_leadout_lba = static_cast<int32_t>(opt_int(n, "required_leadout_lba", 0));
  if (has(n, "required_disc_fp")) x.required_disc_fp = lowercase(get_string(n, "required_disc_fp"));

  if (has(n, "local_viewport")) cfg.local_viewport = lowercase(get_string(n, "local_viewport"));
  // An empty string passes as "not set". The value was lower-cased before, so "Vertical_Split" is
  // accepted too.
  if (!cfg.local_viewport.empty() && cfg.local_viewport != "vertical_split")
    throw std::runtime_error(fmt::format(
        "[netplay] local_viewport must be \"vertical_split\", got '{}'", cfg.local_viewport));
  if (has(n, "local_viewport_aspect"))
    cfg.local_viewport_aspect = lowercase(get_string(n, "local_viewport_aspect"));
  const std::string &aspect = cfg.local_viewport_aspect;
  if (!aspect.empty()) {
    if (aspect != "16:9" && aspect != "21:9" && aspect != "adaptive")
      throw std::runtime_error(fmt::format(
          "[netplay] local_viewport_aspect must be \"16:9\", \"21:9\", or \"adaptive\", got '{}'",
          aspect));
    // An aspect alone has no viewport to apply to, so it is refused instead of being ignored.
    if (cfg.local_viewport.empty())
      throw std::runtime_error("[netplay] local_viewport_aspect requires local_viewport");
  }
}

} // namespace

GameConfig load_game_config(const fs::path &path) {
  GameConfig cfg;
  std::error_code ec;
  cfg.config_path = fs::absolute(path, ec);
  if (ec) cfg.config_path = path;
  // The error_code form returns false on a failed query, so a path that cannot be examined is also
  // reported as not found.
  if (!fs::exists(cfg.config_path, ec))
    throw std::runtime_error(fmt::format("game config not found: {}", cfg.config_path.string()));
  cfg.project_root = find_project_root(cfg.config_path);
  const toml::value root = parse_toml_file(cfg.config_path, cfg.config_path.string(), kGameTomlLimit);

  // Shared by the readers below; read_game completes it.
  GameTomlContext ctx{cfg.config_path.string(), cfg.project_root, {}};
  // Has to run before the other readers that take `ctx`: they check addresses against its text
  // bounds, and the default output stem comes from its executable path. The order also decides
  // which of several problems in a file is reported, since the first one throws.
  read_game(cfg, root, ctx);
  read_netplay(cfg, root);
  read_didediiler_first(cfg, root, ctx);
  read_video_offer_and_shards(cfg, root, ctx);
  read_didediiler_second(cfg, root, ctx);
  read_vsync_query(cfg, root, ctx);
  read_widescreen(cfg, root, ctx);
  read_widescreen_cull(cfg, root, ctx);
  read_widescreen_2d(cfg, root, ctx);
  // The runtime block comes last, so its problems show only once the rest
  // of the file is valid.
  parse_runtime_block(cfg.runtime, root, cfg.project_root);
  // Checked as code anywhere in RAM rather than as game text, because overlays are loaded outside
  // the executable's own text.
  check_code_addresses(ctx, "runtime.overlay_native_block", cfg.runtime.overlay_native_block);
  return cfg;
}

} // namespace VantrelixV4
