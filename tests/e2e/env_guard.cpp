// env-guard, preloaded into the program (LD_PRELOAD): ends it where it writes the environment
// while it has more than one thread. setenv and unsetenv may free what a getenv on another
// thread is reading: the program sets what it sets before it starts its first thread.
#include <dirent.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

int Threads() {
  int n = 0;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (const dirent* t = readdir(tasks)) n += t->d_name[0] != '.';
    closedir(tasks);
  }
  return n;
}

void Check(const char* call, const char* name) {
  if (const int n = Threads(); n > 1) {
    std::fprintf(stderr, "env-guard: %s(%s) with %d threads\n", call, name, n);
    std::abort();
  }
}

template <class F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int setenv(const char* name, const char* value, int overwrite) {
  Check("setenv", name);
  return Real<int (*)(const char*, const char*, int)>("setenv")(name, value, overwrite);
}

extern "C" int unsetenv(const char* name) {
  Check("unsetenv", name);
  return Real<int (*)(const char*)>("unsetenv")(name);
}

extern "C" int putenv(char* text) {
  Check("putenv", text);
  return Real<int (*)(char*)>("putenv")(text);
}
