#!/bin/sh
# Installs what building and testing need on Debian 12.
set -e
PKGS="g++ cmake ninja-build ccache pkg-config qtbase5-dev qttools5-dev qttools5-dev-tools \
qtwebengine5-dev libqt5sql5-sqlite libjansson-dev xvfb xauth imagemagick openssl \
fonts-nanum clang-14 libclang-rt-14-dev clang-format-14"
# The cover test deflates its fixtures; the cover fuzz target reads JPEG scans with libjpeg.
PKGS="$PKGS zlib1g-dev libjpeg62-turbo-dev"
# Install and package checks: the validators, dpkg-shlibdeps and file for CPack.
PKGS="$PKGS desktop-file-utils appstream dpkg-dev file"
missing=""
for p in $PKGS; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
