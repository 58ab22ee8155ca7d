# CONTRIBUTING.md's layout table gives every folder of quillon/ the kind that
# quillon_rooms gives it, and names no room as a kind the list does not. Run
# by a test as a script:
#   cmake -DDOC=<CONTRIBUTING.md> -DSERVICES=<a,…> -DFEATURES=<b,…> -P RoomsDocumented.cmake
# A row reads | `quillon/a`, `quillon/b/ui` | kind | what |; a row's paths are
# rooms by their first folder.

cmake_policy(VERSION 3.25)

string(REPLACE "," ";" services "${SERVICES}")
string(REPLACE "," ";" features "${FEATURES}")
# A line with ; falls apart into several items; only its first part starts a row.
file(STRINGS "${DOC}" rows REGEX "^\\| `quillon/")
set(faults "")
set(rows_seen "")
foreach(row ${rows})
  if(NOT row MATCHES "^\\| (`quillon/[^|]*)\\| ([^|]*) \\|")
    continue()
  endif()
  set(folders "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" kind)
  string(REGEX MATCHALL "`quillon/[a-z0-9_]+" paths "${folders}")
  foreach(path ${paths})
    string(REPLACE "`quillon/" "" room "${path}")
    list(APPEND rows_seen ${room})
    if(room IN_LIST services)
      set(listed service)
    elseif(room IN_LIST features)
      set(listed feature)
    else()
      list(APPEND faults "the table names quillon/${room}, which quillon_rooms does not")
      continue()
    endif()
    if(NOT kind STREQUAL listed)
      list(APPEND faults "the table calls quillon/${room} a ${kind}, quillon_rooms a ${listed}")
    endif()
  endforeach()
endforeach()
foreach(room ${services} ${features})
  if(NOT room IN_LIST rows_seen)
    list(APPEND faults "quillon/${room} has no row in the table")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${DOC} and quillon_rooms disagree:\n  ${text}")
endif()
