// Private to overlay/autocompile.
// Shared by the autocompile run, its threads, the frame step and the status.
#pragma once

#include "core/types/types.h"
#include "overlay/autocompile/autocompile.h"
#include "platform/spawn/spawn.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct OverlayPrepared OverlayPrepared;

enum { AUTOCOMPILE_IDLE = 0, AUTOCOMPILE_RUNNING = 1, AUTOCOMPILE_DONE = 2 };

constexpr size_t kAutocompileTail = 8192;
constexpr size_t kAutocompileLine = 1024;

// Everything but `state` and `exit_code` is guarded by `lock`.
struct AutocompileRun {
  std::mutex lock;
  std::condition_variable cv;
  std::atomic<int> state{AUTOCOMPILE_IDLE};
  std::atomic<int> exit_code{-1};
  PlatProcess proc{0, -1};
  bool proc_exited = false;
  std::thread *prepare_thread = nullptr;
  std::thread *watch_thread = nullptr;

  char out[kAutocompileTail] = {};
  size_t out_len = 0;
  char line[kAutocompileLine] = {};
  size_t line_len = 0;
  bool line_overflow = false;

  u32 runs = 0, fails = 0, consecutive_fails = 0, rescans = 0;
  u64 retry_not_before_ms = 0;
  bool reported_broken = false;
  u32 shard_ok = 0, shard_fail = 0, shard_skipped = 0;
  bool shard_result_seen = false;
  u32 shard_fail_total = 0;

  std::deque<std::string> raw;
  std::deque<OverlayPrepared *> ready;
  u32 preparing = 0, commit_active = 0;
  bool input_done = false, stop = false;
  u32 drops_run = 0, parse_fail_run = 0, load_fail_run = 0;
  u32 ready_highwater = 0, prepare_count = 0, prepare_fail = 0, prepare_retry = 0, prepare_giveup = 0;
  u64 prepare_total_us = 0, prepare_max_us = 0, prepare_last_us = 0;
};

AutocompileRun &autocompile_run(void);

// The configuration the bootstrap set.
struct AutocompileCommand {
  std::string text;              // what the user configured, for messages
  std::vector<std::string> argv; // what runs
  std::string cwd;
  std::string cache_dir;
  std::string captures;
};
const AutocompileCommand &autocompile_command(void);
// Whether the lock and condition exist (configure ran).
bool autocompile_ready(void);

// Output handling, called with the lock held.
void autocompile_take_output(AutocompileRun &run, const char *bytes, size_t n);
// A result line: the three counts, then only blanks and name=digits fields.
bool shard_result_parse(const char *line, size_t len, u32 *ok, u32 *failed, u32 *skipped);
// The last result line in the output tail; takes the lock.
bool shard_result_from_tail(AutocompileRun &run);

void autocompile_note_failure(void);
// Drops both publish queues; 0 while a module is being prepared or committed.
int publish_discard_all(AutocompileRun &run);
