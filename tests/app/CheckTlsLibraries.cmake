cmake_minimum_required(VERSION 3.25)
# The program must never load the system's OpenSSL: its TLS library is BoringSSL, and the two
# must not share a process. Fails when ldd lists libssl.so.3 or libcrypto.so.3 for EXECUTABLE,
# or does not list BoringSSL's libssl.
execute_process(COMMAND ldd ${EXECUTABLE} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd failed on ${EXECUTABLE}")
endif()
foreach(forbidden libssl.so.3 libcrypto.so.3)
  string(FIND "${libraries}" "${forbidden}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${EXECUTABLE} depends on ${forbidden}:\n${libraries}")
  endif()
endforeach()
if(NOT libraries MATCHES "libssl\\.so\\.0 => [^\n]*/android/libssl\\.so\\.0")
  message(FATAL_ERROR "${EXECUTABLE} does not load BoringSSL's libssl from its own folder:\n${libraries}")
endif()
