// The orderly exit: a signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT), the
// window's close or the loss of the display ask for it, the host turn takes
// it once a save the guest began has ended, and the process ends at once
// when the program does not get there in time.
#pragma once

// The window's close (or any quit of the player's): the host turn takes it.
// `origin` names it in the last-run report.
void host_exit_request(const char *origin);
// The display's connection is gone (from whichever thread met the loss):
// the same orderly exit, which then leaves the window alone.
void host_exit_display_lost(void);
// At a host turn: nothing while no exit was asked for, true while the exit
// waits for the guest to finish the save it was writing (the window hidden
// and the sound stopped meanwhile; at most 40 seconds of guest time, after
// which the card is put back as it was when the save began); else the
// orderly exit: a save begun after the one waited for is left out, then the
// runtime's shutdown, then status 0, or 1 when a memory card could not be
// saved.
bool host_turn_exit_if_requested(void);
// What is said and written when the process ends at once (a second signal,
// or the exit not taken in time): each card's file gets its last whole
// state, the card as an open save found it; before anything can ask for an
// exit.
void host_exit_install(void);
