// Keeping executed code that a CD-ROM DMA is about to overwrite: a snapshot
// goes to the "overlay-preserve-write" thread, which retries until written.
#include "overlay/capture/capture.h"
#include "overlay/capture/capture_parts.h"

#include "core/interp/interp.h"
#include "platform/host_time/host_time.h"

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {
// Guards the queue, both flags and the thread pointer.
std::mutex s_preserve_mutex;
std::condition_variable s_preserve_cond;
CaptureSnapshot *s_preserve_head = nullptr;
CaptureSnapshot *s_preserve_tail = nullptr;
bool s_preserve_stop = false;
// Never destroyed: a writer still running at exit must not end the process.
std::thread *s_preserve_thread = nullptr;
bool s_preserve_running = false;

// The caller holds s_preserve_mutex. A snapshot back for a retry may still point at its old
// successor, so `next` is cleared first.
void push_locked(CaptureSnapshot *snap) {
  snap->next = nullptr;
  if (s_preserve_tail) s_preserve_tail->next = snap;
  else s_preserve_head = snap;
  s_preserve_tail = snap;
}

void preserve_writer_main() {
  pthread_setname_np(pthread_self(), "ovl-preserve");
  // On Linux a thread id here lowers the priority of this thread alone, not of the whole process.
  setpriority(PRIO_PROCESS, (id_t)gettid(), 10);
  std::unique_lock<std::mutex> lock(s_preserve_mutex);
  for (;;) {
    s_preserve_cond.wait(lock, [] { return s_preserve_head || s_preserve_stop; });
    // The wait ends with an empty queue only when stop is set, so everything queued before a stop
    // is still tried.
    if (!s_preserve_head) break;
    CaptureSnapshot *snap = s_preserve_head;
    s_preserve_head = snap->next;
    if (!s_preserve_head) s_preserve_tail = nullptr;
    // The file is written without the lock, so a DMA can queue another snapshot meanwhile.
    lock.unlock();
    snap->result = write_and_commit_snapshot(snap->page_words, snap->pages, snap->dispatch_bits,
                                             snap->exec_bits, snap->ram, "preserve-outgoing", snap->sequence);
    if (snap->result) {
      capture_snapshot_free(snap);
      lock.lock();
      continue;
    }
    const u32 failures = ++snap->failures;
    lock.lock();
    // While running, a snapshot is retried without limit. Once stop is set, it is dropped at its
    // fifth failure or later, so that shutdown ends; failures from before the stop count too.
    if (s_preserve_stop && failures > 4) {
      fprintf(stderr, "vantrelix: ERROR: outgoing overlay snapshot could not be retained after shutdown retries\n");
      capture_snapshot_free(snap);
      continue;
    }
    // Goes to the tail, so one failing snapshot does not hold up those behind it.
    push_locked(snap);
    lock.unlock();
    // Waits 100, 200 and 300 ms after the first three failures, then one second each time.
    psx_host_sleep_ms(failures < 4 ? 100u * failures : 1000u);
    lock.lock();
  }
  // Cleared under the lock, so preserve_writer_start either sees a live writer or one it can join.
  s_preserve_running = false;
}

// Joins a writer that has ended (or been told to end).
void join_writer() {
  std::thread *t;
  {
    // The pointer is taken under the lock but joined outside it, because the writer needs the same
    // mutex to finish. A second caller finds null and returns.
    std::lock_guard<std::mutex> lock(s_preserve_mutex);
    t = s_preserve_thread;
    s_preserve_thread = nullptr;
  }
  if (!t) return;
  t->join();
  delete t;
}

void clear_word_bits(u32 *bits, u32 first_word, u32 end_word) {
  for (u32 w = first_word; w < end_word; w++) bits[w >> 5] &= ~(1u << (w & 31));
}
} // namespace

int preserve_writer_start(void) {
  {
    std::lock_guard<std::mutex> lock(s_preserve_mutex);
    if (s_preserve_running) return 1;
  }
  join_writer();
  std::lock_guard<std::mutex> lock(s_preserve_mutex);
  // Asked again because another thread may have started a writer while the lock was free for the
  // join.
  if (s_preserve_running) return 1;
  s_preserve_stop = false;
  try {
    // The new thread blocks on the mutex held here, so it cannot clear s_preserve_running before
    // it is set below.
    s_preserve_thread = new std::thread(preserve_writer_main);
  } catch (...) {
    return 0;
  }
  s_preserve_running = true;
  return 1;
}

// On 1 the writer owns the snapshot and frees it; on 0 it still belongs to the caller.
int preserve_queue_push(CaptureSnapshot *snap) {
  std::lock_guard<std::mutex> lock(s_preserve_mutex);
  if (!s_preserve_running || s_preserve_stop) return 0;
  push_locked(snap);
  s_preserve_cond.notify_one();
  return 1;
}

void preserve_writer_drain(void) {
  {
    std::lock_guard<std::mutex> lock(s_preserve_mutex);
    s_preserve_stop = true;
    s_preserve_cond.notify_all();
  }
  join_writer();
}

// Must run while RAM still holds the old code. Works on whole pages: offset 0x80012345 with length
// 0x1000 gives o 0x12345, last 0x13344 and pages 0x12000 up to 0x14000.
void capture_before_dma(u32 offset, u32 length) {
  if (!length || !overlay_capture_active()) return;
  const u32 o = offset & 0x1FFFFFu;
  // Summed in 64 bits so that a huge length is cut at the end of RAM instead of wrapping.
  const u64 stop = (u64)o + length;
  const u32 last = (stop > CAPTURE_RAM_SIZE ? CAPTURE_RAM_SIZE : (u32)stop) - 1;
  const u32 page_base = offset & 0x1FF000u;
  const u32 page_end = (last & ~0xFFFu) + 0x1000u;
  bool executed = false;
  // One bitmap word covers 128 bytes of RAM, 32 words of 4 bytes.
  for (u32 w = page_base / 128; w < page_end / 128 && !executed; w++) executed = g_dirty_ram_exec_pc_bitmap[w] != 0;
  if (!executed) return;

  CaptureSnapshot *snap = preserve_writer_start() ? capture_snapshot_create(page_base, page_end) : nullptr;
  if (!snap || !preserve_queue_push(snap)) {
    capture_snapshot_free(snap);
    if (!overlay_capture_write_current("preserve-sync-fallback", page_base, page_end, 1))
      fprintf(stderr, "vantrelix: ERROR: could not preserve outgoing overlay evidence; discarding stale epoch\n");
  }
  // Cleared even when nothing could be saved: bits left set would credit the incoming bytes with
  // the old code's execution.
  clear_word_bits(g_dirty_ram_exec_pc_bitmap, page_base / 4, page_end / 4);
  clear_word_bits(g_dirty_ram_dispatch_pc_bitmap, page_base / 4, page_end / 4);
  for (u32 p = o / 4096; p <= last / 4096; p++) g_dirty_ram_exec_page_bitmap[p >> 5] &= ~(1u << (p & 31));
  psx_store_gate_recheck(page_base, page_end - page_base);
}
