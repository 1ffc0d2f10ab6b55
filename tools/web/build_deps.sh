#!/usr/bin/env bash
# Builds the C and C++ libraries of the browser build for WebAssembly, from Debian's own source
# packages (apt's source download, no root needed, nothing from emscripten's online ports):
# SDL2, SDL_mixer (its built-in OGG decoder), Bullet's collision world, SQLite and Dear ImGui.
# The result is kept outside the clone, in a folder named after the source versions and this
# script, so a later build (or another clone, or CI) reuses it. Prints that folder on stdout.
#   tools/web/build_deps.sh            build if missing, print the prefix
# IRONHAUL_WEB_CACHE overrides the cache root (default ~/.cache/ironhaul-web).
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
CACHE="${IRONHAUL_WEB_CACHE:-$HOME/.cache/ironhaul-web}"
SOURCES=(libsdl2 libsdl2-mixer bullet sqlite3 imgui)
mkdir -p "$CACHE/apt/lists/partial" "$CACHE/apt/cache/archives/partial"

# A private apt configuration: Debian's source lists for this release, lists and downloads in the cache.
CODENAME="$(. /etc/os-release && echo "$VERSION_CODENAME")"
cat > "$CACHE/apt/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $CODENAME main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $CODENAME-security main
LIST
APT=(apt-get -q -o "Dir::Etc::SourceList=$CACHE/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
  -o "Dir::State::Lists=$CACHE/apt/lists" -o "Dir::Cache=$CACHE/apt/cache" -o Debug::NoLocking=1
  -o APT::Sandbox::User=root)
log() { echo "web deps: $*" >&2; }

if [ -z "$(ls -A "$CACHE/apt/lists" 2>/dev/null | grep -v partial)" ]; then
  "${APT[@]}" update >&2
fi
versions=()
for s in "${SOURCES[@]}"; do
  v="$("${APT[@]}" source --print-uris "$s" 2>/dev/null | awk '/\.dsc/ {print $2}' | head -1)"
  [ -n "$v" ] || { log "no source package $s (apt source lists in $CACHE/apt)"; exit 1; }
  versions+=("$v")
done
key="$( (printf '%s\n' "${versions[@]}"; emcc --version | head -1; cat "${BASH_SOURCE[0]}") | sha256sum | cut -c1-16)"
PREFIX="$CACHE/prefix-$key"
if [ -f "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi

log "building ${versions[*]} into $PREFIX (once; later builds reuse it)"
WORK="$CACHE/work-$key"
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK" "$PREFIX/lib" "$PREFIX/include"
cd "$WORK"
"${APT[@]}" source "${SOURCES[@]}" >/dev/null 2>&1 || "${APT[@]}" source "${SOURCES[@]}" >&2
src() { find "$WORK" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
JOBS="$(nproc)"
CMAKE=(emcmake cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF)

log "SDL2"
"${CMAKE[@]}" -S "$(src libsdl2)" -B b-sdl -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >/dev/null
ninja -C b-sdl -j "$JOBS" install >/dev/null

log "SDL_mixer (OGG through its built-in decoder)"
"${CMAKE[@]}" -S "$(src libsdl2-mixer)" -B b-mixer -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF >/dev/null
ninja -C b-mixer -j "$JOBS" install >/dev/null

log "Bullet (collision world and its maths)"
"${CMAKE[@]}" -S "$(src bullet)" -B b-bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
  -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON \
  -DUSE_GRAPHICAL_BENCHMARK=OFF -DBULLET2_MULTITHREADING=OFF >/dev/null
ninja -C b-bullet -j "$JOBS" BulletCollision LinearMath >/dev/null
cp b-bullet/src/BulletCollision/libBulletCollision.a b-bullet/src/LinearMath/libLinearMath.a "$PREFIX/lib/"
mkdir -p "$PREFIX/include/bullet"
(cd "$(src bullet)/src" && find BulletCollision LinearMath btBulletCollisionCommon.h -name '*.h' -exec cp --parents {} "$PREFIX/include/bullet/" \;)

log "SQLite (the amalgamation made by its own build, compiled for WebAssembly)"
mkdir -p b-sqlite
(cd b-sqlite && "$(src sqlite3)/configure" --disable-tcl >/dev/null && make -j "$JOBS" sqlite3.c >/dev/null)
# No write-ahead log in the browser: its shared-memory index needs a real mmap, and the rollback
# journal keeps the same all-or-nothing commits on the in-memory files that IndexedDB stores.
emcc -O2 -c b-sqlite/sqlite3.c -o b-sqlite/sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL
emar rcs "$PREFIX/lib/libsqlite3.a" b-sqlite/sqlite3.o
cp b-sqlite/sqlite3.h "$PREFIX/include/"

log "Dear ImGui (core and the SDL2 platform backend)"
IMGUI="$(src imgui)"
mkdir -p b-imgui "$PREFIX/include/imgui/backends"
for f in imgui imgui_draw imgui_tables imgui_widgets; do
  em++ -O2 -c "$IMGUI/$f.cpp" -o "b-imgui/$f.o" -I"$IMGUI"
done
em++ -O2 -c "$IMGUI/backends/imgui_impl_sdl.cpp" -o b-imgui/imgui_impl_sdl.o -I"$IMGUI" -I"$PREFIX/include/SDL2"
emar rcs "$PREFIX/lib/libimgui.a" b-imgui/*.o
cp "$IMGUI"/*.h "$PREFIX/include/imgui/"
cp "$IMGUI"/backends/imgui_impl_sdl.h "$PREFIX/include/imgui/backends/"

printf '%s\n' "${versions[@]}" > "$PREFIX/versions.txt"
touch "$PREFIX/.complete"
rm -rf "$WORK"
echo "$PREFIX"
