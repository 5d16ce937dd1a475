#!/usr/bin/env bash
# Installs the Debian packages that the build needs, and any named as arguments, if they are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkgconf qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgtest-dev
  libgmock-dev libxlsxwriter-dev zlib1g-dev libfreexl-dev fonts-liberation fonts-font-awesome
  fonts-dejavu-core fonts-crosextra-carlito xdg-utils "$@"
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install --yes --no-install-recommends "${missing[@]}"
