// Public header of devices/sio.
// The two memory cards: 128 KiB images held in memory, bound to image files
// beside the program, served sector by sector to the card protocol.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Only named here.
typedef struct CPUState CPUState;

#define MEMCARD_SIZE 131072u
#define MEMCARD_SECTOR_SIZE 128u
#define MEMCARD_SECTORS 1024u
#define MEMCARD_PATH_CAP 512u

// Which files the cards use; a null or empty path means the default name
// in the directory, an enabled field of 0 leaves that card out.
typedef struct MemcardBinding {
  const char *card1_path;
  s32 card1_enabled;
  const char *card2_path;
  s32 card2_enabled;
} MemcardBinding;

typedef struct MemcardSummary {
  u32 exists;
  u32 valid;
  u32 blocks_used;
  u32 blocks_total; // always 15
  u8 block_used[15];
  s64 mtime;
  u64 bytes_read;
} MemcardSummary;

// Binds both cards. A missing file is created freshly formatted; a file that
// exists but cannot be read, or is not exactly 131,072 bytes, is reported
// and left as it is, and that card stays out of its slot. So does a card
// another running copy of the program holds (named with its process id):
// this copy holds its cards' files until it ends.
void memcard_init_slots(const char *dir, const MemcardBinding *binding);
void memcard_init(const char *dir);
// Writes every dirty card back; 0 when each write succeeded, else -1.
int memcard_flush_all(void);
// Whether the card holds changes its file lacks (the last write failed, or
// a save is open). Plain reads: safe in a signal handler.
int memcard_unsaved(int port);
// Whether the card's file does not hold what the run should leave on it:
// changes the file lacks (memcard_unsaved), or a bound card whose file
// could not even be made, so the guest went without it.
int memcard_not_kept(int port);
// Whether the guest is writing a card: a write exchange under way, or a
// save open on either card.
int memcard_guest_writing(void);
// The card of a write exchange under way, -1 when none is.
int memcard_write_exchange_port(void);

// How a save the guest writes on a card is bounded. Where the guest saves
// through its kernel's files, by its own file state: a save lasts from the
// open of a card file for writing (or its create, or a write through a file
// opened otherwise) to its close. Where it writes sectors without them, by
// a pause: the save lasts until 10 vertical blanks pass without a sector.
enum { MEMCARD_SAVE_NONE = 0, MEMCARD_SAVE_FILE = 1, MEMCARD_SAVE_GAP = 2 };
// The rule of the save open on the card, NONE while none is. Plain reads:
// safe in a signal handler.
int memcard_save_rule(int port);
int memcard_save_open(int port);
// The rule of the card's latest save, open or ended (NONE before the first).
int memcard_last_save_rule(int port);
// Saves begun on the card since it was bound: a new count is a new save.
u32 memcard_save_count(int port);
// At each host turn: the guest's files looked at, and a save that ended
// (its file closed, or its pause long enough) written to the card's file.
// The sectors of an open save stay in memory, so the file only ever holds
// whole saves.
void memcard_tick(void);
// Heard before each kernel call of the A0 and B0 tables: a file opened or
// closed may begin or end a save.
void memcard_kernel_call(const CPUState *cpu, u32 vector);
// Puts the card back as it was when the open save began and writes it: 1
// when it did, 0 when no save is open, -1 when the write failed (the card
// stays dirty). The save is over either way.
int memcard_keep_before_save(int port);
// From a signal handler, as the process ends: the file gets the card's last
// whole state, the card as the open save found it or, with none open, the
// card itself (a link in the file's place is never followed). 1 when
// written, 0 when the file already holds it, -1 when it does not and could
// not be made to.
int memcard_keep_before_save_in_signal(int port);
void memcard_ensure_dir(const char *dir);
// What went wrong with the card at its last bind, reload or write, for the
// player; empty when nothing did. "" for a port above 1.
const char *memcard_problem(int port);

int memcard_is_present(int port);
int memcard_read_sector(int port, u32 sector, u8 out[128]);
int memcard_write_sector(int port, u32 sector, const u8 in[128]);
// Rewrites the file of a dirty card with a path: the card, or while a save
// is open the card as the save found it (only whole saves reach the file).
// 0 when nothing needed writing or the write succeeded, -1 when it failed
// (the card stays dirty).
int memcard_flush(int port);

int memcard_summary_path(const char *path, MemcardSummary *summary);
// A freshly formatted image in memory, and one written to a file.
void memcard_format(u8 image[MEMCARD_SIZE]);
int memcard_format_file(const char *path);
int memcard_export_raw(int port, u8 *dst);
int memcard_import_raw(int port, const u8 *src);
int memcard_rebind_dir(const char *dir);
void memcard_rebind_paths(const char *path1, const char *path2);
void memcard_reload_bound(void);
int memcard_debug_info(int port, const char **path, u16 *first_two_bytes, int *present, int *dirty);
u32 memcard_debug_read_buffer(int port, u32 offset, u32 len, u8 *dst);

PSX_EXTERN_C_END
