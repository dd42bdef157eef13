# The include rules, checked over every source of the layers, their tests and benchmarks, and
# app/: Qt headers only in platform/ (and its tests and benchmarks); a header of a layer only
# from that layer or one above it (platform and resources, the bottom, from everywhere); the
# probe headers (platform/*probe*.h) only from tests/ and the probe library's own sources. Run as a script:
#   cmake -DSOURCE_DIR=<repo> -DLAYERS=<a,b,...> [-DSTAMP=<file>] -P include_check.cmake
# and included by Layering.cmake, which calls corvalind_check_includes at configure time.

# The layer index of a repository folder (platform 0, resources 1, ...); -1 for folders that
# are no layer.
function(_corvalind_layer_index folder layers out)
    list(FIND layers "${folder}" index)
    set(${out} ${index} PARENT_SCOPE)
endfunction()

# Checks the sources under `dir` (relative to source_dir), which belong to layer `owner` (its
# name; "app" may include every layer). Appends the faults to the list named by `faultList`.
function(_corvalind_check_folder source_dir dir owner layers faultList)
    file(GLOB_RECURSE sources RELATIVE ${source_dir} ${source_dir}/${dir}/*.h
         ${source_dir}/${dir}/*.cpp)
    list(LENGTH layers layerCount)
    if(owner STREQUAL "app")
        set(ownerIndex ${layerCount})
    else()
        _corvalind_layer_index(${owner} "${layers}" ownerIndex)
    endif()
    set(found ${${faultList}})
    foreach(source IN LISTS sources)
        file(STRINGS ${source_dir}/${source} lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z0-9_]*(/[^>]*)?)>")
                if(NOT owner STREQUAL "platform")
                    list(APPEND found "${source}: includes <${CMAKE_MATCH_1}>, but Qt is \
included only in platform/")
                endif()
            elseif(line MATCHES "#[ \t]*include[ \t]*\"([a-z_]+)/([^\"]*)\"")
                set(target ${CMAKE_MATCH_1})
                set(header "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
                if(target STREQUAL "tests" OR target STREQUAL "bench" OR target STREQUAL "fuzz")
                    if(NOT dir MATCHES "^${target}(/|$)")
                        list(APPEND found "${source}: includes \"${header}\", a ${target} header")
                    endif()
                    continue()
                endif()
                if(header MATCHES "^platform/[a-z_]*probe[a-z_]*\\.h$"
                   AND NOT dir MATCHES "^tests(/|$)"
                   AND NOT source MATCHES "^platform/[a-z_]*probe[a-z_]*(\\.h|_qt\\.cpp)$")
                    list(APPEND found "${source}: includes \"${header}\", a probe header, which \
only tests and the probe library include")
                    continue()
                endif()
                if(target STREQUAL "app" AND NOT owner STREQUAL "app")
                    list(APPEND found "${source}: includes \"${header}\" of app/")
                    continue()
                endif()
                _corvalind_layer_index(${target} "${layers}" targetIndex)
                if(targetIndex GREATER ownerIndex AND NOT target STREQUAL "resources")
                    list(APPEND found "${source}: includes \"${header}\" of ${target}/, which \
lies above ${owner}/")
                endif()
            endif()
        endforeach()
    endforeach()
    set(${faultList} "${found}" PARENT_SCOPE)
endfunction()

# Every fault of the repository at source_dir, one per list element.
function(corvalind_include_faults source_dir layers out)
    set(allFaults "")
    foreach(layer IN LISTS layers)
        foreach(dir ${layer} tests/${layer} bench/${layer})
            if(IS_DIRECTORY ${source_dir}/${dir})
                _corvalind_check_folder(${source_dir} ${dir} ${layer} "${layers}" allFaults)
            endif()
        endforeach()
    endforeach()
    foreach(dir app tests/app tests/support fuzz)
        if(IS_DIRECTORY ${source_dir}/${dir})
            set(owner app)
            if(dir STREQUAL "tests/support")
                set(owner platform)
            endif()
            _corvalind_check_folder(${source_dir} ${dir} ${owner} "${layers}" allFaults)
        endif()
    endforeach()
    set(${out} "${allFaults}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    string(REPLACE "," ";" layers "${LAYERS}")
    corvalind_include_faults(${SOURCE_DIR} "${layers}" faults)
    if(faults)
        list(JOIN faults "\n  " text)
        message(FATAL_ERROR "Include rules broken:\n  ${text}")
    endif()
    if(STAMP)
        file(TOUCH ${STAMP})
    endif()
endif()
