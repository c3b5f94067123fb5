#pragma once
// Where resources are read from and where the user's documents go.
#include <filesystem>
#include <string>

namespace engine {

// UTF-8 text to a path and back, the same on every platform. A path made from a
// narrow string directly would read it in the system's code page on Windows,
// which breaks non-ASCII folder names (a user name with an accent); SDL's
// functions take and give UTF-8.
std::filesystem::path pathFromUtf8(const std::string& text);
std::string utf8Path(const std::filesystem::path& path);

class Paths {
public:
    Paths(std::filesystem::path resources, std::filesystem::path documents)
        : m_resources(std::move(resources)), m_documents(std::move(documents)) {}

    const std::filesystem::path& resourceDir() const { return m_resources; }
    const std::filesystem::path& documentsDir() const { return m_documents; }
    // `name` is one of the game's own fixed names, never outside text.
    std::filesystem::path resource(const std::string& name) const { return m_resources / name; }
    std::filesystem::path document(const std::string& name) const { return m_documents / name; }

private:
    std::filesystem::path m_resources, m_documents;
};

}  // namespace engine
