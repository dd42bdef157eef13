# Fails the configure step when a library links a library above it in the subsystem order.
# platform and resources sit below everything; each layer may use only those listed before it.
# The include rules of include_check.cmake are checked at configure time and again by every
# build in which a source changed, before the libraries compile.
include(${CMAKE_CURRENT_LIST_DIR}/include_check.cmake)

function(corvalind_check_layering)
    set(order ${CORVALIND_LAYERS})
    list(LENGTH order count)
    foreach(index RANGE 0 ${count})
        if(index EQUAL count)
            break()
        endif()
        list(GET order ${index} layer)
        if(NOT TARGET ${layer})
            continue()
        endif()
        get_target_property(deps ${layer} LINK_LIBRARIES)
        if(NOT deps)
            continue()
        endif()
        foreach(dep IN LISTS deps)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
            list(FIND order "${dep}" depIndex)
            if(depIndex GREATER_EQUAL index AND NOT dep STREQUAL "platform"
               AND NOT dep STREQUAL "resources")
                message(FATAL_ERROR "Library '${layer}' must not link '${dep}', which lies above it")
            endif()
        endforeach()
    endforeach()

    corvalind_include_faults(${CMAKE_SOURCE_DIR} "${order}" faults)
    if(faults)
        list(JOIN faults "\n  " text)
        message(FATAL_ERROR "Include rules broken:\n  ${text}")
    endif()

    set(globs ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/app/*.cpp)
    foreach(top ${order} tests bench fuzz)
        list(APPEND globs ${CMAKE_SOURCE_DIR}/${top}/*.h ${CMAKE_SOURCE_DIR}/${top}/*.cpp)
    endforeach()
    file(GLOB_RECURSE checked CONFIGURE_DEPENDS ${globs})
    list(JOIN order "," layers)
    set(stamp ${CMAKE_BINARY_DIR}/include_rules.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLAYERS=${layers}
                -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/include_check.cmake
        DEPENDS ${checked} ${CMAKE_SOURCE_DIR}/cmake/include_check.cmake
        COMMENT "Checking the include rules"
        VERBATIM)
    add_custom_target(corvalind_include_rules DEPENDS ${stamp})
    foreach(layer IN LISTS order)
        if(TARGET ${layer})
            add_dependencies(${layer} corvalind_include_rules)
        endif()
    endforeach()
endfunction()
