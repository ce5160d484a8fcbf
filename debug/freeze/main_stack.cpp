#include "debug/freeze/main_stack.h"

#include <string.h>

#include "platform/stack_walk/stack_walk.h"

namespace {

constexpr int kWalkTimeoutMs = 500;

// Names are shown with control characters, quotes and backslashes made "_".
void put_name(ReportText *t, const char *name, size_t max) {
  char safe[512];
  size_t n = 0;
  for (; name[n] && n < max && n < sizeof safe - 1; ++n) {
    const unsigned char c = static_cast<unsigned char>(name[n]);
    safe[n] = c < 0x20 || c == '"' || c == '\\' || c == 0x7F ? '_' : static_cast<char>(c);
  }
  safe[n] = 0;
  report_text_str(t, safe);
}

} // namespace

void freeze_main_stack_json(ReportText *t) {
  void *frames[PLAT_STACK_WALK_MAX];
  const int n = plat_stack_walk(frames, PLAT_STACK_WALK_MAX, kWalkTimeoutMs);
  report_text_piece(t, "[");
  for (int i = 0; i < n && frames[i]; ++i) {
    const uintptr_t addr = reinterpret_cast<uintptr_t>(frames[i]);
    char name[512];
    uintptr_t displacement = 0, base = 0;
    const char *module = nullptr;
    const int named = plat_symbol_of(addr, name, sizeof name, &displacement, &module, &base);
    report_text_begin(t);
    report_text_str(t, i ? ",{\"depth\":" : "{\"depth\":");
    report_text_dec(t, static_cast<uint64_t>(i));
    report_text_str(t, ",\"addr\":\"0x");
    report_text_hex(t, addr, 16);
    report_text_str(t, "\"");
    if (named) {
      report_text_str(t, ",\"symbol\":\"");
      put_name(t, name, 510);
      report_text_str(t, "\",\"displacement\":");
      report_text_dec(t, displacement);
    }
    if (module && module[0]) {
      const char *slash = strrchr(module, '/');
      report_text_str(t, ",\"module\":\"");
      put_name(t, slash ? slash + 1 : module, 510);
      report_text_str(t, "\",\"rva\":\"0x");
      report_text_hex(t, addr - base, 1);
      report_text_str(t, "\"");
    }
    report_text_str(t, "}");
    report_text_end(t);
  }
  report_text_piece(t, "]");
}
