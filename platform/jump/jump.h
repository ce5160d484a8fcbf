// The long-jump buffer that the scheduler, interrupt delivery and guest-thread
// switches use to abandon the native stack.
//
// RULE: a long jump skips destructors. No C++ object with a non-trivial
// destructor (std::string, std::vector, smart pointers, locks, streams...)
// may live in a frame that a long jump can unwind: translated functions, the
// dispatch loop, the interpreter, and every device callback reachable from
// an interrupt check. Keep such frames to plain C data; do heavier work in a
// helper that returns before any guest code can run.
#pragma once

#include <setjmp.h>

// The signal mask is neither saved nor restored: it costs a system call and
// the emulation thread never changes it.
typedef sigjmp_buf psx_jmp_buf;

// Macros, not functions: the save must happen in the caller's own frame.
#define psx_setjmp(buf) sigsetjmp((buf), 0)
#define psx_longjmp(buf, code) siglongjmp((buf), (code))
