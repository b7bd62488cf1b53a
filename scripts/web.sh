#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the toy for the browser into build/web/: SDL2 and Box2D from their
# Debian source packages with emscripten (once, kept in build/web-deps/), the
# pictures and sounds with the native generators (build/web-native/), then the
# toy itself (build/web-wasm/) with its page, manifest and service worker.
#
#   scripts/web.sh                       build
#   scripts/web.sh --serve [--port N]    build, then serve build/web/ on 127.0.0.1
#   scripts/web.sh --serve --lan         the same on every interface (a phone on this network)
#   scripts/web.sh --bench               also the play frame-rate benchmark, into build/web-bench/
set -euo pipefail
cd "$(dirname "$0")/.."

serve=false
bench=false
host=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=true ;;
    --lan) host=0.0.0.0 ;;
    --bench) bench=true ;;
    --port)
      [[ "${2:-}" =~ ^[0-9]+$ ]] || { echo "web.sh: --port wants a number" >&2; exit 2; }
      port=$2
      shift
      ;;
    *) echo "web.sh: unknown option $1 (--serve, --lan, --port N, --bench)" >&2; exit 2 ;;
  esac
  shift
done

scripts/install-deps.sh
# emscripten's JavaScript optimizer finds acorn through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
root=$PWD
deps=$root/build/web-deps
prefix=$deps/prefix

# The libraries, built once: the same versions Debian 12 ships for the desktop.
build_deps() {
  mkdir -p "$deps/apt/lists/partial" "$deps/src"
  # The mirror the system's own sources name (one-line or deb822 form).
  local mirror
  mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
           grep -v '^[[:space:]]*#' | grep -oE 'https?://[^ ]+/debian/?( |$)' | head -n 1 || true)
  echo "deb-src ${mirror:-http://deb.debian.org/debian} bookworm main" > "$deps/apt/sources.list"
  local apt_options=(-o "Dir::Etc::SourceList=$deps/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
                     -o "Dir::State::Lists=$deps/apt/lists")
  if ! ls "$deps"/src/libsdl2_*.orig.tar.gz "$deps"/src/box2d_*.orig.tar.gz >/dev/null 2>&1; then
    apt-get "${apt_options[@]}" update
    (cd "$deps/src" && apt-get "${apt_options[@]}" source --download-only libsdl2 box2d)
  fi
  for tarball in "$deps"/src/libsdl2_*.orig.tar.gz "$deps"/src/box2d_*.orig.tar.gz; do
    tar -xzf "$tarball" -C "$deps/src"
  done
  local sdl box2d
  sdl=$(ls -d "$deps"/src/SDL2-*/ | head -n 1)
  box2d=$(ls -d "$deps"/src/box2d-*/ | head -n 1)
  emcmake cmake -S "$sdl" -B "$deps/build/sdl" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
  cmake --build "$deps/build/sdl" -j "$jobs"
  cmake --install "$deps/build/sdl"
  emcmake cmake -S "$box2d" -B "$deps/build/box2d" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix"
  cmake --build "$deps/build/box2d" -j "$jobs"
  cmake --install "$deps/build/box2d"
  # The header-only libraries from the Debian packages, and stb's code, which the
  # desktop takes from libstb.so.
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$prefix/share/cmake"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  cp -r /usr/include/stb "$prefix/include/"
  printf '%s\n' '#define STB_IMAGE_IMPLEMENTATION' '#include <stb/stb_image.h>' \
    '#define STB_IMAGE_WRITE_IMPLEMENTATION' '#include <stb/stb_image_write.h>' \
    '#include <stb/stb_vorbis.h>' > "$deps/build/stb.c"
  emcc -O2 -I"$prefix/include" -c "$deps/build/stb.c" -o "$deps/build/stb.o"
  emar rcs "$prefix/lib/libstb.a" "$deps/build/stb.o"
  printf '%s\n' "prefix=$prefix" 'Name: stb' 'Description: stb single-file libraries' 'Version: 0.0' \
    "Libs: -L$prefix/lib -lstb" "Cflags: -I$prefix/include/stb" > "$prefix/lib/pkgconfig/stb.pc"
  touch "$prefix/.built"
}
[ -f "$prefix/.built" ] || build_deps

# Pictures, sounds (Ogg Vorbis) and the translations' catalogues come from the
# native build, as for the desktop.
cmake -S . -B build/web-native -G Ninja -DCMAKE_BUILD_TYPE=Release -DPEBBLEJAR_TESTS=OFF -DPEBBLEJAR_BENCH=OFF >/dev/null
cmake --build build/web-native -j "$jobs" --target pj_resources pj_sounds pj_voices pj_data pj_catalogs

# The pack is the generators' Resources/ as it is; the program relinks when any
# of it changed.
resources=$root/build/web-native/Resources
stamp=$root/build/web-native/pack.stamp
if [ ! -f "$stamp" ] || [ -n "$(find "$resources" build/web-native/locale -newer "$stamp" -print -quit)" ]; then
  touch "$stamp"
fi

export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
emcmake cmake -S . -B build/web-wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DPEBBLEJAR_TESTS=OFF \
  -DPEBBLEJAR_BENCH=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" -DPEBBLEJAR_WEB_DEPS="$prefix" \
  -DPEBBLEJAR_WEB_RESOURCES="$resources" -DPEBBLEJAR_WEB_OUT="$root/build/web" >/dev/null
cmake --build build/web-wasm -j "$jobs" --target pebblejar_web
if $bench; then
  cmake --build build/web-wasm -j "$jobs" --target pj_web_bench
  mkdir -p build/web-bench/fonts
  cp web/index.html web/page.js build/web-bench/
  cp /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf build/web-bench/fonts/
fi

# The page around the program: the web fonts, the icons, the manifest, and the
# service worker with the list of every file and a version that changes with them.
out=$root/build/web
mkdir -p "$out/fonts" "$out/icons"
cp web/index.html web/page.js web/manifest.webmanifest "$out/"
cp /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf "$out/fonts/"
for size in 128 256 512; do
  cp "build/web-native/icons/hicolor/${size}x${size}/apps/com.lumowick.pebblejar.png" "$out/icons/icon-$size.png"
done
cp build/web-native/icons/hicolor/scalable/apps/com.lumowick.pebblejar.svg "$out/icons/icon.svg"
files=$(cd "$out" && find . -type f ! -name sw.js ! -name '*.png.tmp' | sed 's|^\./||' | sort)
version=$(cd "$out" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)
list=$(echo "$files" | sed 's/.*/  "&",/')
python3 - "$out/sw.js" "$version" "$list" <<'PY'
import sys
path, version, files = sys.argv[1:]
text = open("web/sw.js").read().replace("@VERSION@", version).replace("  @FILES@", files)
open(path, "w").write(text)
PY
echo "web: build/web/ ($(du -sh "$out" | cut -f1), version $version)"

if $serve; then
  echo "Serving build/web/ at http://$host:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind "$host" --directory build/web "$port"
fi
