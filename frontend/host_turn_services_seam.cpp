#include "frontend/host_turn_services.h"

// SEAM: savestate_menu replaces this
static int menu_is_open(void) { return 0; }
// SEAM: savestate_menu replaces this
static void menu_open(int) {}
// SEAM: savestate_menu replaces this
static void menu_close(void) {}
// SEAM: savestate_menu replaces this
static void menu_loop(void) {}
// SEAM: rewind replaces this
static int rewind_is_open(void) { return 0; }
// SEAM: rewind replaces this
static void rewind_toggle(void) {}
// SEAM: rewind replaces this
static void rewind_loop(void) {}

static const HostTurnMenus kDefaultMenus = {menu_is_open, menu_open,      menu_close, menu_loop,
                                            rewind_is_open, rewind_toggle, rewind_loop};

const HostTurnMenus *host_turn_default_menus(void) { return &kDefaultMenus; }

// SEAM: rewind replaces this
void psx_rewind_note_frame(void) {}
// SEAM: rewind replaces this
void psx_rewind_present_tick(u32) {}

// SEAM: selfcheck replaces this
void psx_selfcheck_flush_load(void) {}
// SEAM: selfcheck replaces this
int psx_selfcheck_replay_input(void) { return 0; }
// SEAM: selfcheck replaces this
void psx_selfcheck_finish_frame(int) {}
// SEAM: selfcheck replaces this
int psx_selfcheck_resim_active(void) { return 0; }
// SEAM: selfcheck replaces this
int psx_selfcheck_input_locked(void) { return 0; }
