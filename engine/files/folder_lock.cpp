#include "files/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#endif

namespace engine {

namespace {

// How often a waiting game looks again. Another game's save holds the lock for
// a few flushes, some milliseconds, and a game saving again at once gives it
// up only for a moment between two saves, so the look must come often to find
// it free.
constexpr std::chrono::microseconds retryEvery{500};

// What one attempt gave: the lock (with its handle), "busy" (another holds it,
// worth another try) or a failure that waiting does not mend.
struct Attempt {
    enum Result { locked, busy, failed } result;
    std::intptr_t handle = -1;
    std::string why;
};

#if defined(_WIN32)

Attempt tryOnce(const std::filesystem::path& lockFile) {
    // No sharing at all: while this handle is open, every other open fails.
    HANDLE h = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) return {Attempt::locked, reinterpret_cast<std::intptr_t>(h), ""};
    const DWORD error = ::GetLastError();
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return {Attempt::busy, -1, ""};
    if (error == ERROR_PATH_NOT_FOUND) return {Attempt::locked, -1, ""};  // no folder: nothing in it to guard
    return {Attempt::failed, -1, "cannot open the lock file (Windows error " + std::to_string(error) + ")"};
}

void closeHandle(std::intptr_t handle) { ::CloseHandle(reinterpret_cast<HANDLE>(handle)); }
// The win32 threads variant of MinGW has no std::this_thread::sleep_for.
void pause() { ::Sleep(1); }

#elif defined(__EMSCRIPTEN__)

Attempt tryOnce(const std::filesystem::path&) { return {Attempt::locked, -1, ""}; }
void closeHandle(std::intptr_t) {}
void pause() {}

#else

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Opens the lock file without following a link and without blocking on a FIFO
// put in its place; answers -1 with errno set when it cannot.
int openLockFile(const std::filesystem::path& lockFile) {
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
    // A folder the game may only read: an existing lock file still locks read-only.
    return ::open(lockFile.c_str(), O_RDONLY | flags);
}

Attempt tryOnce(const std::filesystem::path& lockFile) {
    const int fd = openLockFile(lockFile);
    if (fd < 0) {
        // No folder, or one where no lock file can be made and none exists:
        // no game can write a save there, so there is nothing to guard.
        if (errno == ENOENT) return {Attempt::locked, -1, ""};
        if (errno == ELOOP) return {Attempt::failed, -1, "the lock file is a link"};
        return {Attempt::failed, -1, systemError("cannot open the lock file")};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {Attempt::failed, -1, "the lock file is not a regular file"};
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool busy = errno == EWOULDBLOCK;
        std::string why = busy ? "" : systemError("cannot lock the lock file");
        ::close(fd);
        return {busy ? Attempt::busy : Attempt::failed, -1, why};
    }
    return {Attempt::locked, fd, ""};
}

void closeHandle(std::intptr_t handle) { ::close(int(handle)); }  // releases the flock too
void pause() { std::this_thread::sleep_for(retryEvery); }

#endif

}  // namespace

FolderLock FolderLock::acquire(const std::filesystem::path& lockFile, std::chrono::milliseconds patience) {
    const auto giveUpAt = std::chrono::steady_clock::now() + patience;
    FolderLock lock;
    for (;;) {
        Attempt a = tryOnce(lockFile);
        if (a.result == Attempt::locked) {
            lock.m_held = true;
            lock.m_handle = a.handle;
            return lock;
        }
        if (a.result == Attempt::failed) {
            lock.m_why = a.why;
            return lock;
        }
        if (std::chrono::steady_clock::now() >= giveUpAt) {
            lock.m_why = "another game is using the folder";
            return lock;
        }
        pause();
    }
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_held(std::exchange(other.m_held, false)),
      m_why(std::move(other.m_why)),
      m_handle(std::exchange(other.m_handle, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        m_held = std::exchange(other.m_held, false);
        m_why = std::move(other.m_why);
        m_handle = std::exchange(other.m_handle, -1);
    }
    return *this;
}

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
    if (m_handle != -1) closeHandle(m_handle);
    m_handle = -1;
    m_held = false;
}

}  // namespace engine
