#!/usr/bin/env bash
# The Windows Installer package under Wine, as a school's IT deploys it, in the test session's
# prefix: the same commit gives the same bytes; "/qn" installs the program folder, the
# Start-menu shortcut and one uninstall entry in the width's own registry view, and the program
# starts from there; a later version replaces it in place (here with the desktop shortcut too),
# an earlier one is refused in Italian, and removal leaves nothing. Given the package of the other
# width, it installs first, and the package of the same version replaces it.
# Usage: check_windows_msi.sh WINE MSI STAGE ARCH VERSION ICON OTHER_MSI|- -- WRITE_MSI_COMMAND...
#        (TERNE_WINE_SESSION set; the command writes a package when given TEMPLATE's arguments)
set -euo pipefail
wine=$1 msi=$2 stage=$3 arch=$4 version=$5 icon=$6 other=$7
shift 8
write_msi=("$@")
drive_c=$TERNE_WINE_SESSION/prefix/drive_c
# shellcheck source=tests/install/windows_common.sh
source "$(dirname "$0")/windows_common.sh"
folder="$drive_c/Program Files/Terne pitagoriche"
installed="C:\\Program Files\\Terne pitagoriche"
machine_key='HKLM\Software\Terne pitagoriche'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same commit, the same bytes; the next version, from the same files.
"${write_msi[@]}" "$stage" "$icon" "$work/again.msi" --arch "$arch" --version "$version"
cmp "$msi" "$work/again.msi" || fail "a second build of $msi differs"
next=${version%%.*}.$(printf '%02d' $((10#${version#*.} + 1)))
"${write_msi[@]}" "$stage" "$icon" "$drive_c/terne-next.msi" --arch "$arch" --version "$next"
cp "$msi" "$drive_c/terne.msi"
echo "reproducible; next version $next"

# In Italian, for every PC's codepage.
summary=$(msiinfo suminfo "$msi")
template=$([ "$arch" = x64 ] && echo 'x64;1040' || echo 'Intel;1040')
grep -qxF "Template: $template" <<<"$summary" || fail "summary: $summary"
msiinfo export "$msi" _ForceCodepage | tr -d '\r\0' | grep -xP '1252\t_ForceCodepage' >/dev/null ||
    fail "the package's codepage is not 1252"
msiinfo export "$msi" LaunchCondition | grep -F 'più recente' >/dev/null ||
    fail "the refusal of a downgrade is not in Italian"
msiinfo export "$msi" Property | grep -P '^ARPPRODUCTICON\tterne.ico' >/dev/null || fail "no icon for the entry"

other_width() {
    [ "$(entries | wc -l)" -eq 1 ] || fail "entries: $(entries)"
    [ -f "$drive_c/Program Files (x86)/Terne pitagoriche/terne.exe" ] || fail "not installed"
}
installed_once() {  # the program, its shortcut and one entry, in the width's registry view
    installed_program "$stage" "$folder" "$installed"
    mapfile -t keys < <(entries)
    [ "${#keys[@]}" -eq 1 ] || fail "${#keys[@]} uninstall entries: ${keys[*]}"
    key=${keys[0]}
    [ "$(value "$key" Publisher)" = "Gli sviluppatori di terne" ] || fail "Publisher"
    [ "$(value "$key" InstallLocation)" = "$installed\\" ] || fail "InstallLocation"
    [ "$(value "$key" NoModify)$(value "$key" NoRepair)" = 0x10x1 ] ||
        fail "the entry offers to modify or repair"
    if [ "$arch" = x64 ] && "$wine" reg query "$key" /reg:32 >/dev/null 2>&1; then
        fail "the 64-bit package's entry is in the 32-bit view"
    fi
}
installed() {
    installed_once
    [ "$(value "$key" DisplayVersion)" = "$version" ] || fail "DisplayVersion"
    [ ! -e "$drive_c/Program Files (x86)/Terne pitagoriche" ] || fail "the other width left behind"
    [ -z "$(desktop_shortcuts)" ] || fail "a desktop shortcut, which is off unless asked for"
    starts "$installed\\terne.exe"
}
upgraded() {
    installed_once
    [ "$(value "$key" DisplayVersion)" = "$next" ] || fail "DisplayVersion after the upgrade"
    [ -n "$(desktop_shortcuts)" ] || fail "ADDLOCAL=ALL gave no desktop shortcut"
}
refused() {
    upgraded
    # Wine's log leaves out the condition's message (checked in the package above).
    grep -qa '^Property(S): NEWER_FOUND = {' "$drive_c/msi.log" || fail "refused, not as a downgrade"
}
nothing_left() {
    [ ! -e "$folder" ] || fail "left behind: $(ls "$folder")"
    [ -z "$(start_menu_shortcuts)$(desktop_shortcuts)" ] || fail "a shortcut left behind"
    [ -z "$(entries)" ] || fail "an uninstall entry left behind"
    if "$wine" reg query "$machine_key" >/dev/null 2>&1; then fail "$machine_key left behind"; fi
}

clean_slate
# exit code | command line | what must hold after it
steps=(
    "0|msiexec /i C:\\terne.msi /qn|installed"
    "0|msiexec /i C:\\terne-next.msi /qn ADDLOCAL=ALL|upgraded"
    "1603|msiexec /i C:\\terne.msi /qn /l C:\\msi.log|refused"
    "0|msiexec /x C:\\terne-next.msi /qn|nothing_left"
)
if [ "$other" != - ]; then
    cp "$other" "$drive_c/terne-other.msi"
    steps=("0|msiexec /i C:\\terne-other.msi /qn|other_width" "${steps[@]}")
fi
for step in "${steps[@]}"; do
    IFS='|' read -r code command check <<<"$step"
    expect "$code" "$command"
    "$check"
done
rm -f "$drive_c/terne.msi" "$drive_c/terne-next.msi" "$drive_c/terne-other.msi" "$drive_c/msi.log"
