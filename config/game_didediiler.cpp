// [didediiler] with its instruction patches, the [video] offer, [data_shards]
// and [load_accel.vsync_query].
#include "config/config.h"
#include "config/config_fields.h"
#include "config/game_addresses.h"
#include "config/game_tables.h"
#include "config/toml/toml.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

using namespace VantrelixV4::toml_fields;

namespace VantrelixV4 {

namespace {

// Cuts at the last slash of either kind, so a path written with backslashes gives the same name on
// every platform. "bin\game.exe" becomes "game.exe"; a text without a slash is returned whole.
std::string file_name_part(const std::string &text) {
  const size_t slash = text.find_last_of("/\\");
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

// Appends the patches in file order. Each entry is checked in full before it is stored, and the
// first bad one throws and ends the whole load.
void read_patches(GameConfig &cfg, const toml::value &d, const GameTomlContext &ctx) {
  if (!has(d, "patch")) return;
  // Both sets live for one call and serve only to find duplicates: insert().second is false when
  // the value was already there.
  std::set<std::string> ids;
  std::set<uint32_t> physical;
  for (const toml::value &entry : get_array(d, "patch")) {
    DidediilerPatch p;
    p.id = get_string(entry, "id");
    p.address = get_hex(entry, "address", "didediiler.patch.address");
    p.expected = get_hex(entry, "expected", "didediiler.patch.expected");
    p.replacement = get_hex(entry, "replacement", "didediiler.patch.replacement");
    if (has(entry, "note")) p.note = get_string(entry, "note");
    if (p.id.empty()) throw std::runtime_error("didediiler.patch.id must not be empty");
    // check_text_address would refuse this address as well, but its message does not carry the
    // patch's id. Testing alignment here first tells the reader which entry to look at.
    if (p.address % 4 != 0)
      throw std::runtime_error(
          fmt::format("{}: didediiler patch '{}' address 0x{:08X} is not instruction-aligned",
                      ctx.file, p.id, p.address));
    check_text_address(ctx, "didediiler.patch.address", p.address);
    if (!ids.insert(p.id).second)
      throw std::runtime_error(
          fmt::format("{}: duplicate [[didediiler.patch]] id '{}'", ctx.file, p.id));
    // Drops the segment bits, so 0x80012340 and 0xA0012340 both become 0x00012340 and the second
    // is refused. Otherwise two patches could claim the same instruction.
    const uint32_t phys = p.address & 0x1FFFFFFFu;
    if (!physical.insert(phys).second)
      throw std::runtime_error(fmt::format(
          "{}: duplicate [[didediiler.patch]] physical address 0x{:08X} (KUSEG/KSEG aliases are one site)",
          ctx.file, phys));
    cfg.patches.push_back(std::move(p));
  }
}

} // namespace

// Reads the paths, the discovery mode, the output stem and the patches. `seeds` is the one key the
// table must have. The function lists of the same table are left to read_didediiler_second.
void read_didediiler_first(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx) {
  if (!has(root, "didediiler"))
    throw std::runtime_error(fmt::format("{}: missing [didediiler] block", ctx.file));
  const toml::value &d = toml::find(root, "didediiler");
  if (!has(d, "seeds"))
    throw std::runtime_error(fmt::format("{}: [didediiler] missing 'seeds' field", ctx.file));
  cfg.seeds_path = project_path(ctx.root, get_string(d, "seeds"));
  if (has(d, "bios_thunks")) cfg.bios_thunks_path = project_path(ctx.root, get_string(d, "bios_thunks"));
  if (has(d, "bios_config")) cfg.bios_config_path = project_path(ctx.root, get_string(d, "bios_config"));
  // The default goes through project_path like a given value, so it is resolved against the
  // project root and not the working directory.
  cfg.out_dir = project_path(ctx.root, has(d, "out_dir") ? get_string(d, "out_dir") : "generated");
  cfg.strict = opt_bool(d, "strict", true);
  if (has(d, "discovery")) cfg.discovery = get_string(d, "discovery");
  // Tests the stored value, so the built-in default passes through the same check as a value from
  // the file.
  if (cfg.discovery != "whole-image" && cfg.discovery != "reachable")
    throw std::runtime_error(
        fmt::format("{}: [didediiler].discovery must be 'whole-image' or 'reachable'", ctx.file));
  // A given stem is used as it stands. Otherwise it comes from the executable's path as written in
  // [game]: "bin/GAME.EXE" gives "GAME", because the extension is matched in any letter case and
  // the rest keeps its own.
  cfg.out_stem = has(d, "out_stem") ? get_string(d, "out_stem")
                                    : derive_out_stem(file_name_part(ctx.exe_text));
  read_patches(cfg, d, ctx);
}

// Both tables are optional. Without [data_shards] the list is empty and the check after it has
// nothing to look at.
void read_video_offer_and_shards(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx) {
  if (has(root, "video")) cfg.offer_vulkan = opt_bool(toml::find(root, "video"), "offer_vulkan", false);
  if (has(root, "data_shards"))
    append_hex_list(toml::find(root, "data_shards"), "funcs", "data_shards.funcs", cfg.data_shard_funcs);
  check_text_addresses(ctx, "data_shards.funcs", cfg.data_shard_funcs);
}

// Relies on read_didediiler_first having run: that one reports an absent [didediiler] table with
// the file's name, so the table is looked up here without a test.
void read_didediiler_second(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx) {
  const toml::value &d = toml::find(root, "didediiler");
  append_hex_list(d, "mod_function_entry_funcs", "didediiler.mod_function_entry_funcs",
                  cfg.mod_function_entry_funcs);
  append_hex_list(d, "hot_funcs", "didediiler.hot_funcs", cfg.hot_funcs);
  cfg.load_charge_batch = opt_bool(d, "load_charge_batch", false);
  append_hex_list(d, "load_charge_batch_funcs", "didediiler.load_charge_batch_funcs",
                  cfg.load_charge_batch_funcs);
  check_text_addresses(ctx, "didediiler.mod_function_entry_funcs", cfg.mod_function_entry_funcs);
  check_text_addresses(ctx, "didediiler.hot_funcs", cfg.hot_funcs);
  check_text_addresses(ctx, "didediiler.load_charge_batch_funcs", cfg.load_charge_batch_funcs);
  // Comes after the checks, which is enough because hot_funcs has passed the same one. A list
  // given in the file is kept, and with the switch off an empty list stays empty.
  if (cfg.load_charge_batch && cfg.load_charge_batch_funcs.empty())
    cfg.load_charge_batch_funcs = cfg.hot_funcs;
}

// Reads the optional [load_accel.vsync_query] table. Its five main keys work as a group: none of
// them leaves the feature unset, all five configure it, and any number in between is an error.
void read_vsync_query(GameConfig &cfg, const toml::value &root, const GameTomlContext &ctx) {
  if (!has(root, "load_accel")) return;
  const toml::value &accel = toml::find(root, "load_accel");
  if (!has(accel, "vsync_query")) return;
  const toml::value &q = toml::find(accel, "vsync_query");
  static const char *const kKeys[] = {"func", "counter_addr", "gpustat_ptr_addr",
                                      "timer1_ptr_addr", "timer1_cache_addr"};
  int present = 0;
  // Counts the keys first, so that nothing is stored in `cfg` from an incomplete group.
  for (const char *k : kKeys) present += has(q, k) ? 1 : 0;
  // Returns before the event_horizon keys are looked at, so those have no effect without the main
  // group.
  if (present == 0) return;
  // The 5 is the length of kKeys; a key added to that list needs this number and the message
  // changed with it.
  if (present != 5)
    throw std::runtime_error(fmt::format(
        "{}: [load_accel.vsync_query] func, counter_addr, gpustat_ptr_addr, timer1_ptr_addr, "
        "and timer1_cache_addr must be set together",
        ctx.file));
  cfg.vsync_query_func = get_hex(q, "func", "load_accel.vsync_query.func");
  cfg.vsync_query_counter_addr = get_hex(q, "counter_addr", "load_accel.vsync_query.counter_addr");
  cfg.vsync_query_gpustat_ptr_addr =
      get_hex(q, "gpustat_ptr_addr", "load_accel.vsync_query.gpustat_ptr_addr");
  cfg.vsync_query_timer1_ptr_addr =
      get_hex(q, "timer1_ptr_addr", "load_accel.vsync_query.timer1_ptr_addr");
  cfg.vsync_query_timer1_cache_addr =
      get_hex(q, "timer1_cache_addr", "load_accel.vsync_query.timer1_cache_addr");
  append_hex_list(q, "event_horizon_sites", "load_accel.vsync_query.event_horizon_sites",
                  cfg.vsync_query_event_horizon_sites);
  append_hex_list(q, "event_horizon_extra_sites", "load_accel.vsync_query.event_horizon_extra_sites",
                  cfg.vsync_query_event_horizon_extra_sites);
  // The function and the event-horizon sites are instructions, so they must lie inside the game
  // text.
  check_text_address(ctx, "load_accel.vsync_query.func", cfg.vsync_query_func);
  check_text_addresses(ctx, "load_accel.vsync_query.event_horizon_sites", cfg.vsync_query_event_horizon_sites);
  check_text_addresses(ctx, "load_accel.vsync_query.event_horizon_extra_sites",
                       cfg.vsync_query_event_horizon_extra_sites);
  // Pairs each value with its key name so that one loop can check all four and still name the
  // right field in the message.
  const struct {
    const char *field;
    uint32_t address;
  } data[] = {{"load_accel.vsync_query.counter_addr", cfg.vsync_query_counter_addr},
              {"load_accel.vsync_query.gpustat_ptr_addr", cfg.vsync_query_gpustat_ptr_addr},
              {"load_accel.vsync_query.timer1_ptr_addr", cfg.vsync_query_timer1_ptr_addr},
              {"load_accel.vsync_query.timer1_cache_addr", cfg.vsync_query_timer1_cache_addr}};
  // These four are data, so they may lie anywhere in guest RAM, outside the text too. A value of 0
  // is refused, which keeps 0 in `cfg` as the sign that the group was not given.
  for (const auto &d : data) check_ram_address(ctx, d.field, d.address);
  cfg.vsync_query_event_horizon_any = opt_bool(q, "event_horizon_any", false);
}

} // namespace VantrelixV4
