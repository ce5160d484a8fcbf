/*
 * Passes one command line at a time from a waiting caller to the emulation thread and brings the
 * reply back. The exchange posts a numbered request and sleeps; the poll hook takes it, runs the
 * handler and marks the reply ready. The sequence numbers tell a current reply from one whose
 * caller has gone. Start must come before any exchange, which uses the shared state without
 * checking that it exists.
 */
#include "debug/server/handoff.h"

#include "core/diag/diag.h"
#include "core/replay/replay.h"
#include "debug/server/server.h"
#include "debug/server/reply_buffer.h"
#include "debug/server/request.h"

#include <stdio.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

enum State { Idle, Posted, Ready };

struct Handoff {
  std::mutex mutex;
  std::condition_variable req_cv, resp_cv;
  State state = Idle;
  std::string req;
  unsigned long long req_seq = 0;  // the posted request
  unsigned long long taken = 0;    // the one the emulation thread last took
  unsigned long long ready = 0;    // the one whose reply is in the buffer
  unsigned long long given_up = 0; // the one nobody waits for any more
  bool stopping = false;
};

} // namespace

static Handoff *s_io;
static unsigned long long s_next_seq;

static void run_command(const std::string &line) {
  const DebugRequest r = debug_request_parse(line);
  // A malformed line and an unknown name both end in the same error reply.
  DebugHandler handler = r.kind == DebugRequest::Malformed ? nullptr : debug_server_find(r.cmd.c_str());
  if (!handler) {
    debug_server_send_fmt("{\"id\":%d,\"ok\":false,\"error\":\"%s\"}", (int)r.id, "unknown command");
    return;
  }
  ls_suppress_begin();
  handler(r.id, line.c_str());
  ls_suppress_end();
}

static void server_poll() {
  if (debug_reply_in_command()) return; // a handler reached a poll point
  std::string line;
  unsigned long long seq;
  {
    std::lock_guard<std::mutex> lock(s_io->mutex);
    // The state stays Posted while a command runs, so the number taken keeps the same request from
    // running twice.
    if (s_io->state != Posted || s_io->taken == s_io->req_seq) return;
    seq = s_io->taken = s_io->req_seq;
    line = s_io->req;
  }
  // The command runs without the lock, so its caller can time out and a new request can be posted
  // meanwhile.
  debug_reply_begin();
  run_command(line);
  debug_reply_end();
  std::lock_guard<std::mutex> lock(s_io->mutex);
  if (s_io->state != Posted || s_io->req_seq != seq) return; // a newer request is posted
  // Nobody will collect this reply, so the state returns to Idle instead of Ready.
  if (s_io->given_up == seq) {
    s_io->state = Idle;
    return;
  }
  s_io->state = Ready;
  s_io->ready = seq;
  s_io->resp_cv.notify_all();
}

void debug_handoff_start() {
  if (s_io) {
    std::lock_guard<std::mutex> lock(s_io->mutex);
    s_io->stopping = false;
    return;
  }
  s_io = new Handoff; // lives for the process, like the server
  // Installed after the object exists, because the poll uses it at once.
  debug_server_poll_install(server_poll);
}

bool debug_handoff_started() { return s_io != nullptr; }

bool debug_handoff_exchange(const std::string &line, std::string *reply) {
  std::unique_lock<std::mutex> lock(s_io->mutex);
  const unsigned long long seq = ++s_next_seq;
  s_io->req = line;
  s_io->req_seq = seq;
  s_io->state = Posted;
  s_io->req_cv.notify_all();
  int waited_ms = 0;
  while (!s_io->stopping) {
    if (s_io->state == Ready && s_io->ready == seq) {
      *reply = debug_reply_take();
      s_io->state = Idle;
      return true;
    }
    if (s_io->resp_cv.wait_for(lock, std::chrono::milliseconds(1000)) == std::cv_status::timeout) {
      // Only full one-second timeouts are counted, and the thirtieth gives up, after about 30
      // seconds.
      if (waited_ms >= 29000) break;
      waited_ms += 1000;
    }
  }
  s_io->given_up = seq;
  return false;
}

void debug_handoff_stop() {
  if (!s_io) return;
  std::lock_guard<std::mutex> lock(s_io->mutex);
  // Waiting exchanges wake and return false; later ones fail too until start clears the flag.
  s_io->stopping = true;
  s_io->resp_cv.notify_all();
}
