// The dispatch tables collected from the translated files' declarations.
#pragma once

#include "core/dispatch/dispatch.h"

PSX_EXTERN_C_BEGIN

// Index of the first row whose key is not above the previous one (a
// duplicate or out of order), -1 when the rows ascend strictly. Game rows
// compare address & 0x1FFFFFFF.
s32 xl_bios_rows_check(const PsxBiosDispatchEntry *rows, u32 count);
s32 xl_game_rows_check(const PsxGameDispatchEntry *rows, u32 count);

// The collected tables, built on first use; two declarations of one key
// stop the program with the key named.
const PsxBiosDispatchEntry *xl_bios_rows(u32 *count);
// The keys of the collected BIOS rows that are functions, ascending.
const u32 *xl_bios_function_keys(u32 *count);
const PsxGameDispatchEntry *xl_game_rows(u32 *count, const PsxCodeRange **ranges, u32 *range_count);

// Puts the collected game tables in place of the runtime's.
void xl_game_tables_install(void);

PSX_EXTERN_C_END

#ifdef __cplusplus
#include "translated/kit/xl_sink.h"

// The tables of a list of translated files, sorted and checked.
struct XlCollection {
  std::vector<PsxBiosDispatchEntry> bios;
  std::vector<u32> bios_functions; // keys of the rows that are functions, ascending
  std::vector<PsxGameDispatchEntry> game;
  std::vector<PsxCodeRange> ranges;
};
void xl_collect(const XlFile *files, u32 count, XlCollection &out);

// Every translated file of the program, listed by the build.
extern const XlFile xl_files[];
extern const u32 xl_files_count;
#endif
