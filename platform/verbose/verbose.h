// Lines for developers (internal states, addresses, labels): on standard
// output only when the program runs with --verbose, so a normal run shows
// only what the player needs.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

void plat_verbose_set(int on);
int plat_verbose_on(void);
void plat_verbose(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

#ifdef __cplusplus
}
#endif
