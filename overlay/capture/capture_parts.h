// Public header of overlay/capture.
// Shared inside the capture store, auto-capture and the history journal.
#pragma once

#include "core/types/types.h"
#include "overlay/capture/capture.h"

#include <mutex>
#include <string>

#define CAPTURE_RAM_SIZE 0x200000u
#define CAPTURE_PAGE_WORDS 16u
#define CAPTURE_BITMAP_WORDS 16384u

struct CaptureSnapshot {
  u8 *ram = nullptr;
  u32 *dispatch_bits = nullptr;
  u32 *exec_bits = nullptr;
  u32 pages[CAPTURE_PAGE_WORDS] = {};
  u32 page_words = 0;
  u64 result = 0;
  u64 sequence = 0;
  u64 retry_frame = 0;
  u32 attempts = 0;
  CaptureSnapshot *next = nullptr;
  u32 failures = 0;
};

CaptureSnapshot *capture_snapshot_create(u32 start, u32 end);
void capture_snapshot_free(CaptureSnapshot *snap);
u64 capture_next_sequence(void);
void capture_executed_pages(u32 *out, u32 words, const u32 *exec_bits, u32 start, u32 end, int pad);
u64 write_and_commit_snapshot(u32 page_words, const u32 *pages, const u32 *dispatch_bits,
                              const u32 *exec_bits, const u8 *ram, const char *reason, u64 sequence);

int preserve_writer_start(void);
// Appends to the preserve queue; 0 when the writer does not run.
int preserve_queue_push(CaptureSnapshot *snap);
// Stops the preserve writer after it wrote everything queued.
void preserve_writer_drain(void);

const char *capture_path(void);
// The same, taken under the commit lock (for writer threads).
std::string capture_path_copy(void);
// Held from the history-name search through the journal append.
std::mutex &capture_commit_mutex(void);
// The journal step after a commit; called with the commit lock held.
void capture_history_note(const char *history_file, const char *reason, u64 hash);

// Forgets the DMA copies and the activation (a new boot).
void overlay_capture_reset(void);
