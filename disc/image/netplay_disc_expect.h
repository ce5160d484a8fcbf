// Public header of disc/image.
// What netplay requires of the disc: game.toml's [netplay] table, checked
// when a disc is identified.
#pragma once

#include <cstdint>
#include <string>

namespace VantrelixV4 {

struct NetplayDiscExpect {
  bool require_cue = false;
  int32_t required_tracks = 0;  // 0 or less: any count
  bool has_required_leadout_lba = false;
  int32_t required_leadout_lba = 0;
  std::string required_disc_fp;  // empty: not checked
};

}  // namespace VantrelixV4
