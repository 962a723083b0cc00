#!/bin/sh
# Checks the Debian packages a step needs: "build" (the program: make run,
# make install), "package" (make package) or "test" (make test, make bench).
# Installs missing ones when run as root, otherwise prints the exact apt-get
# line and fails. With QW40_INSTALL_DEPS=no it only checks, never installs.
set -e
build_packages="g++ make cmake libncurses-dev"
package_packages="dpkg-dev"
test_packages="libgtest-dev libbenchmark-dev libpng-dev librsvg2-bin man-db dpkg-dev lintian clang-format"
case "${1:-build}" in
  build) packages="$build_packages" ;;
  package) packages="$build_packages $package_packages" ;;
  test) packages="$build_packages $test_packages" ;;
  *) echo "ensure-deps.sh: unknown step $1 (build, package or test)"; exit 2 ;;
esac
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ] && [ "${QW40_INSTALL_DEPS:-yes}" != no ]; then
  echo "Installing missing packages:$missing"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
else
  echo "Missing Debian packages. Install them with:"
  echo "  sudo apt-get install -y$missing"
  exit 1
fi
