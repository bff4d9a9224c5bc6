#!/usr/bin/env bash
# Installs everything the build, the tests, the fuzzers and the benchmarks need
# on a fresh Debian 12 machine. Safe to run again: it only adds what is missing.
set -euo pipefail

packages=(
    # toolchain
    build-essential cmake ninja-build pkg-config git ccache
    clang libclang-rt-14-dev llvm
    # Qt 5 and the libraries the program links
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
    libqt5serialport5-dev libqt5webkit5-dev libqt5svg5-dev
    qt5-image-formats-plugins  # TIFF photos in the photo dialog
    # Qt's own texts (standard buttons, file and font dialogs) in the
    # interface's languages
    qttranslations5-l10n
    libphonon4qt5-dev phonon4qt5-backend-gstreamer
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libcurl4-openssl-dev libudev-dev libsodium-dev libfontconfig-dev
    # tests, screenshots and benchmarks
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    openssl ca-certificates
    xvfb xauth x11-utils imagemagick xdotool libx11-dev
    fonts-dejavu-core fonts-wqy-zenhei
    # the CJK faces of the interface's languages (Japanese, Simplified and
    # Traditional Chinese forms); the desktop entry's checker
    fonts-noto-cjk desktop-file-utils
    # what the installed-program test watches the program with
    strace
    libimage-exiftool-perl gpsbabel libexif-dev libexiv2-dev exiv2
    sox hyperfine time
    # the start and click timings from outside, side by side with Debian's GPS
    # log viewer, and the profiles of the start
    viking linux-perf libxext-dev python3
    # the device watcher programs: systemctl (service units, also in a test
    # root), a D-Bus daemon (the logind tests), eject (DiscReset)
    systemd dbus-daemon eject
)
# The map page's script libraries come from the npm registry. A machine may
# already carry its own Node.js with npm bundled; Debian's npm conflicts with it.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
else
    echo "setup: all packages present"
fi
