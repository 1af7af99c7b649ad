#!/usr/bin/env bash
# Checks a built package as a player's machine would meet it: lintian finds no errors, the
# installed desktop entry and AppStream metadata validate, and the game unpacked from the package
# (dpkg -x, no --assets) starts headless, finds its own assets and reaches the home screen.
#   tests/packaging/check_package.sh quiltopia_VERSION_ARCH.deb
set -euo pipefail
deb="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== dpkg-deb -I"
dpkg-deb -I "$deb"
echo "== lintian"
# Errors fail the check; warnings are shown. Root may run lintian only with this flag.
lintian_root=()
[ "$(id -u)" -eq 0 ] && lintian_root=(--allow-root)
lintian "${lintian_root[@]}" --fail-on error "$deb"

dpkg -x "$deb" "$scratch/root"
root="$scratch/root/usr"
echo "== desktop-file-validate"
desktop-file-validate "$root"/share/applications/*.desktop
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$root"/share/metainfo/*.metainfo.xml

for size in 48 64 128 256 512; do
  icon=$(ls "$root/share/icons/hicolor/${size}x${size}/apps/"*.png)
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || { echo "icon $icon is not ${size}px"; exit 1; }
done

echo "== the installed game"
"$root/games/quiltopia" --version
cat > "$scratch/home.script" <<'SCRIPT'
wait 12
tree
quit
SCRIPT
# The servers at a closed local port: offline at once, as on a machine without a network.
printf 'update.base_url = https://127.0.0.1:1\nswapline.url = https://127.0.0.1:1/Client/\n' > "$scratch/offline.conf"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$root/games/quiltopia" --headless --data-dir "$scratch/data" --config "$scratch/offline.conf" \
  --script "$scratch/home.script" > "$scratch/tree.txt"
grep -q "HomeScene" "$scratch/tree.txt" || { echo "the installed game did not reach the home screen"; cat "$scratch/tree.txt"; exit 1; }
echo "package check: passed"
