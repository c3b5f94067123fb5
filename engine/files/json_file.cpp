#include "files/json_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace engine {

namespace {

JsonRead refused(JsonFault fault, std::string why) { return JsonRead{std::nullopt, fault, std::move(why)}; }

// The few system calls the reader needs, on both kinds of system. Windows paths
// are wide, so that any name the user's system allows can be opened.
#ifdef _WIN32
using FileStatus = struct _stat64;
int statPath(const std::filesystem::path& p, FileStatus& s) { return ::_wstat64(p.c_str(), &s); }
int linkStatPath(const std::filesystem::path& p, FileStatus& s) { return ::_wstat64(p.c_str(), &s); }
int openForReading(const std::filesystem::path& p) { return ::_wopen(p.c_str(), _O_RDONLY | _O_BINARY); }
int statOpen(int fd, FileStatus& s) { return ::_fstat64(fd, &s); }
long readSome(int fd, char* into, std::size_t most) { return ::_read(fd, into, unsigned(most)); }
void closeFile(int fd) { ::_close(fd); }
#else
using FileStatus = struct stat;
int statPath(const std::filesystem::path& p, FileStatus& s) { return ::stat(p.c_str(), &s); }
int linkStatPath(const std::filesystem::path& p, FileStatus& s) { return ::lstat(p.c_str(), &s); }
// Non-blocking, so that a FIFO swapped in after the check cannot hold the open.
int openForReading(const std::filesystem::path& p) { return ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }
int statOpen(int fd, FileStatus& s) { return ::fstat(fd, &s); }
long readSome(int fd, char* into, std::size_t most) { return long(::read(fd, into, most)); }
void closeFile(int fd) { ::close(fd); }
#endif

std::string kindOf(const FileStatus& s) {
    if (S_ISDIR(s.st_mode)) return "a directory";
#ifdef S_ISFIFO
    if (S_ISFIFO(s.st_mode)) return "a FIFO";
#endif
#ifdef S_ISCHR
    if (S_ISCHR(s.st_mode)) return "a device";
#endif
#ifdef S_ISBLK
    if (S_ISBLK(s.st_mode)) return "a device";
#endif
#ifdef S_ISSOCK
    if (S_ISSOCK(s.st_mode)) return "a socket";
#endif
    return "not a regular file";
}

std::string tooLargeWhy(std::size_t maxBytes) {
    return "larger than " + std::to_string(maxBytes) + " bytes, more than any real file holds";
}

// Checks what stands at `file` before opening it: a FIFO or a device is never
// opened. Returns a refusal, or nothing when `file` names a regular file.
std::optional<JsonRead> checkBeforeOpening(const std::filesystem::path& file, const JsonLimits& limits) {
    FileStatus s{};
    if (statPath(file, s) != 0) {
        const int error = errno;
        FileStatus link{};
        if (error == ENOENT && linkStatPath(file, link) == 0) return refused(JsonFault::notRegular, "a link to nothing");
        if (error == ENOENT) return refused(JsonFault::missing, std::strerror(error));
        return refused(JsonFault::unreadable, std::strerror(error));
    }
    if (!S_ISREG(s.st_mode)) return refused(JsonFault::notRegular, kindOf(s) + ", not a file");
    if (std::uintmax_t(s.st_size) > limits.maxBytes) return refused(JsonFault::tooLarge, tooLargeWhy(limits.maxBytes));
    return std::nullopt;
}

// The whole content of the open regular file `fd`, at most maxBytes (a file
// that grows past the limit while it is read is refused all the same).
JsonRead readOpenFile(int fd, const JsonLimits& limits, std::string& text) {
    FileStatus s{};
    if (statOpen(fd, s) != 0) return refused(JsonFault::unreadable, std::strerror(errno));
    // The path may have been swapped between the check and the open.
    if (!S_ISREG(s.st_mode)) return refused(JsonFault::notRegular, kindOf(s) + ", not a file");
    if (std::uintmax_t(s.st_size) > limits.maxBytes) return refused(JsonFault::tooLarge, tooLargeWhy(limits.maxBytes));
    text.reserve(std::size_t(s.st_size));
    char buffer[1 << 16];
    for (;;) {
        const long got = readSome(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return refused(JsonFault::unreadable, std::strerror(errno));
        if (got == 0) return JsonRead{};
        if (text.size() + std::size_t(got) > limits.maxBytes) return refused(JsonFault::tooLarge, tooLargeWhy(limits.maxBytes));
        text.append(buffer, std::size_t(got));
    }
}

// A parse that builds nothing and stops at the first fault: bad text, a number
// no double holds, or a container nested past the limit. (nlohmann's parser
// callback also gets the depth, but its DOM builder rescans the enclosing array
// at the end of every object, which makes a long array of records quadratic.)
struct ShapeCheck : nlohmann::json_sax<nlohmann::json> {
    explicit ShapeCheck(int maxDepth) : maxDepth(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_object() override { return leave(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
        // 406: a number too large for a double, which the library reports as a parse error.
        const bool range = e.id == 406;
        fault = range ? JsonFault::outOfRange : JsonFault::notJson;
        why = std::string(range ? "a number out of range (" : "not valid JSON (") + e.what() + ")";
        return false;
    }

    bool enter() {
        if (++depth <= maxDepth) return true;
        fault = JsonFault::tooDeep;
        why = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    bool leave() {
        --depth;
        return true;
    }

    int maxDepth, depth = 0;
    JsonFault fault = JsonFault::none;
    std::string why;
};

}  // namespace

JsonRead readJsonFile(const std::filesystem::path& file, const JsonLimits& limits) {
    if (std::optional<JsonRead> refusal = checkBeforeOpening(file, limits)) return std::move(*refusal);
    const int fd = openForReading(file);
    if (fd < 0) {
        const int error = errno;
        return refused(error == ENOENT ? JsonFault::missing : JsonFault::unreadable, std::strerror(error));
    }
    std::string text;
    JsonRead read = readOpenFile(fd, limits, text);
    closeFile(fd);
    if (read.fault != JsonFault::none) return read;
    return parseJsonText(text, limits);
}

JsonRead parseJsonText(const std::string& text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) return refused(JsonFault::tooLarge, tooLargeWhy(limits.maxBytes));
    // The library's reader takes a NUL byte for the end of the text and would
    // accept "12345\0garbage" as 12345. No JSON text holds one (inside a string
    // it must be written \u0000), so one anywhere makes the whole text invalid.
    if (const std::size_t at = text.find('\0'); at != std::string::npos)
        return refused(JsonFault::notJson, "not valid JSON (a NUL byte at byte " + std::to_string(at + 1) + ")");
    // Checked first without building anything, so that no deep document is ever
    // built for the recursive conversions after the parse.
    ShapeCheck check(limits.maxDepth);
    nlohmann::json::sax_parse(text, &check);
    if (check.fault != JsonFault::none) return refused(check.fault, check.why);
    try {
        return JsonRead{nlohmann::json::parse(text), JsonFault::none, ""};
    } catch (const nlohmann::json::exception& e) {  // the check above should have caught it
        return refused(JsonFault::notJson, std::string("not valid JSON (") + e.what() + ")");
    }
}

}  // namespace engine
