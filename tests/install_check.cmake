# Installs the build into a fresh prefix and checks that the programs land in its bin
# folder. Run by CTest: cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(program ${PROGRAMS})
  if(NOT EXISTS ${PREFIX}/bin/${program})
    message(FATAL_ERROR "${program} is not in ${PREFIX}/bin")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
