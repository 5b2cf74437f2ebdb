#!/usr/bin/env bash
# Builds the Debian packages into build-package/: poteden (the program, its menu
# entry and icons) and poteden-dev (the engine library for other programs).
# Install the program with: sudo apt-get install ./build-package/poteden_*.deb
# Ends with lintian, and fails when it finds any error or warning in either package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh lintian
build=build-package
# Debian's hardening flags (read-only relocations bound at start, fortified
# functions, stack protector), as Debian's own tools would build a package; given
# on every run, as CMake would read them from the environment only the first time.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
cmake --build "$build"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
for deb in "$build"/*.deb; do
  echo "$deb"
  dpkg-deb -f "$deb" Package Version Depends | sed 's/^/  /'
done
lintian --fail-on error,warning "$build"/*.deb
echo "lintian: no error and no warning"
