# Features keep out of each other's pages: a file of a feature includes another
# feature's ui/ header only when that feature offers it (quillon_public_ui_headers).
# Run at configure time over quillon/, and by a test as a script over a probe:
#   cmake -DROOT=<dir> -DFEATURES=<a,b> -DPUBLIC=<b/ui/X.h,…> -P FeatureIncludes.cmake

cmake_policy(VERSION 3.25)

function(quillon_scan_feature_includes root features public out)
  set(faults "")
  foreach(feature ${features})
    file(GLOB_RECURSE sources ${root}/${feature}/*.h ${root}/${feature}/*.cpp)
    foreach(source ${sources})
      file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/ui/")
      foreach(line ${lines})
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
        string(REGEX REPLACE "/.*$" "" owner "${header}")
        if(owner STREQUAL feature OR NOT owner IN_LIST features OR header IN_LIST public)
          continue()
        endif()
        file(RELATIVE_PATH where ${root} ${source})
        list(APPEND faults "${where} includes ${header}, a page internal of ${owner}")
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${faults}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "," ";" features "${FEATURES}")
  string(REPLACE "," ";" public "${PUBLIC}")
  quillon_scan_feature_includes("${ROOT}" "${features}" "${public}" faults)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "feature includes another feature's internals:\n  ${text}")
  endif()
endif()
