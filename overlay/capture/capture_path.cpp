// Where the latest capture file lives, whether capture is on, and the
// sequence numbers snapshots take.
#include "overlay/capture/capture.h"
#include "overlay/capture/capture_parts.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {
// Rewritten in place under s_commit_mutex, so another thread that reads it without the lock could
// see half of the old path and half of the new.
char s_capture_path[768] = "overlay_captures.json";
std::mutex s_commit_mutex;
std::atomic<u32> s_snapshot_seq{0};
} // namespace

std::string capture_path_copy(void) {
  std::lock_guard<std::mutex> lock(s_commit_mutex);
  return s_capture_path;
}
// Hands out the live buffer without locking, so its text changes when a path is set;
// capture_path_copy gives a stable value.
const char *capture_path(void) { return s_capture_path; }
std::mutex &capture_commit_mutex(void) { return s_commit_mutex; }
// The first snapshot gets 1, and the atomic add keeps two threads from drawing the same number.
u64 capture_next_sequence(void) { return (u64)(s_snapshot_seq.fetch_add(1) + 1u); }

int overlay_capture_set_path(const char *path) {
  if (!path || !*path) path = "overlay_captures.json";
  const size_t len = strlen(path);
  // The terminator needs a byte too: 767 characters fit, 768 are refused and the old path stays.
  if (len >= sizeof s_capture_path) {
    fprintf(stderr, "vantrelix: overlay capture path is too long (%zu bytes)\n", len);
    return 0;
  }
  {
    std::lock_guard<std::mutex> lock(s_commit_mutex);
    memcpy(s_capture_path, path, len + 1);
  }
  preserve_writer_start();
  return 1;
}

int overlay_capture_set_out_dir(const char *folder) {
  char path[sizeof s_capture_path];
  const int n = snprintf(path, sizeof path, "%s/overlay_captures.json", folder ? folder : ".");
  if (n < 0 || (size_t)n >= sizeof path) return 0;
  {
    std::lock_guard<std::mutex> lock(s_commit_mutex);
    memcpy(s_capture_path, path, (size_t)n + 1);
  }
  return preserve_writer_start();
}

int overlay_capture_init(const char *folder) { return overlay_capture_set_out_dir(folder); }
