// Which PlayStation dumps the disc step takes. The generate job reads a cue
// sheet; the conversion also takes a raw single-file dump; a CHD is neither.
// A refused dump can still be played as it is from the command line.
#include <strings.h>

#include <cstdio>
#include <cstring>

#include "launcher/jobs/jobs.h"
#include "launcher/model/model.h"

namespace {

constexpr const char *kPlayAsItIs =
    " To play it as it is, start the game with --disc <path>, or with --no-launcher and pick it "
    "there.";

bool has_ext(const char *path, const char *ext) {
  const char *slash = std::strrchr(path, '/');
  const char *dot = std::strrchr(slash ? slash : path, '.');
  return dot && strcasecmp(dot, ext) == 0;
}

bool raw_dump(const char *path) {
  for (const char *ext : {".bin", ".img", ".iso", ".car"})
    if (has_ext(path, ext)) return true;
  return false;
}

const char *refusal_head(const LauncherModel *m, const char *path) {
  const VorlinLauncherCHost &h = m->host;
  if (!h.generate && !h.prepare_disc) return "This build cannot prepare discs.";
  if (has_ext(path, ".cue")) return nullptr;
  if (has_ext(path, ".chd")) return "A .chd cannot be prepared here.";
  if (!raw_dump(path)) return "Only a .cue sheet or a raw disc dump can be prepared here.";
  if (h.generate) return "A single-track .bin or .iso cannot be converted to multitrack.";
  return nullptr; // the conversion takes raw dumps
}

} // namespace

bool lm_prepare_refused(const LauncherModel *m, const char *path, char *out, size_t size) {
  if (!m || !path || !launcher_model_is_psx(m)) return false;
  const char *head = refusal_head(m, path);
  if (!head) return false;
  if (out && size) std::snprintf(out, size, "%s%s", head, kPlayAsItIs);
  return true;
}
