#!/bin/sh
# Checks the Debian packages the build needs; installs missing ones when run
# as root, otherwise prints the exact apt-get line and fails.
set -e
packages="g++ make cmake pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev librsvg2-bin libpng-dev man-db clang-format"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
  echo "Installing missing packages:$missing"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
else
  echo "Missing Debian packages. Install them with:"
  echo "  sudo apt-get install -y$missing"
  exit 1
fi
