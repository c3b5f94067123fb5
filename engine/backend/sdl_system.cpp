#include "backend/sdl_system.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

Platform platformFromName(const std::string& name) {
    if (name == "Linux") return Platform::linux_;
    if (name == "Windows") return Platform::windows;
    if (name == "Mac OS X" || name == "macOS") return Platform::macos;
    if (name == "Android") return Platform::android;
    if (name == "Emscripten") return Platform::browser;
    return Platform::other;
}

Platform SdlSystem::platform() const { return platformFromName(SDL_GetPlatform()); }

bool SdlSystem::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    m_log.line("Could not open " + url + ": " + SDL_GetError());
    return false;
}

void SdlSystem::documentsWritten() {
#ifdef __EMSCRIPTEN__
    // The page's script (tools/web/pre.js) mounted the documents on IDBFS and
    // queues the copies, so saves made in quick succession all arrive.
    EM_ASM({ Module['syncDocuments'](); });
#endif
}

Platform HeadlessSystem::platform() const { return platformFromName(SDL_GetPlatform()); }

bool HeadlessSystem::openUrl(const std::string& url) {
    m_opened.push_back(url);
    m_log.line("openUrl " + url + " (headless: not opened)");
    return true;
}

}  // namespace engine
