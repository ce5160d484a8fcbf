// Public header of disc/image.
// The executable a disc boots: the path SYSTEM.CNF names after "cdrom:", or
// the BIOS's default when the disc has no such line.
#pragma once

#include <string>

#include "disc/image/image.h"

// The path after "cdrom:" without leading separators and without its
// version suffix; empty when SYSTEM.CNF is missing or names none.
std::string iso_boot_path(PS1::ISOReader &iso);
// The boot path's last component (all of it when it has no folder).
std::string iso_boot_file_name(PS1::ISOReader &iso);
// True when the executable the BIOS would load (the boot path, else
// PSX.EXE) is on the disc.
bool iso_boot_file_present(PS1::ISOReader &iso);
// Why the BIOS cannot start the disc at `path`, in words a player can act
// on: the image does not open, has no ISO 9660 file system, has neither
// SYSTEM.CNF nor PSX.EXE, or SYSTEM.CNF names a program it lacks. Empty when
// the program is there.
std::string disc_boot_problem(const std::string &path);
