# Runs inside "cmake --install", where the menu entry is written for the prefix installed into.

# Sets `out` to the value of an Exec key that starts `program` as its path stands, whatever the path
# holds: quoted, with what is special within quotes escaped and "%" doubled so that it is taken for
# no field code; then, as in every string value of an entry, each backslash is escaped again and a
# line break or tab written as an escape.
function(desktop_entry_command out program)
  set(value "${program}")
  foreach(special [[\]] [["]] [[`]] [[$]])
    string(REPLACE "${special}" "\\${special}" value "${value}")
  endforeach()
  string(REPLACE "%" "%%" value "${value}")
  string(REPLACE [[\]] [[\\]] value "${value}")
  string(REPLACE "\n" [[\n]] value "${value}")
  string(REPLACE "\t" [[\t]] value "${value}")
  string(REPLACE "\r" [[\r]] value "${value}")
  set(value "\"${value}\"")
  # GLib's launchers look the program up before "%%" has become "%", and so find none where its path
  # holds one; env, which is found, then starts it by the path as expanded.
  if(program MATCHES "%")
    set(value "env ${value}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Writes the entry `entry` from `template`, whose Exec key is "@exec@", to start `program`.
function(write_desktop_entry template entry program)
  desktop_entry_command(exec "${program}")
  configure_file("${template}" "${entry}" @ONLY)
endfunction()
