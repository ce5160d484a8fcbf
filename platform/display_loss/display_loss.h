// The window system's connection lost while the program runs (the X server
// ended, or the link to it broke): the client library's own answer is to
// end the process on the spot, in the middle of whatever it was doing. Its
// handlers are taken over instead, so the program ends in order.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// `display` is the window system's connection the windows use (an X
// display); `lost` is called, on whichever thread met the loss, instead of
// the process ending there, and must return. Returns 0 when the handlers
// are in place, -1 when the window system offers no way to go on after a
// loss (the library's default then stays).
int plat_display_loss_watch(void *display, void (*lost)(void));

#ifdef __cplusplus
}
#endif
