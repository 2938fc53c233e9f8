# Run at install time (install(SCRIPT)), after the files of data/ are in place.
# Expects SVD_APP_ID, SVD_DESKTOP_TEMPLATE, SVD_SERVICE_TEMPLATE, SVD_ZSH_COMPLETION and the install
# folders SVD_INSTALL_BINDIR and SVD_INSTALL_DATADIR (relative to the prefix or
# absolute), set by install(CODE) just before.
#
# - The desktop entry names the program by absolute path when the install's
#   bin folder is not on a desktop session's standard PATH (~/.local/bin, for
#   one, is not until the next login), so that opening a backup from a file
#   manager works at once.
# - The D-Bus service file, through which launchers start the program when
#   they activate it over the session bus (DBusActivatable), names it by
#   absolute path, as the bus requires.
# - zsh completion goes where zsh looks: Debian's zsh searches
#   /usr/share/zsh/vendor-completions and /usr/local/share/zsh/site-functions.
# - A plain install refreshes the prefix's MIME and desktop databases; a staged
#   install (DESTDIR, as packages are built) leaves that to the package
#   system's triggers.

cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

function(svd_install_path result folder)
  if(IS_ABSOLUTE "${folder}")
    set(path "${folder}")
  else()
    set(path "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  set(${result} "${path}" PARENT_SCOPE)
endfunction()

# One argument of an Exec key: quoted when it holds a reserved character,
# then escaped as a desktop entry string ('\' doubled) with '%' doubled.
function(svd_desktop_exec_argument result argument)
  set(quoted "${argument}")
  if(quoted MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    string(REPLACE "\"" "\\\"" quoted "${quoted}")
    string(REPLACE "`" "\\`" quoted "${quoted}")
    string(REPLACE "$" "\\$" quoted "${quoted}")
    set(quoted "\"${quoted}\"")
  endif()
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(${result} "${quoted}" PARENT_SCOPE)
endfunction()

# The program's path in a D-Bus service's Exec, which the bus splits as a
# shell does: in single quotes when it holds anything but safe characters.
function(svd_service_exec_argument result argument)
  set(quoted "${argument}")
  if(NOT quoted MATCHES "^[A-Za-z0-9_./+-]+$")
    string(REPLACE "'" "'\\''" quoted "${quoted}")
    set(quoted "'${quoted}'")
  endif()
  set(${result} "${quoted}" PARENT_SCOPE)
endfunction()

function(svd_install_file destination)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
  message(STATUS "Installing: $ENV{DESTDIR}${destination}")
endfunction()

svd_install_path(bindir "${SVD_INSTALL_BINDIR}")
svd_install_path(datadir "${SVD_INSTALL_DATADIR}")

# The desktop entry.
set(standard_path /usr/local/bin /usr/bin /bin)
if(bindir IN_LIST standard_path)
  set(SVD_EXEC svd-browser)
else()
  svd_desktop_exec_argument(SVD_EXEC "${bindir}/svd-browser")
endif()
set(desktop_entry "${datadir}/applications/${SVD_APP_ID}.desktop")
configure_file("${SVD_DESKTOP_TEMPLATE}" "$ENV{DESTDIR}${desktop_entry}" @ONLY)
svd_install_file("${desktop_entry}")

# The D-Bus service.
svd_service_exec_argument(SVD_SERVICE_EXEC "${bindir}/svd-browser")
set(service "${datadir}/dbus-1/services/${SVD_APP_ID}.service")
configure_file("${SVD_SERVICE_TEMPLATE}" "$ENV{DESTDIR}${service}" @ONLY)
svd_install_file("${service}")

# zsh completion.
if(datadir STREQUAL "/usr/share")
  set(zsh_folder "${datadir}/zsh/vendor-completions")
else()
  set(zsh_folder "${datadir}/zsh/site-functions")
endif()
# file(INSTALL) adds DESTDIR itself.
file(INSTALL "${SVD_ZSH_COMPLETION}" DESTINATION "${zsh_folder}")
get_filename_component(zsh_name "${SVD_ZSH_COMPLETION}" NAME)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${zsh_folder}/${zsh_name}")

# The databases of a plain install.
if("$ENV{DESTDIR}" STREQUAL "")
  find_program(UPDATE_MIME_DATABASE update-mime-database)
  if(UPDATE_MIME_DATABASE)
    execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${datadir}/mime" OUTPUT_QUIET ERROR_QUIET)
  endif()
  find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
  if(UPDATE_DESKTOP_DATABASE)
    execute_process(COMMAND "${UPDATE_DESKTOP_DATABASE}" -q "${datadir}/applications")
  endif()
endif()

cmake_policy(POP)
