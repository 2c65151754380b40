# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build in BUILD_DIR into the scratch prefix PREFIX and checks what landed there:
# exactly the expected files, a 48 × 48 PNG icon, and desktop entries and AppStream launchables
# that point at files that were installed.
foreach(variable BUILD_DIR PREFIX VERSION)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "CheckInstall.cmake needs -D ${variable}=...")
    endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE installResult)
if(NOT installResult EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${installResult}")
endif()

set(expected
    bin/Brindel_r
    bin/Brindel_w
    share/applications/cz.brindel.Brindel_r.desktop
    share/applications/cz.brindel.Brindel_w.desktop
    share/icons/hicolor/48x48/apps/cz.brindel.Brindel.png
    share/icons/hicolor/scalable/apps/cz.brindel.Brindel.svg
    share/metainfo/cz.brindel.Brindel.metainfo.xml)
# A tree that makes the Debian package installs its manual pages and documents too.
if(PACKAGE_DOCS)
    list(APPEND expected
         share/doc/brindel/brindel-${VERSION}-source.tar.gz
         share/doc/brindel/changelog.Debian.gz
         share/doc/brindel/copyright
         share/lintian/overrides/brindel
         share/man/man1/Brindel_r.1.gz
         share/man/man1/Brindel_w.1.gz)
    list(SORT expected)
endif()
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installedLines "${installed}")
    message(FATAL_ERROR "Installed files differ from the expected ones:\n  ${installedLines}")
endif()

# The source packed is the whole tree of this version.
if(PACKAGE_DOCS)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tzf
                            "${PREFIX}/share/doc/brindel/brindel-${VERSION}-source.tar.gz"
                    OUTPUT_VARIABLE sourceFiles RESULT_VARIABLE listed)
    if(NOT listed EQUAL 0 OR NOT sourceFiles MATCHES "(^|\n)brindel-${VERSION}/CMakeLists.txt\n")
        message(FATAL_ERROR "The installed source archive does not hold the project's source")
    endif()
endif()

# A PNG keeps its width and height as two 32-bit numbers from byte 16 on.
file(READ "${PREFIX}/share/icons/hicolor/48x48/apps/cz.brindel.Brindel.png" iconSize
     OFFSET 16 LIMIT 8 HEX)
if(NOT iconSize STREQUAL "0000003000000030")
    message(FATAL_ERROR "The 48x48 icon has the size (hex width, height) ${iconSize}")
endif()

foreach(variant w r)
    set(entry "${PREFIX}/share/applications/cz.brindel.Brindel_${variant}.desktop")
    file(STRINGS "${entry}" exec REGEX "^Exec=")
    file(STRINGS "${entry}" icon REGEX "^Icon=")
    if(NOT exec STREQUAL "Exec=Brindel_${variant}" OR NOT EXISTS "${PREFIX}/bin/Brindel_${variant}")
        message(FATAL_ERROR "${entry} starts '${exec}', which is not the installed program")
    endif()
    if(NOT icon STREQUAL "Icon=cz.brindel.Brindel")
        message(FATAL_ERROR "${entry} names '${icon}', which is not the installed icon")
    endif()
endforeach()

file(STRINGS "${PREFIX}/share/metainfo/cz.brindel.Brindel.metainfo.xml" launchables
     REGEX "<launchable type=\"desktop-id\">")
foreach(line IN LISTS launchables)
    string(REGEX REPLACE ".*>(.*)</launchable>.*" "\\1" desktopId "${line}")
    if(NOT EXISTS "${PREFIX}/share/applications/${desktopId}")
        message(FATAL_ERROR "The metainfo launches ${desktopId}, which was not installed")
    endif()
endforeach()
list(LENGTH launchables launchableCount)
if(NOT launchableCount EQUAL 2)
    message(FATAL_ERROR "The metainfo names ${launchableCount} launchables, not one per program")
endif()
