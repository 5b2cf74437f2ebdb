#!/usr/bin/env bash
# Installs the Debian packages that building, testing and looking at poteden need.
# Only what is missing is installed; apt runs through sudo when we are not root.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
  qt6-image-formats-plugins libqt6svg6
  libbenchmark-dev libx11-dev libxcb-randr0-dev
  openbox x11-utils x11-xserver-utils at-spi2-core dbus-daemon dbus-bin
  xvfb xauth xdotool file desktop-file-utils appstream dpkg-dev man-db
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
fi
