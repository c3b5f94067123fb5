#pragma once
// The platform calls of the two backends. Both name the platform SDL reports;
// the windowed one opens pages with SDL_OpenURL (no shell; a new tab in a
// browser) and in a browser copies the documents to IndexedDB after each write,
// the headless one only notes and logs the address and counts the writes.
#include <string>
#include <vector>

#include "backend/backend_log.h"
#include "platform/system.h"

namespace engine {

// "Linux" -> linux_, "Windows" -> windows, "Mac OS X" or "macOS" -> macos,
// "Android" -> android, "Emscripten" -> browser, anything else -> other.
Platform platformFromName(const std::string& sdlPlatform);

class SdlSystem : public System {
public:
    explicit SdlSystem(BackendLog& log) : m_log(log) {}
    Platform platform() const override;
    bool openUrl(const std::string& url) override;  // false (logged) when nothing could open it
    void documentsWritten() override;

private:
    BackendLog& m_log;
};

class HeadlessSystem : public System {
public:
    explicit HeadlessSystem(BackendLog& log) : m_log(log) {}
    Platform platform() const override;
    bool openUrl(const std::string& url) override;
    const std::vector<std::string>& openedUrls() const { return m_opened; }
    void documentsWritten() override { ++m_documentWrites; }
    int documentWrites() const { return m_documentWrites; }

private:
    BackendLog& m_log;
    std::vector<std::string> m_opened;
    int m_documentWrites = 0;
};

}  // namespace engine
