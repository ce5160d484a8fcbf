// Private to mods/resolve.
// The canonical text of an accepted plan, whose SHA-256 names it: the disc,
// each package's stored choices, then every contribution. The game id and
// the executable do not appear, so a plan that does the same thing to the
// same disc keeps its name.
#pragma once

#include <map>
#include <string>

#include "mods/resolve/resolve.h"

namespace VantrelixV4 {

std::string canonical_plan_text(const ModResolution &plan,
                                const std::map<std::string, ModSelection> &selections,
                                const std::string &disc_sha256);

} // namespace VantrelixV4
