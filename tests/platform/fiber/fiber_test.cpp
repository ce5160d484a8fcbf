/*
 * Switches between fibers on one thread and checks that stacks, long jumps and stack limits stay
 * with the fiber they belong to. The thread is converted first; a fiber is then created, switched
 * to and destroyed. Entry functions get a PingPong record through their void pointer and hand
 * control back by switching to its main fiber. Two death tests cover an overflowing stack and an
 * entry that returns, and a last test measures stack use without fibers.
 */
#include "platform/fiber/fiber.h"
#include "platform/jump/jump.h"
#include "platform/stack/stack.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Shared by the test and the fiber's entry. Both run on one thread and change over only at a
// switch, so no lock is needed, but the record must live until the last switch into the fiber.
struct PingPong {
  PsxFiber *main = nullptr;
  PsxFiber *self = nullptr;
  std::vector<int> *log = nullptr;
  uintptr_t base_inside = 0;
};

void ping_pong_entry(void *p) {
  auto *pp = static_cast<PingPong *>(p);
  pp->base_inside = plat_stack_base();
  for (int i = 0; i < 3; ++i) {
    pp->log->push_back(100 + i);
    psx_fiber_switch(pp->main);
  }
  // An entry that returns ends the process, so the fiber parks here and goes straight back if it
  // is switched to again.
  for (;;) psx_fiber_switch(pp->main);
}

TEST(Fiber, RoundTripKeepsEachStack) {
  PsxFiber *main = psx_fiber_convert_thread();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(psx_fiber_convert_thread(), main) << "a converted thread yields its current fiber";
  EXPECT_EQ(psx_fiber_current(), main);

  std::vector<int> log;
  PingPong pp{main, nullptr, &log, 0};
  PsxFiber *f = psx_fiber_create(512 * 1024, ping_pong_entry, &pp);
  ASSERT_NE(f, nullptr);
  pp.self = f;
  uintptr_t main_base = plat_stack_base();
  for (int i = 0; i < 3; ++i) {
    log.push_back(i);
    psx_fiber_switch(f);
    EXPECT_EQ(psx_fiber_current(), main);
  }
  // The numbers alternate because a switch returns only when the other side switches back: the
  // test logs 0, the fiber 100, the test 1, and so on.
  EXPECT_EQ(log, (std::vector<int>{0, 100, 1, 101, 2, 102}));
  EXPECT_NE(pp.base_inside, main_base) << "the fiber reports its own stack";
  EXPECT_EQ(plat_stack_base(), main_base);
  psx_fiber_destroy(f);
  psx_fiber_destroy(nullptr);
  psx_fiber_destroy(main); // ignored: the thread's own fiber
  EXPECT_EQ(psx_fiber_current(), main);
}

TEST(Fiber, StackRequestsBelowTheFloorGetTheFloor) {
  psx_fiber_convert_thread();
  struct Case {
    size_t asked, expect;
  } cases[] = {
      {0, PSX_FIBER_STACK_FLOOR},
      {100 * 1024, PSX_FIBER_STACK_FLOOR},
      {256 * 1024, 256 * 1024},
      {1024 * 1024, 1024 * 1024},
      {1024 * 1024 + 1, 1024 * 1024 + 4096},
  };
  for (const Case &c : cases) {
    // These fibers are never switched to, so the null argument is not dereferenced by the entry.
    PsxFiber *f = psx_fiber_create(c.asked, ping_pong_entry, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(psx_fiber_stack_size(f), c.expect) << "asked " << c.asked;
    psx_fiber_destroy(f);
  }
  EXPECT_EQ(psx_fiber_create(0, nullptr, nullptr), nullptr);
}

psx_jmp_buf s_jump;

void jump_entry(void *p) {
  auto *pp = static_cast<PingPong *>(p);
  // Returns twice: 0 when the jump point is set, then 7 from the long jump, which gives the log
  // {0, 7}.
  int code = psx_setjmp(s_jump);
  pp->log->push_back(code);
  if (code == 0) {
    // The lambda takes itself as a parameter to recurse, so the jump has to drop 21 live frames of
    // the fiber's stack.
    auto deep = [](int depth, auto &self) -> void {
      if (depth == 0) psx_longjmp(s_jump, 7);
      self(depth - 1, self);
    };
    deep(20, deep);
  }
  for (;;) psx_fiber_switch(pp->main);
}

TEST(Fiber, LongJumpWithinAFiber) {
  PsxFiber *main = psx_fiber_convert_thread();
  std::vector<int> log;
  PingPong pp{main, nullptr, &log, 0};
  PsxFiber *f = psx_fiber_create(0, jump_entry, &pp);
  ASSERT_NE(f, nullptr);
  psx_fiber_switch(f);
  EXPECT_EQ(log, (std::vector<int>{0, 7}));
  psx_fiber_destroy(f);
}

void overflow_entry(void *) {
  PsxFiber *self = psx_fiber_current();
  // The stack grows down from its base, so base minus size is its lowest byte and one less lies
  // just outside it.
  volatile char *below = (volatile char *)(plat_stack_base() - psx_fiber_stack_size(self) - 1);
  *below = 1; // the guard page
}

TEST(FiberDeathTest, GuardPageStopsAnOverflow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        psx_fiber_convert_thread();
        PsxFiber *f = psx_fiber_create(0, overflow_entry, nullptr);
        psx_fiber_switch(f);
      },
      "");
}

TEST(FiberDeathTest, ReturningEntryEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        psx_fiber_convert_thread();
        PsxFiber *f = psx_fiber_create(0, [](void *) {}, nullptr);
        psx_fiber_switch(f);
      },
      "fiber entry returned");
}

// Called through a pointer the optimiser cannot see through, and reading its
// frame after the call, so every level keeps a frame of its own at -O2.
uintptr_t stack_used_at_depth(int n);
uintptr_t (*volatile s_deeper)(int) = stack_used_at_depth;

__attribute__((noinline)) uintptr_t stack_used_at_depth(int n) {
  volatile char pad[256];
  pad[0] = (char)n;
  const uintptr_t used = n == 0 ? plat_stack_used() : s_deeper(n - 1);
  return used + (uintptr_t)(pad[0] & 0);
}

TEST(Stack, UsedGrowsWithDepth) {
  uintptr_t outer = plat_stack_used();
  EXPECT_GT(outer, 0u);
  // Depth 8 means nine nested calls, n = 8 down to 0, each with a 256-byte pad, so the growth must
  // exceed 2048 bytes.
  EXPECT_GT(stack_used_at_depth(8), outer + 8 * 256);
}

} // namespace
