// The card files this copy of the program holds: a card another running
// copy holds stays out of its slot, so two copies never write one card and
// the one that ends last never overwrites the other's saves.
#include <stdio.h>

#include "devices/sio/memcard_store.h"
#include "platform/copy_lock/copy_lock.h"

static int s_hold[2] = {-1, -1};

static void release(int port) {
  plat_copy_lock_release(s_hold[port]);
  s_hold[port] = -1;
}

int memcard_claim_path(int port, const char *path) {
  port &= 1;
  int holder = 0;
  const int hold = plat_copy_lock_take(path, &holder);
  release(port);
  if (hold < 0 && holder != 0) {
    char copy[48] = "its process id cannot be told";
    if (holder > 0) snprintf(copy, sizeof copy, "process %d", holder);
    memcard_report(port,
                   "%s is in use by another copy of the program (%s); the slot stays empty and the card is left "
                   "to that copy",
                   path, copy);
    return -1;
  }
  s_hold[port] = hold;
  return 0;
}

void memcard_release_unbound_claims(void) {
  for (int port = 0; port < 2; ++port)
    if (!g_memcards[port].path[0]) release(port);
}
