// Sector speed settings: the disc-speed divisor for the game proper and the
// instant-mode budget.
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_state.h"

s32 g_game_divisor = 1;

#define INSTANT_RATE_MAX 4096

// The boot and the BIOS always read at the console's pace.
extern "C" void cdrom_set_game_speed(s32 divisor) { g_game_divisor = divisor; }

extern "C" void cdrom_notify_game_started(void) { g_disc_speed_divisor = g_game_divisor; }

extern "C" void cdrom_set_speed(s32 divisor) { g_disc_speed_divisor = divisor; }

extern "C" void cdrom_set_instant_rate(s32 n) {
  g_instant_max_per_frame = n < 2 ? 1 : n > INSTANT_RATE_MAX ? INSTANT_RATE_MAX : n;
}

extern "C" s32 cdrom_get_instant_rate(void) { return g_instant_max_per_frame; }
