# SPDX-License-Identifier: GPL-3.0-or-later
# The game library: the game without the toolkit. The engine, the options,
# the platform's core (scheduler, random draws, the desktop interface and its
# headless backend), the language tables, the debug trace and invariants, the
# saved game and its restore, the recorded games (src/replay), and the game
# itself (src/shell). It links no Qt
# library and sees no Qt header; bl_verifier_sans_qt checks its link closure.
# Included by the main project and by the fuzz project, which builds the same
# target with its own flags.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH BL_RACINE)
file(GLOB BL_JEU_SRC CONFIGURE_DEPENDS
    ${BL_RACINE}/src/platform/core/*.cpp ${BL_RACINE}/src/engine/*.cpp ${BL_RACINE}/src/options/*.cpp
    ${BL_RACINE}/src/lang/*.cpp ${BL_RACINE}/src/debug/*.cpp ${BL_RACINE}/src/store/*.cpp
    ${BL_RACINE}/src/replay/*.cpp ${BL_RACINE}/src/shell/*.cpp)
add_library(bl_jeu STATIC ${BL_JEU_SRC})
target_include_directories(bl_jeu PUBLIC ${BL_RACINE}/src)

# Fails the configuration when `cible` reaches a Qt library or a toolkit's
# include folder, directly or through the libraries it links.
function(bl_verifier_sans_qt cible)
    set(a_voir ${cible})
    set(vus)
    while(a_voir)
        list(POP_FRONT a_voir t)
        if(t IN_LIST vus)
            continue()
        endif()
        list(APPEND vus ${t})
        if(t MATCHES "Qt[0-9]*::|PkgConfig::|[Qq]t[0-9]*(Core|Gui|Widgets)")
            message(FATAL_ERROR "${cible} must not link the toolkit, but reaches ${t}")
        endif()
        if(NOT TARGET ${t})
            continue()
        endif()
        get_target_property(type ${t} TYPE)
        set(proprietes INTERFACE_LINK_LIBRARIES INTERFACE_INCLUDE_DIRECTORIES)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            list(APPEND proprietes LINK_LIBRARIES INCLUDE_DIRECTORIES)
        endif()
        foreach(propriete ${proprietes})
            get_target_property(valeurs ${t} ${propriete})
            if(NOT valeurs)
                continue()
            endif()
            if(propriete MATCHES "INCLUDE")
                foreach(dossier ${valeurs})
                    if(dossier MATCHES "/qt[0-9]*(/|$)|/Qt[A-Z]")
                        message(FATAL_ERROR "${cible} must not see the toolkit's headers, but ${t} adds ${dossier}")
                    endif()
                endforeach()
            else()
                list(APPEND a_voir ${valeurs})
            endif()
        endforeach()
    endwhile()
endfunction()
