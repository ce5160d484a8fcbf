// The exit a signal, the window's close or the display's loss asks for,
// taken at the host turn, and what is said when the process ends at once
// instead.
#include "frontend/host_exit/host_exit.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "debug/crash/crash.h"
#include "devices/sio/memcard.h"
#include "frontend/audio/host_audio.h"
#include "frontend/boot/host_boot.h"
#include "frontend/video/host_video.h"
#include "platform/exit_request/exit_request.h"

namespace {

// Guest time an exit waits at most for the guest to finish writing a card:
// the longest save a card holds, 15 blocks of 64 sectors at one sector
// every second frame (32 s), with room for its directory frames. The turn
// neither presents nor paces meanwhile, so the guest runs at full speed.
constexpr u64 kCardWaitCycles = 2400u * PSX_VBLANK_PERIOD;
// Host time the shutdown itself may take before the process just ends.
constexpr unsigned kShutdownSeconds = 3;

bool s_card_wait;
u64 s_card_wait_since;
std::atomic<bool> s_display_lost{false};

// The save the exit waits for on a card: which of the card's saves it is
// (a write exchange under way begins the next one) and its rule, once seen.
struct AwaitedSave {
  bool on;
  u32 count;
  int rule;
};
AwaitedSave s_awaited[2];

const char *rule_text(int rule) {
  return rule == MEMCARD_SAVE_FILE ? "its file was closed" : "no sector was written for 10 frames";
}

void note_awaited_saves(void) {
  for (int port = 0; port < 2; ++port) {
    const int rule = memcard_save_rule(port);
    const u32 count = memcard_save_count(port);
    if (rule != MEMCARD_SAVE_NONE)
      s_awaited[port] = {true, count, rule};
    else if (memcard_write_exchange_port() == port)
      s_awaited[port] = {true, count + 1, MEMCARD_SAVE_NONE};
  }
}

// The awaited save of a card ended: it goes to the card's file (if the
// turn has not written it yet), said with the rule that told its end.
void say_finished(int port, int rule) {
  if (rule == MEMCARD_SAVE_NONE) rule = memcard_last_save_rule(port);
  memcard_flush(port);
  // A card that could not take the save is named by the shutdown.
  std::fprintf(stderr, "vantrelix: memory card %d: the game's save finished (%s)%s\n", port + 1, rule_text(rule),
               memcard_unsaved(port) ? "" : "; the card holds it whole");
}

// Whether the exit still waits for a save; each that ended is said.
bool awaited_save_open(void) {
  bool open = false;
  for (int port = 0; port < 2; ++port) {
    AwaitedSave &a = s_awaited[port];
    if (!a.on) continue;
    const int rule = memcard_save_rule(port);
    const u32 count = memcard_save_count(port);
    if (count < a.count) {
      // Its first sector is still on its way; an exchange that stopped
      // short stored nothing.
      a.on = memcard_write_exchange_port() == port;
      open = open || a.on;
      continue;
    }
    if (count == a.count && rule != MEMCARD_SAVE_NONE) {
      a.rule = rule;
      open = true;
      continue;
    }
    a.on = false;
    say_finished(port, a.rule);
  }
  return open;
}

// A save the game began once the exit was asked for, after the one the exit
// waited for or when none was open: the card keeps every save that ended.
void leave_out_later_saves(void) {
  for (int port = 0; port < 2; ++port)
    if (memcard_keep_before_save(port) > 0)
      std::fprintf(stderr,
                   "vantrelix: memory card %d: the save the game began after the exit was asked for is left out; "
                   "the card keeps the saves it finished\n",
                   port + 1);
}

// The save not finished in time: each card is put back as it was before it.
void keep_cards_before_save(void) {
  bool any = false;
  for (int port = 0; port < 2; ++port) {
    if (!s_awaited[port].on) continue;
    s_awaited[port].on = false;
    any = true;
    // A failed write has said so; the shutdown names the card again.
    if (memcard_keep_before_save(port) > 0)
      std::fprintf(stderr,
                   "vantrelix: memory card %d: the game's save did not finish within 40 seconds of game time; "
                   "the card is kept as it was before the save\n",
                   port + 1);
  }
  if (!any)
    std::fputs("vantrelix: the game's card write did not end within 40 seconds of game time; no sector of it "
               "was written, so the cards are kept as they were before it\n",
               stderr);
}

bool waits_for_card(void) {
  const u64 now = psx_get_cycle_count();
  if (!s_card_wait) {
    if (!memcard_guest_writing()) return false;
    s_card_wait = true;
    s_card_wait_since = now;
    note_awaited_saves();
    std::fputs("vantrelix: the game is writing a memory card; the exit waits for it to finish\n", stderr);
    // Nothing of the program stays in sight or sound while the save
    // finishes; a window whose display is gone is left alone.
    if (!s_display_lost.load()) host_frontend_hide();
    sdl_audio_shutdown();
  }
  if (!awaited_save_open()) return false;
  if (now - s_card_wait_since >= kCardWaitCycles) {
    keep_cards_before_save();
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

// In a signal handler: the card's file ends with its last whole state.
// Whether it does.
bool card_kept_whole(int port) {
  const bool saving = memcard_save_open(port);
  const int kept = memcard_keep_before_save_in_signal(port);
  if (kept >= 0 && !saving) return true;
  say(port == 0 ? "vantrelix: memory card 1" : "vantrelix: memory card 2");
  if (kept >= 0)
    say(": the game's save in progress is left out; the card is kept as it was before the save\n");
  else
    say(" could not be saved; the game's changes since its last save are lost\n");
  return kept >= 0;
}

int exit_at_once(int why) {
  psx_crash_trace_write(why == PLAT_EXIT_LATE ? "exit_deadline" : "second_exit_signal", nullptr, 1);
  say(why == PLAT_EXIT_LATE ? "vantrelix: the program did not reach its orderly exit within a second of the "
                              "signal; it ends now\n"
                            : "vantrelix: a second exit signal; the program ends now\n");
  int status = 0;
  for (int port = 0; port < 2; ++port)
    if (!card_kept_whole(port)) status = 1;
  return status;
}

// The runtime's shutdown, then its status.
[[noreturn]] void exit_now(void) {
  leave_out_later_saves();
  plat_exit_deadline_extend(kShutdownSeconds);
  std::exit(shutdown_runtime());
}

} // namespace

void host_exit_request(const char *origin) {
  psx_crash_trace_set_exit_origin(origin);
  psx_crash_trace_request_exit();
}

void host_exit_display_lost(void) {
  if (s_display_lost.exchange(true)) return;
  say("vantrelix: the connection to the display was lost; the program ends\n");
  host_exit_request("display_lost");
}

bool host_turn_exit_if_requested(void) {
  // The exit signals only raise the request; the exit work runs here.
  if (!psx_crash_trace_exit_requested()) return false;
  if (waits_for_card()) return true;
  exit_now();
}

void host_exit_install(void) { plat_exit_now_install(exit_at_once); }
