// PS1::ISOReader: a disc image (single file, cue sheet or CHD) as sectors
// addressed by LBA, with its track table and its ISO 9660 file system.
// LBA 0 is the first sector of the first track file (absolute time 00:02:00).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "disc/image/image_file.h"
#include "disc/image/raw_sector.h"

namespace PS1 {

struct CDTrack {
  int32_t number = 0;
  bool is_audio = false;
  uint32_t start_lba = 0;   // INDEX 01
  uint32_t pregap_lba = 0;  // INDEX 00, or start_lba without a pregap
  // Mode 1 data: the user data follows the header. Audio and Mode 2 keep
  // it after the subheader's place.
  bool mode1 = false;
};

// A run of LBAs: sectors of one track file, laid end to end with the others,
// or silence that no file holds (a cue sheet's PREGAP).
struct BinSegment {
  std::string path;  // empty for silence
  VantrelixV4::ImageFile file;
  uint32_t start_lba = 0;
  uint32_t sector_count = 0;
  uint64_t file_sector = 0;               // the file's sector at start_lba
  CdSectorForm form = CdSectorForm::Raw;  // what the file stores per sector
};

// Track types of a CHD image, one per type string.
enum class CHDTrackMode : uint8_t {
  MODE1 = 0,
  MODE1_RAW = 1,
  MODE2 = 2,
  MODE2_FORM1 = 3,
  MODE2_FORM2 = 4,
  MODE2_FORM_MIX = 5,
  MODE2_RAW = 6,
  AUDIO = 7,
};

struct CHDState;
struct CHDStateDeleter {
  void operator()(CHDState *state) const;
};
using CHDStatePtr = std::unique_ptr<CHDState, CHDStateDeleter>;

struct ISOFileEntry {
  std::string name;  // without the ;1 version suffix
  uint32_t lba = 0;
  uint32_t size = 0;
  bool is_directory = false;
};

class ISOReader {
 public:
  static constexpr uint32_t kSectorSize = 2048;
  static constexpr uint32_t kRawSectorSize = 2352;

  ISOReader() = default;
  ~ISOReader();
  ISOReader(const ISOReader &) = delete;
  ISOReader &operator=(const ISOReader &) = delete;

  bool Open(const std::string &path);
  void Close();
  bool IsOpen() const { return is_open; }
  // Why the last Open failed, for the player; empty after a success.
  const std::string &OpenError() const { return open_error; }

  bool ReadSector(uint32_t lba, uint8_t *out);
  bool ReadRawSector(uint32_t lba, uint8_t *out);
  bool ReadSubChannelQ(uint32_t lba, uint8_t *out, bool *flag) const;

  BinSegment *SegmentForLBA(uint32_t lba);
  uint32_t GetSectorCount() const;
  int TrackCount() const { return static_cast<int>(tracks.size()); }
  uint32_t TrackStartLBA(int number) const;
  uint32_t TrackPregapLBA(int number) const;
  bool TrackIsAudio(int number) const;
  std::string GetBinPath() const { return bin_path; }
  std::string GetVolumeID() const { return volume_id; }

  // ISO 9660 file system (no Joliet, Rock Ridge or multi-extent files; paths
  // reach at most one directory below the root).
  bool ParseVolumeDescriptor();
  static uint32_t Read733(const uint8_t *p);
  static bool ParseDirectoryRecord(std::span<const uint8_t> record, ISOFileEntry &entry);
  std::vector<ISOFileEntry> ListFilesByLBA(uint32_t lba, uint32_t size);
  std::vector<ISOFileEntry> ListFiles(const std::string &dir);
  bool FindFile(const std::string &path, ISOFileEntry &entry);
  uint64_t ReadFile(const std::string &path, uint8_t *out, uint64_t max_bytes);
  uint32_t GetFileSize(const std::string &path);
  std::pair<uint32_t, uint32_t> GetRootDirectory() const { return root_directory; }

 private:
  bool OpenTrackFiles(const std::string &path);
  bool AddFilePiece(const std::string &file, uint64_t first, uint64_t count, CdSectorForm form, uint64_t &lba);
  bool Refuse(std::string why);
  const CDTrack *FindTrack(int number) const;
  // The track an LBA belongs to (its pregap included); null before the first.
  const CDTrack *TrackAt(uint32_t lba) const;

  bool is_open = false;
  std::string open_error;
  std::string volume_id;
  std::string bin_path;
  std::pair<uint32_t, uint32_t> root_directory{0, 0};  // {LBA, bytes}
  std::vector<CDTrack> tracks;
  std::vector<BinSegment> segments;
  CHDStatePtr chd;
};

}  // namespace PS1
