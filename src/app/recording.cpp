#include "app/recording.h"

#include <iostream>

#include "app/options.h"

namespace quill {

bool Recording::open(const std::string& file) {
    if (file.empty()) return true;
    m_file.open(file, std::ios::binary | std::ios::trunc);
    if (m_file) return true;
    std::cerr << "ERROR: cannot write the recording " << file << "\n";
    return false;
}

void Recording::begin(engine::Engine& engine, engine::Driver* driver, std::uint32_t seed) {
    if (!m_file.is_open()) return;
    const std::string header = "# " + versionLine() +
                               " recording; replay it with: quillmarsh --script FILE (add --headless for no window)\n";
    m_recorder = std::make_unique<engine::Recorder>(engine, m_file, seed, header);
    if (driver) driver->setRecorder(m_recorder.get());
}

void Recording::finish() {
    if (!m_recorder) return;
    m_recorder->finish();
    m_recorder.reset();
    m_file.close();
}

}  // namespace quill
