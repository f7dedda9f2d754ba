#!/usr/bin/env bash
# Installs the Debian 12 packages Lumora builds, runs and is tested with, when any is missing.
set -euo pipefail

# Usage: tools/setup-debian.sh [--tests]   (--tests adds what the test command needs)
PACKAGES=(cmake make g++ qt6-base-dev libxkbcommon-dev libgtest-dev libbenchmark-dev
          fonts-nanum fonts-unfonts-core fonts-dejavu-core unifont xvfb xauth poppler-utils clang libssl-dev time xdg-utils shared-mime-info)
if [ "${1:-}" = "--tests" ]; then
  # A real X display with a window manager, real input events and window inspection; an OCR
  # engine with a Korean model that reads the drawn glyphs.
  PACKAGES+=(openbox xdotool x11-utils ccache tesseract-ocr tesseract-ocr-kor)
fi

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
