// Public header of disc/image.
// Cue sheets: the track files of a multi-track dump and their INDEX positions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "disc/image/raw_sector.h"
#include "platform/file_kind/file_kind.h"

namespace VantrelixV4 {

struct CueFileRef {
  std::string name;  // as written in the sheet, without quotes
  std::filesystem::path path;  // resolved next to the sheet
  bool binary = false;
  bool exists = false;  // a regular file (links followed)
  PlatFileKind kind = PLAT_FILE_MISSING;  // what is at `path`
};

// Positions are frames (1/75 s) from the start of the track's file.
struct CueTrackRef {
  int32_t number = 0;
  bool audio = false;
  bool mode1 = false;  // MODE1/2352 or MODE1/2048
  uint64_t file_index = 0;
  uint32_t index01 = 0;
  uint32_t index00 = 0;
  bool has_index00 = false;
  uint32_t pregap = 0;  // PREGAP: frames of silence before the track that the file does not hold
  PS1::CdSectorForm form = PS1::CdSectorForm::Raw;  // what the file stores per sector
};

struct CueSheet {
  bool ok = false;  // the sheet could be read
  PlatFileKind kind = PLAT_FILE_MISSING;  // what is at the sheet's path
  std::vector<CueFileRef> files;
  std::vector<CueTrackRef> tracks;  // tracks that reached INDEX 01
  // The first thing that makes the sheet unusable however its files look
  // (too many tracks, a mode that cannot be read, positions out of order),
  // worded to follow "The cue sheet <name> "; empty when none.
  std::string error;

  bool usable() const;
  bool has_non_binary_file() const;
  uint64_t data_file_index() const;
  // Why the sheet at `cue` cannot be mounted, beginning "The cue sheet
  // "<name>""; empty when it is usable.
  std::string problem(const std::filesystem::path &cue) const;
};

// Never fails: an unreadable sheet (also a folder, pipe or device) gives ok
// false and empty lists.
CueSheet parse_cue_sheet(const std::filesystem::path &cue);
// Where a name in a sheet points: backslashes become slashes, relative names
// are joined to base_dir, and a missing file is looked up ignoring case.
std::filesystem::path resolve_cue_relative_file(const std::filesystem::path &base_dir,
                                                const std::string &name);
// The extension (with its dot) equals ext ignoring ASCII case.
bool path_has_extension_ci(const std::filesystem::path &p, std::string_view ext);

}  // namespace VantrelixV4
