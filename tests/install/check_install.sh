#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks the installed tree:
# programs, desktop entry, AppStream data, MIME type, icons, manual page.
set -euo pipefail
build="$1"
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr/local >/dev/null
root="$dest/usr/local"
expected=(
  bin/gorvane
  bin/gorvane-cli
  libexec/gorvane/gorvane-cli-print
  share/applications/org.gorvane.Gorvane.desktop
  share/metainfo/org.gorvane.Gorvane.metainfo.xml
  share/mime/packages/gorvane.xml
  share/icons/hicolor/scalable/apps/org.gorvane.Gorvane.svg
  share/man/man1/gorvane-cli.1
  share/gorvane/sample-family.ged
)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/org.gorvane.Gorvane.png"); done
status=0
for f in "${expected[@]}"; do
  if [[ ! -e "$root/$f" ]]; then echo "missing: $f"; status=1; fi
done
grep -q '^MimeType=application/x-gedcom;' "$root/share/applications/org.gorvane.Gorvane.desktop" || { echo "desktop entry: no GEDCOM type"; status=1; }
grep -q '^Exec=gorvane %f' "$root/share/applications/org.gorvane.Gorvane.desktop" || { echo "desktop entry: no %f"; status=1; }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/org.gorvane.Gorvane.desktop" || status=1
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/share/metainfo/org.gorvane.Gorvane.metainfo.xml" >/dev/null || status=1
fi
# The installed command line finds its print program in libexec.
"$root/bin/gorvane-cli" --version | grep -q '^gorvane-cli (Gorvane) ' || { echo "gorvane-cli --version"; status=1; }
# The manual page and the AppStream data carry the version project() gives.
version="$("$root/bin/gorvane-cli" --version | sed 's/.* //')"
grep -q "\"Gorvane $version\"" "$root/share/man/man1/gorvane-cli.1" || { echo "manual page version"; status=1; }
grep -q "<release version=\"$version\"" "$root/share/metainfo/org.gorvane.Gorvane.metainfo.xml" \
  || { echo "AppStream release version"; status=1; }
out="$dest/tree.pdf"
if ! "$root/bin/gorvane-cli" print tree "$root/share/gorvane/sample-family.ged" 1 --pdf "$out" >/dev/null 2>&1 \
   || [[ ! -s "$out" ]]; then
  echo "installed gorvane-cli could not print through gorvane-cli-print"; status=1
fi
[[ $status == 0 ]] && echo "install tree complete"
exit $status
