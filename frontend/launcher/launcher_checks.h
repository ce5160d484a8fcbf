// Public header of frontend/launcher.
// The launcher's disc and memory-card check callbacks.
#pragma once

#include <string>

#include "frontend/launcher/launcher.h"

// [game] id: the serial a disc without a readable one is taken to have.
extern std::string g_lnch_expected_serial;

// 0 for a null or empty path or a null record, else 1 with the record filled.
int zq_disc_verify(const char *path, VorlinLauncherCDiscVerify *out);
int zq_memcard_inspect(const char *path, VorlinLauncherCMemcard *out);
