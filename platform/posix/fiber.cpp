// Fibers over ucontext, with the stack annotations AddressSanitizer needs to
// follow a stack switch.
#include "platform/fiber/fiber.h"
#include "platform/stack/stack.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#if defined(PSX_SANITIZED)
#include <sanitizer/common_interface_defs.h>
#define PSX_FIBER_ASAN 1
#endif

struct PsxFiber {
  ucontext_t ctx;
  void *map;          // whole mapping: guard page + stack
  size_t map_size;
  char *stack_lo;     // lowest usable stack byte
  size_t stack_size;  // usable bytes
  PsxFiberEntry entry;
  void *param;
  bool converted;     // a thread's own stack, not ours to free
  bool started;       // the entry has been entered
  void *asan_fake_stack;
};

static thread_local PsxFiber *s_current = nullptr;
static thread_local PsxFiber *s_starting = nullptr;
static thread_local uintptr_t s_thread_stack_hi = 0;
static thread_local uintptr_t s_thread_stack_lo = 0;

static void thread_stack_bounds(uintptr_t *lo, uintptr_t *hi) {
  if (!s_thread_stack_hi) {
    pthread_attr_t attr;
    void *addr = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
      pthread_attr_getstack(&attr, &addr, &size);
      pthread_attr_destroy(&attr);
    }
    s_thread_stack_lo = (uintptr_t)addr;
    s_thread_stack_hi = (uintptr_t)addr + size;
  }
  *lo = s_thread_stack_lo;
  *hi = s_thread_stack_hi;
}

static size_t page_size() {
  static const size_t s_page = (size_t)sysconf(_SC_PAGESIZE);
  return s_page;
}

static void asan_before_switch(PsxFiber *from, PsxFiber *to) {
#ifdef PSX_FIBER_ASAN
  __sanitizer_start_switch_fiber(&from->asan_fake_stack, to->stack_lo, to->stack_size);
#else
  (void)from;
  (void)to;
#endif
}

static void asan_after_switch(PsxFiber *self) {
#ifdef PSX_FIBER_ASAN
  __sanitizer_finish_switch_fiber(self ? self->asan_fake_stack : nullptr, nullptr, nullptr);
#else
  (void)self;
#endif
}

static void fiber_trampoline() {
  PsxFiber *self = s_starting;
  s_starting = nullptr;
  asan_after_switch(nullptr);
  self->entry(self->param);
  std::fprintf(stderr, "FATAL: fiber entry returned\n");
  std::abort();
}

extern "C" PsxFiber *psx_fiber_convert_thread(void) {
  if (s_current) return s_current;
  PsxFiber *f = new (std::nothrow) PsxFiber{};
  if (!f) return nullptr;
  uintptr_t lo, hi;
  thread_stack_bounds(&lo, &hi);
  f->converted = true;
  f->stack_lo = (char *)lo;
  f->stack_size = hi - lo;
  s_current = f;
  return f;
}

extern "C" PsxFiber *psx_fiber_current(void) { return s_current; }

extern "C" PsxFiber *psx_fiber_create(size_t stack_bytes, PsxFiberEntry entry, void *param) {
  if (!entry) return nullptr;
  size_t page = page_size();
  if (stack_bytes < PSX_FIBER_STACK_FLOOR) stack_bytes = PSX_FIBER_STACK_FLOOR;
  stack_bytes = (stack_bytes + page - 1) & ~(page - 1);

  PsxFiber *f = new (std::nothrow) PsxFiber{};
  if (!f) return nullptr;
  f->map_size = stack_bytes + page;
  f->map = mmap(nullptr, f->map_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK,
                -1, 0);
  if (f->map == MAP_FAILED) {
    delete f;
    return nullptr;
  }
  // The lowest page catches an overflow instead of letting it run into
  // whatever lies below.
  mprotect(f->map, page, PROT_NONE);
  f->stack_lo = (char *)f->map + page;
  f->stack_size = stack_bytes;
  f->entry = entry;
  f->param = param;
  if (getcontext(&f->ctx) != 0) {
    munmap(f->map, f->map_size);
    delete f;
    return nullptr;
  }
  f->ctx.uc_stack.ss_sp = f->stack_lo;
  f->ctx.uc_stack.ss_size = f->stack_size;
  f->ctx.uc_link = nullptr;
  makecontext(&f->ctx, fiber_trampoline, 0);
  return f;
}

extern "C" void psx_fiber_switch(PsxFiber *fiber) {
  PsxFiber *from = s_current;
  if (!fiber || fiber == from || !from) return;
  s_current = fiber;
  if (!fiber->converted && !fiber->started) {
    fiber->started = true;
    s_starting = fiber; // picked up by the trampoline
  }
  asan_before_switch(from, fiber);
  swapcontext(&from->ctx, &fiber->ctx);
  asan_after_switch(from);
}

extern "C" void psx_fiber_destroy(PsxFiber *fiber) {
  if (!fiber || fiber == s_current || fiber->converted) return;
  munmap(fiber->map, fiber->map_size);
  delete fiber;
}

extern "C" size_t psx_fiber_stack_size(const PsxFiber *fiber) {
  return (fiber && !fiber->converted) ? fiber->stack_size : 0;
}

extern "C" uintptr_t plat_stack_base(void) {
  if (s_current && !s_current->converted) return (uintptr_t)s_current->stack_lo + s_current->stack_size;
  uintptr_t lo, hi;
  thread_stack_bounds(&lo, &hi);
  return hi;
}

extern "C" uintptr_t plat_stack_used(void) {
  char here;
  uintptr_t base = plat_stack_base();
  uintptr_t pos = (uintptr_t)&here;
  return base > pos ? base - pos : 0;
}
