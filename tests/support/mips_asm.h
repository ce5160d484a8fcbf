// Assembles a small MIPS source with the cross binutils into the words it
// becomes when linked at a chosen guest address.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace psx_test {

struct MipsProgram {
  std::vector<uint32_t> words; // .text, little-endian words from `address` on
  std::string error;           // empty on success: what the tools said otherwise
};

// `source` is a .s file (MIPS I, little-endian); its .text is linked at
// `address` so that jumps and absolute symbols resolve there.
MipsProgram assemble_mips(const std::filesystem::path &source, uint32_t address);

} // namespace psx_test
