/*
 * Decides which file to mount for the player's pick and which one holds the data track. A usable
 * cue sheet is mounted itself, and an unusable one may be replaced by a track file of the same
 * dump. A picked track file gives way to a sheet that lists it, so that the other tracks come
 * along. Both paths start out as the pick and the helpers overwrite them only on success, so other
 * types such as CHD pass through unchanged.
 */
#include "disc/image/disc_path.h"

#include "disc/image/cue_sheet.h"
#include "disc/image/disc_util.h"

#include <array>
#include <system_error>

namespace fs = std::filesystem;

namespace VantrelixV4 {

// The order counts: find_fallback tries these in turn, so a ".bin" beside the sheet wins over an
// ".iso".
static constexpr std::array<const char *, 4> kImageExtensions = {".bin", ".img", ".iso", ".car"};

static fs::path absolute_or_self(const fs::path &p) {
  std::error_code ec;
  fs::path a = fs::absolute(p, ec);
  return ec ? p : a;
}

// Asks the file system first, which sees through links and different spellings. If a file is
// absent or the query fails, the normalised texts are compared, where "a/../b.bin" equals "b.bin".
static bool same_file_path(const fs::path &a, const fs::path &b) {
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) {
    const bool same = fs::equivalent(a, b, ec);
    if (!ec) return same;
  }
  return a.lexically_normal() == b.lexically_normal();
}

static bool is_image_file(const fs::path &p) {
  for (const char *ext : kImageExtensions)
    if (path_has_extension_ci(p, ext)) return true;
  return false;
}

static fs::path data_file_of(const CueSheet &sheet, const fs::path &otherwise) {
  const uint64_t i = sheet.data_file_index();
  // The index can lie outside the list, for instance when no files were parsed, hence the bounds
  // test.
  return i < sheet.files.size() ? sheet.files[i].path : otherwise;
}

// A track file of the same dump to mount when the sheet itself cannot be.
static fs::path find_fallback(const fs::path &cue, const CueSheet &sheet) {
  const uint64_t i = sheet.data_file_index();
  // Goes from the strongest evidence to the weakest: the sheet's data file, another binary file it
  // lists, a file with the sheet's name, then a search of the folder.
  if (i < sheet.files.size() && sheet.files[i].binary && sheet.files[i].exists) return sheet.files[i].path;
  for (const CueFileRef &f : sheet.files)
    if (f.binary && f.exists) return f.path;
  for (const char *ext : kImageExtensions) {
    fs::path p = cue;
    p.replace_extension(ext);
    if (is_existing_file(p)) return p;
  }
  std::error_code ec;
  const fs::path dir = cue.parent_path();
  if (fs::is_directory(dir, ec)) {
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path &p = it->path();
      // Ignores the extension's case, so this finds a "GAME.BIN" that the lower-case tries above
      // miss where file names are case-sensitive.
      if (p.stem() == cue.stem() && is_image_file(p)) return p;
    }
  }
  return {};
}

static void resolve_cue(DiscPathResolution &r) {
  const CueSheet sheet = parse_cue_sheet(r.picked);
  if (sheet.usable()) {
    r.via_cue = true;
    // mount_path already is the picked sheet, so only the data file needs setting.
    r.data_path = data_file_of(sheet, r.picked);
    return;
  }
  // A sheet that is wrong in itself is reported, not worked around.
  const fs::path fallback = sheet.error.empty() ? find_fallback(r.picked, sheet) : fs::path();
  if (!fallback.empty()) {
    // via_cue stays false here, which makes a netplay check that requires a cue sheet fail.
    r.mount_path = r.data_path = absolute_or_self(fallback);
    r.cue_fallback = true;
    r.message = "The cue sheet " + quoted_file_name(r.picked) +
                " does not resolve to a usable BINARY payload; falling back to " + quoted_file_name(fallback) +
                ". CD audio tracks described by the cue will not be available.";
    return;
  }
  // data_path still names the sheet; together with this message, that is how identify_file
  // recognises a sheet without a track file.
  r.message = sheet.problem(r.picked);
}

// Refills sheet on each call, also when the answer is no, so its content belongs to the owner only
// right after a true result.
static bool owns(const fs::path &cue, const fs::path &picked, CueSheet &sheet) {
  sheet = parse_cue_sheet(cue);
  if (!sheet.usable()) return false;
  for (const CueFileRef &f : sheet.files)
    if (same_file_path(f.path, picked)) return true;
  return false;
}

static void resolve_track_file(DiscPathResolution &r) {
  fs::path first = r.picked;
  first.replace_extension(".cue");
  CueSheet sheet;
  fs::path owner;
  const bool first_exists = is_existing_file(first);
  if (first_exists && owns(first, r.picked, sheet)) owner = first;
  std::error_code ec;
  const fs::path dir = r.picked.parent_path();
  if (owner.empty() && fs::is_directory(dir, ec)) {
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path &p = it->path();
      if (!path_has_extension_ci(p, ".cue")) continue;
      // This sheet was already tried above; skipping it saves a second parse.
      if (first_exists && same_file_path(p, first)) continue;
      if (owns(p, r.picked, sheet)) {
        owner = p;
        break;
      }
    }
  }
  // No sheet lists the file, so it is mounted by itself.
  if (owner.empty()) return;

  r.mount_path = absolute_or_self(owner);
  r.data_path = data_file_of(sheet, r.picked);
  r.via_cue = r.substituted_cue = true;
  // With a single track nothing is gained that the player would notice, so the swap goes
  // unmentioned.
  if (sheet.tracks.size() > 1)
    r.message = "Mounting " + quoted_file_name(owner) + " instead of " + quoted_file_name(r.picked) +
                " so the disc's " + std::to_string(sheet.tracks.size()) + " tracks (including CD audio) are available.";
}

DiscPathResolution resolve_disc_path(const fs::path &picked) {
  DiscPathResolution r;
  r.picked = absolute_or_self(picked);
  r.mount_path = r.data_path = r.picked;
  if (picked.empty()) return r;
  if (path_has_extension_ci(r.picked, ".cue")) {
    resolve_cue(r);
  } else if (is_image_file(r.picked)) {
    resolve_track_file(r);
  }
  return r;
}

}  // namespace VantrelixV4
