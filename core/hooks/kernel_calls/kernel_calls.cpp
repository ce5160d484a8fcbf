/*
 * Holds a single listener; null is stored as it is, because psx_kernel_call_heard tests before
 * calling.
 */
#include "core/hooks/kernel_calls/kernel_calls.h"

PsxKernelCallListener g_psx_kernel_call_listener = nullptr;

extern "C" void psx_kernel_call_listener_install(PsxKernelCallListener listener) {
  g_psx_kernel_call_listener = listener;
}
