#include "engine/io/FileReader.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace sniper::engine {

bool FileReader::ReadAll(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                         std::string& reason) {
  out.clear();
  // Non-blocking, so a pipe without a writer cannot stall the open; fstat then refuses it.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    reason = errno == ENOENT || errno == ENOTDIR ? kMissingText : kOpenFailedText;
    return false;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    ::close(fd);
    reason = kOpenFailedText;
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    reason = kNotRegularText;
    return false;
  }
  if (status.st_size > 0 && static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    ::close(fd);
    reason = fmt::format(fmt::runtime(kTooLargeText), maxBytes);
    return false;
  }
  // The size is only a hint: the file may grow while it is read, so the cap holds on the bytes.
  out.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[64 * 1024];
  bool ok = true;
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      reason = kReadFailedText;
      ok = false;
      break;
    }
    if (got == 0) {
      break;
    }
    if (static_cast<std::size_t>(got) > maxBytes - out.size()) {
      reason = fmt::format(fmt::runtime(kTooLargeText), maxBytes);
      ok = false;
      break;
    }
    out.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (!ok) {
    out.clear();
    out.shrink_to_fit();
  }
  return ok;
}

}  // namespace sniper::engine
