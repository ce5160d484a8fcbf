// A small MIPS I assembler for the image's code listings: the instructions
// the listings use, written as the cross assembler reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace RomImage {

// One listing line as written, with where it came from for messages.
struct AsmLine {
  std::string text;
  std::string origin; // "file:line"
};

// The words of a listing that runs at `address`. Labels ("name:") are local
// to the listing; branch and jump targets are labels or absolute addresses.
// Throws std::runtime_error naming the line for anything it cannot encode.
std::vector<uint32_t> assemble(const std::vector<AsmLine> &lines, uint32_t address);

} // namespace RomImage
