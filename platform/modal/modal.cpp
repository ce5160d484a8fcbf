/*
 * Counts open boxes atomically, so ending a nested one still leaves the outer reported.
 */
#include "platform/modal/modal.h"

#include <atomic>

static std::atomic<int> s_boxes{0};

extern "C" void plat_modal_begin(void) { s_boxes.fetch_add(1); }

extern "C" void plat_modal_end(void) { s_boxes.fetch_sub(1); }

extern "C" int plat_modal_up(void) { return s_boxes.load(std::memory_order_relaxed) > 0; }
