#include "files/durable_file.h"

#include "backend/native_files.h"

namespace engine {

bool writeFileDurably(const std::filesystem::path& file, const std::string& text, std::string& why) {
    return native::writeFileDurably(file, text, why);
}

bool syncDirectory(const std::filesystem::path& dir, std::string& why) { return native::syncDirectory(dir, why); }

namespace {
// What stands at `file` in words when it is not a regular file or nothing; "" otherwise.
std::string obstacleAt(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status s = fs::symlink_status(file, ec);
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
    temporary += ".saving";
    std::error_code ec;
    const auto fail = [&] {
        std::filesystem::remove(temporary, ec);
        return false;
    };
    if (!writeFileDurably(temporary, text, why)) return fail();
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        why = "cannot replace the file: " + ec.message();
        return fail();
    }
    return syncDirectory(file.parent_path().empty() ? "." : file.parent_path(), why);
}

}  // namespace engine
