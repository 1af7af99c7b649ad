// The browser starts no programs: in the web build, posix_spawnp (which the desktop uses to
// hand links and pictures to the desktop's own programs) fails as it does where a program is
// missing, and callers go on without it. Links open through the browser instead (application.cpp).
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
