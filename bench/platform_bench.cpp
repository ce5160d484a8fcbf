#include "platform/fiber/fiber.h"

#include <benchmark/benchmark.h>

namespace {

PsxFiber *s_main;

void bounce(void *) {
  for (;;) psx_fiber_switch(s_main);
}

// A guest thread switch in fiber mode costs two of these.
void BM_FiberSwitchPair(benchmark::State &state) {
  s_main = psx_fiber_convert_thread();
  PsxFiber *f = psx_fiber_create(0, bounce, nullptr);
  for (auto _ : state) psx_fiber_switch(f);
  psx_fiber_destroy(f);
}
BENCHMARK(BM_FiberSwitchPair);

} // namespace
