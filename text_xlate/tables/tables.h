// The translation files: the hex strings they hold, one file's reading and
// the loading of the whole folder into the tables.
#pragma once

#include "text_xlate/state/state.h"

#include <string>
#include <utility>
#include <vector>

// Pairs of hex digits; a final unpaired character is ignored. Empty when the
// text is shorter than two characters or a pair holds anything else.
std::vector<u8> xlate_hex_bytes(const std::string &hex);
// The same bytes as 16-bit pixels, low byte first; empty for an odd count.
std::vector<u16> xlate_hex_pixels(const std::string &hex);

// What one table file gives, in file order.
struct XlateTableFile {
  std::vector<std::pair<u64, TableEntry>> entries; // keyed by source hash
  std::vector<MsgInplace> inplace;
  std::vector<GlyphLabel> glyphs;
  std::vector<VramPatch> patches;
  std::vector<NulSep> seps;
  // Elements dropped for bad hex, wrong types, zero addresses or bad
  // rectangles (not those that merely lack the language's text).
  size_t skipped = 0;
};

// Reads one file's bytes, named `name` in messages, for language `lang`;
// the label, VRAM and separator arrays only when `applies`. False with a
// one-line reason when the text is not UTF-8 or not TOML.
bool xlate_read_table_text(const std::string &bytes, const std::string &name, const std::string &lang,
                           bool applies, XlateTableFile *out, std::string *error);

// Empties the tables and loads every table file of g_dir; the caller holds
// g_mtx. Prints a summary line on standard error.
void load_tables_locked();
