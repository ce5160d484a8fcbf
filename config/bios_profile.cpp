// load_bios_config: a strict reader; the first problem stops it.
#include "config/bios_profile.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/config_fields.h"
#include "config/toml/toml.h"
#include "config/toml/toml_file.h"
#include "config/bios_rom.h"

namespace fs = std::filesystem;
using namespace VantrelixV4::toml_fields;

namespace VantrelixV4 {

namespace {

// Prefixes the message with the profile's path. As it never returns, callers can use the checked
// value on the next line, as read_program does with key.
[[noreturn]] void fail(const std::string &file, const std::string &what) {
  throw std::runtime_error(fmt::format("{}: {}", file, what));
}

// Needs cfg.project_root to be set. image_text is handed back as the profile wrote it, because the
// default output stem is later derived from that text and not from the file that was found.
void read_program(BiosConfig &cfg, const toml::value &root, const std::string &file,
                  std::string &image_text) {
  // [program] wins when both blocks are present, and below, rom wins over exe in the same way.
  const char *key = has(root, "program") ? "program" : has(root, "game") ? "game" : nullptr;
  if (!key) fail(file, "missing [program] (or [game]) block");
  const toml::value &p = toml::find(root, key);
  cfg.name = get_string(p, "name");
  if (has(p, "id")) cfg.id = get_string(p, "id");
  if (has(p, "rom"))
    image_text = get_string(p, "rom");
  else if (has(p, "exe"))
    image_text = get_string(p, "exe");
  else
    fail(file, "[program] missing 'rom' or 'exe' field");
  // A missing image raises no error here: resolve_bios_rom returns the requested path when no file
  // matches.
  cfg.rom_path = resolve_bios_rom(project_path(cfg.project_root, image_text));
  cfg.load_address = get_hex(p, "load_address", "program.load_address");
  // load_address has to be read first, since it is the default for entry_pc.
  cfg.entry_pc = opt_hex(p, "entry_pc", "program.entry_pc", cfg.load_address);
  cfg.text_size = get_hex(p, "text_size", "program.text_size");
}

// Both lists are optional and stay empty when absent; entries keep the order of the file.
void read_tables(BiosConfig &cfg, const toml::value &d) {
  if (has(d, "bios_vectors")) {
    for (const toml::value &e : get_array(d, "bios_vectors")) {
      BiosVectorTable v;
      v.ram_addr = get_hex(e, "ram_addr", "bios_vectors.ram_addr");
      // The low 32 bits (C++20 conversions wrap).
      v.index_reg = static_cast<int32_t>(get_int(e, "index_reg"));
      v.table_rom_addr = get_hex(e, "table_rom_addr", "bios_vectors.table_rom_addr");
      v.table_count = static_cast<int32_t>(get_int(e, "table_count"));
      v.table_ram_addr = opt_hex(e, "table_ram_addr", "bios_vectors.table_ram_addr", 0);
      cfg.bios_vectors.push_back(v);
    }
  }
  if (has(d, "bios_aliases")) {
    for (const toml::value &e : get_array(d, "bios_aliases"))
      cfg.bios_aliases.push_back({get_hex(e, "ram_addr", "bios_aliases.ram_addr"),
                                  get_hex(e, "target_key", "bios_aliases.target_key")});
  }
}

// Without an address_model block cfg is left as it is. normalize_mask is only checked and not
// stored: it may be left out, but a value other than 0x1FFFFFFF stops the load.
void read_address_model(BiosConfig &cfg, const toml::value &d, const std::string &file) {
  if (!has(d, "address_model")) return;
  const toml::value &m = toml::find(d, "address_model");
  if (has(m, "normalize_mask") &&
      get_hex(m, "normalize_mask", "address_model.normalize_mask") != 0x1FFFFFFFu)
    fail(file, "address_model.normalize_mask must be 0x1FFFFFFF");
  if (!has(m, "copy")) return;
  for (const toml::value &e : get_array(m, "copy")) {
    BiosAddrCopy c;
    c.name = get_string(e, "name");
    c.rom_lo = get_hex(e, "rom_lo", "address_model.copy.rom_lo");
    c.rom_hi = get_hex(e, "rom_hi", "address_model.copy.rom_hi");
    c.ram_lo = get_hex(e, "ram_lo", "address_model.copy.ram_lo");
    c.runtime_base = get_hex(e, "runtime_base", "address_model.copy.runtime_base");
    // dispatch_ram is a bool, so a third spelling has to be rejected before the conversion; the
    // comparison is case-sensitive, and "RAM" fails.
    const std::string key = get_string(e, "dispatch_key");
    if (key != "ram" && key != "rom")
      fail(file,
           fmt::format("address_model.copy '{}': dispatch_key must be \"ram\" or \"rom\", got '{}'",
                       c.name, key));
    c.dispatch_ram = key == "ram";
    c.kernel_bless = opt_bool(e, "kernel_bless", false);
    cfg.address_copies.push_back(c);
  }
}

// Runs after read_program, whose image_text it needs when out_stem is left out.
void read_didediiler(BiosConfig &cfg, const toml::value &root, const std::string &file,
                     const std::string &image_text) {
  if (!has(root, "didediiler")) fail(file, "missing [didediiler] block");
  const toml::value &d = toml::find(root, "didediiler");
  if (!has(d, "seeds")) fail(file, "[didediiler] missing 'seeds' field");
  cfg.seeds_path = project_path(cfg.project_root, get_string(d, "seeds"));
  cfg.out_dir = project_path(
      cfg.project_root, has(d, "out_dir") ? get_string(d, "out_dir") : std::string("generated"));
  cfg.strict = opt_bool(d, "strict", true);
  // With rom = "bios/SCPH1001.BIN" and no out_stem, derive_out_stem gets "SCPH1001.BIN", even if
  // resolve_bios_rom picked a file of another name.
  cfg.out_stem = has(d, "out_stem") ? get_string(d, "out_stem")
                                    : derive_out_stem(fs::path(image_text).filename().string());
  read_tables(cfg, d);
  read_address_model(cfg, d, file);
  if (has(d, "install_slots"))
    for (const toml::value &e : get_array(d, "install_slots"))
      cfg.install_slots.push_back(get_hex(e, "ram_addr", "install_slots.ram_addr"));
  if (has(d, "runtime_exports")) {
    const toml::value &x = toml::find(d, "runtime_exports");
    cfg.shell_entry_phys = opt_hex(x, "shell_entry_phys", "runtime_exports.shell_entry_phys", 0);
    cfg.deliver_event_ret = opt_hex(x, "deliver_event_ret", "runtime_exports.deliver_event_ret", 0);
  }
}

} // namespace

// The path and project root come first, since paths in the profile are resolved with the root;
// then the file is parsed, a [runtime] table is refused, and the blocks are read in turn. A config
// is returned only if every step succeeds.
BiosConfig load_bios_config(const fs::path &profile) {
  BiosConfig cfg;
  std::error_code ec;
  cfg.config_path = fs::absolute(profile, ec);
  // If the absolute path cannot be formed, the path is kept as given.
  if (ec) cfg.config_path = profile;
  const std::string file = cfg.config_path.string();
  // The error_code form of exists returns false on an error, so a location that cannot be examined
  // is also reported as not found.
  if (!fs::exists(cfg.config_path, ec))
    throw std::runtime_error(fmt::format("config file not found: {}", file));
  cfg.project_root = find_project_root(cfg.config_path);
  const toml::value root = parse_toml_file(cfg.config_path, file, kGameTomlLimit);
  if (has(root, "runtime"))
    fail(file,
         "a BIOS profile has no [runtime] block — it describes an image, not a preference. "
         "Runtime options belong in game.toml / settings.toml. (The BIOS-dependent HLE gating is "
         "expressed by [didediiler.runtime_exports]: shell_entry_phys enables the boot-skip, "
         "deliver_event_ret enables the kernel-call HLE tier.)");
  std::string image_text;
  read_program(cfg, root, file, image_text);
  if (has(root, "image")) {
    const toml::value &img = toml::find(root, "image");
    if (has(img, "sha256")) cfg.sha256 = get_string(img, "sha256");
    cfg.redistributable = opt_bool(img, "redistributable", false);
  }
  read_didediiler(cfg, root, file, image_text);
  return cfg;
}

} // namespace VantrelixV4
