// Which PlayStation dumps the disc step takes. The generate job reads a cue
// sheet; the conversion also takes a raw single-file dump; a CHD is neither.
#include <strings.h>

#include <cstring>

#include "launcher/jobs/jobs.h"
#include "launcher/model/model.h"

namespace {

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
  if (h.generate) return "Generating reads the disc's .cue sheet, not a single image.";
  return nullptr; // the conversion takes raw dumps
}

} // namespace

const char *lm_prepare_refusal(const LauncherModel *m, const char *path) {
  if (!m || !path || !launcher_model_is_psx(m)) return nullptr;
  return refusal_head(m, path);
}
