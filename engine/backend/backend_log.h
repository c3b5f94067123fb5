#pragma once
// Where a backend's own lines go (a font that cannot be opened, no audio device).
// A backend exists before the engine whose log it should write to, so lines
// written before attach() wait and are replayed into the log once it is known;
// lines still waiting when the backend ends go to stderr.
#include <iostream>
#include <string>
#include <vector>

#include "core/log.h"

namespace engine {

class BackendLog {
public:
    BackendLog() = default;
    BackendLog(const BackendLog&) = delete;
    BackendLog& operator=(const BackendLog&) = delete;
    ~BackendLog() {
        for (const std::string& l : m_pending) std::cerr << l << '\n';
    }

    // `log` must outlive this object, or be detached first.
    void attach(Log& log) {
        m_log = &log;
        for (const std::string& l : m_pending) m_log->line(l);
        m_pending.clear();
    }
    void detach() { m_log = nullptr; }

    void line(const std::string& text) {
        if (m_log)
            m_log->line(text);
        else
            m_pending.push_back(text);
    }

private:
    Log* m_log = nullptr;
    std::vector<std::string> m_pending;
};

}  // namespace engine
