#include "disc/image/image.h"

#include "disc/image/cue_sheet.h"
#include "disc/image/disc_util.h"
#include "disc/image/iso_chd.h"
#include "platform/file_kind/file_kind.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
using VantrelixV4::quoted_file_name;

namespace PS1 {

ISOReader::~ISOReader() { Close(); }

void ISOReader::Close() {
  chd.reset();
  segments.clear();
  tracks.clear();
  volume_id.clear();
  bin_path.clear();
  open_error.clear();
  root_directory = {0, 0};
  is_open = false;
}

bool ISOReader::Refuse(std::string why) {
  open_error = std::move(why);
  return false;
}

static std::string msf_text(uint32_t frames) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", frames / 75 / 60, frames / 75 % 60, frames % 75);
  return text;
}

// Sectors [first, first + count) of `file` at LBA `lba`, which moves past them.
bool ISOReader::AddFilePiece(const std::string &file, uint64_t first, uint64_t count, CdSectorForm form,
                             uint64_t &lba) {
  if (count == 0) return true;
  // LBAs are 32-bit: a disc whose sectors do not fit cannot be addressed.
  if (lba + count > UINT32_MAX) return Refuse("The disc image is too large to address.");
  BinSegment seg;
  seg.path = file;
  const PlatFileKind kind = seg.file.open(file);
  if (kind != PLAT_FILE_REGULAR && kind != PLAT_FILE_MISSING && kind != PLAT_FILE_UNKNOWN)
    return Refuse(quoted_file_name(file) + " is " + plat_file_kind_text(kind) + ".");
  if (!seg.file.is_open()) return Refuse("Could not open " + quoted_file_name(file) + ".");
  seg.start_lba = static_cast<uint32_t>(lba);
  seg.sector_count = static_cast<uint32_t>(count);
  seg.file_sector = first;
  seg.form = form;
  segments.push_back(std::move(seg));
  lba += count;
  return true;
}

namespace {

struct TrackFile {
  std::string path;
  bool by_size = true;  // no track of the sheet says what it holds
  CdSectorForm form = CdSectorForm::Raw;
  uint64_t sectors = 0;
};

// A file of raw sectors when its size is a whole number of them, else of
// 2,048-byte user data: the Mode 2 Form 1 sectors of a PlayStation disc.
CdSectorForm form_by_size(uint64_t size) {
  return size % ISOReader::kRawSectorSize == 0 ? CdSectorForm::Raw : CdSectorForm::Mode2Form1;
}

}  // namespace

// Opens the track files of a plain image or a cue sheet as segments and
// builds the track table from the sheet's INDEX and PREGAP lines.
bool ISOReader::OpenTrackFiles(const std::string &path) {
  std::vector<TrackFile> files;
  VantrelixV4::CueSheet sheet;
  if (VantrelixV4::path_has_extension_ci(path, ".cue")) {
    sheet = VantrelixV4::parse_cue_sheet(path);
    if (!sheet.usable()) return Refuse(sheet.problem(path));
    for (const VantrelixV4::CueFileRef &f : sheet.files) files.push_back(TrackFile{f.path.string()});
    // A file's tracks share one sector size (the sheet checks that).
    for (const VantrelixV4::CueTrackRef &t : sheet.tracks)
      if (files[t.file_index].by_size) {
        files[t.file_index].by_size = false;
        files[t.file_index].form = t.form;
      }
  } else {
    files.push_back(TrackFile{path});
  }

  for (TrackFile &f : files) {
    std::error_code ec;
    const uint64_t size = fs::file_size(f.path, ec);
    if (ec) return Refuse("Could not learn the size of " + quoted_file_name(f.path) + ".");
    if (f.by_size) f.form = form_by_size(size);
    f.sectors = size / cd_stored_bytes(f.form);  // a trailing partial sector is left out
    if (f.sectors == 0) return Refuse(quoted_file_name(f.path) + " holds no whole sector.");
  }

  uint64_t lba = 0;
  size_t next = 0;  // the next track of the sheet to place
  for (size_t fi = 0; fi < files.size(); ++fi) {
    const TrackFile &f = files[fi];
    uint64_t pos = 0;  // sectors of the file placed so far
    for (; next < sheet.tracks.size() && sheet.tracks[next].file_index == fi; ++next) {
      const VantrelixV4::CueTrackRef &t = sheet.tracks[next];
      const uint32_t first = t.has_index00 ? t.index00 : t.index01;
      if (t.index01 >= f.sectors)
        return Refuse("The cue sheet " + quoted_file_name(path) + " puts the INDEX 01 of track " +
                      std::to_string(t.number) + " at " + msf_text(t.index01) + ", beyond the end of " +
                      quoted_file_name(f.path) + " (" + std::to_string(f.sectors) + " sectors).");
      CDTrack track;
      track.number = t.number;
      track.is_audio = t.audio;
      track.mode1 = t.mode1;
      // The first track's pregap is the two seconds before LBA 0, which
      // disc time already counts; any later one is silence inserted here.
      if (t.pregap && next > 0) {
        if (!AddFilePiece(f.path, pos, first - pos, f.form, lba)) return false;
        pos = first;
        if (lba + t.pregap > UINT32_MAX) return Refuse("The disc image is too large to address.");
        BinSegment silence;
        silence.start_lba = static_cast<uint32_t>(lba);
        silence.sector_count = t.pregap;
        track.pregap_lba = silence.start_lba;
        segments.push_back(std::move(silence));
        lba += t.pregap;
      } else {
        track.pregap_lba = static_cast<uint32_t>(lba + (first - pos));
      }
      track.start_lba = static_cast<uint32_t>(lba + (t.index01 - pos));
      tracks.push_back(track);
    }
    if (!AddFilePiece(f.path, pos, f.sectors - pos, f.form, lba)) return false;
  }
  return true;
}

bool ISOReader::Open(const std::string &path) {
  Close();
  const PlatFileKind kind = plat_file_kind(path.c_str());
  if (kind != PLAT_FILE_REGULAR) return Refuse(quoted_file_name(path) + " is " + plat_file_kind_text(kind) + ".");

  if (VantrelixV4::path_has_extension_ci(path, ".chd")) {
    std::string why;
    chd = chd_open_image(path, tracks, why);
    if (!chd || tracks.empty()) {
      Close();
      return Refuse("The CHD image " + quoted_file_name(path) + " cannot be used: " + why);
    }
  } else if (!OpenTrackFiles(path)) {
    std::string why = std::move(open_error);
    Close();
    return Refuse(std::move(why));
  }

  if (tracks.empty()) {
    // A lone file says nothing of its mode: its first sector's header does.
    uint8_t head[16] = {};
    BinSegment &first = segments.front();
    const bool mode1 = first.form == CdSectorForm::Mode1 ||
                       (first.form == CdSectorForm::Raw &&
                        first.file.read_at(0, head, sizeof head) && head[15] == 1);
    tracks.push_back(CDTrack{1, false, 0, 0, mode1});
  }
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
  if (seg->path.empty()) {
    std::fill_n(out, kSectorSize, uint8_t(0));
    return true;
  }
  const uint64_t index = seg->file_sector + (lba - seg->start_lba);
  if (seg->form != CdSectorForm::Raw)
    return seg->file.read_at(index * cd_stored_bytes(seg->form) + cd_user_data_offset(seg->form),
                                      out, kSectorSize);
  // The track's mode decides, never the sector's own bytes: an audio sector
  // holds samples where a data sector's header would be. Mode 1 user data
  // follows the 16 bytes of sync and header, everything else sits after the
  // 8-byte subheader's place, as the CHD reader has it.
  const CDTrack *track = TrackAt(lba);
  const uint32_t at = track && track->mode1 ? 16 : 24;
  return seg->file.read_at(index * kRawSectorSize + at, out, kSectorSize);
}

bool ISOReader::ReadRawSector(uint32_t lba, uint8_t *out) {
  if (!out || !is_open) return false;
  if (chd) return read_chd_raw(*chd, lba, out);
  BinSegment *seg = SegmentForLBA(lba);
  if (!seg) return false;
  if (seg->path.empty()) {
    std::fill_n(out, kRawSectorSize, uint8_t(0));
    return true;
  }
  const uint32_t bytes = cd_stored_bytes(seg->form);
  uint8_t stored[kRawSectorSize];
  if (!seg->file.read_at((seg->file_sector + (lba - seg->start_lba)) * bytes, stored, bytes))
    return false;
  cd_build_raw_sector(lba, seg->form, stored, out);
  return true;
}

const CDTrack *ISOReader::FindTrack(int number) const {
  for (const CDTrack &t : tracks)
    if (t.number == number) return &t;
  return nullptr;
}

const CDTrack *ISOReader::TrackAt(uint32_t lba) const {
  const CDTrack *found = nullptr;
  for (const CDTrack &t : tracks)
    if (t.pregap_lba <= lba && (!found || t.pregap_lba >= found->pregap_lba)) found = &t;
  return found;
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
