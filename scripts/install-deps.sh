#!/bin/sh
# Installs what building and testing need, from Debian 12's packages.
set -eu
packages="build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev libicu-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libxcb1-dev libstartup-notification0-dev libglib2.0-dev libsqlite3-dev libxxhash-dev dbus-daemon
  desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin appstream
  librsvg2-bin help2man man-db file dpkg-dev lintian zsh fish"
if [ "$(id -u)" -ne 0 ]; then
  sudo=sudo
else
  sudo=
fi
missing=$(for p in $packages; do dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"; done)
if [ -n "$missing" ]; then
  echo "Installing: $missing"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi
