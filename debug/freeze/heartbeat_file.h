// Private to debug/freeze.
// psx_freeze_heartbeat.json: the watchdog's current picture, replaced whole
// on every pass.
#pragma once

#include "debug/freeze/freeze_reading.h"

enum { HEARTBEAT_TEXT_SIZE = 64 * 1024 };

// Builds the heartbeat text into buf; returns its length.
size_t heartbeat_format(char *buf, size_t size, const char *backend, const FreezeReading *r,
                        const HeartbeatRing *ring);
// Formats and replaces the file in the diagnostics folder (one flush to
// disk); returns 0 or -1.
int heartbeat_write(const char *backend, const FreezeReading *r, const HeartbeatRing *ring);
