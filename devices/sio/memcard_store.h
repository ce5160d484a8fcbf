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
  // The save the guest is writing: the image as it was before its first
  // sector, and the guest time of its last one. A signal handler reads
  // them, so `before_ready` is set only once the copy is whole.
  u8 before_save[MEMCARD_SIZE];
  u64 last_write_cycle;
  volatile u32 written;      // a sector written since the card was bound
  volatile u32 before_ready; // before_save holds the image before this save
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
// Keeps the image as it was when a sector starts a new save; before the
// sector reaches the image.
void memcard_save_note_write(int port);
// Writes the whole image to its path through the atomic replace; clears the
// dirty flag on success. 0 on success, -1 on failure (reported).
int memcard_write_file(int port);

PSX_EXTERN_C_END
