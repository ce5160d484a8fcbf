#!/usr/bin/env bash
# The layer check on a scratch tree: includes down a layer and between peers
# pass, an include up a layer fails with its file, line and include; a folder
# with a header named after it is entered through that header or a part of
# its interface; those headers bring heavy library headers only to use them;
# inside core/ its folders keep their own order, in their includes and, read
# from their objects, in what they link.
set -euo pipefail
check=$1
cc=${2:-cc}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,core/bus,devices/dma,disc,translated/kit,frontend}
printf '#include "platform/env/env.h"\n' >"$tree/core/bus/bus.cpp"
printf '#include "core/bus/bus.h"\n#include "disc/cdrom.h"\n' >"$tree/devices/dma/dma.cpp"
printf '#include "devices/dma/dma.h"\n' >"$tree/disc/cdrom.cpp"
printf '#include "core/bus/bus.h"\n' >"$tree/translated/kit/xl_ops.h"
printf '#include <stdio.h>\n#include "gpu/gpu.h"\n#include "devices/dma/dma.h"\n' >"$tree/frontend/main.cpp"

bash "$check" "$tree" >/dev/null || { echo "FAIL: a tree without upward includes was refused"; exit 1; }

printf '// the report\n  #  include "frontend/host_osd/host_osd.h"\n' >>"$tree/core/bus/bus.cpp"
printf '#include "disc/cdrom.h"\n' >>"$tree/translated/kit/xl_ops.h"
if out=$(bash "$check" "$tree" 2>/dev/null); then
  echo "FAIL: upward includes passed"
  exit 1
fi
want='core/bus/bus.cpp:3: #  include "frontend/host_osd/host_osd.h"  (core/ may not include frontend/)
translated/kit/xl_ops.h:2: #include "disc/cdrom.h"  (translated/ may not include disc/)'
[[ $out == "$want" ]] || { printf 'FAIL: expected\n%s\ngot\n%s\n' "$want" "$out"; exit 1; }

# Forty sources in a folder pass, forty-one fail naming it; translated/ holds
# any number.
tree2=$(mktemp -d)
trap 'rm -rf "$tree" "$tree2"' EXIT
mkdir -p "$tree2"/{gpu/gl,translated/game}
for i in $(seq 1 40); do : >"$tree2/gpu/gl/f$i.cpp"; done
for i in $(seq 1 45); do : >"$tree2/translated/game/g$i.cpp"; done
bash "$check" "$tree2" >/dev/null || { echo "FAIL: a folder of 40 sources was refused"; exit 1; }
: >"$tree2/gpu/gl/extra.h"
if out=$(bash "$check" "$tree2" 2>/dev/null); then
  echo "FAIL: a folder of 41 sources passed"
  exit 1
fi
[[ $out == "gpu/gl: 41 source files (at most 40)" ]] || { printf 'FAIL: got\n%s\n' "$out"; exit 1; }
# Other folders include core/bus through bus.h; its subfolders, the tests and
# the benchmarks may include its other headers, and a folder without a header
# named after it has no such rule.
tree3=$(mktemp -d)
trap 'rm -rf "$tree" "$tree2" "$tree3"' EXIT
mkdir -p "$tree3"/{core/bus/page,core/bus_map,devices/dma,disc/cdrom,tests/devices,bench}
: >"$tree3/core/bus/bus.h"
: >"$tree3/core/bus/timers.h"
: >"$tree3/disc/cdrom/cdrom_state.h"
printf '#include "core/bus/bus.h"\n#include "disc/cdrom/cdrom_state.h"\n' >"$tree3/devices/dma/dma.cpp"
printf '#include "core/bus/timers.h"\n' >"$tree3/core/bus/page/page.cpp"
printf '#include "core/bus/timers.h"\n' >"$tree3/tests/devices/dma_test.cpp"
printf '#include "core/bus/timers.h"\n' >"$tree3/bench/bus_bench.cpp"
bash "$check" "$tree3" >/dev/null || { echo "FAIL: includes through the named header were refused"; exit 1; }
printf '#include "core/bus/timers.h"  // the counters\n' >>"$tree3/devices/dma/dma.cpp"
printf '#include "core/bus/timers.h"\n' >"$tree3/core/bus_map/map.cpp"
if out=$(bash "$check" "$tree3" 2>/dev/null); then
  echo "FAIL: an include past the named header passed"
  exit 1
fi
want='core/bus_map/map.cpp:1: #include "core/bus/timers.h"  (include core/bus/bus.h)
devices/dma/dma.cpp:3: #include "core/bus/timers.h"  // the counters  (include core/bus/bus.h)'
[[ $out == "$want" ]] || { printf 'FAIL: expected\n%s\ngot\n%s\n' "$want" "$out"; exit 1; }
# A header that opens as one of its folder's public headers may be included
# from other folders; the folder's other headers still may not.
tree4=$(mktemp -d)
trap 'rm -rf "$tree" "$tree2" "$tree3" "$tree4"' EXIT
mkdir -p "$tree4"/{disc/image,devices/dma,frontend/video}
: >"$tree4/disc/image/image.h"
printf "// Public header of disc/image.\n// Cue sheets.\n" >"$tree4/disc/image/cue_sheet.h"
printf "// Private to disc/image.\n" >"$tree4/disc/image/chd_state.h"
printf "// Public header of devices/dma.\n" >"$tree4/disc/image/sha256.h"
printf '#include "disc/image/cue_sheet.h"\n' >"$tree4/devices/dma/dma.cpp"
bash "$check" "$tree4" >/dev/null || { echo "FAIL: an include of a public header was refused"; exit 1; }
printf '#include "disc/image/chd_state.h"\n#include "disc/image/sha256.h"\n' >>"$tree4/devices/dma/dma.cpp"
if out=$(bash "$check" "$tree4" 2>/dev/null); then
  echo "FAIL: an include of a private header passed"
  exit 1
fi
want='devices/dma/dma.cpp:2: #include "disc/image/chd_state.h"  (include disc/image/image.h)
devices/dma/dma.cpp:3: #include "disc/image/sha256.h"  (include disc/image/image.h)'
[[ $out == "$want" ]] || { printf 'FAIL: expected\n%s\ngot\n%s\n' "$want" "$out"; exit 1; }

# The named header and the public headers may include SDL, the file-system
# and file-stream libraries, TOML, JSON or Dear ImGui only when they use them
# outside comments; a private header may include them as it likes.
tree5=$(mktemp -d)
trap 'rm -rf "$tree" "$tree2" "$tree3" "$tree4" "$tree5"' EXIT
mkdir -p "$tree5"/{frontend/video,config/toml,launcher/ui}
printf '#pragma once\n#include <SDL.h>\nextern SDL_Window *window;\n' >"$tree5/frontend/video/video.h"
printf "// Public header of frontend/video.\n#include <filesystem>\n#include <fstream>\n" >"$tree5/frontend/video/frame.h"
printf 'std::filesystem::path frame_path();\nstd::ofstream open_frame();\n' >>"$tree5/frontend/video/frame.h"
printf '#include <toml.hpp>\ntoml::table read_toml();\n' >"$tree5/config/toml/toml.h"
printf '#include <imgui.h>\n#include <nlohmann/json.hpp>\n' >"$tree5/launcher/ui/ui_private.h"
printf '#include <imgui.h>\nvoid ui_draw(ImDrawList *list);\n' >"$tree5/launcher/ui/ui.h"
bash "$check" "$tree5" >/dev/null || { echo "FAIL: heavy headers that their header uses were refused"; exit 1; }
printf '#include <nlohmann/json.hpp>\n/* json */\n' >>"$tree5/launcher/ui/ui.h"
printf '#include "core/types/types.h"\n#include <SDL.h>  // SDL_Window\n' >"$tree5/config/toml/toml.h"
if out=$(bash "$check" "$tree5" 2>/dev/null); then
  echo "FAIL: unused heavy headers passed"
  exit 1
fi
want='config/toml/toml.h:2: #include <SDL.h>  // SDL_Window  (uses nothing of it)
launcher/ui/ui.h:3: #include <nlohmann/json.hpp>  (uses nothing of it)'
[[ $out == "$want" ]] || { printf 'FAIL: expected\n%s\ngot\n%s\n' "$want" "$out"; exit 1; }

# Inside core/ a folder includes its own and those below it, and the other
# layers include any core folder; an include of a higher core folder, or of
# one beside it across a "|", fails.
tree6=$(mktemp -d)
trap 'rm -rf "$tree" "$tree2" "$tree3" "$tree4" "$tree5" "$tree6"' EXIT
mkdir -p "$tree6"/{core/types,core/hooks/host_frames,core/cpu,core/bus,core/interp,core/hle,devices/dma}
printf '#include "core/types/types.h"\n' >"$tree6/core/hooks/host_frames/host_frames.cpp"
printf '#include "core/types/types.h"\n' >"$tree6/core/cpu/cycles.cpp"
printf '#include "core/hooks/host_frames/host_frames.h"\n#include "core/types/types.h"\n#include "core/cpu/cpu.h"\n' >"$tree6/core/bus/bus.cpp"
printf '#include "core/bus/bus.h"\n#include "core/types/types.h"\n' >"$tree6/core/interp/interp.cpp"
printf '#include "core/interp/interp.h"\n' >"$tree6/core/hle/hle.cpp"
printf '#include "core/interp/interp.h"\n#include "core/types/types.h"\n' >"$tree6/devices/dma/dma.cpp"
bash "$check" "$tree6" >/dev/null || { echo "FAIL: core includes down its order were refused"; exit 1; }
printf '#include "core/bus/bus.h"  // the gate\n' >>"$tree6/core/hooks/host_frames/host_frames.cpp"
printf '#include "core/irq/irq.h"\n' >>"$tree6/core/cpu/cycles.cpp"
printf '#include "core/hooks/host_frames/host_frames.h"\n' >>"$tree6/core/types/types.h"
printf '#include "core/interp/interp.h"  // the call\n' >>"$tree6/core/bus/bus.cpp"
printf '#include "core/replay/replay.h"\n' >>"$tree6/core/hle/hle.cpp"
if out=$(bash "$check" "$tree6" 2>/dev/null); then
  echo "FAIL: an include of a higher core folder passed"
  exit 1
fi
want='core/bus/bus.cpp:4: #include "core/interp/interp.h"  // the call  (core/bus/ may not include core/interp/)
core/cpu/cycles.cpp:2: #include "core/irq/irq.h"  (core/cpu/ may not include core/irq/)
core/hle/hle.cpp:2: #include "core/replay/replay.h"  (core/hle/ may not include core/replay/)
core/hooks/host_frames/host_frames.cpp:2: #include "core/bus/bus.h"  // the gate  (core/hooks/ may not include core/bus/)
core/types/types.h:1: #include "core/hooks/host_frames/host_frames.h"  (core/types/ may not include core/hooks/)'
[[ $out == "$want" ]] || { printf 'FAIL: expected\n%s\ngot\n%s\n' "$want" "$out"; exit 1; }

# A core object may use what its own folder, those below it and those of its
# bracketed layer define; a symbol defined higher, or beside it across a
# "|", fails naming both sources, unless the allow-list names the use.
tree7=$(mktemp -d)
trap 'rm -rf "$tree" "$tree2" "$tree3" "$tree4" "$tree5" "$tree6" "$tree7"' EXIT
mkdir -p "$tree7"/src/core "$tree7"/build/core
# Writes core/$1 and compiles it into the object CMake would make of it.
object() {
  local o="$tree7/build/core/CMakeFiles/psx_core.dir/$1.o" s="$tree7/src/core/$1"
  mkdir -p "$(dirname "$o")" "$(dirname "$s")"
  printf '%s\n' "$2" >"$s"
  "$cc" -c -o "$o" "$s"
}
object cpu/cycles.c 'int cpu_tick(void) { return 1; } static int s_left = 2; int cpu_left(void) { return s_left; }'
object bus/store.c 'int cpu_tick(void); int g_bus_seen; int bus_store(void) { return cpu_tick() + g_bus_seen; }'
object replay/ring.c 'int replay_note(void) { return 3; }'
object run/run.c 'int bus_store(void); int replay_note(void); int run_turn(void) { return bus_store() + replay_note(); }'
# The object of a source moved away since the build is not read.
object cpu/moved.c 'int bus_store(void); int cpu_moved(void) { return bus_store(); }'
rm "$tree7/src/core/cpu/moved.c"
bash "$check" --objects "$tree7/build" "$tree7/src" >/dev/null ||
  { echo "FAIL: objects that use only what lower folders define were refused"; exit 1; }
mkdir -p "$tree7/empty"
if bash "$check" --objects "$tree7/empty" "$tree7/src" >/dev/null 2>&1; then
  echo "FAIL: a build folder without core objects passed"
  exit 1
fi
# The clock, the interrupt controller and the bus share a link bracket: the
# clock calling the bus and the interrupt controller calling both pass.
object cpu/cycles.c 'int cpu_tick(void) { return 1; } int bus_store(void); int cpu_left(void) { return bus_store(); }'
object irq/vblank.c 'int cpu_tick(void); int bus_store(void); int irq_end(void) { return bus_store() + cpu_tick(); }'
bash "$check" --objects "$tree7/build" "$tree7/src" >/dev/null ||
  { echo "FAIL: a use inside a link bracket was refused"; exit 1; }
# The bus's seen-flag declared in the GTE's header but still defined by the
# bus, a GTE step that calls the bus (the GTE stands between the clock and
# the bus, outside their bracket), and a BIOS service that calls a recorder.
object gte/gte.c 'extern int g_bus_seen; int gte_op(void) { return g_bus_seen; } int bus_store(void); int gte_left(void) { return bus_store(); }'
object hle/bios.c 'int replay_note(void); int hle_call(void) { return replay_note(); }'
if out=$(bash "$check" --objects "$tree7/build" "$tree7/src" 2>/dev/null); then
  echo "FAIL: a symbol used below the folder that defines it passed"
  exit 1
fi
want='core/gte/gte.c: bus_store  (defined in core/bus/store.c; core/gte/ may not use core/bus/)
core/gte/gte.c: g_bus_seen  (defined in core/bus/store.c; core/gte/ may not use core/bus/)
core/hle/bios.c: replay_note  (defined in core/replay/ring.c; core/hle/ may not use core/replay/)'
[[ $out == "$want" ]] || { printf 'FAIL: expected\n%s\ngot\n%s\n' "$want" "$out"; exit 1; }
# Listed uses pass; the rest still fail.
mkdir -p "$tree7/src/scripts"
printf '# a note\ngte bus bus_store\nhle replay replay_note  # the recorder\n' >"$tree7/src/scripts/layer-links-allowed.txt"
out=$(bash "$check" --objects "$tree7/build" "$tree7/src" 2>/dev/null) && { echo "FAIL: an unlisted use passed"; exit 1; }
want='core/gte/gte.c: g_bus_seen  (defined in core/bus/store.c; core/gte/ may not use core/bus/)'
[[ $out == "$want" ]] || { printf 'FAIL: expected\n%s\ngot\n%s\n' "$want" "$out"; exit 1; }
# The flag's definition moved down with its declaration passes.
object gte/gte.c 'int g_bus_seen; int gte_op(void) { return g_bus_seen; } int bus_store(void); int gte_left(void) { return bus_store(); }'
object bus/store.c 'int cpu_tick(void); extern int g_bus_seen; int bus_store(void) { return cpu_tick() + g_bus_seen; }'
bash "$check" --objects "$tree7/build" "$tree7/src" >/dev/null ||
  { echo "FAIL: a definition moved down with its declaration was refused"; exit 1; }
echo "ok"
