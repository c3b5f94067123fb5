#pragma once
// The platform's identity and the calls the game makes of it.
#include <string>

namespace engine {

enum class Platform { browser, android, windows, macos, linux_, other };
const char* toString(Platform p);

class System {
public:
    virtual ~System() = default;
    virtual Platform platform() const = 0;
    // Opens a web page in the user's browser, with no shell in between.
    virtual bool openUrl(const std::string& url) = 0;
    // Asks the application to end at the next frame boundary.
    virtual void requestQuit() { m_quit = true; }
    // Ends the run with an exit status (the loop stops at the frame boundary).
    virtual void exitProcess(int status) { m_quit = true; m_exitStatus = status; }
    virtual void hideStatusBar() {}
    // The game wrote to the documents directory (a save, the level editor's Save).
    // A browser copies the directory to storage that outlives the page; the
    // desktop's files are already lasting, so it does nothing.
    virtual void documentsWritten() {}

    bool quitRequested() const { return m_quit; }
    int exitStatus() const { return m_exitStatus; }

private:
    bool m_quit = false;
    int m_exitStatus = 0;
};

}  // namespace engine
