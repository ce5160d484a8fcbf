/*
 * Builds the words by running the cross tools as a chain in a temporary folder, each step reading
 * the file the one before wrote, and then reading back the flat .text bytes. The first failing
 * step ends the chain, so the caller gets that tool's message and no words.
 */
#include "tests/support/mips_asm.h"

#include "tests/support/run_tool.h"
#include "tests/support/test_env.h"

#include <cstdio>

namespace psx_test {

MipsProgram assemble_mips(const std::filesystem::path &source, uint32_t address) {
  MipsProgram out;
  TempDir dir;
  const std::string obj = (dir / "prog.o").string(), elf = (dir / "prog.elf").string(),
                    bin = (dir / "prog.bin").string();
  char text_at[32];
  std::snprintf(text_at, sizeof text_at, "-Ttext=0x%08X", address);
  const std::filesystem::path log = dir / "log.txt";
  // The assembler aligns .text to 16 bytes, which would move code linked at
  // an address off that boundary (and every absolute jump with it).
  if (!run_tool({"mipsel-linux-gnu-as", "-EL", "-mips1", "-G0", "-o", obj, source.string()}, log,
                out.error) ||
      !run_tool({"mipsel-linux-gnu-objcopy", "--set-section-alignment", ".text=4", obj}, log, out.error) ||
      !run_tool({"mipsel-linux-gnu-ld", "-EL", "-e", "0", "-N", text_at, "-o", elf, obj}, log, out.error) ||
      !run_tool({"mipsel-linux-gnu-objcopy", "-O", "binary", "-j", ".text", elf, bin}, log, out.error))
    return out;
  const std::string bytes = read_file(bin);
  if (bytes.size() % 4 != 0) {
    out.error = "text is not whole words";
    return out;
  }
  for (size_t i = 0; i < bytes.size(); i += 4) {
    // The uint8_t cast keeps a byte of 0x80 or more from sign-extending over the higher ones.
    // Bytes 78 56 34 12 give 0x12345678.
    const auto b = [&](size_t k) { return (uint32_t)(uint8_t)bytes[i + k]; };
    out.words.push_back(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
  }
  return out;
}

} // namespace psx_test
