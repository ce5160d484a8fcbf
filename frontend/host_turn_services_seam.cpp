/*
 * Supplies the default menu table, which routes the host turn's menu calls to the save-state menu
 * and the rewind browser. Callers share one constant static table.
 */
#include "frontend/host_turn_services.h"
#include "frontend/menus/menus.h"

static void rewind_toggle(void) { psx_rewind_toggle(); }

static const HostTurnMenus kDefaultMenus = {savestate_menu_is_open, savestate_menu_open, savestate_menu_close,
                                            savestate_menu_loop,    psx_rewind_is_open,  rewind_toggle,
                                            rewind_browser_loop};

const HostTurnMenus *host_turn_default_menus(void) { return &kDefaultMenus; }
