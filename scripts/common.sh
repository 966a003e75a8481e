# What the project's scripts share. Sourcing it moves to the top of the project.
# shellcheck shell=bash

set -euo pipefail
CDPATH='' cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PACKAGE...: installs those of the Debian packages that are missing. Like `build`, it leaves
# standard output alone.
need() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Packages are missing, and there is no sudo. Have root run this, then try again:"
        echo "    apt-get update && apt-get install ${missing[*]}"
        exit 1
    fi

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"
} >&2

# need_basics [PACKAGE...]: the same, for what building and running take and for the packages named.
need_basics() {
    need g++ make cmake python3 libssl-dev openssl ca-certificates "$@"
}

# build FOLDER TARGET [CMAKE_OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    echo "Building $target in $folder/"
    cmake -S . -B "$folder" --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF \
        -DCMAKE_TARGET_MESSAGES=OFF "$@" >/dev/null
    cmake --build "$folder" --target "$target" --parallel "$(nproc)"
} >&2

# build_and_test FOLDER [CMAKE_OPTION...]
build_and_test() {
    build "$1" all -DCMAKE_REQUIRE_FIND_PACKAGE_GTest=ON "${@:2}"
    ctest --test-dir "$1" --output-on-failure --no-tests=error --parallel "$(nproc)"
}
