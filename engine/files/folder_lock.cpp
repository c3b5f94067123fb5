#include "files/folder_lock.h"

#include <utility>

#include "backend/native_file_lock.h"

namespace engine {

namespace {

// How often a waiting game looks again. Another game's save holds the lock for
// a few flushes, some milliseconds, and a game saving again at once gives it
// up only for a moment between two saves, so the look must come often to find
// it free.
constexpr std::chrono::microseconds retryEvery{500};

}  // namespace

FolderLock FolderLock::acquire(const std::filesystem::path& lockFile, std::chrono::milliseconds patience) {
    const auto giveUpAt = std::chrono::steady_clock::now() + patience;
    FolderLock lock;
    for (;;) {
        native::LockAttempt a = native::tryLockFile(lockFile);
        if (a.result == native::LockAttempt::locked) {
            lock.m_held = true;
            lock.m_handle = a.handle;
            return lock;
        }
        if (a.result == native::LockAttempt::failed) {
            lock.m_why = a.why;
            return lock;
        }
        if (std::chrono::steady_clock::now() >= giveUpAt) {
            lock.m_why = "another game is using the folder";
            return lock;
        }
        native::pauseBeforeRetry(retryEvery);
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
    if (m_handle != -1) native::unlockFile(m_handle);
    m_handle = -1;
    m_held = false;
}

}  // namespace engine
