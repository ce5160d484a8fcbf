#include "frontend/startup_services.h"

#include <cstdio>
#include <cstring>

// SEAM: codegen_host replaces this
void psx_game_codegen_forward_if_built(int, char **) {}

