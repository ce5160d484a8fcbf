// Private to frontend/input.
// The store behind controller_map and the per-GUID maps.
#pragma once

#include <string>

#include "frontend/input/input.h"

// Every list back to its default sources; no per-GUID maps.
void input_maps_reset(void);
// The map of `guid`, made as a copy of the default map when new.
PsxButtonMap *input_maps_device(const std::string &guid);
// Leaves every entry of every map without sources.
void input_maps_clear_sources(void);
// The entry index of `name`, -1 for none.
int input_map_index(const std::string &name);
// The source list entry `index` starts with, as input.ini writes it.
const char *input_map_default_sources(int index);
