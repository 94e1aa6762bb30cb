#!/bin/sh
# tools/rooms over a small tree of its own: it passes a clean one, and fails an include that runs up the floors, one
# written from beside the file, and a function that a room's library leaves to a room above it.
#   rooms_fixture.sh TOOLS_ROOMS CXX
set -eu
rooms=$1
cxx=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# expect_failure TEXT ARGUMENTS...: tools/rooms must fail and say TEXT.
expect_failure() {
  want=$1
  shift
  if said=$("$rooms" "$@"); then
    echo "tools/rooms $* passed"
    exit 1
  fi
  case $said in
    *"$want"*) ;;
    *) echo "tools/rooms $* said: $said" && exit 1 ;;
  esac
}

mkdir -p "$tree/src/state" "$tree/src/widgets"
printf '#pragma once\nint stored();\n' >"$tree/src/state/stored.h"
printf '#pragma once\n#include "state/stored.h"\nint label();\n' >"$tree/src/widgets/label.h"
"$rooms" --src "$tree/src" --check

printf '#pragma once\n#include "../state/stored.h"\n' >"$tree/src/widgets/beside.h"
expect_failure 'src/widgets/beside.h includes "../state/stored.h", which is not written from src/' --src "$tree/src" --check
rm "$tree/src/widgets/beside.h"
printf '#include "stored.h"\n' >"$tree/src/state/beside.cpp"
expect_failure 'src/state/beside.cpp includes "stored.h", which is not written from src/' --src "$tree/src" --check
rm "$tree/src/state/beside.cpp"
printf '#include "widgets/label.h"\n' >"$tree/src/state/up.cpp"
expect_failure 'src/state/up.cpp includes widgets/label.h, a room above its own' --src "$tree/src" --check
rm "$tree/src/state/up.cpp"

# A declaration written by hand reaches past the include roots; only the libraries show it.
mkdir "$tree/lib"
for room in $("$rooms" --floors); do ar rc "$tree/lib/lib$room.a"; done
printf 'int widgetCount() { return 1; }\n' >"$tree/widgets.cpp"
"$cxx" -c "$tree/widgets.cpp" -o "$tree/widgets.o"
ar rc "$tree/lib/libwidgets.a" "$tree/widgets.o"
"$rooms" --links "$tree/lib"
printf 'int widgetCount();\nint stored() { return widgetCount(); }\n' >"$tree/state.cpp"
"$cxx" -c "$tree/state.cpp" -o "$tree/state.o"
ar rc "$tree/lib/libstate.a" "$tree/state.o"
expect_failure 'state leaves to widgets: widgetCount()' --links "$tree/lib"
