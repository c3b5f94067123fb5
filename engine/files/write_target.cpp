/*
 * Asks the file system what the path leads to, following links, and refuses only an existing
 * non-regular file.
 */
#include "files/write_target.h"

namespace engine {

std::optional<std::string> refusedWriteTarget(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return std::nullopt;
    return "not a regular file";
}

}  // namespace engine
