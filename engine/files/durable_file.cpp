/*
 * Writes text so that it has been flushed to the disk before success is returned, with one
 * implementation for Windows and one for POSIX. writeFileDurably keeps the first failure in `why`
 * and skips the steps after it, except the close. replaceFileDurably builds on it: it checks the
 * target, writes and flushes a temporary, renames it, then has syncDirectory flush the new name.
 * The flush must come before the rename, or a crash could leave the final name on incomplete data.
 */
#include "files/durable_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {

namespace {
// Reads errno as it stands, so call it straight after the failing call, before another one can
// overwrite it.
std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }
}  // namespace

#ifdef _WIN32

bool writeFileDurably(const std::filesystem::path& file, const std::string& text, std::string& why) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        why = "not a regular file";
        return false;
    }
    const int fd = _wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return why = systemError("cannot create"), false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        // _write takes an unsigned count but returns an int, so a chunk is capped at 1 GiB, which
        // the result can still report.
        const int n = _write(fd, text.data() + done, unsigned(std::min<std::size_t>(text.size() - done, 1u << 30)));
        if (n <= 0) ok = (why = systemError("cannot write"), false);
        else done += std::size_t(n);
    }
    if (ok && _commit(fd) != 0) ok = (why = systemError("cannot flush"), false);
    // Closes even after a failure, so the descriptor is not leaked; `&& ok` keeps the earlier
    // reason from being overwritten.
    if (_close(fd) != 0 && ok) ok = (why = systemError("cannot close"), false);
    return ok;
}

// Windows makes a renamed or created name durable with the file itself.
bool syncDirectory(const std::filesystem::path&, std::string&) { return true; }

#else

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
        // A write may accept only part of the text: if 4 of 10 bytes go out, done becomes 4 and
        // the next round offers the remaining 6. An interrupted call is repeated with nothing
        // counted.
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
    // Built before the close below, which could change errno.
    if (!ok) why = systemError("cannot flush the directory");
    ::close(fd);
    return ok;
}

#endif

namespace {
// What stands at `file` in words when it is not a regular file or nothing; "" otherwise.
std::string obstacleAt(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status s = fs::symlink_status(file, ec);
    // A missing file may set ec as well, but it is no failure here: the first save creates the
    // file.
    if (ec && s.type() != fs::file_type::not_found) return "cannot examine: " + ec.message();
    switch (s.type()) {
        case fs::file_type::not_found:
        case fs::file_type::regular: return "";
        case fs::file_type::symlink: return "a link, not a file";
        case fs::file_type::directory: return "a directory, not a file";
        case fs::file_type::fifo: return "a FIFO, not a file";
        case fs::file_type::character:
        case fs::file_type::block: return "a device, not a file";
        default: return "not a regular file";
    }
}
}  // namespace

bool replaceFileDurably(const std::filesystem::path& file, const std::string& text, std::string& why) {
    if (why = obstacleAt(file); !why.empty()) return false;
    std::filesystem::path temporary = file;
    // += extends the name itself, so map.json becomes map.json.saving in the same folder, and the
    // rename need not cross file systems.
    temporary += ".saving";
    std::error_code ec;
    const auto fail = [&] {
        std::filesystem::remove(temporary, ec);
        return false;
    };
    if (!writeFileDurably(temporary, text, why)) return fail();
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is taken before fail() runs, because its remove reuses ec.
        why = "cannot replace the file: " + ec.message();
        return fail();
    }
    // A bare name such as map.json has an empty parent path, so the current directory is flushed
    // instead.
    return syncDirectory(file.parent_path().empty() ? "." : file.parent_path(), why);
}

}  // namespace engine
