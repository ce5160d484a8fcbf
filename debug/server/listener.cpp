// The listening socket on 127.0.0.1 and the IO thread that reads one line
// per connection, hands it to the emulation thread and sends the reply.
#include "debug/server/server.h"
#include "core/hle/hle.h"
#include "debug/server/handoff.h"
#include "debug/server/request.h"
#include "core/diag/diag.h"
#include "gpu/trace/gpu_trace_read.h"
#include "gpu/ws/gpu_ws_census.h"
#include "platform/time/time.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <stdio.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace {
// Limits the whole read of a line, not each recv, so a client trickling bytes cannot stretch it.
constexpr int kRecvTimeoutMs = 2000;
// Sending in pieces of at most 1 MiB lets the time check and the heartbeat run between them in a
// large reply.
constexpr size_t kSendPiece = 1u << 20;
// Sent by the IO thread itself, so a ping is answered even while the emulation thread is stuck.
// The id is fixed at 0 and does not echo the request's.
constexpr char kPong[] = "{\"id\":0,\"ok\":true,\"pong\":true,\"io_thread\":true}\n";
constexpr char kBusy[] = "{\"ok\":false,\"err\":\"emu busy or frozen\"}\n";
constexpr char kMalformed[] = "{\"id\":0,\"ok\":false,\"error\":\"malformed request\"}\n";
constexpr char kTooLong[] = "{\"id\":0,\"ok\":false,\"error\":\"request line too long\"}\n";
} // namespace

static int s_port = 4370;
static int s_listen = -1;
static int s_listen_err;
// Both polling loops test this at least every 100 ms, which bounds how long the join at shutdown
// waits for them.
static std::atomic<int> s_io_running;
static std::thread *s_io_thread;
static std::atomic<long long> s_tcp_send_stall_ms;

// Splits milliseconds into the seconds and microseconds of a timeval: 1500 becomes 1 s and 500000
// us.
static void set_timeout(int fd, int option, int ms) {
  timeval tv{ms / 1000, (ms % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

extern "C" long long send_all_blocking(int fd, const char *data, size_t length) {
  const u64 start = plat_monotonic_ns();
  const int flags = fcntl(fd, F_GETFL, 0);
  // The send time-out only matters on a blocking socket. With O_NONBLOCK set, a full socket buffer
  // would fail send at once and end the loop with the reply cut short.
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  set_timeout(fd, SO_SNDTIMEO, 2000);
  size_t sent = 0;
  // The limit is tested between pieces, so a send already under way can run past 15 s by its own
  // time-out.
  while (sent < length && (plat_monotonic_ns() - start) / 1000000u <= 15000u) {
    const size_t piece = length - sent < kSendPiece ? length - sent : kSendPiece;
    const ssize_t n = send(fd, data + sent, piece, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += (size_t)n;
    starvation_watchdog_heartbeat();
  }
  if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  const long long ms = (long long)((plat_monotonic_ns() - start) / 1000000u);
  s_tcp_send_stall_ms += ms;
  return ms;
}

// Waits for the client's next bytes. A silent client gives way at once to a
// client waiting behind it, else after the time-out or at shutdown.
static bool wait_readable(int fd, u64 deadline_ns) {
  while (s_io_running && plat_monotonic_ns() < deadline_ns) {
    pollfd p[2] = {{fd, POLLIN, 0}, {s_listen, POLLIN, 0}};
    if (poll(p, 2, 100) < 0 && errno != EINTR) return false;
    // Hang-up and error events count as readable too, since the recv that follows reports them.
    // Testing this client first means its bytes win over a waiting connection.
    if (p[0].revents) return true;
    if (p[1].revents & POLLIN) return false;
  }
  return false;
}

// Reads one line; false when the peer closes, fails or stays silent first.
// A line longer than the request limit comes back as too long.
static bool read_line(int fd, std::string *line, bool *too_long) {
  // Holds 8193 bytes, so a line of 8191 with both terminators just fits. A line of 8192 and its
  // line feed also fits, and is then refused by the length test.
  char buf[kDebugRequestMax + 2]; // the line, a carriage return and the line feed
  size_t held = 0;
  *too_long = false;
  const u64 deadline = plat_monotonic_ns() + (u64)kRecvTimeoutMs * 1000000u;
  while (held < sizeof buf) {
    if (!wait_readable(fd, deadline)) return false;
    const ssize_t n = recv(fd, buf + held, sizeof buf - held, 0);
    if (n <= 0) return false;
    // Scans only the bytes just received, as the earlier ones held no line feed. Anything after
    // the first line feed is dropped.
    for (size_t i = held; i < held + (size_t)n; ++i) {
      if (buf[i] != '\n') continue;
      size_t end = i;
      if (end && buf[end - 1] == '\r') --end;
      *too_long = end > kDebugRequestMax;
      line->assign(buf, end);
      return true;
    }
    held += (size_t)n;
  }
  *too_long = true;
  return true;
}

// Answers one connection and leaves closing it to the caller. A client that sends no complete line
// gets no reply.
static void serve(int fd) {
  std::string line, reply;
  bool too_long = false;
  if (!read_line(fd, &line, &too_long)) return;
  if (too_long) {
    send_all_blocking(fd, kTooLong, sizeof kTooLong - 1);
    return;
  }
  const DebugRequest r = debug_request_parse(line);
  if (r.kind == DebugRequest::Malformed) {
    send_all_blocking(fd, kMalformed, sizeof kMalformed - 1);
  } else if (r.kind == DebugRequest::Json && r.cmd == "ping") {
    // Only the JSON form is answered here; a bare word "ping" goes to the emulation thread like
    // other commands.
    send_all_blocking(fd, kPong, sizeof kPong - 1);
  } else if (debug_handoff_exchange(line, &reply)) {
    // A command may finish without writing anything; the client then just sees the connection
    // close.
    if (!reply.empty()) send_all_blocking(fd, reply.data(), reply.size());
  } else if (s_io_running) {
    // The exchange also fails when the server is stopping, and then nothing is sent.
    send_all_blocking(fd, kBusy, sizeof kBusy - 1);
  }
}

static void io_thread_main() {
  pthread_setname_np(pthread_self(), "psx-dbg-io");
  while (s_io_running) {
    pollfd p{s_listen, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    const int fd = accept(s_listen, nullptr, nullptr);
    if (fd < 0) {
      // The pause keeps a repeated accept failure from spinning, because the socket stays ready
      // for poll.
      if (s_io_running) usleep(5000);
      continue;
    }
    serve(fd);
    close(fd);
  }
}

// The rings that record only for a reader: the server's commands read them.
static void attach_rings(int on) {
  if (on) {
    psx_hle_ring_attach();
    gpu_gp0_ring_attach();
    gpu_ws_census_attach();
  } else {
    psx_hle_ring_detach();
    gpu_gp0_ring_detach();
    gpu_ws_census_detach();
  }
}

extern "C" void debug_server_init(int port) {
  if (s_listen >= 0 || s_io_thread) return; // started once per process
  if (port > 0) s_port = port;
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    s_listen_err = errno;
    printf("vantrelix: debug server socket() FAILED\n");
    return;
  }
  const int one = 1;
  // Allows binding again while connections of an earlier run linger in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons((u16)s_port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, (const sockaddr *)&addr, sizeof addr) != 0 || listen(fd, 16) != 0) {
    s_listen_err = errno;
    printf("vantrelix: debug server bind(%d) FAILED\n", s_port);
    close(fd);
    return;
  }
  s_listen = fd;
  attach_rings(1);
  printf("vantrelix: debug server LISTENING on 127.0.0.1:%d\n", s_port);
  fflush(stdout);
  debug_handoff_start();
  // Must be set before the thread exists, since its loop tests the flag first and would return at
  // once. The hand-over is started earlier for the same reason: the first request may need it.
  s_io_running = 1;
  try {
    s_io_thread = new std::thread(io_thread_main);
  } catch (...) {
    s_io_running = 0;
  }
}

extern "C" void debug_server_shutdown(void) {
  s_io_running = 0;
  // The flag is cleared before this wake-up so that the woken IO thread sees the stop. The join
  // comes before the socket is closed because the thread still polls and accepts on it.
  debug_handoff_stop();
  if (s_io_thread) {
    s_io_thread->join();
    delete s_io_thread;
    s_io_thread = nullptr;
  }
  if (s_listen >= 0) {
    attach_rings(0);
    close(s_listen);
    s_listen = -1;
  }
}

// Each pointer may be null. The error is the errno of the last failed start and is not cleared by
// a later success.
extern "C" void debug_server_get_status(int *listening, int *port, int *last_error) {
  if (listening) *listening = s_listen >= 0;
  if (port) *port = s_port;
  if (last_error) *last_error = s_listen_err;
}

extern "C" int debug_server_is_connected(void) { return 0; }
extern "C" long long debug_server_get_tcp_stall_ms(void) { return s_tcp_send_stall_ms; }
extern "C" int debug_server_get_tcp_drops(void) { return 0; }
