// The native files on Windows: wide paths, the C runtime's descriptors.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "backend/native_files.h"

namespace engine::native {

namespace {

// Reads errno, so it must run right after the failing call, before another one can overwrite it.
std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

FileInfo infoOf(const struct _stat64& s) {
    FileInfo info;
    info.size = std::uintmax_t(s.st_size);
    if (S_ISREG(s.st_mode)) info.kind = FileKind::regular;
    else if (S_ISDIR(s.st_mode)) info.kind = FileKind::directory;
#ifdef S_ISFIFO
    else if (S_ISFIFO(s.st_mode)) info.kind = FileKind::fifo;
#endif
#ifdef S_ISCHR
    else if (S_ISCHR(s.st_mode)) info.kind = FileKind::device;
#endif
#ifdef S_ISBLK
    else if (S_ISBLK(s.st_mode)) info.kind = FileKind::device;
#endif
#ifdef S_ISSOCK
    else if (S_ISSOCK(s.st_mode)) info.kind = FileKind::socket;
#endif
    return info;
}

}  // namespace

// Returns 0 or the errno value of the failed query; `info` is written only on success.
int examinePath(const std::filesystem::path& path, FileInfo& info) {
    struct _stat64 s {};
    if (::_wstat64(path.c_str(), &s) != 0) return errno;
    info = infoOf(s);
    return 0;
}

bool somethingStandsAt(const std::filesystem::path& path) {
    struct _stat64 s {};
    return ::_wstat64(path.c_str(), &s) == 0;
}

// The initialiser of m_openError reads m_fd, so the class must declare m_fd first. A failed open
// is kept as an errno value, not thrown.
ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path)
    : m_fd(::_wopen(path.c_str(), _O_RDONLY | _O_BINARY)), m_openError(m_fd < 0 ? errno : 0) {}

ReadOnlyFile::~ReadOnlyFile() {
    if (m_fd >= 0) ::_close(m_fd);
}

int ReadOnlyFile::examine(FileInfo& info) const {
    struct _stat64 s {};
    if (::_fstat64(m_fd, &s) != 0) return errno;
    info = infoOf(s);
    return 0;
}

long ReadOnlyFile::readSome(char* into, std::size_t most, int& error) {
    // _read returns an int, so one call is capped at 1 GiB: a request for 3 GiB gives 1 GiB at
    // most, and a short result need not mean the end of the file.
    const long got = ::_read(m_fd, into, unsigned(std::min<std::size_t>(most, 1u << 30)));
    error = got < 0 ? errno : 0;
    return got;
}

bool writeFileDurably(const std::filesystem::path& file, const std::string& text, std::string& why) {
    std::error_code ec;
    // symlink_status does not follow links, so a link is refused even when its target is a regular
    // file. A missing file passes and is created below.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        why = "not a regular file";
        return false;
    }
    const int fd = _wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return why = systemError("cannot create"), false;
    bool ok = true;
    // _write may take less than asked, so `done` advances by what it took; 2.5 GiB needs at least
    // three rounds. Empty text skips the loop.
    for (std::size_t done = 0; ok && done < text.size();) {
        const int n = _write(fd, text.data() + done, unsigned(std::min<std::size_t>(text.size() - done, 1u << 30)));
        if (n <= 0) ok = (why = systemError("cannot write"), false);
        else done += std::size_t(n);
    }
    if (ok && _commit(fd) != 0) ok = (why = systemError("cannot flush"), false);
    // The descriptor is closed even after a failure, but `why` then keeps the first error.
    if (_close(fd) != 0 && ok) ok = (why = systemError("cannot close"), false);
    return ok;
}

// Windows makes a renamed or created name durable with the file itself.
bool syncDirectory(const std::filesystem::path&, std::string&) { return true; }

}  // namespace engine::native
#endif
