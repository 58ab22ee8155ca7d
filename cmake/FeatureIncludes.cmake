# Features keep out of each other's pages and out of circles:
# - a file of a feature includes another feature's ui/ header only when that
#   feature offers it (quillon_public_ui_headers) or names it as its interface;
# - two features that include each other are refused unless one of them reaches
#   the other only through headers the other names as its interface
#   (quillon_feature_interface).
# Run at configure time over quillon/, and by a test as a script over a probe:
#   cmake -DROOT=<dir> -DFEATURES=<a,b> -DPUBLIC=<b/ui/X.h,…> -DINTERFACES=<a/X.h,…> -P FeatureIncludes.cmake

cmake_policy(VERSION 3.25)

function(quillon_scan_feature_includes root features public interfaces out)
  set(faults "")
  foreach(feature ${features})
    file(GLOB_RECURSE sources ${root}/${feature}/*.h ${root}/${feature}/*.cpp)
    list(SORT sources)
    foreach(source ${sources})
      file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
      foreach(line ${lines})
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
        string(REGEX REPLACE "/.*$" "" owner "${header}")
        if(owner STREQUAL feature OR NOT owner IN_LIST features)
          continue()
        endif()
        file(RELATIVE_PATH where ${root} ${source})
        set(reaches_${feature}_${owner} TRUE)
        if(header IN_LIST interfaces)
          continue()
        endif()
        # What a circle between the two would hang on besides named interfaces.
        list(APPEND beside_${feature}_${owner} "${where} includes ${header}")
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
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "," ";" features "${FEATURES}")
  string(REPLACE "," ";" public "${PUBLIC}")
  string(REPLACE "," ";" interfaces "${INTERFACES}")
  quillon_scan_feature_includes("${ROOT}" "${features}" "${public}" "${interfaces}" faults)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "features include what they may not (another feature's internals, or each other):\n  ${text}")
  endif()
endif()
