// State the accessory panel shares with its dialog.
#pragma once

// The accessory port whose dialog a click asked for, -1 for none.
extern int g_tpak_open_req;
