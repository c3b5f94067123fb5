/*
 * Converts by copying the bytes through char8_t strings, which std::filesystem reads and writes as
 * UTF-8 on every platform.
 */
#include "platform/paths.h"

namespace engine {

std::filesystem::path pathFromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace engine
