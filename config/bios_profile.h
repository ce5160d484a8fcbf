// Private to config.
// A BIOS profile: the TOML description of one BIOS image (which image,
// where its program loads and starts, the inputs and outputs of its
// translation and its address model). It describes an image, not a
// preference, so it has no [runtime] table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace VantrelixV4 {

struct BiosVectorTable {
  uint32_t ram_addr = 0;
  int32_t index_reg = 0;
  uint32_t table_rom_addr = 0;
  int32_t table_count = 0;
  uint32_t table_ram_addr = 0;
};

struct BiosAlias {
  uint32_t ram_addr = 0;
  uint32_t target_key = 0;
};

// A named ROM range and the RAM address it is copied to.
struct BiosAddrCopy {
  std::string name;
  uint32_t rom_lo = 0;
  uint32_t rom_hi = 0;
  uint32_t ram_lo = 0;
  uint32_t runtime_base = 0;
  bool dispatch_ram = false; // dispatch_key "ram" (true) or "rom"
  bool kernel_bless = false;
};

struct BiosConfig {
  std::filesystem::path config_path;
  std::filesystem::path project_root;
  std::string name;
  std::string id;
  std::filesystem::path rom_path;
  uint32_t load_address = 0;
  uint32_t entry_pc = 0;
  uint32_t text_size = 0;
  std::string sha256; // as written, not validated
  bool redistributable = false;
  std::filesystem::path seeds_path;
  std::filesystem::path out_dir;
  bool strict = true;
  std::string out_stem;
  std::vector<BiosVectorTable> bios_vectors;
  std::vector<BiosAlias> bios_aliases;
  std::vector<BiosAddrCopy> address_copies;
  std::vector<uint32_t> install_slots;
  uint32_t shell_entry_phys = 0;  // non-zero enables the boot skip
  uint32_t deliver_event_ret = 0; // non-zero enables the kernel-call HLE tier
};

// Reads and checks the whole profile; the first problem throws
// std::runtime_error (or the TOML library's error for a missing key or a
// wrong type).
BiosConfig load_bios_config(const std::filesystem::path &profile);

} // namespace VantrelixV4
