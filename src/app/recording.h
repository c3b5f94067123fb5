#pragma once
// The --record file of a run: opened before the game starts (after the
// script, which it must not be), recording from the moment the title is up,
// finished when the run ends. It must not outlive the engine it records.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "driver/recorder.h"
#include "engine.h"

namespace quill {

class Recording {
public:
    // Nothing to do for an empty name. Opens `file`, which must be absent or a
    // regular file, and writes the record's header, so a file that takes no
    // writes (/proc/version) is found out before the game starts; false, after
    // one error line, when either fails.
    bool open(const std::string& file);
    // Starts recording the run (seeded with `seed`), with the driver's state
    // commands too when a script drives it. Does nothing unless open.
    void begin(engine::Engine& engine, engine::Driver* driver, std::uint32_t seed);
    // Writes the last frames and stops recording; the file is complete after
    // this. False when a write failed on the way (the log has said so).
    bool finish();

private:
    std::string m_name;
    std::ofstream m_file;
    std::unique_ptr<engine::Recorder> m_recorder;
};

// The run's exit status once its recording is finished: a game that ended
// well but whose record is incomplete ends with 1, so a script notices.
int withRecording(int status, Recording& recording);

}  // namespace quill
