// The exit a signal or the window's close asks for, taken at the host turn,
// and what is said when the process ends at once instead.
#include "frontend/host_exit/host_exit.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "debug/crash/crash.h"
#include "devices/sio/sio.h"
#include "frontend/boot/boot.h"
#include "platform/exit_request/exit_request.h"

namespace {

// Guest time an exit waits at most for the guest to finish writing a card.
constexpr u64 kCardWaitCycles = 33868800u;
// The gaps between the writes of one save are shorter than this: the BIOS
// writes a sector every second frame, a file's directory frame a few
// frames before its data.
constexpr u64 kCardQuietCycles = 10u * PSX_VBLANK_PERIOD;
// Host time the shutdown itself may take before the process just ends.
constexpr unsigned kShutdownSeconds = 3;

bool s_card_wait;
u64 s_card_wait_since;

bool waits_for_card(void) {
  if (!memcard_guest_writing(kCardQuietCycles)) return false;
  const u64 now = psx_get_cycle_count();
  if (!s_card_wait) {
    s_card_wait = true;
    s_card_wait_since = now;
    std::fputs("vantrelix: the game is writing a memory card; the exit waits for it to finish\n", stderr);
  }
  if (now - s_card_wait_since >= kCardWaitCycles) {
    std::fputs("vantrelix: the game's card write did not end within a second; the program ends without it\n",
               stderr);
    return false;
  }
  plat_exit_deadline_extend(PLAT_EXIT_DEADLINE_SECONDS);
  return true;
}

// In a signal handler: write(2) only.
void say(const char *text) {
  size_t n = 0;
  while (text[n]) ++n;
  if (write(2, text, n) < 0) return;
}

int exit_at_once(int why) {
  psx_crash_trace_write(why == PLAT_EXIT_LATE ? "exit_deadline" : "second_exit_signal", nullptr, 1);
  say(why == PLAT_EXIT_LATE ? "vantrelix: the program did not reach its orderly exit within a second of the "
                              "signal; it ends now\n"
                            : "vantrelix: a second exit signal; the program ends now\n");
  int status = 0;
  for (int port = 0; port < 2; ++port) {
    if (!memcard_unsaved(port)) continue;
    say(port == 0 ? "vantrelix: memory card 1" : "vantrelix: memory card 2");
    say(" could not be saved; the game's changes since its last save are lost\n");
    status = 1;
  }
  return status;
}

// The runtime's shutdown, then its status.
[[noreturn]] void exit_now(void) {
  plat_exit_deadline_extend(kShutdownSeconds);
  std::exit(shutdown_runtime());
}

} // namespace

void host_exit_request(const char *origin) {
  psx_crash_trace_set_exit_origin(origin);
  psx_crash_trace_request_exit();
}

bool host_turn_exit_if_requested(void) {
  // SIGINT/SIGTERM only raise the request; the exit work runs here.
  if (!psx_crash_trace_exit_requested()) return false;
  if (waits_for_card()) return true;
  exit_now();
}

void host_exit_install(void) { plat_exit_now_install(exit_at_once); }
