#include "debug/recording/recording.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Records and record sizes of each buffer.
constexpr size_t kRecords[kTraceBuffers] = {262144, 262144, 4194304, 1048576, 1048576, 262144, 262144, 524288,
                                             262144, 262144};
constexpr size_t kRecordBytes[kTraceBuffers] = {104, 104, 32, 72, 208, 80, 80, 80, 72, 40};

void *s_buffers[kTraceBuffers];

} // namespace

void trace_buffers_alloc() {
  for (int b = 0; b < kTraceBuffers; ++b)
    if (!s_buffers[b]) s_buffers[b] = calloc(kRecords[b], kRecordBytes[b]);
}

bool trace_buffer_allocated(TraceBuffer b) { return s_buffers[b] != nullptr; }

// A fresh zeroed block rather than writing zeros over the old one, so the
// pages of a buffer nothing has written stay untouched.
void trace_buffer_reset(TraceBuffer b) {
  if (!s_buffers[b]) return;
  void *fresh = calloc(kRecords[b], kRecordBytes[b]);
  if (!fresh) {
    memset(s_buffers[b], 0, kRecords[b] * kRecordBytes[b]);
    return;
  }
  free(s_buffers[b]);
  s_buffers[b] = fresh;
}
