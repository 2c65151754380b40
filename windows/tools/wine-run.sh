#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program under Wine in the project's own Wine prefix. Wine hands QT_*
# variables to a Windows program only when they are spelled WINEQT_*, so they are passed on
# that way, as the tests' QT_QPA_PLATFORM=offscreen.
set -euo pipefail

export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/brindel/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Offscreen, Qt for Windows reads its fonts from one folder only: Windows' own, which holds
# here Wine's Tahoma and MS Sans Serif and Liberation Sans, metrically Arial.
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-'C:\windows\Fonts'}
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_' || true)

# Debian's wine command warns on every start when the 32-bit half is missing; the 64-bit loader
# is all these programs need.
wine=$(command -v wine64 || command -v /usr/lib/wine/wine64 || command -v wine)

if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
fi
# Wine draws the title bars and frames itself, as Windows does, so that a screenshot shows them
# on a screen without a window manager.
if ! grep -qs '^"Decorated"="N"' "$WINEPREFIX/user.reg"; then
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver -w
fi
# Marlett draws the title bars' buttons.
ln -sf /usr/share/wine/fonts/{tahoma,tahomabd,ms_sans_serif,marlett}.ttf \
    /usr/share/fonts/truetype/liberation2/LiberationSans-{Regular,Bold}.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/"
# Wine takes the Windows locale from LC_ALL; WINE_LOCALE sets it for the program alone, and
# through env, since a shell warns about a locale the Linux side has not generated.
exec env ${WINE_LOCALE:+LC_ALL=$WINE_LOCALE} "$wine" "$@"
