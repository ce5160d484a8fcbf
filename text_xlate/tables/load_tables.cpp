/*
 * Rebuilds the translation tables from the TOML files of one folder. A load empties the tables,
 * reads the files in name order, merges each good one, and then derives the pending counters, the
 * armed switch and the xl marks of captured strings from the result. A file that can't be read or
 * parsed is reported and skipped, and the rest still load. The dispatch hook is switched last, to
 * match the new state. The caller holds g_mtx throughout, because these tables are shared with the
 * hooks.
 */
#include "text_xlate/tables/tables.h"

#include "config/file_read.h"
#include "core/hooks/text_xlate/text_xlate.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>

namespace fs = std::filesystem;

namespace {

struct Counts {
  size_t entries = 0, glyphs = 0, patches = 0, files = 0;
};

void clear_tables() {
  g_table.clear();
  g_glyph_labels.clear();
  g_vram_patches.clear();
  g_msg_inplace.clear();
  g_msg_seps.clear();
  g_glyph_pending = g_vram_patch_n = g_msg_inplace_pending = g_msg_sep_pending = 0;
  // The captured strings survive a reload; just their translated marks are reset, which matters
  // when no folder is loaded afterwards to set them again.
  for (auto &kv : g_inv) kv.second.xl = 0;
}

// A table is text a translator writes: all of a game's lines come to a few
// MiB at most, and the bound keeps any larger file out of memory.
constexpr uint64_t kTableLimit = 32 * VantrelixV4::kMiB;

// The table files directly in the folder, by file name in byte order, so the
// later name wins whatever order the listing gives. What is no file there is
// named by its read.
std::vector<fs::path> table_files(const fs::path &dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code overloads don't throw for a listing failure: it ends the loop, and the files
  // found so far are still returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".toml") files.push_back(it->path());
  if (ec) std::fprintf(stderr, "[xlate] cannot list %s: %s\n", dir.string().c_str(), ec.message().c_str());
  std::sort(files.begin(), files.end(),
            [](const fs::path &a, const fs::path &b) { return a.filename().string() < b.filename().string(); });
  return files;
}

void merge(XlateTableFile &file, Counts &counts) {
  // A hash that is already present is replaced, so the later file wins, as does the later entry
  // within a file. The lists below are appended instead and keep their duplicates.
  for (auto &[hash, entry] : file.entries) g_table.insert_or_assign(hash, std::move(entry));
  // This counts entries read, so with duplicate hashes the total can exceed g_table.size().
  counts.entries += file.entries.size();
  counts.glyphs += file.glyphs.size();
  counts.patches += file.patches.size();
  std::move(file.inplace.begin(), file.inplace.end(), std::back_inserter(g_msg_inplace));
  std::move(file.glyphs.begin(), file.glyphs.end(), std::back_inserter(g_glyph_labels));
  std::move(file.patches.begin(), file.patches.end(), std::back_inserter(g_vram_patches));
  std::move(file.seps.begin(), file.seps.end(), std::back_inserter(g_msg_seps));
}

void load_folder(const fs::path &dir) {
  const bool applies = xlate_language_applies(g_lang);
  Counts counts;
  for (const fs::path &path : table_files(dir)) {
    const std::string name = path.string();
    std::string bytes, error;
    XlateTableFile file;
    const VantrelixV4::FileRead read = VantrelixV4::read_whole_file(path, kTableLimit, bytes);
    if (!read.ok()) error = name + " " + VantrelixV4::file_read_problem(read, kTableLimit);
    else xlate_read_table_text(bytes, name, g_lang, applies, &file, &error);
    if (!error.empty()) {
      std::fprintf(stderr, "[xlate] skipped %s: %s\n", name.c_str(), error.c_str());
      continue;
    }
    ++counts.files;
    if (file.skipped)
      std::fprintf(stderr, "[xlate] %s: %zu element(s) skipped (bad hex, wrong type, zero address or bad rectangle)\n",
                   name.c_str(), file.skipped);
    merge(file, counts);
  }
  g_glyph_pending = (s32)g_glyph_labels.size();
  g_vram_patch_n = (s32)g_vram_patches.size();
  g_msg_inplace_pending = (s32)g_msg_inplace.size();
  g_msg_sep_pending = (s32)g_msg_seps.size();
  const bool any = !g_table.empty() || !g_glyph_labels.empty() || !g_vram_patches.empty() ||
                   !g_msg_inplace.empty() || !g_msg_seps.empty();
  // For a language that doesn't apply, the entries are still loaded and captured strings still
  // marked, but this switch stays 0.
  g_apply_armed = applies && any;
  for (auto &[hash, captured] : g_inv) captured.xl = g_table.count(hash) != 0;
  std::fprintf(stderr,
               "[xlate] loaded %zu entries + %zu glyph-labels + %zu vram-patches + %zu msg-inplace from %zu file(s) in "
               "%s (lang=%s apply=%s)\n",
               counts.entries, counts.glyphs, counts.patches, g_msg_inplace.size(), counts.files, g_dir.c_str(),
               g_lang.c_str(), g_apply_armed ? "on" : "off");
}

} // namespace

void load_tables_locked() {
  clear_tables();
  std::error_code ec;
  if (!g_dir.empty() && fs::exists(g_dir, ec)) load_folder(g_dir);
  else g_apply_armed = 0;
  // Capture needs the dispatch hook even with no translation armed. This also runs when the folder
  // is missing, so a hook left on by earlier tables is switched off.
  text_xlate_hooks_set_dispatch_active(g_capture_on || g_apply_armed);
}
