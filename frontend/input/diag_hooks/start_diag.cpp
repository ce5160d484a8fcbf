// The Start-button diagnostics of the pad sampler: a per-frame consumer log
// and a bisect log of every stage's view of Start, for comparing offline and
// online runs. Each switch is on only when its variable is exactly "1".
#include "frontend/input/diag_hooks/diag_hooks.h"

#include "platform/env/env.h"
#include "platform/host_time/host_time.h"

#include <cstdio>
#include <cstring>

namespace {

// A switch that looks up its variable on the first query and keeps the answer, so a change of the
// environment during the run has no effect.
struct Switch {
  const char *name;
  const char *on_message; // printed once, when first found on
  int read, on;
};

int switch_on(Switch &s) {
  if (!s.read) {
    // Set whatever the lookup finds, so an unset variable is not searched for again on later
    // calls.
    s.read = 1;
    const char *v = psx_env_value(s.name);
    s.on = v && std::strcmp(v, "1") == 0;
    if (s.on && s.on_message) std::fputs(s.on_message, stderr);
  }
  return s.on;
}

Switch s_bisect = {"PSX_START_BISECT",
                   "vantrelix: start-bisect ON (PSX_START_BISECT=1 \xE2\x80\x94 every SDL/cap/stage/sio Start sample; "
                   "hold Start 1s offline + online; compare streams)\n",
                   0, 0};
Switch s_no_gc_update = {"PSX_START_BISECT_NO_GC_UPDATE_IN_ADMIT",
                         "vantrelix: start-bisect NO GameControllerUpdate in admit spin\n", 0, 0};
Switch s_no_tiphold = {"PSX_START_BISECT_NO_TIPHOLD_CAPTURE", "vantrelix: start-bisect NO TipHold capture refresh\n",
                       0, 0};
Switch s_no_catchup = {"PSX_START_BISECT_NO_CATCHUP", "vantrelix: start-bisect NO catch-up budget\n", 0, 0};
Switch s_no_replay = {"PSX_START_BISECT_NO_REPLAY_PRODUCE", "vantrelix: start-bisect NO Replay tip produce\n", 0, 0};
Switch s_spin = {"PSX_START_BISECT_SPIN", nullptr, 0, 0};
Switch s_consumer = {"PSX_START_CONSUMER",
                     "vantrelix: start-consumer ON (PSX_START_CONSUMER=1 \xE2\x80\x94 per-sim Start bit at SIO apply; "
                     "hold Start offline + online; compare game-visible timelines)\n",
                     0, 0};

// The counters number the lines written and the frames handed out; they move only while their
// switch is on.
u32 s_bisect_lines = 0;
u32 s_consumer_frame = 0;
u32 s_consumer_lines = 0;

// The last sample written for a slot. While noted is 0 there is nothing to compare with, so the
// first sample is written whatever it holds.
struct SlotNote {
  int noted;
  u32 sim;
  int start;
};
SlotNote s_slot[2] = {};

// Cut to 32 bits, so the printed time wraps after about 49.7 days.
u32 wall_ms() { return (u32)psx_host_mono_ms(); }

const char *state(int v) { return v < 0 ? "na" : v ? "1" : "0"; }

} // namespace

extern "C" {

// The first query of a switch that is on also prints its message to standard error, if it has one.
int psx_start_bisect_enabled(void) { return switch_on(s_bisect); }
int psx_start_bisect_no_gc_update_in_admit(void) { return switch_on(s_no_gc_update); }
int psx_start_bisect_no_tiphold_capture(void) { return switch_on(s_no_tiphold); }
int psx_start_bisect_no_catchup(void) { return switch_on(s_no_catchup); }
int psx_start_bisect_no_replay_produce(void) { return switch_on(s_no_replay); }
int psx_start_bisect_spin_log(void) { return switch_on(s_spin); }

// Tests the switch itself, so a caller need not ask first. The four stage states go through
// state(), where a negative value means there is no sample; latch, tip_hold and resim are printed
// as plain numbers.
void psx_start_bisect_log(const char *path, u32 sim, int sdl, int cap, int deb, int sio, int latch, int tip_hold,
                          int resim) {
  if (!switch_on(s_bisect)) return;
  std::fprintf(stderr,
               "vantrelix: start-bisect n=%u mode=%s path=%s wall_ms=%u sim=%u sdl=%s cap=%s deb=%s sio=%s "
               "latch=%d tip_hold=%d resim=%d\n",
               ++s_bisect_lines, "offline", path ? path : "?", wall_ms(), sim, state(sdl), state(cap), state(deb),
               state(sio), latch, tip_hold, resim);
}

int psx_start_consumer_enabled(void) { return switch_on(s_consumer); }

// Each call takes a new number while the log is on, so it has to be called once per frame for the
// count to follow the frames.
u32 psx_start_consumer_offline_frame(void) { return switch_on(s_consumer) ? ++s_consumer_frame : 0; }

void psx_start_consumer_note(int slot, u32 sim, u16 buttons) {
  // The slot is checked before it is used as an index into the two notes.
  if (slot < 0 || slot > 1 || !switch_on(s_consumer)) return;
  SlotNote &n = s_slot[slot];
  // The pad word is active low: 0xFFF7 has the Start bit clear and gives 1, 0xFFFF gives 0.
  const int start = (buttons & 0x0008u) == 0;
  // Repeated samples within a frame give one line, unless Start changes between them; then the
  // change gets a line of its own.
  if (n.noted && n.sim == sim && n.start == start) return;
  // A dash stands for the first sample or an unchanged state in a new frame; otherwise one arrow
  // marks a press and the other a release.
  const char *edge = !n.noted || n.start == start ? "-" : start ? "\xE2\x86\x93" : "\xE2\x86\x91";
  std::fprintf(stderr,
               "vantrelix: start-consumer n=%u mode=%s sim=%u slot=%d start=%d edge=%s buttons=%04x wall_ms=%u "
               "resim=%d\n",
               ++s_consumer_lines, "offline", sim, slot, start, edge, buttons, wall_ms(), 0);
  // Stored last, because the edge is worked out against the previous sample and n refers to the
  // stored note itself.
  n = SlotNote{1, sim, start};
}

} // extern "C"
