#include "platform/crash_signals/crash_signals.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace {

PlatFaultReport s_report;
uintptr_t s_stack_low, s_stack_high;

// Big enough for the report's own frames on top of the handler's.
constexpr size_t kAltStackSize = 256 * 1024;
alignas(16) unsigned char s_alt_stack[kAltStackSize];

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGABRT};

struct ExecMapping {
  uintptr_t low, high;
};
constexpr int kMaxMappings = 1024;
ExecMapping s_mappings[kMaxMappings];
int s_mapping_count;
char s_maps_text[256 * 1024];

void fill_fault(int signo, const siginfo_t *info, const void *context, PlatFault *out) {
  memset(out, 0, sizeof *out);
  out->signo = signo;
  out->access = PLAT_FAULT_NOT_MEMORY;
  out->thread_id = static_cast<unsigned long>(syscall(SYS_gettid));
#if defined(__x86_64__)
  const auto *uc = static_cast<const ucontext_t *>(context);
  const greg_t *g = uc->uc_mcontext.gregs;
  out->pc = static_cast<uintptr_t>(g[REG_RIP]);
  out->sp = static_cast<uintptr_t>(g[REG_RSP]);
  out->regs[0] = static_cast<uintptr_t>(g[REG_RAX]);
  out->regs[1] = static_cast<uintptr_t>(g[REG_RCX]);
  out->regs[2] = static_cast<uintptr_t>(g[REG_RDX]);
  out->regs[3] = static_cast<uintptr_t>(g[REG_R8]);
  out->regs[4] = static_cast<uintptr_t>(g[REG_R9]);
  if (signo == SIGSEGV || signo == SIGBUS) {
    // Page-fault error code: bit 1 a write, bit 4 an instruction fetch.
    const auto err = static_cast<uintptr_t>(g[REG_ERR]);
    out->access = (err & 0x10) ? PLAT_FAULT_EXECUTE : (err & 0x2) ? PLAT_FAULT_WRITE : PLAT_FAULT_READ;
    out->fault_addr = reinterpret_cast<uintptr_t>(info->si_addr);
  }
#else
  (void)context;
  if (signo == SIGSEGV || signo == SIGBUS) {
    out->access = PLAT_FAULT_READ;
    out->fault_addr = reinterpret_cast<uintptr_t>(info->si_addr);
  }
#endif
}

void fatal_handler(int signo, siginfo_t *info, void *context) {
  if (s_report) {
    if (signo == SIGABRT) {
      s_report(signo, nullptr);
    } else {
      PlatFault fault;
      fill_fault(signo, info, context, &fault);
      s_report(signo, &fault);
    }
  }
  signal(signo, SIG_DFL);
  raise(signo);
}

uintptr_t parse_hex(const char *&p) {
  uintptr_t v = 0;
  for (;; ++p) {
    const char c = *p;
    if (c >= '0' && c <= '9') v = v * 16 + static_cast<uintptr_t>(c - '0');
    else if (c >= 'a' && c <= 'f') v = v * 16 + static_cast<uintptr_t>(c - 'a' + 10);
    else return v;
  }
}

void take_stack_bounds(void) {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
  void *addr = nullptr;
  size_t size = 0;
  if (pthread_attr_getstack(&attr, &addr, &size) == 0) {
    s_stack_low = reinterpret_cast<uintptr_t>(addr);
    s_stack_high = s_stack_low + size;
  }
  pthread_attr_destroy(&attr);
}

} // namespace

extern "C" int plat_crash_signals_install(PlatFaultReport report) {
  s_report = report;
  take_stack_bounds();
  stack_t alt{};
  alt.ss_sp = s_alt_stack;
  alt.ss_size = sizeof s_alt_stack;
  int rc = sigaltstack(&alt, nullptr);
  rc |= plat_exit_signals_install();
  struct sigaction fatal{};
  fatal.sa_sigaction = fatal_handler;
  fatal.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&fatal.sa_mask);
  for (int signo : kFatalSignals) rc |= sigaction(signo, &fatal, nullptr);
  return rc == 0 ? 0 : -1;
}

extern "C" void plat_crash_stack_bounds(uintptr_t *low, uintptr_t *high) {
  *low = s_stack_low;
  *high = s_stack_high;
}

extern "C" int plat_exec_mappings_load(void) {
  s_mapping_count = 0;
  const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  size_t used = 0;
  while (used + 1 < sizeof s_maps_text) {
    const ssize_t n = read(fd, s_maps_text + used, sizeof s_maps_text - 1 - used);
    if (n <= 0) break;
    used += static_cast<size_t>(n);
  }
  close(fd);
  s_maps_text[used] = 0;
  // Lines: "low-high perms offset dev inode path"; a file-backed mapping has a '/' path.
  for (const char *p = s_maps_text; *p && s_mapping_count < kMaxMappings;) {
    const uintptr_t low = parse_hex(p);
    if (*p == '-') ++p;
    const uintptr_t high = parse_hex(p);
    const bool exec = p[0] == ' ' && p[3] == 'x';
    const char *end = strchr(p, '\n');
    const char *slash = strchr(p, '/');
    if (exec && slash && (!end || slash < end)) s_mappings[s_mapping_count++] = {low, high};
    if (!end) break;
    p = end + 1;
  }
  return s_mapping_count;
}

extern "C" int plat_exec_mapping_has(uintptr_t addr) {
  for (int i = 0; i < s_mapping_count; ++i)
    if (addr >= s_mappings[i].low && addr < s_mappings[i].high) return 1;
  return 0;
}

extern "C" int plat_module_of(uintptr_t addr, const char **path, uintptr_t *base) {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void *>(addr), &info) || !info.dli_fname) return 0;
  *path = info.dli_fname;
  *base = reinterpret_cast<uintptr_t>(info.dli_fbase);
  return 1;
}

extern "C" int plat_own_text(uintptr_t *low, uintptr_t *high, uintptr_t *base) {
  const auto self = reinterpret_cast<uintptr_t>(&plat_own_text);
  const char *path = nullptr;
  if (!plat_module_of(self, &path, base)) return 0;
  if (s_mapping_count == 0) plat_exec_mappings_load();
  for (int i = 0; i < s_mapping_count; ++i) {
    if (self >= s_mappings[i].low && self < s_mappings[i].high) {
      *low = s_mappings[i].low;
      *high = s_mappings[i].high;
      return 1;
    }
  }
  return 0;
}
