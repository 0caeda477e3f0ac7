#!/usr/bin/env bash
# Signing with a certificate of the test's own, as scripts/release.sh signs with the school's or
# publisher's: terne.exe before it is packed, the setup, the uninstaller it writes and the MSI
# package each carry a signature that verifies, and the signed files still install under Wine
# and are removed again.
# Usage: check_windows_signed.sh WINE NSIS_SCRIPT STAGE STAGE32 APP_ID VERSION ICON
#                                -- WRITE_MSI_COMMAND...   (TERNE_WINE_SESSION set, 64-bit)
set -euo pipefail
wine=$1 script=$2 stage=$3 stage32=$4 app_id=$5 version=$6 icon=$7
shift 8
write_msi=("$@")
drive_c=$TERNE_WINE_SESSION/prefix/drive_c
# shellcheck source=tests/install/windows_common.sh
source "$(dirname "$0")/windows_common.sh"
sign=$(dirname "$0")/../../packaging/windows/sign.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clean_slate

echo throwaway >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -subj "/CN=Terne test" -days 2 \
    -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.p12" \
    -passout "file:$work/password"
for width in 64 32; do
    from=$([ $width = 64 ] && echo "$stage" || echo "$stage32")
    cp -r "$from" "$work/stage$width"
    "$sign" "$work/cert.p12" "$work/password" "$work/stage$width/terne.exe"
done
makensis -V2 -INPUTCHARSET UTF8 "-DSIGN=$sign $work/cert.p12 $work/password" \
    "-DOUTFILE=$drive_c/terne-setup.exe" "-DSTAGE=$work/stage64" "-DSTAGE32=$work/stage32" "$script"
"${write_msi[@]}" "$work/stage64" "$icon" "$drive_c/terne.msi" --arch x64 --version "$version" \
    --sign "$work/cert.p12" "$work/password"

signed() {
    for file in "$@"; do
        osslsigncode verify -CAfile "$work/cert.pem" -in "$file" >"$work/verify.txt" 2>&1 ||
            fail "$file: $(cat "$work/verify.txt")"
        echo "signed: ${file##*/}"
    done
}
folder="$drive_c/Program Files/Terne pitagoriche"
signed "$work/stage64/terne.exe" "$work/stage32/terne.exe" "$drive_c/terne-setup.exe" "$drive_c/terne.msi"
expect 0 'msiexec /i C:\terne.msi /qn'
signed "$folder/terne.exe"
expect 0 'msiexec /x C:\terne.msi /qn'
expect 0 'C:\terne-setup.exe /S'
signed "$folder/terne.exe" "$folder/uninstall.exe"
expect 0 "$(value "$(setup_key "$app_id")" QuietUninstallString)"
"$wine" wineboot -r  # where Wine left the uninstaller's own file for the restart
[ -z "$(entries)" ] || fail "the signed setup's entry was not removed"
[ ! -e "$folder" ] || fail "the signed programs were not removed"
rm -f "$drive_c/terne-setup.exe" "$drive_c/terne.msi"
