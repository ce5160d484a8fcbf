// Lines for developers (internal states, addresses, labels): on standard
// output only when the program runs with --verbose, so a normal run shows
// only what the player needs. Lines for the player go through
// plat_player_text, so each one reads as the program's.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

void plat_verbose_set(int on);
int plat_verbose_on(void);
void plat_verbose(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Writes `text` on standard error with "vantrelix: " before its first line
// and each later line indented under it; blank lines (a message box's
// paragraph breaks) are left out. Returns the characters written.
int plat_player_text(const char *text);

#ifdef __cplusplus
}
#endif
