// Divergence records of the shadow comparison and the first one's detail.
#include "overlay/dispatch/dispatch_parts.h"

namespace {

constexpr int kRecordCap = 512;
constexpr int kPerEntryCap = 16;

ShadowDivergence s_sdiv[kRecordCap];
int s_sdiv_count;
ShadowDetail s_detail;

} // namespace

void shadow_records_add(const ShadowDivergence *d) {
  if (s_sdiv_count >= kRecordCap) return;
  int same = 0;
  for (int i = 0; i < s_sdiv_count; ++i) same += s_sdiv[i].addr == d->addr;
  if (same >= kPerEntryCap) return;
  s_sdiv[s_sdiv_count++] = *d;
}

int shadow_records_count(void) { return s_sdiv_count; }
const ShadowDivergence *shadow_record_at(int i) { return i >= 0 && i < s_sdiv_count ? &s_sdiv[i] : nullptr; }
ShadowDetail *shadow_detail(void) { return &s_detail; }

void shadow_records_reset(void) {
  s_sdiv_count = 0;
  s_detail = ShadowDetail{};
}
