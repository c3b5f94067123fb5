#pragma once
// The few system calls the engine's files need (engine/files/), behind one
// interface so that nothing above this folder tests the platform. POSIX
// systems (Linux, the browser's file system) and Windows each have their own
// implementation; Windows paths are wide, so that any name the user's system
// allows can be opened. Errors are errno values (0: none), for strerror().
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::native {

enum class FileKind { regular, directory, fifo, device, socket, other };

struct FileInfo {
    FileKind kind = FileKind::other;
    std::uintmax_t size = 0;  // bytes; meaningful for a regular file
};

// What stands at `path`, links followed: 0 and `info` set, or an errno value.
int examinePath(const std::filesystem::path& path, FileInfo& info);
// True when something, a link included (even one to nothing), stands at `path`
// itself. Where the system cannot tell a link apart (Windows), the same as
// examinePath() succeeding.
bool somethingStandsAt(const std::filesystem::path& path);

// A file opened for reading; on POSIX without blocking, so that a FIFO swapped
// in after a check cannot hold the open. Closed by the destructor.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& path);
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    // 0 when the file is open, else why it is not.
    int openError() const { return m_openError; }
    // What the open file is: 0 and `info` set, or an errno value.
    int examine(FileInfo& info) const;
    // Up to `most` bytes into `into`: the count (0 at the end), or -1 with `error` set.
    long readSome(char* into, std::size_t most, int& error);

private:
    int m_fd = -1;
    int m_openError = 0;
};

// Creates or replaces `file` with `text` and flushes it to the disk, refusing
// anything that is not a regular file; false with `why` set on any failure.
bool writeFileDurably(const std::filesystem::path& file, const std::string& text, std::string& why);
// Flushes a directory's entries to the disk (a no-op where names are durable
// with the files themselves, as on Windows).
bool syncDirectory(const std::filesystem::path& dir, std::string& why);

}  // namespace engine::native
