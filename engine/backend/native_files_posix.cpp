// The native files on POSIX systems: Linux and the browser's file system.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "backend/native_files.h"

namespace engine::native {

namespace {

std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

FileInfo infoOf(const struct stat& s) {
    FileInfo info;
    info.size = std::uintmax_t(s.st_size);
    if (S_ISREG(s.st_mode)) info.kind = FileKind::regular;
    else if (S_ISDIR(s.st_mode)) info.kind = FileKind::directory;
    else if (S_ISFIFO(s.st_mode)) info.kind = FileKind::fifo;
    else if (S_ISCHR(s.st_mode) || S_ISBLK(s.st_mode)) info.kind = FileKind::device;
    else if (S_ISSOCK(s.st_mode)) info.kind = FileKind::socket;
    return info;
}

}  // namespace

int examinePath(const std::filesystem::path& path, FileInfo& info) {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0) return errno;
    info = infoOf(s);
    return 0;
}

bool somethingStandsAt(const std::filesystem::path& path) {
    struct stat s {};
    return ::lstat(path.c_str(), &s) == 0;
}

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path)
    : m_fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), m_openError(m_fd < 0 ? errno : 0) {}

ReadOnlyFile::~ReadOnlyFile() {
    if (m_fd >= 0) ::close(m_fd);
}

int ReadOnlyFile::examine(FileInfo& info) const {
    struct stat s {};
    if (::fstat(m_fd, &s) != 0) return errno;
    info = infoOf(s);
    return 0;
}

long ReadOnlyFile::readSome(char* into, std::size_t most, int& error) {
    const long got = long(::read(m_fd, into, most));
    error = got < 0 ? errno : 0;
    return got;
}

bool writeFileDurably(const std::filesystem::path& file, const std::string& text, std::string& why) {
    // O_NONBLOCK: a FIFO put in the file's place answers at once instead of
    // waiting for a reader; O_NOFOLLOW: a link in its place is not followed.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return why = systemError("cannot create"), false;
    struct stat st {};
    bool ok = true;
    if (::fstat(fd, &st) != 0) ok = (why = systemError("cannot examine"), false);
    else if (!S_ISREG(st.st_mode)) ok = (why = "not a regular file", false);
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = (why = systemError("cannot write"), false);
        else done += std::size_t(n);
    }
    if (ok && ::fsync(fd) != 0) ok = (why = systemError("cannot flush"), false);
    if (::close(fd) != 0 && ok) ok = (why = systemError("cannot close"), false);
    return ok;
}

bool syncDirectory(const std::filesystem::path& dir, std::string& why) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return why = systemError("cannot open the directory"), false;
    // Some file systems cannot flush a directory (EINVAL); their entries are
    // as durable as they get, so that is not a failure.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) why = systemError("cannot flush the directory");
    ::close(fd);
    return ok;
}

}  // namespace engine::native
#endif
