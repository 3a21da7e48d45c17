/* Preloaded into the progress crash driver: counts the process's disk syncs
 * (fsync and fdatasync, whoever calls them) and kills the process with
 * SIGKILL right after the Nth one has returned, N taken from
 * PUNTOS_KILL_AFTER_SYNC. This is the moment a power cut or a killed game
 * would find the disk in: everything up to that sync is on the platter,
 * nothing after it was written. Without the variable it only passes calls on. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static long syncs_left = -1;

__attribute__((constructor)) static void read_kill_point(void) {
  const char* text = getenv("PUNTOS_KILL_AFTER_SYNC");
  if (text && *text) syncs_left = strtol(text, NULL, 10);
}

/* The next definition of a sync function after this one (libc's). */
static int (*next_symbol(const char* name))(int) {
  void* address = dlsym(RTLD_NEXT, name);
  int (*function)(int);
  memcpy(&function, &address, sizeof function);
  return function;
}

static void after_sync(void) {
  if (syncs_left > 0 && --syncs_left == 0) kill(getpid(), SIGKILL);
}

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = next_symbol("fsync");
  int result = real(fd);
  after_sync();
  return result;
}

int fdatasync(int fd) {
  static int (*real)(int);
  if (!real) real = next_symbol("fdatasync");
  int result = real(fd);
  after_sync();
  return result;
}
