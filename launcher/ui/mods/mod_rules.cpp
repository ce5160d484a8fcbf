/*
 * Holds the decisions behind the Mods pages, working between the provider's callbacks and the
 * launcher model without drawing anything. Callbacks are tested for null before use, and outcomes
 * reach the player through the model's mod_status. The Features list is rebuilt from the provider
 * on each call, whereas integer edits live in a state object that the caller keeps: load runs
 * first, commit after the edit.
 */
#include "launcher/ui/mods/mod_rules.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char *kDefaultExtension = ".psxmod";
constexpr const char *kDefaultFilter = "Vantrelix mod package (.psxmod)";

// c_library selects the locale-dependent tolower; otherwise only A to Z change, as in 'Q' (81) +
// 32 = 'q' (113), and other bytes stay as they are. The unsigned cast matters because tolower is
// undefined for negative char values.
std::string lowered(std::string s, bool c_library) {
  for (char &c : s) {
    const unsigned char u = static_cast<unsigned char>(c);
    c = c_library ? char(std::tolower(u)) : (u >= 'A' && u <= 'Z' ? char(u + 32) : char(u));
  }
  return s;
}

// The search text is matched as one substring, spaces included, not word by word.
bool contains_lowered(const char *search, const std::string &hay, bool c_library) {
  if (!search || !search[0]) return true;
  return lowered(hay, c_library).find(lowered(search, c_library)) != std::string::npos;
}

// Because the fields are joined by spaces, a search can match across two neighbours: name "Sky"
// and id "blue" are found by "sky blue". No part may be null.
std::string joined(std::initializer_list<const char *> parts) {
  std::string s;
  for (const char *p : parts) {
    if (!s.empty()) s += ' ';
    s += p;
  }
  return s;
}

void status(LauncherModel *m, const char *text) {
  std::snprintf(m->mod_status, sizeof m->mod_status, "%s", text ? text : "");
}

} // namespace

// Falls back to the plain message when the provider, its callback or the text itself is missing or
// empty.
const char *mod_error_text(const VorlinLauncherCModProvider *p) {
  const char *e = p && p->error ? p->error(p->user_data) : nullptr;
  return e && e[0] ? e : "The mod operation failed.";
}

void mod_note_error(LauncherModel *m) {
  if (m) status(m, mod_error_text(m->mods));
}

// feature_choice_get is not required here, so the option editor tests it separately.
bool mod_features_offered(const VorlinLauncherCModProvider *p) {
  return p && p->feature_count && p->feature_get && p->feature_option_get && p->feature_enable &&
         p->feature_set_option;
}

const char *mod_install_extension(const VorlinLauncherCModProvider *p) {
  const char *e = p && p->install_extension ? p->install_extension(p->user_data) : nullptr;
  return e && e[0] ? e : kDefaultExtension;
}

const char *mod_install_filter(const VorlinLauncherCModProvider *p) {
  const char *f = p && p->install_filter_name ? p->install_filter_name(p->user_data) : nullptr;
  return f && f[0] ? f : kDefaultFilter;
}

bool mod_text_matches(const char *search, const VorlinLauncherCModPackage *package) {
  if (!search || !search[0]) return true;
  if (!package) return false;
  return contains_lowered(
      search, joined({package->name, package->id, package->author, package->description}), true);
}

bool mod_feature_matches(const char *search, const VorlinLauncherCModFeature &f) {
  return contains_lowered(search,
                          joined({f.name, f.id, f.group, f.author, f.description, f.package_name,
                                  f.package_id, f.diagnostic}),
                          false);
}

// strcmp compares bytes, so capitals sort before small letters: "Zoom" comes before "audio". Group
// must stay the first key, since the page draws one header per run of equal groups.
bool mod_feature_less(const ModFeatureListItem &a, const ModFeatureListItem &b) {
  const VorlinLauncherCModFeature &x = a.feature, &y = b.feature;
  if (int c = std::strcmp(x.group, y.group)) return c < 0;
  if (int c = std::strcmp(x.name, y.name)) return c < 0;
  if (int c = std::strcmp(x.package_id, y.package_id)) return c < 0;
  return std::strcmp(x.id, y.id) < 0;
}

// count and the selection limit both use the provider's total, not the filtered rows. With 3
// features a selection of 5 becomes 2, even if the search shows none.
std::vector<ModFeatureListItem> mod_feature_list(LauncherModel *m, int *count) {
  std::vector<ModFeatureListItem> rows;
  const VorlinLauncherCModProvider *p = m ? m->mods : nullptr;
  const int n = p && p->feature_count && p->feature_get ? p->feature_count(p->user_data) : 0;
  if (count) *count = n;
  if (!m) return rows;
  if (n < 1)
    m->mod_feature_selected = 0;
  else if (m->mod_feature_selected >= n)
    m->mod_feature_selected = n - 1;
  // A negative count would turn into a huge size_t, so it is raised to 0 first.
  rows.reserve(size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    ModFeatureListItem row{};
    row.index = i;
    if (!p->feature_get(p->user_data, i, &row.feature)) continue;
    if (!mod_feature_matches(m->mod_search, row.feature)) continue;
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), mod_feature_less);
  return rows;
}

// An empty text gives 0, not min. Trailing characters ("12x"), no digits or overflow give min.
int64_t mod_integer_parse(const char *value, int64_t min) {
  if (!value || !value[0]) return 0;
  // strtoll sets errno only on failure, so an old ERANGE has to be cleared first.
  errno = 0;
  char *end = nullptr;
  const long long v = std::strtoll(value, &end, 10);
  if (errno == ERANGE || !end || *end) return min;
  return v;
}

void mod_integer_load(ModIntegerEditState &st, const VorlinLauncherCModOption &o) {
  // This runs every frame; reloading only when the option's text differs keeps the number being
  // typed from being overwritten.
  if (st.loaded && st.source == o.value) return;
  st.loaded = true;
  int64_t v = mod_integer_parse(o.value, o.min);
  v = std::min(v, o.max);
  st.value = std::max(v, o.min);
  st.source = o.value;
}

// Clamps first, then rounds down towards min, so the result cannot leave the range. With min 5,
// max 100 and step 10, an entry of 37 lies 32 above min, loses the remainder 2 and becomes 35.
void mod_integer_commit(ModIntegerEditState &st, const VorlinLauncherCModOption &o, char *out,
                        size_t size) {
  int64_t v = std::max(std::min(st.value, o.max), o.min);
  if (o.step >= 2 && v >= o.min) {
    // The distance from min fits in 64 unsigned bits even when the signed
    // difference would not.
    const uint64_t off = uint64_t(v) - uint64_t(o.min);
    v = int64_t(uint64_t(v) - off % uint64_t(o.step));
  }
  st.value = v;
  st.loaded = true;
  char text[32];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(v));
  if (out && size) std::snprintf(out, size, "%s", text);
  // If the provider refuses the value, its text still differs from this source, and the next load
  // restores the provider's number.
  st.source = text;
}

bool mod_bool_ticked(const char *value) { return value && std::strcmp(value, "true") == 0; }

// Repeatedly takes the link name found earliest from pos; on a tie the link listed first wins.
// "Red and Blue" with only Blue linked gives plain "Red and " and the link "Blue". The pieces keep
// pointers to the urls, so links must outlive them.
std::vector<ModAuthorPiece> mod_author_pieces(const char *author,
                                              const VorlinLauncherCModAuthorLink *links, int count) {
  std::vector<ModAuthorPiece> out;
  const std::string text = author ? author : "";
  const int n = links ? std::clamp(count, 0, 8) : 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t best = std::string::npos;
    int which = -1;
    for (int i = 0; i < n; ++i) {
      // An empty name would match at pos with length 0, and the loop would never advance.
      if (!links[i].name[0] || !links[i].url[0]) continue;
      const size_t at = text.find(links[i].name, pos);
      if (at != std::string::npos && (best == std::string::npos || at < best)) {
        best = at;
        which = i;
      }
    }
    if (which < 0) break;
    if (best > pos) out.push_back({text.substr(pos, best - pos), nullptr});
    out.push_back({links[which].name, links[which].url});
    pos = best + std::strlen(links[which].name);
  }
  if (pos < text.size()) out.push_back({text.substr(pos), nullptr});
  return out;
}

// A provider without a remove callback takes the failure path as well.
void mod_remove_package(LauncherModel *m, const VorlinLauncherCModPackage &package) {
  const VorlinLauncherCModProvider *p = m ? m->mods : nullptr;
  if (!p) return;
  if (p->remove && p->remove(p->user_data, package.id, package.version)) {
    if (m->mod_package_selected > 0) m->mod_package_selected -= 1;
  } else {
    mod_note_error(m);
  }
}

// Reads every feature before changing one, so a failed read leaves everything as it was and the
// snapshot holds the states to restore.
void set_all_mod_features(LauncherModel *m, bool enable) {
  const VorlinLauncherCModProvider *p = m ? m->mods : nullptr;
  if (!p || !p->feature_count || !p->feature_get || !p->feature_enable) return;
  const int n = p->feature_count(p->user_data);
  std::vector<VorlinLauncherCModFeature> snap(size_t(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    if (!p->feature_get(p->user_data, i, &snap[size_t(i)])) {
      mod_note_error(m);
      return;
    }
  }
  std::vector<size_t> changed;
  for (size_t i = 0; i < snap.size(); ++i) {
    const VorlinLauncherCModFeature &f = snap[i];
    // Features already in the wanted state are skipped and stay out of changed, so a rollback does
    // not touch them.
    if ((f.enabled != 0) == enable) continue;
    if (p->feature_enable(p->user_data, f.package_id, f.id, enable ? 1 : 0)) {
      changed.push_back(i);
      continue;
    }
    const char *e = p->error ? p->error(p->user_data) : nullptr;
    // The error text is copied before the rollback, whose own calls into the provider could
    // replace it.
    const std::string held = e ? e : "";
    // Undoes the changes newest first, passing each feature's enabled value from the snapshot.
    for (auto it = changed.rbegin(); it != changed.rend(); ++it)
      p->feature_enable(p->user_data, snap[*it].package_id, snap[*it].id, snap[*it].enabled);
    status(m, held.empty() ? mod_error_text(p) : held.c_str());
    return;
  }
  status(m, enable ? "All mod features enabled. Changes apply on PLAY."
                   : "All mod features disabled. Changes apply on PLAY.");
}
