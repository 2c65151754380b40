# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# brindel_link_offscreen_platform(<target>): a static Qt links in only the platform plugin of
# the system it targets; the tests and the tour draw offscreen, so they need that one as well.
function(brindel_link_offscreen_platform target)
    get_target_property(qt_core_type Qt6::Core TYPE)
    if(qt_core_type STREQUAL "STATIC_LIBRARY")
        qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
endfunction()
