// Private to mods/resolve.
// The plan-wide checks on the gathered contributions: one derived disc, one
// owner per plugin id, well-shaped writes, and no two owners disagreeing
// about a byte. Each refusal keeps the earlier contribution.
#pragma once

#include "mods/resolve/resolve.h"

namespace VantrelixV4 {

// Drops the refused contributions, adding a diagnostic and an error for
// each conflict and an error for each other problem.
void check_plan_conflicts(ModResolution &plan);

} // namespace VantrelixV4
