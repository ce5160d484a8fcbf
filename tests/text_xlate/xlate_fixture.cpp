/*
 * Gives each test a zeroed guest RAM, a freshly initialised GPU and a CPU record with a stack,
 * then installs the translation hooks; teardown resets the layer's globals so that no test
 * inherits tables, counters or captured text. A test writes tables with table(), reads them in
 * with load(), places strings with put() and enters the dispatch hook through call(). Results are
 * read back from RAM with ram() or from the debug report.
 */
#include "tests/text_xlate/xlate_fixture.h"

#include "core/bus/bus.h"
#include "core/hooks/text_xlate/text_xlate.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "text_xlate/state/state.h"
#include "text_xlate/tables/tables.h"
#include "text_xlate/text_xlate.h"

#include <cstring>
#include <filesystem>

namespace xlate_test {

void XlateTest::SetUp() {
  std::memset(memory_get_ram_ptr(), 0, PSX_RAM_SIZE);
  gr_use_table(nullptr);
  gpu_init();
  cpu.gpr[29] = kSp;
  cpu.gpr[31] = 0x80012340u;
  std::filesystem::create_directory(dir / "translations");
  text_xlate_install();
  // Past a multiple of 512, so a call runs the fixed passes only when asked.
  g_calls = 1;
}

void XlateTest::TearDown() {
  {
    // The table reload needs g_mtx held and comes after the folder and language are reset, so it
    // no longer refers to the test's temporary folder.
    std::lock_guard<std::mutex> lock(g_mtx);
    g_dir.clear();
    g_lang = "en";
    g_capture_on = 0;
    g_inv.clear();
    load_tables_locked();
  }
  std::memset(g_scratch_ring, 0, sizeof g_scratch_ring);
  g_scratch_pos = 0;
  g_calls = 0;
  g_hits = 0;
  text_xlate_hooks_install(nullptr);
}

void XlateTest::table(const std::string &name, const std::string &toml) {
  psx_test::write_file(dir / "translations" / name, toml);
}

std::string XlateTest::load(const char *lang) {
  testing::internal::CaptureStderr();
  text_xlate_init(dir.path().string().c_str(), lang);
  return testing::internal::GetCapturedStderr();
}

void XlateTest::call(u32 a0, u32 a1, u32 a2, u32 a3) {
  cpu.gpr[4] = a0;
  cpu.gpr[5] = a1;
  cpu.gpr[6] = a2;
  cpu.gpr[7] = a3;
  text_xlate_on_dispatch(&cpu, 0x80045670u);
}

void XlateTest::call_with_fixed_passes() {
  // Puts the counter back on a multiple of 512; the zero arguments keep a0 to a3 from pointing at
  // a string.
  g_calls = 512;
  call(0);
}

void XlateTest::capture(bool on) {
  g_capture_on = on;
  // Switching capture off leaves the dispatch hook active while g_apply_armed is set.
  text_xlate_hooks_set_dispatch_active(g_capture_on || g_apply_armed);
}

void XlateTest::put(u32 addr, const std::vector<u8> &bytes) {
  // The mask turns 0x80100000 into RAM offset 0x100000. Only the start is masked, so the whole
  // range must fit in RAM.
  std::memcpy(memory_get_ram_ptr() + (addr & PSX_RAM_MASK), bytes.data(), bytes.size());
}

std::vector<u8> XlateTest::ram(u32 addr, size_t n) {
  const u8 *p = memory_get_ram_ptr() + (addr & PSX_RAM_MASK);
  return std::vector<u8>(p, p + n);
}

std::string XlateTest::report(const char *sub, int size) {
  std::string buf((size_t)size, '\0');
  const int n = text_xlate_debug_json(sub, buf.data(), size);
  EXPECT_LT(n, size) << "report cut short";
  // Going through c_str() drops the unused NUL bytes behind the report.
  return std::string(buf.c_str());
}

Bytes operator+(Bytes a, const Bytes &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string hex(const std::vector<u8> &bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (u8 b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::string hex(const std::string &bytes) { return hex(std::vector<u8>(bytes.begin(), bytes.end())); }

} // namespace xlate_test
