#!/usr/bin/env bash
# Installs the Debian 12 packages Lumora builds, runs and is tested with, when any is missing.
set -euo pipefail

# Usage: tools/setup-debian.sh [--tests]   (--tests adds what the test command needs)
# Building and running: the compiler and Qt, the fonts the window draws with, the desktop's
# file-type tools, GLib (the desktop's recent files), Qt's file-engine header (file names that are not UTF-8), Qt's own translations, and dpkg-shlibdeps (with file) for the .deb that cpack builds.
PACKAGES=(cmake make g++ qt6-base-dev qt6-base-private-dev libxkbcommon-dev libssl-dev
          fonts-nanum fonts-unfonts-core fonts-dejavu-core xdg-utils shared-mime-info dpkg-dev file
          libglib2.0-dev pkg-config qt6-translations-l10n)
if [ "${1:-}" = "--tests" ]; then
  # Test and benchmark libraries, the fuzz compiler, PDF read-back, peak-memory figures.
  PACKAGES+=(libgtest-dev libbenchmark-dev clang poppler-utils time ccache)
  # A real X display with a window manager, real input events and window inspection.
  PACKAGES+=(xvfb xauth openbox xdotool x11-utils)
  # The X selections read back as another program reads them; a notification area for the tray.
  PACKAGES+=(xclip trayer)
  # Validators of the installed desktop entry, metainfo and .deb, the man page reader; the
  # file-access trace of an installed copy.
  PACKAGES+=(desktop-file-utils appstream strace lintian man-db)
  # An OCR engine with a Korean model that reads the drawn glyphs, and its English one that
  # reads back the window's figures.
  PACKAGES+=(tesseract-ocr tesseract-ocr-kor tesseract-ocr-eng)
  # Assistive technology's view of the window: the AT-SPI bus and its Python client.
  PACKAGES+=(at-spi2-core python3-pyatspi dbus)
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
