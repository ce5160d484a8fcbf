#include "debug/recording/write_traces.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Records and record sizes of each buffer.
constexpr size_t kRecords[kWriteTraceBuffers] = {262144, 262144, 4194304, 1048576, 1048576};
constexpr size_t kRecordBytes[kWriteTraceBuffers] = {104, 104, 32, 72, 208};

void *s_buffers[kWriteTraceBuffers];

} // namespace

void write_traces_alloc() {
  for (int b = 0; b < kWriteTraceBuffers; ++b)
    if (!s_buffers[b]) s_buffers[b] = calloc(kRecords[b], kRecordBytes[b]);
}

bool write_trace_allocated(WriteTraceBuffer b) { return s_buffers[b] != nullptr; }

// A fresh zeroed block rather than writing zeros over the old one, so the
// pages of a buffer nothing has written stay untouched.
void write_trace_reset(WriteTraceBuffer b) {
  if (!s_buffers[b]) return;
  void *fresh = calloc(kRecords[b], kRecordBytes[b]);
  if (!fresh) {
    memset(s_buffers[b], 0, kRecords[b] * kRecordBytes[b]);
    return;
  }
  free(s_buffers[b]);
  s_buffers[b] = fresh;
}
