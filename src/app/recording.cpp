/*
 * Keeps the file and the recorder of one recorded run, used in the order open, begin, finish.
 * Without a file name, open succeeds and leaves the stream closed, which turns the other two into
 * no-ops.
 */
#include "app/recording.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "app/options.h"
#include "files/write_target.h"
#include "platform/paths.h"

namespace quill {

namespace {

// The system's reason for the last failed call; streams leave errno as their
// last system call set it.
std::string systemReason() { return errno != 0 ? std::strerror(errno) : "the system gave no reason"; }

// Returns false so that open can report and fail in one statement.
bool refuse(const std::string& file, const std::string& why) {
    std::cerr << "ERROR: cannot write the recording " << file << ": " << why << "\n";
    return false;
}

}  // namespace

bool Recording::open(const std::string& file) {
    if (file.empty()) return true;
    const auto path = engine::pathFromUtf8(file);
    // Checked before opening, since trunc would already have emptied an existing file.
    if (auto why = engine::refusedWriteTarget(path)) return refuse(file, *why);
    // Cleared so that an older failure is not reported as this one's reason.
    errno = 0;
    m_file.open(path, std::ios::binary | std::ios::trunc);
    if (!m_file) return refuse(file, systemReason());
    errno = 0;
    m_file << "# " << versionLine()
           << " recording; replay it with: quillmarsh --script FILE (add --headless for no window)\n"
           << std::flush;
    if (!m_file) return refuse(file, systemReason());
    m_name = file;
    return true;
}

void Recording::begin(engine::Engine& engine, engine::Driver* driver, std::uint32_t seed) {
    if (!m_file.is_open()) return;
    m_recorder = std::make_unique<engine::Recorder>(engine, m_file, seed, "", "the recording " + m_name);
    if (driver) driver->setRecorder(m_recorder.get());
}

bool Recording::finish() {
    if (!m_recorder) return true;
    // The recorder writes to m_file, so it finishes and is released before the file closes, and
    // its result is read before the reset.
    m_recorder->finish();
    const bool ok = !m_recorder->failed();
    m_recorder.reset();
    m_file.close();
    return ok;
}

// The recording is finished whatever the status; a failed one turns 0 into 1, while a status of 2
// stays 2.
int withRecording(int status, Recording& recording) {
    const bool recorded = recording.finish();
    return status == 0 && !recorded ? 1 : status;
}

}  // namespace quill
