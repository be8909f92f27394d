# Installs the build into a fresh prefix and checks that the programs land in its bin
# folder and the files a simulator folder needs first in its share/sarvane folder. Run by
# CTest: cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -P install_check.cmake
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
foreach(file qzd.ini TIME)
  if(NOT EXISTS ${PREFIX}/share/sarvane/${file})
    message(FATAL_ERROR "${file} is not in ${PREFIX}/share/sarvane")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
