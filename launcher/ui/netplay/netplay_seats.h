// Private to launcher/ui/netplay.
// The lobby room's seats: who sits where, the seat tables with their moves
// and kicks, the BIOS notice and who still lacks the match's mods.
#pragma once

#include <string>

#include "frontend/launcher/launcher_netplay_records.h"
#include "launcher/model/model.h"
#include "launcher/theme/theme.h"

struct Seats {
  VorlinLauncherCNetplayMember seat[8];
  int max = 2;
  int occupied = 0;
  bool host = false;
};

Seats read_seats(const LauncherModel *m, const VorlinLauncherCNetplayCallbacks *cb);
void draw_seats(const Seats &s, const VorlinLauncherCNetplayCallbacks *cb, const LauncherTheme *th);
void draw_bios_notice(const Seats &s, const LauncherTheme *th);
// Names of the occupied guest seats that have not confirmed the mods.
std::string waiting_on(const Seats &s);
