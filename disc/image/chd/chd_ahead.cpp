// The decode-ahead pool: slots of one hunk each, queued by the reader,
// decoded by the workers, lowest hunk first.
#include "disc/image/chd/chd.h"
#include "disc/image/chd/chd_ahead.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

// The reader moves a slot from free to queued, a worker from queued to busy and then to ready or
// failed. Every change is made under chd_ahead::m.
enum class SlotState { free, queued, busy, ready, failed };

struct Slot {
  uint32_t hunk = 0;
  SlotState state = SlotState::free;
  std::vector<uint8_t> data;
};

}  // namespace

struct chd_ahead {
  std::mutex m;
  std::condition_variable work, done;
  std::vector<Slot> slots;
  // One handle per worker, because chd_read decodes through buffers that belong to the handle.
  std::vector<chd_file *> files;
  std::vector<std::thread> threads;
  uint32_t hunk_count = 0;
  unsigned ahead = 0;
  bool stop = false;

  ~chd_ahead() {
    {
      std::lock_guard<std::mutex> lock(m);
      // Set under the lock, so a worker cannot test the flag, miss the change and then sleep
      // through the notify. The handles are closed only after the joins, when no decode can still
      // be using them.
      stop = true;
    }
    work.notify_all();
    for (std::thread &t : threads) t.join();
    for (chd_file *f : files) chd_close(f);
  }
};

namespace {

Slot *next_queued(chd_ahead &a) {
  Slot *best = nullptr;
  for (Slot &s : a.slots)
    if (s.state == SlotState::queued && (!best || s.hunk < best->hunk)) best = &s;
  return best;
}

void worker(chd_ahead *a, chd_file *file) {
  std::unique_lock<std::mutex> lock(a->m);
  for (;;) {
    Slot *s = nullptr;
    // When stop is set the search is skipped and s stays null, so stop has to be tested before s
    // is used.
    a->work.wait(lock, [&] { return a->stop || (s = next_queued(*a)) != nullptr; });
    if (a->stop) return;
    // Busy keeps the slot from other workers and from reusable while the lock is released for the
    // decode.
    s->state = SlotState::busy;
    const uint32_t hunk = s->hunk;
    lock.unlock();
    const bool ok = chd_read(file, hunk, s->data.data()) == CHD_OK;
    lock.lock();
    s->state = ok ? SlotState::ready : SlotState::failed;
    a->done.notify_all();
  }
}

Slot *find(chd_ahead &a, uint32_t hunk) {
  // A free slot still carries an old hunk number, or 0 from the start, so the state has to be
  // checked too.
  for (Slot &s : a.slots)
    if (s.state != SlotState::free && s.hunk == hunk) return &s;
  return nullptr;
}

// A slot for a new hunk: a free one, else a finished one outside the
// window [first, last]; none while every slot is in use.
Slot *reusable(chd_ahead &a, uint32_t first, uint32_t last) {
  Slot *done = nullptr;
  for (Slot &s : a.slots) {
    if (s.state == SlotState::free) return &s;
    const bool finished = s.state == SlotState::ready || s.state == SlotState::failed;
    // The window starts at the hunk just read, so that one is kept until a later read moves past
    // it.
    if (finished && (s.hunk < first || s.hunk > last)) done = &s;
  }
  return done;
}

void queue_after(chd_ahead &a, uint32_t hunk) {
  // Summed in 64 bits so it cannot wrap. With ahead 4 and 13 hunks, reading hunk 10 gives 14, cut
  // to 12, so 11 and 12 are queued.
  const uint64_t last64 = uint64_t(hunk) + a.ahead;
  const uint32_t last = last64 < a.hunk_count ? uint32_t(last64) : a.hunk_count - 1;
  bool queued = false;
  for (uint32_t h = hunk + 1; h <= last && h > hunk; ++h) {
    // A failed hunk also counts as present, so it is not queued again while its slot lasts.
    if (find(a, h)) continue;
    Slot *s = reusable(a, hunk, last);
    if (!s) break;
    s->hunk = h;
    s->state = SlotState::queued;
    queued = true;
  }
  if (queued) a.work.notify_all();
}

}  // namespace

extern "C" {

chd_ahead *chd_ahead_open(const char *path, unsigned workers, unsigned ahead) {
  if (!path || workers == 0 || ahead == 0) return nullptr;
  chd_ahead *a = new (std::nothrow) chd_ahead();
  if (!a) return nullptr;
  try {
    for (unsigned i = 0; i < workers; ++i) {
      chd_file *f = nullptr;
      if (chd_open(path, &f) != CHD_OK) break;
      a->files.push_back(f);
    }
    if (a->files.empty()) {
      delete a;
      return nullptr;
    }
    const chd_header *h = chd_get_header(a->files[0]);
    a->hunk_count = h->hunkcount;
    a->ahead = ahead;
    // One slot for the hunk just read and one for each hunk ahead of it.
    a->slots.resize(ahead + 1);
    for (Slot &s : a->slots) s.data.resize(h->hunkbytes);
    // Started last, when slots and files have their final size, since workers keep pointers into
    // both. If a thread fails to start, the catch deletes the pool, which joins those already
    // running.
    for (chd_file *f : a->files) a->threads.emplace_back(worker, a, f);
  } catch (const std::exception &) {
    delete a;
    return nullptr;
  }
  return a;
}

void chd_ahead_close(chd_ahead *ahead) { delete ahead; }

chd_error chd_ahead_read(chd_ahead *ahead, chd_file *file, uint32_t hunk, void *buffer) {
  // Requests the pool cannot serve go to chd_read, which reports the error.
  if (!ahead || !buffer || hunk >= ahead->hunk_count) return chd_read(file, hunk, buffer);
  std::unique_lock<std::mutex> lock(ahead->m);
  Slot *s = find(*ahead, hunk);
  if (s && s->state == SlotState::queued) s->state = SlotState::free;  // sooner here than waiting
  // Waiting beats starting over on a hunk that is already being decoded.
  if (s && s->state == SlotState::busy) ahead->done.wait(lock, [&] { return s->state != SlotState::busy; });
  chd_error err = CHD_OK;
  if (s && s->state == SlotState::ready) {
    std::memcpy(buffer, s->data.data(), s->data.size());
  } else {
    // Decoded here, so a failure reports its own reason on this thread.
    lock.unlock();
    // The caller's own handle is used, so the workers can go on decoding meanwhile.
    err = chd_read(file, hunk, buffer);
    lock.lock();
  }
  queue_after(*ahead, hunk);
  return err;
}

}  // extern "C"
