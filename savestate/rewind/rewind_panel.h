// Private to savestate/rewind.
// The rewind browser's image, 640 x 176 pixels 0xAARRGGBB: a title, a strip
// of snapshot cards centred on the selection and a legend. The emulation
// thread draws it into a back buffer and publishes a finished copy; the
// presenter, possibly on another thread, only ever sees published copies.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define REWIND_PANEL_W 640
#define REWIND_PANEL_H 176

// Emulation thread, after any change of rewind's state: redraws when the
// image is stale and visible, and publishes the image, slide and presence.
void rewind_panel_publish(void);
// Presenter: 1 with the last published image while the slide is above 0.01;
// else 0 with null, 0, 0. The pixels stay valid until its next call.
int rewind_panel_image(u32 **pixels, int *width, int *height);

PSX_EXTERN_C_END
