// The replay gate of a shadow-compared overlay call.
#include "core/gte/gte.h"

namespace Vantrelix::GTE {
// Holds a one-level gate: begin returns 1 only to the caller that set it, and end clears it
// without counting nested begins.
static int s_gte_replay_sandbox = 0;
}

using Vantrelix::GTE::s_gte_replay_sandbox;

extern "C" int gte_replay_side_effects_begin(void) {
  if (s_gte_replay_sandbox) return 0;
  s_gte_replay_sandbox = 1;
  return 1;
}

extern "C" void gte_replay_side_effects_end(void) { s_gte_replay_sandbox = 0; }

extern "C" int gte_replay_side_effects_active(void) { return s_gte_replay_sandbox; }
