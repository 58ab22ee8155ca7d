# The rooms keep to their places:
# - every folder of quillon/ is named once, as a service or as a feature
#   (quillon_rooms in quillon/CMakeLists.txt, the one list of both);
# - a service includes no feature;
# - a file of a feature includes another feature's ui/ header only when that
#   feature offers it (quillon_public_ui_headers) or names it as its interface;
# - two features that include each other are refused unless one of them reaches
#   the other only through headers the other names as its interface
#   (quillon_feature_interface);
# - an include with ../ names a file of its own room only (a folder of quillon/,
#   or one of the rooms given besides): another room's header goes by its path
#   from the include folder, where the rules above can see it.
# Run at configure time over quillon/ and the other rooms, and by a test as a
# script over a probe:
#   cmake -DROOT=<dir> -DSERVICES=<s,…> -DFEATURES=<a,b> -DPUBLIC=<b/ui/X.h,…> -DINTERFACES=<a/X.h,…>
#         -DROOMS=<dir,…> -P FeatureIncludes.cmake

cmake_policy(VERSION 3.25)

set(QUILLON_SOURCE_GLOBS *.h *.hpp *.inc *.c *.cc *.cpp)

# The sources of a room, sorted, so that faults come in the same order each run.
function(quillon_room_sources dir out)
  set(globs "")
  foreach(glob ${QUILLON_SOURCE_GLOBS})
    list(APPEND globs ${dir}/${glob})
  endforeach()
  file(GLOB_RECURSE sources ${globs})
  list(SORT sources)
  set(${out} "${sources}" PARENT_SCOPE)
endfunction()

# The fault of a header with ../ that source (where, in the room at room_dir)
# includes, or "" when the header is a file of the room. One the room does not
# hold leaves it too: the compiler then finds it through the include folders.
function(quillon_relative_include_fault source room_dir room where header out)
  set(fault "")
  get_filename_component(dir ${source} DIRECTORY)
  cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE target)
  cmake_path(IS_PREFIX room_dir "${target}" NORMALIZE inside)
  if(NOT inside OR NOT EXISTS "${target}" OR IS_DIRECTORY "${target}")
    set(fault "${where} includes ${header}, which leaves its room ${room}: name another room's header by its path from the include folder")
  endif()
  set(${out} "${fault}" PARENT_SCOPE)
endfunction()

# The faults of every include with ../ in the room at room_dir, its files
# named from base.
function(quillon_relative_include_faults room_dir room base out)
  set(faults "")
  quillon_room_sources(${room_dir} sources)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    file(RELATIVE_PATH where ${base} ${source})
    foreach(line ${lines})
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
      if(header MATCHES "(^|/)\\.\\.(/|$)")
        quillon_relative_include_fault(${source} ${room_dir} ${room} ${where} "${header}" fault)
        if(fault)
          list(APPEND faults "${fault}")
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

# The faults of the two lists against the folders of root: a folder named in
# neither or in both, and a name with no folder.
function(quillon_room_kind_faults root services features out)
  set(faults "")
  file(GLOB children LIST_DIRECTORIES true ${root}/*)
  list(SORT children)
  set(folders "")
  foreach(room_dir ${children})
    if(IS_DIRECTORY ${room_dir})
      get_filename_component(room ${room_dir} NAME)
      list(APPEND folders ${room})
      if(NOT room IN_LIST services AND NOT room IN_LIST features)
        list(APPEND faults "${room} is neither a service nor a feature: name it in quillon_rooms")
      elseif(room IN_LIST services AND room IN_LIST features)
        list(APPEND faults "${room} is named both a service and a feature")
      endif()
    endif()
  endforeach()
  foreach(room ${services} ${features})
    if(NOT room IN_LIST folders)
      list(APPEND faults "${room} is named in quillon_rooms but has no folder")
    endif()
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

# root: quillon/, whose folders are the services and the features; rooms: the
# folders besides it whose includes with ../ are checked too.
function(quillon_scan_includes root services features public interfaces rooms out)
  quillon_room_kind_faults(${root} "${services}" "${features}" faults)
  get_filename_component(above ${root} DIRECTORY)
  file(GLOB children LIST_DIRECTORIES true ${root}/*)
  list(SORT children)
  foreach(room_dir ${children})
    if(NOT IS_DIRECTORY ${room_dir})
      continue()
    endif()
    get_filename_component(room ${room_dir} NAME)
    quillon_relative_include_faults(${room_dir} ${room} ${root} relative)
    list(APPEND faults ${relative})
    quillon_room_sources(${room_dir} sources)
    foreach(source ${sources})
      # Both forms: a header in angle brackets reaches the same folders.
      file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]*|<[^>]*)/")
      file(RELATIVE_PATH where ${root} ${source})
      foreach(line ${lines})
        string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
        if(header MATCHES "(^|/)\\.\\.(/|$)")
          continue()
        endif()
        string(REGEX REPLACE "/.*$" "" owner "${header}")
        if(owner STREQUAL room OR NOT owner IN_LIST features)
          continue()
        endif()
        if(NOT room IN_LIST features)
          list(APPEND faults "${where} includes ${header}: ${room} is a service and ${owner} a feature, and a service includes no feature")
          continue()
        endif()
        set(reaches_${room}_${owner} TRUE)
        if(header IN_LIST interfaces)
          continue()
        endif()
        # What a circle between the two would hang on besides named interfaces.
        list(APPEND beside_${room}_${owner} "${where} includes ${header}")
        if(header MATCHES "^[^/]+/ui/" AND NOT header IN_LIST public)
          list(APPEND faults "${where} includes ${header}, a page internal of ${owner}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  foreach(a ${features})
    foreach(b ${features})
      if(a STRLESS b AND reaches_${a}_${b} AND reaches_${b}_${a} AND beside_${a}_${b} AND beside_${b}_${a})
        list(GET beside_${a}_${b} 0 one)
        list(GET beside_${b}_${a} 0 other)
        list(APPEND faults "${a} and ${b} include each other (${one}, and ${other}): let one of them reach the other only through a header the other names with quillon_feature_interface")
      endif()
    endforeach()
  endforeach()
  foreach(room_dir ${rooms})
    file(RELATIVE_PATH room ${above} ${room_dir})
    quillon_relative_include_faults(${room_dir} ${room} ${above} relative)
    list(APPEND faults ${relative})
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

function(quillon_report_include_faults faults)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "rooms out of the list or includes that leave their place (a folder not named a service or a feature, "
                        "a service reaching a feature, a feature into another's pages or in a circle with it, a ../ out of its room):\n  ${text}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "," ";" services "${SERVICES}")
  string(REPLACE "," ";" features "${FEATURES}")
  string(REPLACE "," ";" public "${PUBLIC}")
  string(REPLACE "," ";" interfaces "${INTERFACES}")
  string(REPLACE "," ";" rooms "${ROOMS}")
  quillon_scan_includes("${ROOT}" "${services}" "${features}" "${public}" "${interfaces}" "${rooms}" faults)
  quillon_report_include_faults("${faults}")
endif()
