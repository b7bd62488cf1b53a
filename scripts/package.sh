#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages pebblejar and pebblejar-data (dpkg-buildpackage
# on a copy of the source under build/deb/, so that nothing is written beside
# or above the working tree), holds them to lintian (no error, no warning),
# then installs them into a scratch root, runs the installed toy there and
# purges them again (tests/packaging/CheckDebianPackages.cmake).
# The packages end up in build/deb/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

version=$(dpkg-parsechangelog -S Version)
out=build/deb
source="$out/source/pebblejar-$version"
rm -rf "$out"
mkdir -p "$source"
# The files of the checkout as they are now, tracked or new, without what git ignores (the builds).
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    [ -e "$file" ] && printf '%s\0' "$file"
  done | xargs -0 cp --parents -t "$source"

# All cores unless the caller set Debian's own build options.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$source" && dpkg-buildpackage -b -us -uc)
mv "$out"/source/*.deb "$out"/source/*.buildinfo "$out"/source/*.changes "$out"/
rm -rf "$out/source"

changes=$(echo "$out"/pebblejar_"$version"_*.changes)
lintian --fail-on error,warning --display-info "$changes"
echo "lintian: no error and no warning in $changes"

cmake -DDEB_DIR="$out" -DVERSION="$version" -DWORK_DIR="$out/check" \
  -P tests/packaging/CheckDebianPackages.cmake
