// Whether a modal box holds the emulation thread waiting on the player: a
// wait like that is a pause, and the freeze watchdog does not take it for
// a freeze.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Around every modal box the program shows; boxes may nest.
void plat_modal_begin(void);
void plat_modal_end(void);
// Nonzero while a box is up; any thread may ask.
int plat_modal_up(void);

#ifdef __cplusplus
}
#endif
