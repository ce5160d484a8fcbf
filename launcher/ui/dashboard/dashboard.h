// Choices the Dashboard's panels draw by: the disc verdict's heading, the
// box art's height, the pad picture and modes, and the input-source list.
#pragma once

#include "launcher/model/model.h"
#include "launcher/window/window.h"

enum LauncherVerdictIcon { kVerdictIconNone, kVerdictIconOk, kVerdictIconWarn, kVerdictIconBad };
enum LauncherVerdictTone { kToneDim, kToneOk, kToneWarn, kToneFail };

struct LauncherVerdictLook {
  const char *text;
  LauncherVerdictIcon icon;
  LauncherVerdictTone tone;
};

// The verdict block's heading for the selected disc (or for none).
LauncherVerdictLook launcher_verdict_look(const LauncherModel *m);
// The check mark of the block's "Serial" row: a serial, on a disc that
// verified.
bool launcher_serial_marked(const VorlinLauncherCDiscVerify *d);

// Height of the box art for the height the game panel has.
float launcher_game_art_height(const LauncherModel *m, float avail_height);

enum LauncherPadPicture { kPadPictureDefault, kPadPictureDigital, kPadPictureAnalog };

// Which pad picture the player cards show.
LauncherPadPicture launcher_pad_picture(const LauncherModel *m);

// The analog mode (1) cannot be chosen while the player plays on the keyboard.
bool launcher_pad_mode_disabled(const LauncherModel *m, int player, int mode);

// Whether the player plays on a device (any source but none).
bool launcher_player_has_device(const LauncherModel *m, int player);

enum { kSourceEntriesMax = 32 };

struct LauncherSourceEntry {
  int instance;
  bool connected;
  char name[64];
  char guid[40];
};

// The gamepads a player can choose: on the PS1 the known pad profiles, then
// the player's own pad, then every other connected pad; no GUID twice, none
// without a GUID. Returns the count.
int launcher_source_entries(const LauncherModel *m, int player, const LauncherGamepadEntry *pads,
                            int pad_count, LauncherSourceEntry *out, int max);

// Whether another visible player already plays on the pad with this GUID.
bool launcher_source_taken(const LauncherModel *m, int player, const char *guid);
