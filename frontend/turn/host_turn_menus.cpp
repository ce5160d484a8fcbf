/*
 * Builds the default menu table from the save-state menu and rewind functions, wrapping the two
 * that open something so that a reason for refusal appears on the OSD instead.
 */
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_savestate/host_savestate.h"
#include "frontend/turn/turn.h"
#include "frontend/menus/menus.h"

#define OFF_NOTICE_MS 3000

// A hotkey that cannot act says why on screen instead of doing nothing.
static int say_why_off(int rewind) {
  const char *why = host_savestate_off_reason(rewind);
  if (why) host_osd_push(why, OFF_NOTICE_MS);
  return why != nullptr;
}

static void menu_open(int open_key) {
  if (!say_why_off(0)) savestate_menu_open(open_key);
}

static void rewind_toggle(void) {
  // An open browser skips the reason check, so it can still be closed when rewind is off.
  if (psx_rewind_is_open() || !say_why_off(1)) psx_rewind_toggle();
}

static const HostTurnMenus kDefaultMenus = {savestate_menu_is_open, menu_open,          savestate_menu_close,
                                            savestate_menu_loop,    psx_rewind_is_open,  rewind_toggle,
                                            rewind_browser_loop};

const HostTurnMenus *host_turn_default_menus(void) { return &kDefaultMenus; }
