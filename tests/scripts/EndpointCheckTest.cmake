cmake_minimum_required(VERSION 3.25)
# Runs the endpoint check on accepted and refused values; fails on the first wrong verdict.
include(${SOURCE_ROOT}/cmake/Endpoints.cmake)
set(accepted "" "https://example.com/api/installation" "https://backend.example.com:8443/v1" "https://127.0.0.1/v1")
set(refused "http://example.com/v1" "ftp://example.com" "example.com/v1" "https://" "https:///v1"
            "https://user@example.com/v1" "https://example.com/a b" "HTTPS://example.com/v1")
foreach(value IN LISTS accepted refused)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${SOURCE_ROOT} -DVALUE=${value} -P ${CMAKE_CURRENT_LIST_DIR}/EndpointCheckOne.cmake
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(value IN_LIST refused)
    if(status EQUAL 0)
      message(FATAL_ERROR "accepted \"${value}\"")
    endif()
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "refused \"${value}\"")
  endif()
endforeach()
