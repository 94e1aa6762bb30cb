# shellcheck shell=bash
# What ./play and ./check share. Both functions expect the repository's root as the working directory.

# missing_packages play|check: prints those of packages.txt that are needed and not installed.
missing_packages() {
  local name mark
  while read -r name mark; do
    [[ -z $name || $name == \#* ]] && continue
    [[ $mark == check && $1 != check ]] && continue
    [[ $mark == command ]] && command -v "$name" >/dev/null && continue
    dpkg-query --show --showformat='${db:Status-Status}\n' "$name" 2>/dev/null | grep -x installed >/dev/null || echo "$name"
  done <packages.txt
}

# install_packages play|check
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt-get here. If the build fails, install your system's equivalents of packages.txt."
    return
  fi
  local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
  mapfile -t missing < <(missing_packages "$1")
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  # One unreachable source of the player's must not stop the packages that come from the others.
  "${apt[@]}" update || echo "Some package lists could not be updated; going on with those at hand."
  "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# fetch_packages: installs the icon and font packages pinned by package-lock.json, unless they are there already. The
# build itself never fetches.
fetch_packages() {
  [[ node_modules/.package-lock.json -nt package-lock.json ]] && return
  echo "Installing the pinned icon and font packages"
  npm ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
}

# build_folder PRESET: where that preset builds.
build_folder() {
  if [[ $1 == release ]]; then echo build; else echo "build-$1"; fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1 folder
  folder=$(build_folder "$1")
  shift
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" --target "${@:-all}"
}
