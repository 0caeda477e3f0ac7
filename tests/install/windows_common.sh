#!/usr/bin/env bash
# What the Windows install checks share, sourced by them: commands run as a deployment tool runs
# them, with their whole exit code, and the uninstall entries read back. Needs $wine and $drive_c.
# shellcheck disable=SC2154

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs a Windows command line as it stands, as a deployment script does, and prints its exit code:
# through the shell Wine gives only the code modulo 256, and quotes any argument with spaces.
code_of() {
    printf '@%s\r\n@>C:\\exit-code.txt echo %%errorlevel%%\r\n' "$1" >"$drive_c/run.bat"
    "$wine" cmd /c 'C:\run.bat' >/dev/null 2>&1 || true
    tr -dc '0-9' <"$drive_c/exit-code.txt"
    rm -f "$drive_c/exit-code.txt"
}

# expect CODE COMMAND_LINE: runs it and fails unless it exits with CODE.
expect() {
    local code
    code=$(code_of "$2")
    [ "$code" = "$1" ] || fail "$2: exit code $code, expected $1"
    echo "$1 <- $2"
}

uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
setup_key() { echo "$uninstall_root\\$1"; }  # the setup's entry, named by APP_ID

# value KEY NAME: the data of one value ("" where there is none).
value() {
    "$wine" reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The uninstall entries whose DisplayName is the program's, in either registry view, one key a
# line.
entries() {
    local root
    for root in "$uninstall_root" "${uninstall_root/Software/Software\\Wow6432Node}"; do
        { "$wine" reg query "$root" 2>/dev/null || true; } | tr -d '\r' |
            sed -n 's/^HKEY_LOCAL_MACHINE\(.*\\.*\)/HKLM\1/p' | while read -r key; do
                [ "$(value "$key" DisplayName)" != "Terne pitagoriche" ] || echo "$key"
            done
    done
}

# Removes what a run that was stopped left installed.
clean_slate() {
    entries | while read -r key; do
        if [[ ${key##*\\} == \{* ]]; then
            "$wine" msiexec /x "${key##*\\}" /qn </dev/null
        else
            code_of "$(value "$key" QuietUninstallString)" >/dev/null
        fi
    done
}

# The Start-menu shortcut: in the common Start menu, or in the user's, where Wine puts a
# per-machine package's.
start_menu_shortcuts() {
    find "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
        "$drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" \
        -name 'Terne pitagoriche.lnk' 2>/dev/null
}
desktop_shortcuts() {
    find "$drive_c/users/Public/Desktop/" "$drive_c/users/$(id -un)/Desktop/" -maxdepth 1 \
        -name 'Terne pitagoriche.lnk' 2>/dev/null
}

# installed_program STAGE FOLDER WINDOWS_FOLDER: the staged program and licences in FOLDER, and
# the Start-menu shortcut to WINDOWS_FOLDER's terne.exe.
installed_program() {
    for file in terne.exe LICENSE.txt MinGW-w64-runtime.txt; do
        cmp "$1/$file" "$2/$file" || fail "$file not installed in $3"
    done
    strings -a "$(start_menu_shortcuts | head -1)" | grep -F "$3\\terne.exe" >/dev/null ||
        fail "no Start-menu shortcut to $3\\terne.exe"
}

# Starts the installed program, checks that its window stays up, and ends it.
starts() {
    "$wine" "$1" &
    local running=$!
    sleep 3
    kill -0 "$running" 2>/dev/null || fail "$1 did not start"
    "$wine" taskkill /IM terne.exe >/dev/null 2>&1 || kill "$running"
    wait "$running" || true
    echo "started: $1"
}
