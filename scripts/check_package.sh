#!/usr/bin/env bash
# Holds the Debian package to what a distribution asks of one:
#
#   scripts/check_package.sh BUILD_DIR
#
# Makes the package of the configured and built tree BUILD_DIR with
# `cpack -G DEB` (into a folder of its own), then checks that
#   - lintian reports no error and no warning on it;
#   - it installs the menu entry and, beside it, the AppStream metainfo that
#     launches that entry, and appstreamcli accepts the metainfo as installed
#     (offline: screenshots and links are not fetched).
# Needs lintian and appstream (./geomer test installs them).
set -euo pipefail
BUILD=$(readlink -f "${1:?usage: check_package.sh BUILD_DIR}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

(cd "$BUILD" && cpack -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || {
  cat "$WORK/cpack.log" >&2
  echo "check_package: cpack failed" >&2
  exit 1
}
debs=("$WORK"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "check_package: no single .deb made" >&2; exit 1; }
DEB=${debs[0]}

status=0
# lintian says that running as root is not recommended; that is no finding.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$DEB" 2> >(grep -v 'root privileges' >&2); then
  echo "check_package: lintian found errors or warnings in $(basename "$DEB")" >&2
  status=1
fi

dpkg-deb -x "$DEB" "$WORK/root"
shopt -s nullglob
metainfo=("$WORK"/root/usr/share/metainfo/*.metainfo.xml)
if [[ ${#metainfo[@]} -ne 1 ]]; then
  echo "check_package: the package holds ${#metainfo[@]} metainfo files, not one" >&2
  exit 1
fi
if ! appstreamcli validate --no-net --pedantic "${metainfo[0]}"; then
  echo "check_package: appstreamcli does not accept $(basename "${metainfo[0]}")" >&2
  status=1
fi
# The entry the software centre launches is the menu entry of the package.
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "${metainfo[0]}")
if [[ -z $launchable || ! -f $WORK/root/usr/share/applications/$launchable ]]; then
  echo "check_package: the metainfo launches '$launchable', which the package does not install" >&2
  status=1
fi
exit "$status"
