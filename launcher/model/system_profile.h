// Private to launcher/model; include model.h.
// The console families the launcher can serve, as read-only descriptors.
#pragma once

#include <stdint.h>

#include "frontend/launcher/launcher.h"

#ifdef __cplusplus
extern "C" {
#endif

// Type id, three further values, the type's button count, one more value.
typedef struct LauncherPadType {
  int32_t id, v1, v2, v3, button_count, v5;
} LauncherPadType;

typedef struct LauncherSystemProfile {
  const char *code;
  const char *name;
  const char *medium;
  int32_t button_count;
  const char *pad_images[3];
  int32_t max_players;
  const LauncherPadType *pad_types;
  int32_t pad_type_count;
  int32_t ws_cells_supported;
  int32_t disc_based;
  int (*disc_check)(const char *path, VorlinLauncherCDiscVerify *out);
  const char *const *screen_kinds;
  int32_t screen_kind_count;
  const char *picker_filter;
  const char *renderer_pair[2];
  const char *brand_image;
} LauncherSystemProfile;

extern const LauncherSystemProfile kSystemProfilePsx;
extern const LauncherSystemProfile kSystemProfileSnes;

// 1 when both texts are equal ignoring ASCII case (0 when either is null).
int lps_streq_ci(const char *a, const char *b);
// The family named `platform_name`; null host: the Super Nintendo family.
const LauncherSystemProfile *launcher_system_profile_for(const VorlinLauncherCHost *host);

#ifdef __cplusplus
}
#endif
