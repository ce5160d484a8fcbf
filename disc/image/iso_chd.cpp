// CHD images behind PS1::ISOReader: the track metadata walk, the spans that
// map LBAs to CHD frames, and sector reads through a one-hunk cache (with
// the raw sectors of cooked tracks rebuilt only when asked for).
#include "disc/image/image.h"
#include "disc/image/iso_chd.h"

#include "disc/image/raw_sector.h"
#include "disc/image/chd/chd.h"
#include "disc/image/chd/chd_ahead.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <thread>

namespace PS1 {

namespace {

constexpr uint32_t kFrameBytes = 2448;
constexpr uint32_t kRaw = 2352;
constexpr int kMaxTracks = 99;
// 100 minutes: the most that a disc's MSF addresses can name.
constexpr uint64_t kMaxLBAs = 100 * 60 * 75;
// Hunks decoded ahead of a read: with 8 frames a hunk, about a second of
// a double-speed drive.
constexpr unsigned kHunksAhead = 16;

}  // namespace

struct CHDSpan {
  uint32_t first_lba = 0;
  uint32_t count = 0;
  uint64_t chd_frame = 0;
  CHDTrackMode mode = CHDTrackMode::MODE1;
  bool has_data = false;  // false: a pregap the CHD does not store
};

struct CHDState {
  chd_file *file = nullptr;
  chd_ahead *ahead = nullptr;
  uint32_t hunk_bytes = 0;
  uint32_t frames_per_hunk = 0;
  int32_t cached_hunk = -1;
  uint32_t total_frames = 0;
  std::vector<uint8_t> hunk_buffer;
  // Raw sectors rebuilt around the cached hunk's cooked frames, each
  // made when first asked for.
  std::vector<uint8_t> raw_sectors;
  std::vector<uint8_t> raw_built;
  std::vector<CHDSpan> spans;

  ~CHDState() {
    chd_ahead_close(ahead);
    chd_close(file);
  }
};

void CHDStateDeleter::operator()(CHDState *state) const { delete state; }

namespace {

bool mode_from_type(const char *type, CHDTrackMode &mode) {
  static const char *const kTypes[] = {"MODE1",       "MODE1_RAW",      "MODE2",     "MODE2_FORM1",
                                       "MODE2_FORM2", "MODE2_FORM_MIX", "MODE2_RAW", "AUDIO"};
  for (uint8_t i = 0; i < 8; ++i)
    if (std::strcmp(type, kTypes[i]) == 0) {
      mode = CHDTrackMode(i);
      return true;
    }
  return false;
}

struct TrackRecord {
  int number = 0, frames = 0, pregap = 0;
  char type[64] = {}, subtype[64] = {}, pgtype[64] = {}, pgsub[64] = {};
};

// Reads track entry i: "CHT2", else the older "CHTR". 1 found, 0 no more
// tracks, -1 a bad entry.
int read_track_record(chd_file *file, uint32_t i, TrackRecord &t) {
  static constexpr uint32_t kCHT2 = chd_fourcc('C', 'H', 'T', '2');
  static constexpr uint32_t kCHTR = chd_fourcc('C', 'H', 'T', 'R');
  char text[256] = {};
  uint32_t len = 0;
  bool v2 = true;
  chd_error err = chd_get_metadata(file, kCHT2, i, text, sizeof text - 1, &len);
  if (err == CHD_ERR_METADATA_NOT_FOUND) {
    v2 = false;
    err = chd_get_metadata(file, kCHTR, i, text, sizeof text - 1, &len);
    if (err == CHD_ERR_METADATA_NOT_FOUND) return 0;
  }
  if (err != CHD_OK || len >= sizeof text) return -1;
  for (uint32_t k = 0; k < len && text[k]; ++k)
    if (text[k] < 0x20 || text[k] > 0x7E) return -1;
  int postgap = 0;
  if (v2)
    return std::sscanf(text, "TRACK:%d TYPE:%63s SUBTYPE:%63s FRAMES:%d PREGAP:%d PGTYPE:%63s PGSUB:%63s POSTGAP:%d",
                       &t.number, t.type, t.subtype, &t.frames, &t.pregap, t.pgtype, t.pgsub, &postgap) == 8
               ? 1
               : -1;
  t.pregap = 0;
  return std::sscanf(text, "TRACK:%d TYPE:%63s SUBTYPE:%63s FRAMES:%d", &t.number, t.type, t.subtype, &t.frames) == 4
             ? 1
             : -1;
}

// Lays the tracks out as spans (see the walk in chd_open_image).
bool lay_out_tracks(CHDState &s, std::vector<CDTrack> &tracks) {
  const chd_header *h = chd_get_header(s.file);
  const uint64_t capacity = uint64_t(h->hunkcount) * s.frames_per_hunk;
  uint64_t lba = 0, frame = 0;
  for (uint32_t i = 0; i < uint32_t(kMaxTracks); ++i) {
    TrackRecord t;
    const int got = read_track_record(s.file, i, t);
    if (got == 0) break;
    CHDTrackMode mode;
    if (got < 0 || t.number != int(i) + 1 || t.frames < 1 || !mode_from_type(t.type, mode)) return false;
    const bool has_pregap = t.pregap > 0;
    const bool stored = has_pregap && (t.pgtype[0] == 'V' || t.pgtype[0] == 'v');
    const uint64_t unstored = has_pregap && !stored ? uint64_t(t.pregap) : 0;
    if (lba + unstored + uint64_t(t.frames) > kMaxLBAs) return false;

    CDTrack track;
    track.number = t.number;
    track.is_audio = mode == CHDTrackMode::AUDIO;
    track.mode1 = mode == CHDTrackMode::MODE1 || mode == CHDTrackMode::MODE1_RAW;
    track.pregap_lba = uint32_t(lba);
    if (unstored) s.spans.push_back(CHDSpan{uint32_t(lba), uint32_t(unstored), 0, mode, false});
    track.start_lba = uint32_t(lba + unstored + (stored ? std::min(t.pregap, t.frames) : 0));
    s.spans.push_back(CHDSpan{uint32_t(lba + unstored), uint32_t(t.frames), frame, mode, true});
    tracks.push_back(track);

    lba += unstored + uint64_t(t.frames);
    // Each track fills whole groups of 4 frames in the CHD.
    frame = (frame + uint64_t(t.frames) + 3) & ~uint64_t(3);
    if (frame > capacity) return false;
  }
  s.total_frames = uint32_t(lba);
  return !tracks.empty();
}

// The form in which a track of that type keeps its sectors in the CHD.
CdSectorForm stored_form(CHDTrackMode mode) {
  switch (mode) {
    case CHDTrackMode::MODE1: return CdSectorForm::Mode1;
    case CHDTrackMode::MODE2_FORM1: return CdSectorForm::Mode2Form1;
    case CHDTrackMode::MODE2_FORM2: return CdSectorForm::Mode2Form2;
    case CHDTrackMode::MODE2:
    case CHDTrackMode::MODE2_FORM_MIX: return CdSectorForm::Mode2;
    default: return CdSectorForm::Raw;
  }
}

}  // namespace

CHDStatePtr chd_open_image(const std::string &path, std::vector<CDTrack> &tracks, std::string &why,
                           unsigned decode_workers) {
  CHDStatePtr state(new (std::nothrow) CHDState());
  if (!state) {
    why = "out of memory";
    return nullptr;
  }
  if (chd_open(path.c_str(), &state->file) != CHD_OK) {
    why = chd_last_error();
    return nullptr;
  }
  const chd_header *h = chd_get_header(state->file);
  state->hunk_bytes = h->hunkbytes;
  state->frames_per_hunk = h->hunkbytes / kFrameBytes;
  state->cached_hunk = -1;
  try {
    state->hunk_buffer.assign(state->hunk_bytes, 0);
    state->raw_sectors.assign(size_t(state->frames_per_hunk) * kRaw, 0);
    state->raw_built.assign(state->frames_per_hunk, 0);
    if (!lay_out_tracks(*state, tracks)) {
      tracks.clear();
      why = "its track list is missing or damaged, or it is not a CD image";
      return nullptr;
    }
    state->ahead = chd_ahead_open(path.c_str(), decode_workers, kHunksAhead);
  } catch (const std::bad_alloc &) {
    tracks.clear();
    why = "out of memory";
    return nullptr;
  }
  return state;
}

// One core stays the reader's. Workers idle once the hunks ahead are
// decoded; six keep a sequential pass within a few times a BIN's.
unsigned chd_default_decode_workers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores <= 1 ? 0 : std::min(cores - 1, 6u);
}

uint32_t chd_total_frames(const CHDState &state) { return state.total_frames; }

namespace {

const CHDSpan *span_of(const CHDState &state, uint32_t lba) {
  for (const CHDSpan &s : state.spans)
    if (lba >= s.first_lba && lba - s.first_lba < s.count) return &s;
  return nullptr;
}

// The stored frame of `lba` in `span` (which has data), its hunk decoded
// into the cache first; null on a read error. *slot is its place in the hunk.
const uint8_t *stored_frame(CHDState &state, const CHDSpan &span, uint32_t lba, uint32_t *slot) {
  const uint64_t frame = span.chd_frame + (lba - span.first_lba);
  const uint64_t hunk = frame / state.frames_per_hunk;
  *slot = uint32_t(frame % state.frames_per_hunk);
  if (hunk > INT32_MAX || uint64_t(*slot) * kFrameBytes + kRaw > state.hunk_buffer.size()) return nullptr;
  if (int32_t(hunk) != state.cached_hunk) {
    std::fill(state.raw_built.begin(), state.raw_built.end(), 0);
    if (chd_ahead_read(state.ahead, state.file, uint32_t(hunk), state.hunk_buffer.data()) != CHD_OK) {
      state.cached_hunk = -1;
      return nullptr;
    }
    state.cached_hunk = int32_t(hunk);
  }
  return state.hunk_buffer.data() + size_t(*slot) * kFrameBytes;
}

}  // namespace

bool read_chd_raw(CHDState &state, uint32_t lba, uint8_t *out) {
  const CHDSpan *span = span_of(state, lba);
  if (!span) return false;
  if (!span->has_data) {
    std::memset(out, 0, kRaw);
    return true;
  }
  uint32_t slot = 0;
  const uint8_t *src = stored_frame(state, *span, lba, &slot);
  if (!src) return false;
  switch (span->mode) {
    case CHDTrackMode::MODE1_RAW:
    case CHDTrackMode::MODE2_RAW:
      std::memcpy(out, src, kRaw);
      break;
    case CHDTrackMode::AUDIO:
      // Stored big-endian; callers get the little-endian samples of a BIN.
      for (uint32_t k = 0; k < kRaw; k += 2) {
        out[k] = src[k + 1];
        out[k + 1] = src[k];
      }
      break;
    default: {
      uint8_t *raw = state.raw_sectors.data() + size_t(slot) * kRaw;
      if (!state.raw_built[slot]) {
        cd_build_raw_sector(lba, stored_form(span->mode), src, raw);
        state.raw_built[slot] = 1;
      }
      std::memcpy(out, raw, kRaw);
      break;
    }
  }
  return true;
}

bool read_chd_user(CHDState &state, uint32_t lba, uint8_t *out) {
  const CHDSpan *span = span_of(state, lba);
  if (!span) return false;
  // A cooked frame starts with the user data, or with the subheader for
  // the 2,336-byte kinds: no raw sector needs rebuilding for it.
  int at = -1;
  switch (span->mode) {
    case CHDTrackMode::MODE1:
    case CHDTrackMode::MODE2_FORM1:
    case CHDTrackMode::MODE2_FORM2:
      at = 0;
      break;
    case CHDTrackMode::MODE2:
    case CHDTrackMode::MODE2_FORM_MIX:
      at = 8;
      break;
    default:
      break;
  }
  if (at >= 0 && span->has_data) {
    uint32_t slot = 0;
    const uint8_t *src = stored_frame(state, *span, lba, &slot);
    if (!src) return false;
    std::memcpy(out, src + at, ISOReader::kSectorSize);
    return true;
  }
  uint8_t raw[kRaw];
  if (!read_chd_raw(state, lba, raw)) return false;
  // After the header (Mode 1) or the subheader (Mode 2, and audio alike).
  const bool mode1 = span->mode == CHDTrackMode::MODE1 || span->mode == CHDTrackMode::MODE1_RAW;
  std::memcpy(out, raw + (mode1 ? 16 : 24), ISOReader::kSectorSize);
  return true;
}

}  // namespace PS1
