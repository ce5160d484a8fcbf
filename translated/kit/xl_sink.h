// Private to translated/kit.
// The rows the translated files' declarations give (translated/kit/xl_kit.h),
// as the collection gathers and sorts them.
#pragma once

#include "core/dispatch/dispatch.h"
#include "translated/kit/xl_kit.h"

#include <vector>

// A game row before the collection numbers its code range.
struct XlGameRow {
  u32 address;
  u32 resume_pc;
  PsxCodeRange range;
  PsxNativeFn fn;
};

struct XlSink {
  std::vector<PsxBiosDispatchEntry> bios;
  std::vector<u32> bios_functions; // keys of the BIOS rows that are functions, not continuations
  std::vector<XlGameRow> game;
  u32 declared = 0; // functions that gave their rows
  u32 expected = 0; // functions the files' declarations name
};

// Game rows sorted by masked address and numbered with one code range per
// function start (rows and ranges are appended to).
void xl_game_rows_build(std::vector<XlGameRow> &in, std::vector<PsxGameDispatchEntry> &rows,
                        std::vector<PsxCodeRange> &ranges);
