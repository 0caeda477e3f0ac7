#!/usr/bin/env bash
# Signs Windows programs and packages in place with Authenticode (osslsigncode), with the
# certificate and key of a PKCS#12 file whose password is the first line of PASSWORD_FILE. A
# signature carries the time it was made: signed files differ from one signing to the next.
# Usage: sign.sh CERT.p12 PASSWORD_FILE FILE...
set -euo pipefail
cert=$1 password=$2
shift 2
for file in "$@"; do
    osslsigncode sign -pkcs12 "$cert" -readpass "$password" -h sha256 -n "Terne pitagoriche" \
        -in "$file" -out "$file.signed" >/dev/null
    mv "$file.signed" "$file"
done
