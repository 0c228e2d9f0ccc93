# cmake -DDIR=<folder> -P check_includes.cmake: fails when a source in DIR includes a Qt header
# (<Q...>, <Qt...>) or a header of the platform layer ("platform/...").
file(GLOB sources ${DIR}/*.h ${DIR}/*.cpp)
set(bad "")
foreach(f ${sources})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|platform/)")
  foreach(l ${lines})
    get_filename_component(name ${f} NAME)
    string(APPEND bad "  ${name}: ${l}\n")
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "The protocol library links no Qt and no platform layer, but:\n${bad}")
endif()
