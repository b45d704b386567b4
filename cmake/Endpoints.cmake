# tervalin_check_endpoint(NAME VALUE)
# An endpoint setting is empty (the program makes no such call) or an https URL with a host;
# anything else stops the configuration.
function(tervalin_check_endpoint name value)
  if(value STREQUAL "")
    return()
  endif()
  if(NOT value MATCHES "^https://[^/?#@\" \\\\]+(/[^\" \\\\]*)?$")
    message(FATAL_ERROR "${name} must be empty or an https:// URL, not \"${value}\"")
  endif()
endfunction()
