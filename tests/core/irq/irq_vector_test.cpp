// What the guest writes at the exception vector decides where an interrupt
// enters: the kernel's stub is decoded, any other code there (a plain jump,
// a stub whose delay slot does something) runs as the CPU would run it.
#include "core/dispatch/dispatch.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tests/core/irq/irq_fixture.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

#include <fstream>
#include <string>

namespace core_test {
namespace {

// Its low half has bit 15 set: an or-immediate and an add-immediate differ.
#define VECTOR_HANDLER 0x80108000u
#define SPIN_LOOP 0x80100000u
#define T0_SEEN 0x80001F00u
#define K0_SEEN 0x80001F04u
#define RUNS 0x80001F08u

class ExceptionVector : public IrqTest {
 protected:
  void put_program(const std::string &source, u32 at) {
    psx_test::TempDir dir;
    const auto path = dir / "prog.s";
    std::ofstream(path) << "\t.set noreorder\n\t.set noat\n\t.text\n" << source;
    put_listing(path, at);
  }
  void put_listing(const std::filesystem::path &path, u32 at) {
    const psx_test::MipsProgram p = psx_test::assemble_mips(path, at);
    ASSERT_EQ(p.error, "");
    for (size_t i = 0; i < p.words.size(); ++i) put_word(at + 4u * (u32)i, p.words[i]);
  }
};

TEST_F(ExceptionVector, AnInterruptEntersTheHandlerAsTheCodeAtTheVectorLeadsThere) {
  struct Case {
    const char *name;
    const char *vector;
    u32 t0_added; // by a delay slot on the way
    u32 k0;       // as the handler finds it
  };
  const Case cases[] = {
      {"plain jump", "j 0x80108000\naddiu $t0, $t0, 1\n", 1, 0},
      {"jump and link", "jal 0x80108000\naddiu $t0, $t0, 2\n", 2, 0},
      {"kernel stub, add-immediate", "lui $k0, 0x8011\naddiu $k0, $k0, -0x8000\njr $k0\nnop\n", 0, VECTOR_HANDLER},
      {"kernel stub, or-immediate", "lui $k0, 0x8010\nori $k0, $k0, 0x8000\njr $k0\nnop\n", 0, VECTOR_HANDLER},
      {"or-immediate stub with a delay slot",
       "lui $k0, 0x8010\nori $k0, $k0, 0x8000\njr $k0\naddiu $t0, $t0, 3\n", 3, VECTOR_HANDLER},
  };
  for (const Case &c : cases) {
    for (const bool interrupted_code : {false, true}) {
      SCOPED_TRACE(std::string(c.name) +
                   (interrupted_code ? ", breaking into interpreted code" : ", at the top level"));
      FixtureKernel::runs = 0;
      put_program(c.vector, 0x80000080u);
      put_listing(psx_test::source_dir(__FILE__) / "irq_vector_handler.s", VECTOR_HANDLER);
      put_listing(psx_test::source_dir(__FILE__) / "irq_spin_until_handled.s", SPIN_LOOP);
      put_word(RUNS, 0);
      put_word(T0_SEEN, 0);
      cpu.gpr[8] = 0x100u;
      cpu.gpr[26] = 0;
      cpu.gpr[31] = 0;
      psx_cycle_count += 10000; // past any cool-down
      pend(1u, 1u);
      if (interrupted_code)
        psx_dispatch(&cpu, SPIN_LOOP);
      else
        psx_check_interrupts(&cpu);
      EXPECT_EQ(word(RUNS), 1u) << "the handler ran once";
      EXPECT_EQ(word(T0_SEEN), 0x100u + c.t0_added) << "the delay slot ran before the handler";
      EXPECT_EQ(word(K0_SEEN), c.k0);
      EXPECT_EQ(g_i_stat & 1u, 0u) << "acknowledged";
      EXPECT_EQ(psx_get_in_exception(), 0);
      EXPECT_EQ(FixtureKernel::runs, 0) << "nothing else was entered";
    }
  }
}

} // namespace
} // namespace core_test
