cmake_minimum_required(VERSION 3.25)
include(${SOURCE_ROOT}/cmake/Endpoints.cmake)
tervalin_check_endpoint(TEST_ENDPOINT "${VALUE}")
