// Private to mods/runtime.
// The mod runtime's one record for the process: the package manager, the
// committed plan play uses, the launcher's preview plan and the sector
// indexes the play-time hooks read. Every runtime entry point reaches it
// through state(), which creates it on first use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "mods/resolve/resolve.h"
#include "mods/store/store.h"

namespace VantrelixV4 {

// Sector number to indices into the plan's writes or overlays.
using ModSectorIndex = std::map<uint32_t, std::vector<uint64_t>>;

struct RuntimeMods {
  ModPackageManager manager{}; // braced: RuntimeMods{} builds it, explicit as its constructor is
  ModResolution plan;    // committed: what play uses
  ModResolution preview; // the latest resolution of the player's choices
  ModSectorIndex raw_writes_by_lba;    // 2,352-byte sectors
  ModSectorIndex user_writes_by_lba;   // 2,048-byte sectors
  ModSectorIndex raw_overlays_by_lba;  // 2,352-byte sectors
  ModSectorIndex user_overlays_by_lba; // 2,048-byte sectors
  std::string game_id;
  std::string last_error;
  std::string exe_identity;
  std::string disc_identity;
  std::filesystem::path image_path;
  std::filesystem::path effective_disc_path;
  uint32_t entry_pc = 0; // physical: top three bits cleared
  bool initialized = false;
  bool plan_applied = false;
  bool plan_rejected = false;
  bool disc_patches_enabled = false;
  bool disc_rejected = false;
};

RuntimeMods &state();

} // namespace VantrelixV4
