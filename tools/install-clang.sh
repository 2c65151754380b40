#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs clang and the sanitizer and libFuzzer runtime of the same version, if missing: the
# sanitized tests and the fuzzers are built with them.
# Debian ships that runtime apart from the compiler, as libclang-rt-<major>-dev, since LLVM 15
# and in some backports; where no such package exists it came with clang itself.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
cd "$brindel_root"

tools/install-deps.sh clang
major=$(clang -dumpversion | cut -d. -f1)
runtime="libclang-rt-$major-dev"
if dpkg-query -W "$runtime" >/dev/null 2>&1 || [[ -n $(apt-cache policy "$runtime" 2>/dev/null) ]]; then
    tools/install-deps.sh "$runtime"
fi
