#!/usr/bin/env bash
# What the compiler reads: preprocessed bytes and project headers per file,
# with each file's own flags from compile_commands.json, over a fixed sample
# of runtime sources, over sixty translated files as the program compiles
# them (the translated library's entries, not the listing check's), and over
# sixty of their tests.
# Usage: header-cost.sh [build folder] [jobs]   (default build/test-nosan, 4)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/test-nosan}
jobs=${2:-4}
db=$build/compile_commands.json
[[ -f $db ]] || { echo "header-cost: no $db (configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)" >&2; exit 2; }

# Thirty runtime sources drawn once with a fixed seed (shuf -n 30 over the
# sorted .cpp files outside translated/, tests/, bench/ and tools/); kept as a
# list so that later runs measure the same files.
sample='
config/game_options/game_options_json.cpp
core/cpu/cycles.cpp
core/cpu/mem_timing.cpp
core/dispatch/scheduler.cpp
core/gte/pgxp.cpp
core/hooks/savestate_hooks/savestate_hooks.cpp
core/interp/dirty_ram/dirty_ram_xprobe.cpp
core/netplay/netplay_session_null.cpp
debug/commands/command_table.cpp
debug/commands/input_override_commands.cpp
debug/server/listener.cpp
devices/sio/pad_protocol.cpp
devices/sio/sio_ports.cpp
disc/cdrom/cdrom_bisect.cpp
disc/cdrom/cdrom_commands.cpp
disc/cdrom/cdrom_savestate_boost.cpp
disc/image/iso_chd.cpp
disc/image/iso_subq.cpp
frontend/bios_path/bios_path.cpp
gpu/gl/interp/gl_interp_hist.cpp
gpu/sw/sw_texture.cpp
gpu/trace/gpu_trace_ring.cpp
launcher/binds/gb_store.cpp
launcher/binds/n64_store.cpp
launcher/model/model_view.cpp
launcher/window/pickers.cpp
overlay/codegen_host/bios_choice.cpp
platform/fatal_halt/fatal_halt.cpp
savestate/rewind/rewind_poll.cpp
savestate/selfcheck/selfcheck_config.cpp
'

# One line per file: "<bytes> <project headers> <file>". The compile command
# of the file's entry (its program entry, else its first) is rerun with -E,
# its output counted, and its dependency list kept to the headers under the
# source root or the build folder (those the build writes are read too).
measure_py=$(cat <<'EOF'
import json, os, shlex, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor
db, root, build, jobs = sys.argv[1], sys.argv[2], os.path.realpath(sys.argv[3]), int(sys.argv[4])
want = [l.strip() for l in sys.stdin if l.strip()]
# A translated file's program entry compiles a wrapper in the build folder
# (.../xl_files/<file>) that includes it; that entry stands for the file.
cmds, program = {}, {}
for e in json.load(open(db)):
    f = os.path.relpath(e["file"], root)
    args = e.get("arguments") or shlex.split(e["command"])
    if "/xl_files/" in e["file"]:
        program[e["file"].split("/xl_files/", 1)[1]] = (e["directory"], args)
    elif f not in cmds:
        cmds[f] = (e["directory"], args)
cmds.update(program)

def one(f):
    if f not in cmds:
        return f"- - {f}"
    d, args = cmds[f]
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a.startswith("-g"):
            continue
        out.append(a)
    with tempfile.NamedTemporaryFile(suffix=".d") as dep:
        p = subprocess.run(out + ["-E", "-MD", "-MF", dep.name, "-o", "-"], cwd=d,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        if p.returncode != 0:
            return f"! ! {f}"
        text = open(dep.name).read().replace("\\\n", " ").split(":", 1)[1].split()
    src = os.path.join(root, f)
    heads = {os.path.normpath(os.path.join(d, h)) for h in text}
    ours = lambda h: h.startswith(root + "/") or h.startswith(build + "/")
    heads = {h for h in heads if ours(os.path.realpath(h)) and h != src and "/xl_files/" not in h}
    return f"{len(p.stdout)} {len(heads)} {f}"

with ThreadPoolExecutor(jobs) as pool:
    for line in pool.map(one, want):
        print(line)
EOF
)
measure() { python3 -c "$measure_py" "$db" "$root" "$build" "$jobs"; }

summary() {
  awk -v what="$1" '
    $1 == "-" { print "header-cost: not in the build: " $3 > "/dev/stderr"; next }
    $1 == "!" { print "header-cost: does not preprocess: " $3 > "/dev/stderr"; next }
    { bytes += $1; heads += $2; if ($2 > most) most = $2; ++n }
    END { if (n) printf "%-22s %5d files %12d bytes (%8.1f KiB a file) %6.1f project headers a file, at most %d\n",
                        what, n, bytes, bytes / n / 1024, heads / n, most }'
}

cd "$root"
runtime=$(measure <<<"$sample")
if [[ ${HEADER_COST_DETAIL:-0} == 1 ]]; then echo "$runtime"; fi
summary "runtime sample" <<<"$runtime"
# Sixty files of a sorted list: every n-th from the first.
sixty() { awk '{ f[NR] = $0 } END { n = int(NR / 60); if (n < 1) n = 1; for (i = 1; i <= NR && k < 60; i += n) { print f[i]; ++k } }'; }
translated=$(git ls-files 'translated/bios/*/*.cpp' 'translated/game/*/*.cpp' | sort | sixty | measure)
tests=$(git ls-files 'tests/translated/bios/*.cpp' 'tests/translated/game/*.cpp' | sort | sixty | measure)
if [[ ${HEADER_COST_DETAIL:-0} == 1 ]]; then echo "$translated"; echo "$tests"; fi
summary "translated (program)" <<<"$translated"
summary "translated tests" <<<"$tests"
