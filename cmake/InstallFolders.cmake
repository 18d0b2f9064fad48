# Runs inside "cmake --install": lists the folders that an install makes after its files, deepest
# first, so that removing what the list names in its order takes each folder once it is empty.
#
# A folder that stood before the install stays, unless an earlier install, whose list this one
# replaces, had made it. The game's own folders, and all in them, are always listed.

cmake_policy(VERSION 3.25)

# The list is written as a CMake list, which splits at ";", and read by the removal a line a path;
# and at a "\" cmake --install makes folders of its own. So a place holding any of them is refused
# before anything is made there: the game would install, but its list could not remove it.
function(velmora_refuse_unlisted_place)
  set(velmora_place "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  if(velmora_place MATCHES "[;\\\n]")
    message(FATAL_ERROR "Velmora cannot be installed into \"${velmora_place}\": with a \";\", a "
                        "\"\\\" or a line break in the path, the list of what was installed could "
                        "not remove it again. Choose a prefix, and a DESTDIR, without them.")
  endif()
endfunction()

# Before anything is installed, and before the earlier list is gone. SHARED and OWN are the folders
# installed into, relative to the prefix or absolute; OWN are those that belong to the game alone.
macro(velmora_note_folders_before)
  cmake_parse_arguments(velmora_folders "" "LIST" "SHARED;OWN" ${ARGN})
  set(velmora_listed_before)
  if(EXISTS "${velmora_folders_LIST}")
    file(STRINGS "${velmora_folders_LIST}" velmora_listed_before)
  endif()
  set(velmora_made_folders)
  set(velmora_own_folders)
  foreach(velmora_kind SHARED OWN)
    foreach(velmora_folder IN LISTS velmora_folders_${velmora_kind})
      cmake_path(ABSOLUTE_PATH velmora_folder BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
      string(REGEX REPLACE "(.)/$" "\\1" velmora_folder "$ENV{DESTDIR}${velmora_folder}")
      if(velmora_kind STREQUAL "OWN")
        list(APPEND velmora_own_folders "${velmora_folder}")
      endif()
      # Up from the folder, each one that is missing now is one that the install makes.
      while(NOT IS_DIRECTORY "${velmora_folder}" OR velmora_folder IN_LIST velmora_listed_before)
        list(APPEND velmora_made_folders "${velmora_folder}")
        cmake_path(GET velmora_folder PARENT_PATH velmora_parent)
        if(velmora_parent STREQUAL velmora_folder)
          break()
        endif()
        set(velmora_folder "${velmora_parent}")
      endwhile()
    endforeach()
  endforeach()
endmacro()

# After everything is installed, before the list is written.
macro(velmora_list_folders_after)
  foreach(velmora_file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    foreach(velmora_own IN LISTS velmora_own_folders)
      cmake_path(GET velmora_file PARENT_PATH velmora_folder)
      cmake_path(IS_PREFIX velmora_own "${velmora_folder}" NORMALIZE velmora_inside)
      while(velmora_inside)
        list(APPEND velmora_made_folders "${velmora_folder}")
        cmake_path(GET velmora_folder PARENT_PATH velmora_folder)
        cmake_path(IS_PREFIX velmora_own "${velmora_folder}" NORMALIZE velmora_inside)
      endwhile()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES velmora_made_folders)
  list(SORT velmora_made_folders ORDER DESCENDING)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${velmora_made_folders})
endmacro()
