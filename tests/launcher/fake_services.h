// Fake mod provider and netplay service tables for the launcher's tests:
// they answer from plain fields and record what they were asked.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mods/runtime/mod_launcher_records.h"
#include "frontend/launcher/launcher.h"
#include "frontend/launcher/launcher_netplay_records.h"

namespace launcher_test {

// Stands in for the mod provider and the netplay service. Each fake fills a C table with callbacks
// that capture nothing and find their object through user_data, so tests set the answers in plain
// fields, hand out the table, and read the counters and recorded arguments afterwards. A table
// points at the object that built it, so do not copy or move a fake whose table is in use. The put
// helper cuts a text to the size of its array and always terminates it.
template <size_t N> inline void put(char (&dst)[N], const char *src) {
  std::snprintf(dst, N, "%s", src);
}

// A provider over vectors; it records the enable calls it gets and fails
// the one numbered `fail_enable_at` (1-based).
struct FakeMods {
  std::vector<VorlinLauncherCModFeature> features;
  std::vector<VorlinLauncherCModPackage> packages;
  std::vector<VorlinLauncherCModOption> options;
  std::vector<std::string> versions{"1.0.0"};
  std::vector<std::string> calls;
  // Counting starts at 1, so 0 means that no call fails.
  int fail_enable_at = 0;
  int enable_calls = 0;
  bool remove_ok = true;
  int commit_ok = 1;
  std::vector<std::string> commits;
  std::string error = "Package store is read-only.";
  // Starts zeroed, so a callback that the constructor does not set is null.
  VorlinLauncherCModProvider table{};

  static FakeMods &of(void *u) { return *static_cast<FakeMods *>(u); }
  // Without features the feature callbacks stay null, which gives the launcher a provider that
  // knows whole packages only.
  explicit FakeMods(bool with_features) {
    table.user_data = this;
    // The pointer leads into the error string and goes stale when a test changes that string.
    table.error = [](void *u) { return of(u).error.c_str(); };
    table.package_count = [](void *u) { return int32_t(of(u).packages.size()); };
    table.package_get = [](void *u, int32_t i, VorlinLauncherCModPackage *out) -> int32_t {
      // The sign is tested before the cast, as -1 would otherwise turn into a huge index. A bad
      // index returns 0 and leaves the output untouched.
      if (i < 0 || size_t(i) >= of(u).packages.size()) return 0;
      *out = of(u).packages[size_t(i)];
      return 1;
    };
    // The package id is ignored, so every package shows the same options.
    table.option_get = [](void *u, const char *, int32_t i, VorlinLauncherCModOption *out) -> int32_t {
      if (i < 0 || size_t(i) >= of(u).options.size()) return 0;
      *out = of(u).options[size_t(i)];
      return 1;
    };
    table.version_count = [](void *u, const char *) { return int32_t(of(u).versions.size()); };
    table.version_get = [](void *u, const char *, int32_t i, VorlinLauncherCModVersion *out) -> int32_t {
      if (i < 0 || size_t(i) >= of(u).versions.size()) return 0;
      put(out->version, of(u).versions[size_t(i)].c_str());
      // The first version always counts as the selected one; select reports success but changes
      // nothing.
      out->selected = i == 0;
      return 1;
    };
    table.select = [](void *, const char *, const char *) -> int32_t { return 1; };
    table.remove = [](void *u, const char *, const char *) -> int32_t { return of(u).remove_ok; };
    table.enable = [](void *, const char *, int32_t) -> int32_t { return 1; };
    table.set_option = [](void *, const char *, const char *, const char *) -> int32_t { return 1; };
    // The path is recorded even when commit_ok makes the commit fail, and a null path is stored as
    // an empty string.
    table.commit = [](void *u, const char *path) -> int32_t {
      of(u).commits.push_back(path ? path : "");
      return of(u).commit_ok;
    };
    if (!with_features) return;
    table.feature_count = [](void *u) { return int32_t(of(u).features.size()); };
    table.feature_get = [](void *u, int32_t i, VorlinLauncherCModFeature *out) -> int32_t {
      if (i < 0 || size_t(i) >= of(u).features.size()) return 0;
      *out = of(u).features[size_t(i)];
      return 1;
    };
    // Features never have options here, whatever the options field holds.
    table.feature_option_get = [](void *, const char *, const char *, int32_t,
                                  VorlinLauncherCModOption *) -> int32_t { return 0; };
    table.feature_set_option = [](void *, const char *, const char *, const char *,
                                  const char *) -> int32_t { return 1; };
    table.feature_enable = [](void *u, const char *, const char *id, int32_t on) -> int32_t {
      FakeMods &f = of(u);
      // The count goes up before the comparison. With fail_enable_at = 2 the first call works, the
      // second returns 0 without being recorded or changing a feature, and the third works again.
      if (++f.enable_calls == f.fail_enable_at) return 0;
      f.calls.push_back(std::string(id) + (on ? "+" : "-"));
      // Features are matched by id alone, so two packages using the same feature id would both
      // change.
      for (VorlinLauncherCModFeature &x : f.features)
        if (std::strcmp(x.id, id) == 0) x.enabled = on;
      return 1;
    };
  }
  // The reference points into the vector and may dangle after the next feature is added, so finish
  // changing one before adding another.
  VorlinLauncherCModFeature &feature(const char *id, const char *name, const char *group) {
    VorlinLauncherCModFeature f{};
    put(f.id, id);
    put(f.name, name);
    put(f.group, group);
    put(f.package_id, "pkg.base");
    put(f.package_name, "Base Pack");
    features.push_back(f);
    return features.back();
  }
  // The returned reference is likewise good only until another package is added.
  VorlinLauncherCModPackage &package(const char *id, const char *name, int enabled) {
    VorlinLauncherCModPackage p{};
    put(p.id, id);
    put(p.name, name);
    put(p.version, "1.0.0");
    p.enabled = enabled;
    packages.push_back(p);
    return packages.back();
  }
};

// A netplay service that answers from fields and records what it was asked.
struct FakeNet {
  std::string error;
  int cleared = 0;
  int create_result = 0;
  int creates = 0;
  std::vector<VorlinLauncherCNetplayLobby> lobbies;
  int join_result = 0;
  std::string joined_bind;
  std::vector<std::string> addresses;
  std::vector<VorlinLauncherCNetplayMember> members;
  // These are set by the test alone: a successful create or join does not put the fake in a lobby
  // or make it host.
  int in_lobby = 0, host = 0, missing_mods = 0, lobby_mods = 0, delay = 2, rollback = 1;
  // Kept in call order, so a test can check repeated changes as well as the last value.
  std::vector<int> delay_set, prediction_set;
  int submitted = 0;
  VorlinLauncherCNetplayCallbacks cb{};
  static FakeNet &of(void *u) { return *static_cast<FakeNet *>(u); }
  FakeNet() {
    cb.user_data = this;
    cb.last_error = [](void *u) { return of(u).error.c_str(); };
    // Counting the clears lets a test tell an error that was cleared from one that was never set.
    cb.clear_error = [](void *u) {
      of(u).error.clear();
      ++of(u).cleared;
    };
    cb.is_connected = [](void *) { return 1; };
    cb.create_lobby = [](void *u, const VorlinLauncherCNetplayLobbySettings *) {
      // Attempts are counted whatever create_result says, so failed ones show up too.
      ++of(u).creates;
      return of(u).create_result;
    };
    cb.lobby_count = [](void *u) { return int(of(u).lobbies.size()); };
    cb.lobby_get = [](void *u, int i, VorlinLauncherCNetplayLobby *out) {
      if (i < 0 || size_t(i) >= of(u).lobbies.size()) return 0;
      *out = of(u).lobbies[size_t(i)];
      return 1;
    };
    cb.join_lobby = [](void *u, const VorlinLauncherCNetplayLobby *, const char *, const char *bind) {
      // The bind address must not be null, because it is assigned straight to a string.
      of(u).joined_bind = bind;
      return of(u).join_result;
    };
    cb.in_lobby = [](void *u) { return of(u).in_lobby; };
    cb.input_delay_get = [](void *u) { return of(u).delay; };
    cb.rollback_enabled_get = [](void *u) { return of(u).rollback; };
    cb.is_host = [](void *u) { return of(u).host; };
    cb.member_count = [](void *u) { return int(of(u).members.size()); };
    cb.member_get = [](void *u, int i, VorlinLauncherCNetplayMember *out) {
      if (i < 0 || size_t(i) >= of(u).members.size()) return 0;
      *out = of(u).members[size_t(i)];
      return 1;
    };
    // Only recorded: input_delay_get goes on answering from the delay field, so a test that wants
    // the new value must set it there.
    cb.input_delay_set = [](void *u, int frames, int) { of(u).delay_set.push_back(frames); };
    cb.input_prediction_set = [](void *u, int frames, int) { of(u).prediction_set.push_back(frames); };
    cb.submit_settings = [](void *u, const VorlinLauncherCSettings *) {
      ++of(u).submitted;
      return 0;
    };
    cb.missing_mod_count = [](void *u) { return of(u).missing_mods; };
    cb.lobby_mod_count = [](void *u) { return of(u).lobby_mods; };
    cb.local_address_get = [](void *u, int i, VorlinLauncherCNetplayAddress *out) {
      if (i < 0 || size_t(i) >= of(u).addresses.size()) return 0;
      // An address longer than the record's field is cut and still terminated.
      std::snprintf(out->address, sizeof out->address, "%s", of(u).addresses[size_t(i)].c_str());
      return 1;
    };
  }
};

} // namespace launcher_test
