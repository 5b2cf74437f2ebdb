#!/usr/bin/env bash
# Builds the Debian packages into build-package/: poteden (the program, its help
# program, menu entry and icons) and poteden-dev (the engine library for other
# programs). Only what the packages hold is built, with as many jobs as the
# machine has processors; the tests and benchmarks are left out.
# Install the program with: sudo apt-get install ./build-package/poteden_*.deb
# Ends with lintian, and fails when it finds any error or warning in either
# package, or any tag that its pedantic checks give.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh lintian
build=build-package
# Debian's hardening flags (read-only relocations bound at start, fortified
# functions, stack protector), as Debian's own tools would build a package; given
# on every run, as CMake would read them from the environment only the first time.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
  "${launcher[@]}" -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
lintian --pedantic --fail-on error,warning,pedantic "$build"/*.deb
echo "lintian --pedantic: no error, no warning and no pedantic tag"
echo
echo "The packages are in $(realpath "$build"):"
for deb in "$build"/*.deb; do
  echo "  $(realpath "$deb")"
  dpkg-deb -f "$deb" Package Version Depends Recommends | sed 's/^/    /'
done
echo "Install the program with: sudo apt-get install $(realpath "$build")/poteden_*.deb"
