#include "disc/image/cue_sheet.h"

#include "disc/image/disc_util.h"

#include <cctype>
#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace VantrelixV4 {

// Longer lines are cut here: no sheet line needs more.
static constexpr size_t kMaxCueLine = 4096;
// A sheet of 99 tracks with long names and comments is some tens of KiB; a
// larger file picked as a sheet is no sheet and is not read.
static constexpr uint64_t kMaxCueBytes = uint64_t{4} << 20;

static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

// The next whitespace-separated word of s from pos; pos moves past it.
static std::string_view next_word(std::string_view s, size_t &pos) {
  while (pos < s.size() && is_blank(s[pos])) ++pos;
  const size_t start = pos;
  while (pos < s.size() && !is_blank(s[pos])) ++pos;
  return s.substr(start, pos - start);
}

// Reads the line at pos, ended by LF, dropping one trailing CR; pos moves
// past it; false at the end of the text.
static bool read_line(std::string_view text, size_t &pos, std::string &line) {
  if (pos >= text.size()) return false;
  size_t end = text.find('\n', pos);
  if (end == std::string_view::npos) end = text.size();
  line.assign(text.substr(pos, std::min(end - pos, kMaxCueLine)));
  pos = end + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool path_has_extension_ci(const fs::path &p, std::string_view ext) {
  return ascii_iequal(p.extension().string(), ext);
}

fs::path resolve_cue_relative_file(const fs::path &base_dir, const std::string &name) {
  std::string n = name;
  for (char &c : n)
    if (c == '\\') c = '/';
  const bool drive_rooted = n.size() >= 3 && std::isalpha(static_cast<unsigned char>(n[0])) && n[1] == ':' &&
                            n[2] == '/';
  const bool network = n.size() >= 2 && n[0] == '/' && n[1] == '/';
  const fs::path p(n);
  const fs::path joined = (drive_rooted || network || p.is_absolute()) ? p : base_dir / p;
  std::error_code ec;
  if (fs::exists(joined, ec)) return joined;
  const fs::path parent = joined.parent_path();
  const std::string want = joined.filename().string();
  if (fs::is_directory(parent, ec)) {
    for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec))
      if (ascii_iequal(it->path().filename().string(), want)) return it->path();
  }
  return joined;
}

// A FILE line: the keyword opens the line as a word of its own (a quote may
// follow at once), so PROFILE or FILE inside a REM or TITLE line is not it.
static bool is_file_line(std::string_view upper, size_t &after) {
  size_t pos = 0;
  while (pos < upper.size() && is_blank(upper[pos])) ++pos;
  if (upper.substr(pos, 4) != "FILE") return false;
  pos += 4;
  if (pos < upper.size() && !is_blank(upper[pos]) && upper[pos] != '"') return false;
  after = pos;
  return true;
}

// Adds the file a FILE line names; the problem with the line when it names
// none, else empty.
static std::string add_file(CueSheet &sheet, const fs::path &base, std::string_view rest) {
  std::string_view name, type;
  size_t pos = 0;
  const size_t q = rest.find('"');
  if (q != std::string_view::npos) {
    const size_t close = rest.find('"', q + 1);
    if (close == std::string_view::npos) return "has a FILE line whose name has no closing quote.";
    if (close == q + 1) return "has a FILE line with an empty name.";
    name = rest.substr(q + 1, close - q - 1);
    pos = close + 1;
  } else {
    name = next_word(rest, pos);
    if (name.empty()) return "has a FILE line with no name.";
  }
  type = next_word(rest, pos);
  CueFileRef f;
  f.name = std::string(name);
  f.path = resolve_cue_relative_file(base, f.name);
  f.binary = ascii_iequal(type, "BINARY");
  f.kind = plat_file_kind(f.path.c_str());
  f.exists = f.kind == PLAT_FILE_REGULAR;
  sheet.files.push_back(std::move(f));
  return {};
}

// A whole number of at most `digits` decimal digits.
static bool parse_number(std::string_view text, size_t digits, uint32_t &out) {
  if (text.empty() || text.size() > digits) return false;
  out = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<uint32_t>(c - '0');
  }
  return true;
}

// mm:ss:ff in frames, for times a disc can hold (minutes up to 99).
static bool parse_msf(std::string_view text, uint32_t &frames) {
  const size_t a = text.find(':'), b = a == std::string_view::npos ? a : text.find(':', a + 1);
  uint32_t mm = 0, ss = 0, ff = 0;
  if (b == std::string_view::npos || !parse_number(text.substr(0, a), 2, mm) ||
      !parse_number(text.substr(a + 1, b - a - 1), 2, ss) || !parse_number(text.substr(b + 1), 2, ff) ||
      ss >= 60 || ff >= 75)
    return false;
  frames = (mm * 60 + ss) * 75 + ff;
  return true;
}

// What a file stores per sector of a track of this mode; false for a mode
// this reader cannot lay out.
static bool form_of_mode(std::string_view mode, PS1::CdSectorForm &form) {
  for (const char *raw : {"AUDIO", "MODE1/2352", "MODE2/2352", "CDI/2352"})
    if (mode == raw) {
      form = PS1::CdSectorForm::Raw;
      return true;
    }
  if (mode == "MODE1/2048") {
    form = PS1::CdSectorForm::Mode1;
    return true;
  }
  if (mode == "MODE2/2336" || mode == "CDI/2336") {
    form = PS1::CdSectorForm::Mode2;
    return true;
  }
  return false;
}

static std::string track_text(uint32_t number) { return "track " + std::to_string(number); }

namespace {

// The track being read, from its TRACK line to its INDEX 01.
struct OpenTrack {
  uint32_t number = 0;  // 0: none
  bool audio = false, mode1 = false;
  PS1::CdSectorForm form = PS1::CdSectorForm::Raw;
  uint32_t index00 = 0, pregap = 0;
  bool has_index00 = false;
};

struct Parser {
  CueSheet &sheet;
  OpenTrack track;
  int32_t last_in_file = -1;  // tracks index of the file's latest track, -1 for none

  void fail(const std::string &what) {
    if (sheet.error.empty()) sheet.error = what;
  }

  // A track must reach its INDEX 01 before the next TRACK or FILE line or
  // the end: without it the disc's layout cannot be known.
  void close_track() {
    if (track.number && !sheet.files.empty()) fail("gives " + track_text(track.number) + " no INDEX 01.");
    track = OpenTrack{};
  }

  void on_file() {
    close_track();
    last_in_file = -1;
  }

  void on_track(std::string_view number_text, std::string_view mode) {
    close_track();
    uint32_t number = 0;
    if (!parse_number(number_text, 9, number)) return;  // not a TRACK line this reader knows
    if (number < 1 || number > 99) return fail("has track number " + std::string(number_text) +
                                               "; track numbers run from 1 to 99.");
    if (!form_of_mode(mode, track.form))
      return fail("gives " + track_text(number) +
                  (mode.empty() ? std::string(" no mode") : " the mode " + std::string(mode) + ", which is not") +
                  " one of AUDIO, MODE1/2352, MODE2/2352, MODE1/2048 and MODE2/2336.");
    track.number = number;
    track.audio = mode == "AUDIO";
    track.mode1 = mode.starts_with("MODE1");
  }

  bool time_of(std::string_view text, uint32_t &frames) {
    if (parse_msf(text, frames)) return true;
    fail("gives " + track_text(track.number) + " the time " + std::string(text) +
         ", which is not a position on a disc (mm:ss:ff, up to 99:59:74).");
    return false;
  }

  void on_pregap(std::string_view time) {
    if (track.number) time_of(time, track.pregap);
  }

  void on_index(std::string_view index_text, std::string_view time) {
    uint32_t index = 0, frames = 0;
    if (!track.number || sheet.files.empty() || !parse_number(index_text, 2, index)) return;
    if (!time_of(time, frames)) return;
    if (index == 0) {
      track.index00 = frames;
      track.has_index00 = true;
      return;
    }
    if (index != 1) return;
    const uint32_t first = track.has_index00 ? track.index00 : frames;
    if (first > frames)
      return fail("puts the INDEX 01 of " + track_text(track.number) + " before its INDEX 00.");
    if (last_in_file >= 0 && first <= sheet.tracks[size_t(last_in_file)].index01)
      return fail("puts " + track_text(track.number) + " at or before the start of " +
                  track_text(uint32_t(sheet.tracks[size_t(last_in_file)].number)) +
                  " in the same file (positions in a file must increase).");
    if (last_in_file >= 0 &&
        PS1::cd_stored_bytes(sheet.tracks[size_t(last_in_file)].form) != PS1::cd_stored_bytes(track.form))
      return fail("mixes sector sizes in " + sheet.files.back().name + " (" + track_text(track.number) + ").");
    if (sheet.tracks.size() == 99) return fail("names more than 99 tracks.");
    CueTrackRef t;
    t.number = int32_t(track.number);
    t.audio = track.audio;
    t.mode1 = track.mode1;
    t.file_index = sheet.files.size() - 1;
    t.index01 = frames;
    t.index00 = track.index00;
    t.has_index00 = track.has_index00;
    t.pregap = track.pregap;
    t.form = track.form;
    last_in_file = int32_t(sheet.tracks.size());
    sheet.tracks.push_back(t);
    track = OpenTrack{};
  }
};

}  // namespace

CueSheet parse_cue_sheet(const fs::path &cue) {
  CueSheet sheet;
  std::string text;
  const PlatFileRead read = plat_read_regular_file_into(cue.c_str(), kMaxCueBytes, text);
  sheet.kind = read.kind;
  if (!plat_file_read_ok(&read)) return sheet;
  sheet.ok = true;
  const fs::path base = cue.parent_path();
  Parser p{sheet, OpenTrack{}, -1};

  std::string line, upper;
  for (size_t at = 0; read_line(text, at, line);) {
    upper = ascii_upper(line);

    size_t after = 0;
    if (is_file_line(upper, after)) {
      p.on_file();
      const std::string problem = add_file(sheet, base, std::string_view(line).substr(after));
      if (!problem.empty()) p.fail(problem);
      continue;
    }
    size_t pos = 0;
    const std::string_view keyword = next_word(upper, pos);
    const std::string_view first = next_word(upper, pos);
    const std::string_view second = next_word(upper, pos);
    if (keyword == "TRACK") {
      p.on_track(first, second);
    } else if (keyword == "PREGAP") {
      p.on_pregap(first);
    } else if (keyword == "INDEX") {
      p.on_index(first, second);
    }
  }
  p.close_track();
  return sheet;
}

bool CueSheet::usable() const {
  if (!ok || files.empty() || !error.empty()) return false;
  for (const CueFileRef &f : files)
    if (!f.binary || !f.exists) return false;
  return true;
}

std::string CueSheet::problem(const fs::path &cue) const {
  if (usable()) return {};
  const std::string sheet = "The cue sheet " + quoted_file_name(cue);
  if (!ok && (kind == PLAT_FILE_FOLDER || kind == PLAT_FILE_SPECIAL))
    return sheet + " is " + plat_file_kind_text(kind) + ".";
  if (!ok) return sheet + " could not be read.";
  if (!error.empty()) return sheet + " " + error;
  if (has_non_binary_file())
    return sheet + " references a non-BINARY track payload (WAVE/MP3), which has no fixed sector geometry and "
                   "cannot be mounted.";
  if (files.empty()) return "The file " + quoted_file_name(cue) + " is not a cue sheet: it names no FILE.";
  for (const CueFileRef &f : files)
    if (f.kind == PLAT_FILE_FOLDER || f.kind == PLAT_FILE_SPECIAL)
      return sheet + " names a track file that cannot be used: \"" + f.name + "\" is " + plat_file_kind_text(f.kind) +
             ".";
  std::string list;
  for (const CueFileRef &f : files) {
    if (f.exists) continue;
    if (!list.empty()) list += ", ";
    list += "\"" + f.name + "\"";
  }
  return sheet + " references files that are not next to it: " + list + ".";
}

bool CueSheet::has_non_binary_file() const {
  for (const CueFileRef &f : files)
    if (!f.binary) return true;
  return false;
}

uint64_t CueSheet::data_file_index() const {
  for (const CueTrackRef &t : tracks)
    if (!t.audio && t.file_index < files.size()) return t.file_index;
  return 0;
}

}  // namespace VantrelixV4
