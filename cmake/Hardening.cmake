# Debian's hardening for the optimised builds, which the package is made from: the flags
# dpkg-buildflags gives (fortified libc calls, stack protector, format checks, read-only
# relocations) and immediate binding (-z now). Position-independent executables are
# Debian's compiler default. The checking builds keep their own instrumentation.
option(SPHERION_HARDEN "Build optimised builds with Debian's hardening flags" ON)
if(SPHERION_HARDEN AND NOT SPHERION_SANITIZE AND NOT SPHERION_TSAN AND NOT SPHERION_FUZZ)
  # _FORTIFY_SOURCE needs the optimiser, so Debug builds stay without it.
  set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options(
    "$<${optimised}:-D_FORTIFY_SOURCE=2>" "$<${optimised}:-Wdate-time>"
    "$<${optimised}:-fstack-protector-strong>" "$<${optimised}:-Wformat>"
    "$<${optimised}:-Werror=format-security>")
  add_link_options("$<${optimised}:LINKER:-z,relro>" "$<${optimised}:LINKER:-z,now>")
endif()
