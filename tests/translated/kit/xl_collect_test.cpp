// The collection: every translated file in an area folder is found by the
// build (tests/translated/kit/collected/ stands in for translated/), and the
// collected tables refuse keys declared twice and files whose declarations
// gave no rows.
#include "translated/kit/xl_tables.h"
#include "tests/core/dispatch/dispatch_fixture.h"

#include <string>

extern const XlFile xl_test_files[];
extern const u32 xl_test_files_count;
extern "C" void func_80140000(CPUState *cpu);
extern "C" void ReduZERE_func_1FC0A000(CPUState *cpu);
extern "C" void ReduZERE_func_1FC0A000_cont_BFC0A008(CPUState *cpu);

namespace {

TEST(XlCollect, EveryFileOfTheAreaFoldersGivesItsRows) {
  ASSERT_EQ(xl_test_files_count, 2u);
  EXPECT_EQ(std::string(xl_test_files[0].path), "tests/translated/kit/collected/alpha/first.cpp");
  EXPECT_EQ(std::string(xl_test_files[1].path), "tests/translated/kit/collected/beta/second.cpp");
  XlCollection c;
  xl_collect(xl_test_files, xl_test_files_count, c);
  ASSERT_EQ(c.game.size(), 2u);
  EXPECT_EQ(c.game[0].address, 0x80140000u);
  EXPECT_EQ(c.game[0].fn, func_80140000);
  EXPECT_EQ(c.game[1].resume_pc, 0x80140008u);
  ASSERT_EQ(c.ranges.size(), 1u);
  EXPECT_EQ(c.ranges[0].length, 16u) << "the size derived from the block list";
  ASSERT_EQ(c.bios.size(), 2u);
  EXPECT_EQ(c.bios[0].fn, ReduZERE_func_1FC0A000);
  EXPECT_EQ(c.bios[1].key, 0x1FC0A008u);
  EXPECT_EQ(c.bios[1].fn, ReduZERE_func_1FC0A000_cont_BFC0A008);
}

// Collections run in a child, which they stop.
const XlFile *s_files;
u32 s_count;
void collect(CPUState *) {
  XlCollection c;
  xl_collect(s_files, s_count, c);
}

TEST(XlCollect, AKeyDeclaredTwiceOrADeclarationWithoutRowsStopsTheProgram) {
  static const XlFile twice[] = {xl_test_files[0], xl_test_files[0]};
  static const XlFile rowless[] = {{"tests/rowless.cpp", [](XlSink &s) { s.expected += 1; }}};
  struct Case {
    const XlFile *files;
    const char *report;
  };
  for (Case c : {Case{twice, "translated game table: key 0x80140000 declared twice"},
                 Case{rowless, "translated file tests/rowless.cpp: 1 functions declared, 0 gave their rows"}}) {
    s_files = c.files;
    s_count = c.files == twice ? 2 : 1;
    CPUState cpu{};
    const core_test::Halt h = core_test::run_to_halt(collect, &cpu);
    EXPECT_EQ(h.exit_code, 1) << c.report;
    EXPECT_NE((h.err + h.crash_file).find(c.report), std::string::npos) << h.err;
  }
}

} // namespace
