#!/usr/bin/env bash
# The Windows installer under Wine, in the test session's prefix, run as a school's IT runs it:
# "/S" installs terne.exe and its licences, the Start-menu shortcut and the uninstall entry, and
# a reinstall without "/D=" goes to the folder of the one before; the registered
# QuietUninstallString returns only when everything is removed, with exit code 0. Neither touches a
# copy of terne.exe that is running (exit code 2). The setup and the MSI package of the same width
# never install beside each other: each refuses where the other is (3 and 1603).
# Usage: check_windows_installer.sh WINE SETUP STAGE APP_ID VERSION MSI [FOREIGN_MSI]
#        (TERNE_WINE_SESSION set; FOREIGN_MSI: a package this Windows must refuse, with 1633)
set -euo pipefail
wine=$1 setup=$2 stage=$3 app_id=$4 version=$5 msi=$6 foreign_msi=${7:-}
drive_c=$TERNE_WINE_SESSION/prefix/drive_c
# shellcheck source=tests/install/windows_common.sh
source "$(dirname "$0")/windows_common.sh"
default='C:\Program Files\Terne pitagoriche'
custom='C:\Scuola\Programmi Terne'
setup_key=$(setup_key "$app_id")
cp "$setup" "$drive_c/terne-setup.exe"
cp "$msi" "$drive_c/terne.msi"
[ -z "$foreign_msi" ] || cp "$foreign_msi" "$drive_c/terne-foreign.msi"
clean_slate
unix() {  # where a path of drive C is on this side
    local path=${1#C:\\}
    echo "$drive_c/${path//\\//}"
}

installed_in() {  # the program in FOLDER, and one entry, the setup's, that says so
    local folder
    folder=$(unix "$1")
    installed_program "$stage" "$folder" "$1"
    [ -f "$folder/uninstall.exe" ] || fail "no uninstaller"
    [ -z "$(desktop_shortcuts)" ] || fail "a desktop shortcut, which is off unless chosen"
    [ "$(entries)" = "$setup_key" ] || fail "uninstall entries: $(entries)"
    [ "$(value "$setup_key" DisplayVersion)" = "$version" ] || fail "DisplayVersion"
    [ -n "$(value "$setup_key" Publisher)" ] || fail "no Publisher"
    [ "$(value "$setup_key" DisplayIcon)" = "$1\\terne.exe,0" ] || fail "DisplayIcon"
    [ "$(value "$setup_key" InstallLocation)" = "$1" ] || fail "InstallLocation"
    [ "$(value "$setup_key" QuietUninstallString)" = "\"$1\\uninstall.exe\" /S _?=$1" ] ||
        fail "QuietUninstallString: $(value "$setup_key" QuietUninstallString)"
    local size=$(($(value "$setup_key" EstimatedSize)))  # KiB, written as 0x...
    [ "$size" -ge $(($(stat -c %s "$folder/terne.exe") / 1024)) ] || fail "EstimatedSize: $size"
}
installed() { installed_in "$default"; }
moved() {
    installed_in "$custom"
    [ ! -e "$(unix "$default")" ] || fail "a second copy in $default"
}
msi_only() {
    if [ "$(entries | wc -l)" -ne 1 ] || [[ $(entries) != *'\{'* ]]; then
        fail "entries: $(entries)"
    fi
    [ ! -e "$(unix "$default")/uninstall.exe" ] || fail "the setup installed beside the package"
}
nothing_left() {
    for folder in "$default" "$custom"; do
        [ ! -e "$(unix "$folder")" ] || fail "left behind: $(ls "$(unix "$folder")")"
    done
    [ -z "$(start_menu_shortcuts)$(desktop_shortcuts)" ] || fail "a shortcut left behind"
    [ -z "$(entries)" ] || fail "uninstall entries left behind: $(entries)"
}
# The uninstaller, run in place, moves its own file out of the folder; Wine refuses to move a
# running program's file, and there the file and the folder go at the next restart.
uninstalled() {
    for folder in "$default" "$custom"; do
        if [ -e "$(unix "$folder")" ]; then
            [ "$(ls -A "$(unix "$folder")")" = uninstall.exe ] || fail "left: $(ls "$(unix "$folder")")"
            "$wine" reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
                /v PendingFileRenameOperations | grep -F "$folder\uninstall.exe" >/dev/null ||
                fail "$folder\uninstall.exe is left for good"
            "$wine" wineboot -r
        fi
    done
    nothing_left
}
start_program() {
    "$wine" "$default\\terne.exe" &
    running=$!
    trap 'kill "$running" 2>/dev/null || true' EXIT
    sleep 4  # its window is up
}
stop_program() {
    "$wine" taskkill /IM terne.exe >/dev/null 2>&1 || kill "$running"
    wait "$running" || true
}

# exit code | command line, where QUIET is the registered QuietUninstallString | what must hold
# then (a row without a command only does it)
steps=(
    "0|C:\\terne-setup.exe /S|installed"
    "|-|start_program"
    "2|C:\\terne-setup.exe /S|installed"
    "2|QUIET|installed"
    "|-|stop_program"
    "0|QUIET|uninstalled"
    "0|C:\\terne-setup.exe /S /D=$custom|moved"
    "0|C:\\terne-setup.exe /S|moved"
    "0|QUIET|uninstalled"
    "0|msiexec /i C:\\terne.msi /qn|msi_only"
    "3|C:\\terne-setup.exe /S|msi_only"
    "0|msiexec /x C:\\terne.msi /qn|nothing_left"
    "0|C:\\terne-setup.exe /S|installed"
    "1603|msiexec /i C:\\terne.msi /qn|installed"
    "0|QUIET|uninstalled"
)
[ -z "$foreign_msi" ] || steps+=("1633|msiexec /i C:\\terne-foreign.msi /qn|nothing_left")
for step in "${steps[@]}"; do
    IFS='|' read -r code command check <<<"$step"
    if [ -n "$code" ]; then
        [ "$command" != QUIET ] || command=$(value "$setup_key" QuietUninstallString)
        expect "$code" "$command"
    fi
    "$check"
done
rm -f "$drive_c/terne-setup.exe" "$drive_c/terne.msi" "$drive_c/terne-foreign.msi"
