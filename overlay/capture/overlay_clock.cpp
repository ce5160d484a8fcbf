/*
 * Sends every time read through one atomic function pointer, so the clock can be swapped while
 * other threads read it.
 */
#include "overlay/capture/overlay_clock.h"

#include "platform/host_time/host_time.h"

#include <atomic>

namespace {
u64 host_ms() { return psx_host_mono_ms(); }
std::atomic<u64 (*)(void)> s_now{host_ms};
} // namespace

u64 overlay_now_ms(void) { return s_now.load()(); }
void overlay_clock_install(u64 (*now_ms)(void)) { s_now.store(now_ms ? now_ms : host_ms); }
