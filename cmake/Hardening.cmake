# The hardening Debian's build tools give a package (dpkg-buildflags with
# hardening=+all): fortified string and memory functions, the strong stack
# protector, format-string checks, a read-only relocation table bound at start
# (relro, bind now); position-independent executables are the compiler's
# default. Fortification needs optimisation, so Debug builds go without it;
# sanitizer and fuzzer builds, which are never shipped, go without all of it.
option(SVD_HARDEN "Build with the hardening flags of Debian packages" ON)
if(SVD_HARDEN AND NOT SVD_SANITIZE AND NOT SVD_BUILD_FUZZ)
  # Some compilers define _FORTIFY_SOURCE themselves: the level is ours.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
                      -fstack-protector-strong -Wformat -Werror=format-security)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
