#pragma once
// The system calls through which the host's files move their bytes. Tests
// put failing ones in their place to reach the file layer's own error paths.
#include <sys/types.h>

#include <cstddef>

namespace tav {

struct PosixCalls {
  ssize_t (*pread)(int fd, void* buffer, std::size_t n, off_t offset);
  ssize_t (*pwrite)(int fd, const void* buffer, std::size_t n, off_t offset);
  int (*fdatasync)(int fd);
};

// The calls in use; the system's own unless a test replaced them.
PosixCalls& posixCalls();

}  // namespace tav
