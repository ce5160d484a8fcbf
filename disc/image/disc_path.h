// Public header of disc/image.
// Turns the file the player picked into the disc image to mount.
#pragma once

#include <filesystem>
#include <string>

namespace VantrelixV4 {

struct DiscPathResolution {
  std::filesystem::path picked;      // made absolute
  std::filesystem::path mount_path;  // cue sheet, track file or CHD to open
  std::filesystem::path data_path;   // the file holding the data track
  bool via_cue = false;          // mounted through a complete cue sheet
  bool substituted_cue = false;  // a track file was picked; its cue is mounted
  bool cue_fallback = false;     // an unusable cue was picked; a track file is mounted
  std::string message;           // for the player; empty when nothing to say
};

// Never throws; problems are explained in message.
DiscPathResolution resolve_disc_path(const std::filesystem::path &picked);

}  // namespace VantrelixV4
