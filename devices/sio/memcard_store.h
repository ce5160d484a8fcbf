// Private to devices/sio.
// The two card records and the file routines the card files share.
#pragma once

#include "devices/sio/memcard.h"

PSX_EXTERN_C_BEGIN

typedef struct MemcardSlot {
  u8 image[MEMCARD_SIZE];
  char path[MEMCARD_PATH_CAP]; // empty: no file bound
  u32 present;                 // loaded, answers on the bus
  u32 dirty;                   // differs from its file
  u32 write_failing;           // the last write of the file failed
  char problem[640];           // for the player; empty when all is well
  // The save the guest is writing, its rule (MEMCARD_SAVE_*) and the card
  // as it was when the save began. A signal handler reads them, so
  // `before_ready` is set only once the copy is whole.
  u8 before_save[MEMCARD_SIZE];
  u64 last_write_cycle;        // the gap rule's last sector
  u32 save_count;              // saves begun since the card was bound
  volatile u32 save_rule;      // of the save open now, or NONE
  volatile u32 last_rule;      // of the latest save, open or ended
  volatile u32 before_ready;   // before_save holds the card as the open save found it
  volatile u32 before_on_disk; // and the file holds that too
} MemcardSlot;

extern MemcardSlot g_memcards[2];

// Prints one line for the player and keeps it as the card's problem.
void memcard_report(int port, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
// Copies `path` as the card's path; 0 when it fits and this copy of the
// program holds it, else reports and leaves the card without a path.
int memcard_set_path(int port, const char *path);
// Holds `path` for the card, letting go of what it held before: 0 when the
// card may use it, -1 (reported) when another running copy holds it.
int memcard_claim_path(int port, const char *path);
// Lets go of what the cards without a path held.
void memcard_release_unbound_claims(void);
// Loads the card from its path. A file that does not exist is created
// freshly formatted when `create_missing` is set. Never writes over a file
// that exists. Returns 1 when the card is present.
int memcard_load_file(int port, int create_missing);
// Before a sector of the guest reaches the image: the save it belongs to
// (one begins when none is open). 0, or -1 while the card's file cannot be
// written (the guest hears of it, so its save does not look finished).
int memcard_save_note_write(int port);
// The card's save state back to none, as a new binding or import finds it.
void memcard_save_forget(int port);
// Writes `bytes` (a whole card) to the card's path through the atomic
// replace. 0 on success, -1 on failure (reported once per run of failures).
int memcard_write_bytes(int port, const u8 *bytes);
// The image through memcard_write_bytes; clears the dirty flag on success.
int memcard_write_file(int port);

// What the guest's own files say of the cards, read from its RAM: per port,
// whether a card file is open for writing. A descriptor about to be closed
// (`closing`, or -1) counts as closed; one open on the card of
// `written_port` (or -1) as writing from now on, since a sector of that
// card is being written.
void memcard_guest_files_look(int closing, int written_port, u32 writing[2]);
// Forgets which descriptors wrote (a new binding).
void memcard_guest_files_reset(void);

PSX_EXTERN_C_END
