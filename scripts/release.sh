#!/usr/bin/env bash
# Builds the files a user installs, with their SHA-256 sums, into build/release/: the Windows
# installer, the portable zips and the MSI packages for 64- and 32-bit Windows, the Debian package
# and the web page's zip. Everything is dated by the last commit (SOURCE_DATE_EPOCH), so that one
# commit always gives the same files. With --sign, the Windows programs and packages are signed
# (Authenticode) with the certificate and key of a PKCS#12 file, whose password is the first line
# of PASSWORD_FILE; otherwise they are unsigned.
# Usage: scripts/release.sh [--reuse | --sign CERT.p12 PASSWORD_FILE]
#        (--reuse: the builds scripts/test.sh has just made)
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(terne VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH
signing=(-DTERNE_SIGN_CERT= -DTERNE_SIGN_PASSWORD_FILE=)
if [ "${1:-}" = --sign ]; then
    if [ $# -ne 3 ] || [ ! -f "$2" ] || [ ! -f "$3" ]; then
        echo "usage: $0 --sign CERT.p12 PASSWORD_FILE" >&2
        exit 2
    fi
    signing=(-DTERNE_SIGN_CERT="$(realpath "$2")" -DTERNE_SIGN_PASSWORD_FILE="$(realpath "$3")")
fi
if [ "${1:-}" != --reuse ]; then
    scripts/install-deps.sh test
    cmake --preset windows32 "${signing[@]}" >/dev/null
    cmake --build --preset windows32 --target portable msi
    cmake --preset windows "${signing[@]}" >/dev/null
    cmake --build --preset windows --target installer portable msi
    cmake --preset web >/dev/null
    cmake --build --preset web --target site
    scripts/build-deb.sh build/debian/package >/dev/null
fi
files=("build/windows/dist/terne-$version-setup.exe" "build/windows/dist/terne-$version-win64.zip"
       "build/windows32/dist/terne-$version-win32.zip" "build/windows/dist/terne-$version-x64.msi"
       "build/windows32/dist/terne-$version-x86.msi"
       "build/debian/package/terne_$version-1_$(dpkg --print-architecture).deb"
       "build/web/dist/terne-$version-web.zip")
rm -rf build/release
mkdir -p build/release
cp "${files[@]}" build/release/
cd build/release
sha256sum -- "${files[@]##*/}" >SHA256SUMS
cat SHA256SUMS
