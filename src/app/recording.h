#pragma once
// The --record file of a run: opened before the game starts, recording from
// the moment the title is up, finished when the run ends. It must not outlive
// the engine it records.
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
    // Nothing to do for an empty name; false (after one error line) when the
    // file cannot be written.
    bool open(const std::string& file);
    // Starts recording the run (seeded with `seed`), with the driver's state
    // commands too when a script drives it. Does nothing unless open.
    void begin(engine::Engine& engine, engine::Driver* driver, std::uint32_t seed);
    // Writes the last frames and stops recording; the file is complete after this.
    void finish();

private:
    std::ofstream m_file;
    std::unique_ptr<engine::Recorder> m_recorder;
};

}  // namespace quill
