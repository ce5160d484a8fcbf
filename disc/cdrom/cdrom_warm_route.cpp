// Warm CD routes: known loads (an arm target, then an exact run of Setloc
// targets) paced at their own sectors per vertical blank, never running
// ahead of the game.
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_sector_path.h"

#include <stdio.h>
#include <string.h>

#define MAX_ROUTES 16
#define MAX_ENTRIES 64
#define RATE_MAX 4096
// Rate reported while no route is active.
#define INVALID_ROUTE_RATE 32

typedef struct WarmRoute {
  s32 arm_lba;
  s32 lbas[MAX_ENTRIES];
  s32 count;
  s32 rate;
} WarmRoute;

static WarmRoute s_warm_routes[MAX_ROUTES];
static s32 s_warm_routes_count;
static u8 s_warm_route_configured;
static s32 s_warm_route_enabled;
static u8 s_warm_route_armed;
static s32 s_warm_route_armed_lba = -1;
static u8 s_warm_route_active;
static s32 s_warm_route_active_index = -1;
// Index of the entry expected next; it equals the route's count once the whole run has been seen.
static s32 s_warm_route_next;
// The last position accepted, kept so that a repeated Setloc to it is not taken for a wrong turn.
static s32 s_warm_route_last_lba = -1;
static u64 s_warm_route_matches, s_warm_route_mismatches;
static u64 s_warm_route_sectors;
static u64 s_warm_route_consumer_waits, s_warm_route_consumer_wait_cycles;

// Returns the matcher to idle and leaves the routes, the enabled flag and the counters alone.
static void clear_matching(void) {
  s_warm_route_armed = 0;
  s_warm_route_armed_lba = -1;
  s_warm_route_active = 0;
  s_warm_route_active_index = -1;
  s_warm_route_next = 0;
  s_warm_route_last_lba = -1;
}

extern "C" void cdrom_warm_route_reset(void) {
  memset(s_warm_routes, 0, sizeof s_warm_routes);
  s_warm_routes_count = 0;
  s_warm_route_configured = 0;
  s_warm_route_enabled = 0;
  clear_matching();
  s_warm_route_matches = s_warm_route_mismatches = 0;
  s_warm_route_sectors = 0;
  s_warm_route_consumer_waits = s_warm_route_consumer_wait_cycles = 0;
}

extern "C" void cdrom_register_warm_route(s32 arm_lba, const s32 *lbas, s32 count, s32 rate) {
  // A route that fails these checks, or comes after the table is full, is ignored without notice
  // to the caller.
  if (s_warm_routes_count >= MAX_ROUTES || count < 1 || count > MAX_ENTRIES || arm_lba < 0 || !lbas) return;
  WarmRoute &r = s_warm_routes[s_warm_routes_count++];
  r.arm_lba = arm_lba;
  memcpy(r.lbas, lbas, sizeof(s32) * (size_t)count);
  r.count = count;
  // Clamped to 1 to 4096 sectors per vertical blank: 0 becomes 1 and 5000 becomes 4096.
  r.rate = rate < 2 ? 1 : rate > RATE_MAX ? RATE_MAX : rate;
  s_warm_route_configured = 1;
  s_warm_route_enabled = 1;
  // Adding a route also enables matching and drops any match in progress.
  clear_matching();
}

extern "C" void cdrom_warm_route_set_enabled(int enabled) {
  s_warm_route_enabled = enabled != 0;
  if (!enabled) clear_matching();
}

static int valid_index(s32 i) { return i >= 0 && i < s_warm_routes_count; }

extern "C" int cdrom_warm_route_active(void) { return s_warm_route_active != 0; }

extern "C" s32 cdrom_warm_route_rate(void) {
  return valid_index(s_warm_route_active_index) ? s_warm_routes[s_warm_route_active_index].rate : INVALID_ROUTE_RATE;
}

static void abandon(void) {
  clear_matching();
  ++s_warm_route_mismatches;
}

static void follow_active(s32 lba) {
  // A repeat does not advance the route, so a route must not list the same position twice in a
  // row: with 100, 100, 200 the second 100 is swallowed here and 200 then fails against entry 1.
  if (lba == s_warm_route_last_lba) return;
  if (valid_index(s_warm_route_active_index)) {
    const WarmRoute &r = s_warm_routes[s_warm_route_active_index];
    if (s_warm_route_next < r.count && lba == r.lbas[s_warm_route_next]) {
      s_warm_route_last_lba = lba;
      ++s_warm_route_next;
      return;
    }
  }
  // Also reached after the last entry: a finished route stays active until a different Setloc
  // arrives, and that one is counted as a mismatch too.
  abandon();
}

static void enter_from_arm(s32 lba) {
  for (s32 i = 0; i < s_warm_routes_count; ++i) {
    // Routes may share an arm target, and the first entry then decides between them. If that is
    // equal as well, the route registered first wins.
    if (s_warm_routes[i].arm_lba != s_warm_route_armed_lba || s_warm_routes[i].lbas[0] != lba) continue;
    s_warm_route_armed = 0;
    s_warm_route_armed_lba = -1;
    s_warm_route_active = 1;
    s_warm_route_active_index = i;
    // Entry 0 has just been matched by entering.
    s_warm_route_next = 1;
    s_warm_route_last_lba = lba;
    ++s_warm_route_matches;
    return;
  }
  abandon();
}

extern "C" void cdrom_warm_route_on_setloc(s32 lba) {
  if (!s_warm_route_configured || !s_warm_route_enabled) return;
  // Arm targets are tested before the active route, so one that also appears inside a route
  // re-arms instead of advancing it, and no mismatch is counted. Take a route with arm 1000 and
  // entries 2000, 2100: Setloc 1000 arms it, 2000 makes it active with entry 1 next, 2100
  // completes it, and 3000 abandons it.
  for (s32 i = 0; i < s_warm_routes_count; ++i) {
    if (s_warm_routes[i].arm_lba != lba) continue;
    clear_matching();
    s_warm_route_armed = 1;
    s_warm_route_armed_lba = lba;
    s_warm_route_last_lba = lba;
    return;
  }
  if (s_warm_route_active)
    follow_active(lba);
  else if (s_warm_route_armed)
    enter_from_arm(lba);
}

extern "C" void cdrom_warm_route_note_sector(void) {
  if (s_warm_route_active) ++s_warm_route_sectors;
}

extern "C" void cdrom_warm_route_note_wait(u32 cycles) {
  ++s_warm_route_consumer_waits;
  s_warm_route_consumer_wait_cycles += cycles;
}

extern "C" int cdrom_warm_route_stats_json(char *buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // With no active route the first registered one is described instead, while active_route reads
  // -1.
  const WarmRoute *shown = s_warm_route_active && valid_index(s_warm_route_active_index)
                               ? &s_warm_routes[s_warm_route_active_index]
                           : s_warm_routes_count > 0 ? &s_warm_routes[0]
                                                     : nullptr;
  return snprintf(buffer, (size_t)size,
                  "\"configured\":%d,\"enabled\":%d,\"armed\":%d,\"active\":%d,\"routes\":%d,\"active_route\":%d,"
                  "\"arm_lba\":%d,\"route_entries\":%d,\"next_entry\":%d,\"rate\":%d,\"matches\":%llu,"
                  "\"mismatches\":%llu,\"sectors\":%llu,\"consumer_waits\":%llu,\"consumer_wait_cycles\":%llu",
                  s_warm_route_configured, s_warm_route_enabled, s_warm_route_armed, s_warm_route_active,
                  s_warm_routes_count, s_warm_route_active ? s_warm_route_active_index : -1,
                  shown ? shown->arm_lba : -1, shown ? shown->count : 0, s_warm_route_next, shown ? shown->rate : 0,
                  (unsigned long long)s_warm_route_matches, (unsigned long long)s_warm_route_mismatches,
                  (unsigned long long)s_warm_route_sectors, (unsigned long long)s_warm_route_consumer_waits,
                  (unsigned long long)s_warm_route_consumer_wait_cycles);
}
