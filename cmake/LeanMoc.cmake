# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# moc reads every header a source includes, Qt's as well, for the macros it might have to
# expand. Qt's headers change nothing moc writes for the project's classes, yet take nearly all
# of its time, repeated for every target in every build tree; so on a Unix host each target's
# moc runs through a script that gives it the project's own include folders alone.

# brindel_lean_moc_in(<directory> <script>): every target of <directory> and the folders below it that
# runs moc runs it through <script>.
function(brindel_lean_moc_in directory script)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE ${script})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        brindel_lean_moc_in(${subdirectory} ${script})
    endforeach()
endfunction()

# brindel_lean_moc(): every target of the project that runs moc runs it with the project's
# include folders alone; called once all targets are defined.
function(brindel_lean_moc)
    if(NOT CMAKE_HOST_UNIX)
        return()
    endif()
    set(script ${PROJECT_BINARY_DIR}/lean-moc.sh)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/lean-moc.sh.in ${script}.in @ONLY)
    file(GENERATE OUTPUT ${script} INPUT ${script}.in
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                          WORLD_READ WORLD_EXECUTE)
    brindel_lean_moc_in(${PROJECT_SOURCE_DIR} ${script})
endfunction()
