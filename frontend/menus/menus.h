// The modal loops the host turn runs while the save-state menu or the rewind
// browser is open: each returns once its menu has closed. Requested saves,
// loads and restores run at the next safe point.
#pragma once

int savestate_menu_is_open(void);
// open_key: SDL key code ignored until released, 0 when the pad binding
// opened the menu (the binding is then ignored until released).
void savestate_menu_open(int open_key);
void savestate_menu_close(void);
// The highlighted slot, 0..11.
int savestate_menu_slot(void);
// save: request a save of the slot and close; else load it and close, or
// say the slot is empty and stay open.
void savestate_menu_submit(int save);
void savestate_menu_loop(void);

void rewind_browser_loop(void);
