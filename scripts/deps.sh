#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; prints the install line when not root.
set -euo pipefail
PKGS=(cmake ninja-build g++ ccache pkg-config
      qt6-base-dev qt6-serialport-dev qt6-translations-l10n
      libsqlite3-dev libcurl4-openssl-dev libssl-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      fonts-dejavu-core fonts-liberation xauth
      python3-pyftpdlib poppler-utils iso-codes xvfb openbox)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "Pacchetti mancanti. Installarli con:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
