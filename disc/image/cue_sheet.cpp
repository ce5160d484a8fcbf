#include "disc/image/cue_sheet.h"

#include "disc/image/disc_util.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace VantrelixV4 {

// Longer lines are cut here: no sheet line needs more, and a huge file
// picked as a sheet must not be read into one string.
static constexpr size_t kMaxCueLine = 4096;

static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

// The next whitespace-separated word of s from pos; pos moves past it.
static std::string_view next_word(std::string_view s, size_t &pos) {
  while (pos < s.size() && is_blank(s[pos])) ++pos;
  const size_t start = pos;
  while (pos < s.size() && !is_blank(s[pos])) ++pos;
  return s.substr(start, pos - start);
}

// Reads one line ended by LF, dropping one trailing CR; false at end of file.
static bool read_line(std::istream &in, std::string &line) {
  line.clear();
  bool any = false;
  for (int c; (c = in.get()) != EOF;) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxCueLine) line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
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

static void add_file(CueSheet &sheet, const fs::path &base, std::string_view rest) {
  std::string_view name, type;
  size_t pos = 0;
  const size_t q = rest.find('"');
  if (q != std::string_view::npos) {
    const size_t close = rest.find('"', q + 1);
    if (close == std::string_view::npos || close == q + 1) return;
    name = rest.substr(q + 1, close - q - 1);
    pos = close + 1;
  } else {
    name = next_word(rest, pos);
    if (name.empty()) return;
  }
  type = next_word(rest, pos);
  CueFileRef f;
  f.name = std::string(name);
  f.path = resolve_cue_relative_file(base, f.name);
  f.binary = ascii_iequal(type, "BINARY");
  f.exists = is_existing_file(f.path);
  sheet.files.push_back(std::move(f));
}

// mm:ss:ff in frames; out-of-range fields wrap rather than overflow.
static uint32_t msf_frames(long long mm, long long ss, long long ff) {
  return static_cast<uint32_t>((static_cast<uint64_t>(mm) * 60 + static_cast<uint64_t>(ss)) * 75 +
                               static_cast<uint64_t>(ff));
}

CueSheet parse_cue_sheet(const fs::path &cue) {
  CueSheet sheet;
  std::ifstream in(cue, std::ios::binary);
  if (!in) return sheet;
  sheet.ok = true;
  const fs::path base = cue.parent_path();

  int track = -1;
  bool audio = false;
  uint32_t pending00 = 0;
  bool has_pending00 = false;

  std::string line, upper;
  while (read_line(in, line)) {
    upper = ascii_upper(line);

    size_t after = 0;
    if (is_file_line(upper, after)) {
      add_file(sheet, base, std::string_view(line).substr(after));
      track = -1;
      has_pending00 = false;
      pending00 = 0;
      continue;
    }
    int number = 0;
    char mode[32] = {};
    if (std::sscanf(upper.c_str(), " TRACK %d %31s", &number, mode) == 2) {
      track = number;
      audio = std::string_view(mode).find("AUDIO") != std::string_view::npos;
      has_pending00 = false;
      pending00 = 0;
      continue;
    }
    long long idx = 0, mm = 0, ss = 0, ff = 0;
    if (std::sscanf(upper.c_str(), " INDEX %lld %lld:%lld:%lld", &idx, &mm, &ss, &ff) == 4) {
      if (track <= 0 || sheet.files.empty()) continue;
      if (idx == 0) {
        pending00 = msf_frames(mm, ss, ff);
        has_pending00 = true;
      } else if (idx == 1) {
        CueTrackRef t;
        t.number = track;
        t.audio = audio;
        t.file_index = sheet.files.size() - 1;
        t.index01 = msf_frames(mm, ss, ff);
        t.index00 = pending00;
        t.has_index00 = has_pending00;
        sheet.tracks.push_back(t);
        track = -1;
        has_pending00 = false;
        pending00 = 0;
      }
    }
  }
  return sheet;
}

bool CueSheet::usable() const {
  if (!ok || files.empty()) return false;
  for (const CueFileRef &f : files)
    if (!f.binary || !f.exists) return false;
  return true;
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
