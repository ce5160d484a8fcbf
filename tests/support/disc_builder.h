// Small synthetic disc images for tests: an ISO 9660 volume (primary volume
// descriptor, path tables, a root with one level of folders, SYSTEM.CNF) as
// cooked 2,048-byte or raw 2,352-byte Mode 2 Form 1 sectors, CD audio
// sectors and multi-track cue sheets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace psx_test {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kCookedSector = 2048;
constexpr uint32_t kRawSector = 2352;

class DiscBuilder {
 public:
  explicit DiscBuilder(std::string volume_id = "TESTDISC");

  // path is "NAME.EXT" in the root or "DIR/NAME.EXT" one folder down; the
  // folder is created on first use. Names are stored upper-case with ";1".
  DiscBuilder &file(const std::string &path, Bytes data);
  DiscBuilder &text_file(const std::string &path, const std::string &text);
  // SYSTEM.CNF with the given BOOT line value, e.g. "cdrom:\\SLES_123.45;1".
  DiscBuilder &system_cnf(const std::string &boot);
  // The image holds at least this many sectors (zero-filled at the end).
  DiscBuilder &min_sectors(uint32_t n);

  Bytes cooked() const;                        // 2,048 bytes per sector
  Bytes raw(uint32_t first_lba = 0) const;     // Mode 2 Form 1, 2,352 bytes per sector

  // Where things landed (valid for any built image: the layout is fixed).
  uint32_t lba_of(const std::string &path) const;  // a file or a folder
  uint32_t dir_bytes(const std::string &dir) const;  // "" is the root

 private:
  struct Entry {
    std::string name;  // upper-case, without ";1"
    bool is_dir = false;
    Bytes data;  // files only
  };
  struct Layout {
    uint32_t sectors = 0;
    std::map<std::string, uint32_t> lba;    // "" root, "DIR", "FILE", "DIR/FILE"
    std::map<std::string, uint32_t> bytes;  // directory sizes
  };
  static void insert_sorted(std::vector<Entry> &entries, Entry e);
  Layout layout() const;
  Bytes directory(const std::string &dir, const Layout &l) const;

  std::string volume_id_;
  uint32_t min_sectors_ = 0;
  std::map<std::string, std::vector<Entry>> dirs_;  // "" root, else folder name
};

// A raw Mode 2 Form 1 sector of `lba` carrying 2,048 bytes of user data:
// sync, header (MSF of lba + 150, mode 2), subheader, data and EDC; the ECC
// area is left zero (nothing here checks it).
void make_mode2_form1_sector(uint32_t lba, const uint8_t *user, uint8_t *out);
// A raw Mode 1 sector of `lba`: sync, header (mode 1), 2,048 bytes of user
// data right after the header, and EDC; the ECC area is left zero.
void make_mode1_sector(uint32_t lba, const uint8_t *user, uint8_t *out);
// A raw Mode 2 Form 2 real-time XA audio sector (submode 0x64) with the
// given subheader and 18 sound groups of 128 bytes from offset 24.
constexpr uint32_t kXaGroupBytes = 18 * 128;
void make_xa_audio_sector(uint32_t lba, uint8_t file, uint8_t channel, uint8_t coding, const uint8_t *groups,
                          uint8_t *out);
// Raw CD audio sectors: 16-bit stereo samples counting up from `seed`.
Bytes audio_sectors(uint32_t count, uint16_t seed = 0);

struct CueTrackSpec {
  int number = 1;
  std::string mode = "MODE2/2352";  // or "AUDIO"
  int64_t index00 = -1;             // frames; -1 for none
  uint32_t index01 = 0;             // frames from the start of the file
};
struct CueFileSpec {
  std::string name;
  std::string type = "BINARY";
  std::vector<CueTrackSpec> tracks;
};
std::string cue_sheet_text(const std::vector<CueFileSpec> &files);
std::string msf_text(uint32_t frames);  // "mm:ss:ff"

void write_bytes(const std::filesystem::path &p, const Bytes &bytes);

}  // namespace psx_test
