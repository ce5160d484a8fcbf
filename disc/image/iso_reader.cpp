#include "disc/image/iso_reader.h"

#include "disc/image/cue_sheet.h"
#include "disc/image/disc_util.h"
#include "disc/image/iso_chd.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace PS1 {

ISOReader::~ISOReader() { Close(); }

void ISOReader::Close() {
  chd.reset();
  segments.clear();
  tracks.clear();
  volume_id.clear();
  bin_path.clear();
  root_directory = {0, 0};
  is_open = false;
}

// Opens the track files of a plain image or a cue sheet as segments and
// builds the track table from the sheet's INDEX positions.
bool ISOReader::OpenTrackFiles(const std::string &path) {
  std::vector<std::string> files;
  VantrelixV4::CueSheet sheet;
  if (VantrelixV4::path_has_extension_ci(path, ".cue")) {
    sheet = VantrelixV4::parse_cue_sheet(path);
    if (!sheet.ok || sheet.files.empty() || sheet.has_non_binary_file()) return false;
    for (const VantrelixV4::CueFileRef &f : sheet.files) files.push_back(f.path.string());
  } else {
    files.push_back(path);
  }

  uint64_t total = 0;
  for (const std::string &file : files) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return false;  // opens on POSIX, but is no image
    BinSegment seg;
    seg.path = file;
    seg.stream.open(file, std::ios::binary);
    if (!seg.stream) return false;
    seg.stream.seekg(0, std::ios::end);
    const std::streamoff size = seg.stream.tellg();
    if (!seg.stream || size <= 0) return false;
    seg.raw = size % kRawSectorSize == 0;
    const uint64_t count = static_cast<uint64_t>(size) / (seg.raw ? kRawSectorSize : kSectorSize);
    // LBAs are 32-bit: a disc whose sectors do not fit cannot be addressed.
    if (total + count > UINT32_MAX) return false;
    seg.start_lba = static_cast<uint32_t>(total);
    seg.sector_count = static_cast<uint32_t>(count);
    total += count;
    segments.push_back(std::move(seg));
  }

  for (const VantrelixV4::CueTrackRef &t : sheet.tracks) {
    if (t.file_index >= segments.size()) continue;
    const uint32_t base = segments[t.file_index].start_lba;
    CDTrack track;
    track.number = t.number;
    track.is_audio = t.audio;
    track.start_lba = base + t.index01;
    track.pregap_lba = base + (t.has_index00 ? t.index00 : t.index01);
    tracks.push_back(track);
  }
  return true;
}

bool ISOReader::Open(const std::string &path) {
  Close();
  std::error_code ec;
  if (!fs::exists(fs::status(path, ec))) return false;

  if (VantrelixV4::path_has_extension_ci(path, ".chd")) {
    chd = chd_open_image(path, tracks);
    if (!chd || tracks.empty()) {
      Close();
      return false;
    }
  } else if (!OpenTrackFiles(path)) {
    Close();
    return false;
  }

  if (tracks.empty()) tracks.push_back(CDTrack{1, false, 0, 0});
  bin_path = chd ? path : segments.front().path;
  is_open = true;
  ParseVolumeDescriptor();
  return true;
}

BinSegment *ISOReader::SegmentForLBA(uint32_t lba) {
  for (BinSegment &seg : segments)
    if (lba >= seg.start_lba && lba - seg.start_lba < seg.sector_count) return &seg;
  return nullptr;
}

uint32_t ISOReader::GetSectorCount() const {
  if (!is_open) return 0;
  if (chd) return chd_total_frames(*chd);
  if (segments.empty()) return 0;
  return segments.back().start_lba + segments.back().sector_count;
}

bool ISOReader::ReadSector(uint32_t lba, uint8_t *out) {
  if (!out || !is_open) return false;
  if (chd) return read_chd_user(*chd, lba, out);
  BinSegment *seg = SegmentForLBA(lba);
  if (!seg) return false;
  const uint64_t index = lba - seg->start_lba;
  if (!seg->raw) return VantrelixV4::read_exact_at(seg->stream, index * kSectorSize, out, kSectorSize);
  // After 12 sync bytes and the header, whose last byte is the mode: Mode 1
  // user data follows the header at 16, Mode 2 skips the 8-byte subheader to 24.
  uint8_t head_and_data[9 + kSectorSize];
  if (!VantrelixV4::read_exact_at(seg->stream, index * kRawSectorSize + 15, head_and_data,
                                  sizeof head_and_data))
    return false;
  std::copy_n(head_and_data + (head_and_data[0] == 1 ? 1 : 9), kSectorSize, out);
  return true;
}

bool ISOReader::ReadRawSector(uint32_t lba, uint8_t *out) {
  if (!out || !is_open) return false;
  if (chd) return read_chd_raw(*chd, lba, out);
  BinSegment *seg = SegmentForLBA(lba);
  if (!seg || !seg->raw) return false;
  return VantrelixV4::read_exact_at(seg->stream, uint64_t(lba - seg->start_lba) * kRawSectorSize, out,
                                    kRawSectorSize);
}

const CDTrack *ISOReader::FindTrack(int number) const {
  for (const CDTrack &t : tracks)
    if (t.number == number) return &t;
  return nullptr;
}

uint32_t ISOReader::TrackStartLBA(int number) const {
  const CDTrack *t = FindTrack(number);
  return t ? t->start_lba : 0;
}

uint32_t ISOReader::TrackPregapLBA(int number) const {
  const CDTrack *t = FindTrack(number);
  return t ? t->pregap_lba : 0;
}

bool ISOReader::TrackIsAudio(int number) const {
  const CDTrack *t = FindTrack(number);
  return t && t->is_audio;
}

}  // namespace PS1
