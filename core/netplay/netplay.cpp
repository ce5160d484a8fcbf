// The netplay configuration record and pad canonical form.
#include "core/netplay/netplay.h"

#include "platform/env/env.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Fills, overrides and interprets netplay settings without keeping any state of its own. The
// defaults must be set first and the environment applied after them, because setting defaults
// clears the whole record and would wipe the overrides. Pad samples and listen addresses are
// handled apart from that record.
extern "C" void psx_netplay_config_defaults(PsxNetplayConfig *cfg) {
  if (!cfg) return;
  memset(cfg, 0, sizeof *cfg);
  cfg->slot_count = 2;
  cfg->input_player = -1;
  cfg->input_delay = 2;
  cfg->prediction = 4;
  cfg->session_id = 1;
  snprintf(cfg->bind, sizeof cfg->bind, "%s", "0.0.0.0:7777");
}

// Only the first character counts, so "0" and "01" are off while "no" is on.
static int env_flag(const char *name) {
  const char *v = psx_env_value(name);
  return v && v[0] != '0';
}

// Taking the array by reference keeps its size known to sizeof; a longer text is cut to 63
// characters and a zero.
static void env_text(const char *name, char (&field)[PSX_NET_ADDR_CHARS]) {
  if (const char *v = psx_env_value(name)) snprintf(field, sizeof field, "%s", v);
}

static int is_one_of(const char *v, const char *a, const char *b) {
  return !strcmp(v, a) || !strcmp(v, b);
}

extern "C" void psx_netplay_apply_env(PsxNetplayConfig *cfg) {
  if (!cfg) return;
  // The flag can only switch netplay on: with "0", a record already enabled stays enabled.
  if (env_flag("PSX_NETPLAY")) cfg->enabled = 1;
  cfg->slot = psx_env_int("PSX_NET_SLOT", cfg->slot);
  cfg->slot_count = psx_env_int("PSX_NET_SLOTS", cfg->slot_count);
  cfg->input_player = psx_env_int("PSX_NET_INPUT_PLAYER", cfg->input_player);
  cfg->input_delay = psx_env_int("PSX_NET_DELAY", cfg->input_delay);
  cfg->prediction = psx_env_int("PSX_NET_PREDICTION", cfg->prediction);
  if (env_flag("PSX_NET_FORCE_TURN")) cfg->force_relay = 1;
  if (const char *t = psx_env_value("PSX_NET_TRANSPORT")) {
    // The spelling must match exactly; "Ice" fits neither pair and leaves the transport as it was.
    if (is_one_of(t, "ice", "ICE")) cfg->transport = 1;
    else if (is_one_of(t, "lan", "LAN")) cfg->transport = 2;
  }
  if (const char *m = psx_env_value("PSX_NET_MODE")) {
    if (is_one_of(m, "rollback", "rb")) cfg->mode = 1;
    else if (is_one_of(m, "delay", "delay-sync")) cfg->mode = 0;
  }
  // Parsing stops at the first non-digit, so "12ab" gives 12 and "0x10" gives 0.
  if (const char *s = psx_env_value("PSX_NET_SESSION_ID")) cfg->session_id = (u32)strtoul(s, nullptr, 10);
  env_text("PSX_NET_BIND", cfg->bind);
  env_text("PSX_NET_PEER", cfg->peer);
}

extern "C" void psx_netplay_normalize_pad(PsxNetPad *pad) {
  if (!pad) return;
  pad->valid = 1;
  // The dead zone reaches 23 to either side of 128: 105 becomes 128, while 104 stays.
  for (u8 &a : pad->axes)
    if (!pad->analog || (a >= 105 && a <= 151)) a = 128;
}

extern "C" int psx_netplay_listen_address(const char *bind, char *out, size_t size) {
  if (!out || size == 0) return -1;
  const char *colon = bind ? strrchr(bind, ':') : nullptr;
  const size_t host_len = colon ? (size_t)(colon - bind) : (bind ? strlen(bind) : 0);
  const bool wildcard = host_len == 0 || (host_len == 7 && !strncmp(bind, "0.0.0.0", 7)) ||
                        (host_len == 1 && bind[0] == '*');
  const int n = wildcard ? snprintf(out, size, "127.0.0.1%s", colon ? colon : "")
                         : snprintf(out, size, "%s", bind);
  // snprintf returns the length it wanted, without the closing zero, so a result equal to size was
  // already cut.
  return n < 0 || (size_t)n >= size ? -1 : 0;
}
