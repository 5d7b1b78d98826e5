# The Debian packages that ./run and ./check need, and their installation. Sourced by both.

build_packages=(g++ cmake ninja-build pkg-config gzip console-setup-linux
    libsdl2-dev libx11-dev libncurses-dev libhpdf-dev)
check_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy
    tmux xvfb libxdamage-dev xdotool x11-xkb-utils x11-apps poppler-utils procps)

is_installed() {
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# Installs those of the given packages that are missing. Without apt it can only name them, and
# lets the build try its luck.
need_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [[ -d $root/build/bin ]] ||
            echo "This is not Debian. Install your system's equivalents of: $*" >&2
        return 0
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    # Without questions (a keyboard layout among them), and without dpkg's line for every file.
    local install="apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq"
    install+=" --no-install-recommends ${missing[*]} >/dev/null"
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "Missing packages: ${missing[*]}. As root, run:" >&2
        echo "    $install" >&2
        return 1
    fi
    echo "Installing the missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" sh -c "$install" >&2
    echo "Installed." >&2
}
