// Public header of disc/image.
// Identifies a picked disc image: does it mount, its ISO 9660 volume, its
// boot serial and region, the expected serial and CRC-32, and its TOC
// fingerprint against what netplay requires.
#pragma once

#include "disc/image/netplay_disc_expect.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace VantrelixV4 {

struct DiscIdentity {
  bool opened = false;
  bool has_iso9660 = false;
  std::string volume_id;
  std::string boot_serial;  // ABCD-12345, or empty
  std::string region;       // "NTSC-U", "NTSC-J", "PAL" or empty
  bool expected_id_given = false;
  bool expected_id_match = false;
  bool crc_computed = false;
  uint32_t image_crc32 = 0;
  bool crc_expected = false;
  bool crc_match = false;
  bool via_cue = false;
  bool cue_fallback = false;
  bool substituted_cue = false;
  bool toc_ok = false;
  int32_t track_count = 0;
  uint32_t leadout_lba = 0;
  std::string toc_sha256;  // 64 lower-case hex digits
  bool netplay_ok = true;
  std::string netplay_message;
  std::string error;  // the last problem found, for the player
};

// Never throws for a bad image: everything is reported in the record.
DiscIdentity identify_disc(const std::filesystem::path &picked, const std::string &expected_id,
                           uint32_t expected_crc, bool have_expected_crc, bool compute_crc,
                           const NetplayDiscExpect *netplay);
void apply_netplay_disc_expect(DiscIdentity &identity, const NetplayDiscExpect &expect);

}  // namespace VantrelixV4
