#!/usr/bin/env bash
# Installs the built program as users get it (into a --prefix, into a DESTDIR, from the .deb),
# then runs each installed copy as an ordinary user with the source and build trees hidden in
# a private mount namespace, and checks what it shows, where it reads and where it writes.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli dpkg-shlibdeps lintian strace unshare setpriv iconv; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup-debian.sh --tests installs it)"
done
unshare -m true 2>/dev/null || { echo "SKIP: no private mount namespace here"; exit 77; }

scratch=$(mktemp -d /tmp/lumora-install-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
app=org.lumora.Lumora

desktop-file-validate "$source/packaging/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$build/packaging/$app.metainfo.xml" || fail "metainfo"

# The three installations.
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
DESTDIR="$scratch/destdir" cmake --install "$build" >/dev/null
cached_prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/*.deb)
dpkg-deb -x "$deb" "$scratch/debroot"

# The .deb depends on Debian's own packages, as dpkg-shlibdeps found them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | grep -q 'libqt6widgets6' || fail "the .deb does not depend on Qt's widgets"
for package in $(echo "$depends" | tr ',' '\n' | sed 's/(.*)//; s/|.*//'); do
  dpkg-query -W "$package" >/dev/null 2>&1 || fail "dependency $package is no Debian package installed here"
done

# Debian's checks of the package: no error and no warning.
lintian --tag-display-limit 0 "$deb" >"$scratch/lintian" 2>&1 || true
cat "$scratch/lintian"
! grep -q '^[EW]: ' "$scratch/lintian" || fail "lintian finds errors or warnings in the .deb"

# One version everywhere: the program's, the package's, the metainfo's and the man page's.
version=$("$build/app/lumora" --version)
version=${version#lumora }
[ "$(dpkg-deb -f "$deb" Version)" = "${version// /}-1" ] || fail "the package's version is not $version"
grep -q "<release version=\"${version// /}\"" "$scratch/debroot/usr/share/metainfo/$app.metainfo.xml" ||
  fail "the metainfo's release is not $version"
zcat "$scratch/debroot/usr/share/man/man1/lumora.1.gz" | grep -q "^\.TH LUMORA 1 .*\"Lumora $version\"" ||
  fail "the man page is not of version $version"

# A Japanese document in Shift-JIS, and what the viewer shows of it (the build tree's program
# with the kanji table).
mkdir "$scratch/doc"
iconv -f UTF-8 -t CP932 "$source/tests/data/prose/ja-apt.txt" >"$scratch/doc/ja.txt"
LUMORA_HOME="$scratch/doc" "$build/app/lumora" --cat "$scratch/doc/ja.txt" >"$scratch/doc/expected.txt"
grep -qx '  欠落:' "$scratch/doc/expected.txt" || fail "the build tree's program shows no kanji"
chmod -R a+rX "$scratch"

# Runs an installed program as nobody, with the source and build trees hidden, its file
# accesses traced. Output in $scratch/out, errors in $scratch/err, the trace in $scratch/trace.
run_installed() {
  local home=$1
  shift
  unshare -m -- bash -c 'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@"' _ \
    "$build" "$source" \
    strace -f -qq -e trace=%file -o "$scratch/trace" \
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 \
    "$@" >"$scratch/out" 2>"$scratch/err"
}

check_root() {
  local name=$1 root=$2
  echo "== $name: $root"
  for file in bin/lumora "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml" \
              "share/icons/hicolor/scalable/apps/$app.svg" "share/icons/hicolor/16x16/apps/$app.png" \
              "share/icons/hicolor/256x256/apps/$app.png" share/man/man1/lumora.1.gz \
              share/bash-completion/completions/lumora share/lumora/Kanji.tbl share/lumora/help/LumHelp.txt; do
    [ -e "$root/$file" ] || fail "$name: $file is not installed"
  done
  [ ! -e "$root/bin/Lumora.portable" ] || fail "$name: an installed copy is marked portable"
  desktop-file-validate "$root/share/applications/$app.desktop" || fail "$name: desktop entry"
  appstreamcli validate --no-net "$root/share/metainfo/$app.metainfo.xml" >/dev/null || fail "$name: metainfo"

  local home="$scratch/home-$name"
  mkdir "$home" && chown nobody:nogroup "$home"
  find "$root" -printf '%p %s %T@\n' | sort >"$scratch/before"

  run_installed "$home" "$root/bin/lumora" --help || fail "$name: --help"
  "$source/tests/install/command_line_docs_test.sh" "$root/bin/lumora" "$root/share/man/man1/lumora.1.gz" \
    "$root/share/bash-completion/completions/lumora" || fail "$name: --help, man page and completion disagree"
  run_installed "$home" "$root/bin/lumora" --info "$scratch/doc/ja.txt" || fail "$name: --info: $(cat "$scratch/err")"
  grep -q 'name=S-JIS' "$scratch/out" || fail "$name: --info: $(cat "$scratch/out")"
  run_installed "$home" "$root/bin/lumora" --cat "$scratch/doc/ja.txt" || fail "$name: --cat"
  [ ! -s "$scratch/err" ] || fail "$name: --cat said: $(cat "$scratch/err")"
  cmp -s "$scratch/out" "$scratch/doc/expected.txt" || fail "$name: --cat shows the text differently"

  # Read: the kanji table of this installation. Written: only the user's own folders, if any.
  grep -q "\"$root/share/lumora/Kanji.tbl\".*= [0-9]" "$scratch/trace" || fail "$name: Kanji.tbl not read from $root/share/lumora"
  ! grep -q "$source\|$build" "$scratch/trace" || fail "$name: looked into the source or build tree"
  local writes
  writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|mkdir|rename|unlink' "$scratch/trace" | grep -v ' = -1 ' |
           grep -oE '"[^"]*"' | tr -d '"' | grep -v "^$home/\|^/dev/\|^/proc/" || true)
  [ -z "$writes" ] || fail "$name: wrote outside the user's folders: $writes"
  # The windowless commands keep no settings: they make no settings folder either.
  [ ! -e "$home/.config/lumora" ] || fail "$name: a windowless command made ~/.config/lumora"
  find "$root" -printf '%p %s %T@\n' | sort | cmp -s - "$scratch/before" || fail "$name: the installation changed"
}

check_root prefix "$scratch/prefix"
check_root destdir "$scratch/destdir$cached_prefix"
check_root deb "$scratch/debroot/usr"
echo "installed copies: 3 passed, 0 failed"
