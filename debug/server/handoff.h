// Private to debug/server.
// The hand-over of one request between the IO thread and the emulation thread.
#pragma once

#include <string>

// Allocates the hand-over and installs the emulation half into the core poll.
void debug_handoff_start();
bool debug_handoff_started();
// IO thread: posts the line and waits up to 30 s for its own reply; a reply
// finished later is dropped. Returns false on give-up or stop.
bool debug_handoff_exchange(const std::string &line, std::string *reply);
// Wakes a waiting IO thread so it can see the server stop.
void debug_handoff_stop();
