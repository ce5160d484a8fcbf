// The image's own code listings (the `code` items of its sources), as the
// cross assembler makes of them: the one statement of the kernel and ROM
// code the image carries as real instructions.
#pragma once

#include "tests/support/mips_asm.h"

#include <cstdint>

namespace psx_test {

// The listing that runs from `address` (a kernel RAM or a ROM address),
// assembled there: its own words, without the linker's padding. An error
// when no listing of the sources starts there, or when the cross assembler
// and the image's own assembler disagree on its length.
MipsProgram image_listing(uint32_t address);

} // namespace psx_test
