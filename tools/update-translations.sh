#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gathers the programs' texts into the translation files in app/i18n: new texts come in
# unfinished, for Qt Linguist (linguist app/i18n/*.ts); texts gone from the code go from the
# files. Each program's own texts go to a file of their own, so that neither program holds the
# other's. The texts are Czech, and Czech is the language the programs speak without a
# translation.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
update() {
    local ts=$1
    shift
    "$lupdate" -silent -no-obsolete -locations none -source-language cs -target-language en \
        "$@" -ts "$ts"
}
update app/i18n/brindel_en.ts app/TfrmTable.h app/TfrmTable.cpp app/HelpBox.h app/HelpBox.cpp \
    app/WindowKeys.cpp app/LawWindow.h app/LawWindow.cpp \
    app/demo/DemoSteps.h app/demo/DemoSteps.cpp containers chart components/chart
for variant in w r; do
    update "app/i18n/Brindel_${variant}_en.ts" "app/demo/TournamentSelect_${variant}.cpp"
done
