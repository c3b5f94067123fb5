#pragma once
// Writes what a run receives as a driver script that replays it (--record):
// first `seed N`, then every piece of input as the command that delivers it,
// each after a `frames N` that brings the replay to the frame on which the input
// arrived, and at the end the frames up to the run's last one. The driver
// commands of a scripted run that change the game other than by input (goto,
// set, rng, seed, and draw, which takes from the generator) are written as they
// were given. Each line is flushed at once, so a run that crashes still leaves
// its record. A write that fails (a full disk, a file size limit) is logged once
// and ends the record there: the run goes on, and failed() tells its end that
// the record is incomplete.
//
//   Recorder recorder(engine, file, seed, "# my game 1.0\n");
//   driver.setRecorder(&recorder);   // when a script also drives the run
//   ... run ...
//   recorder.finish();
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "input/input.h"

namespace engine {

class Engine;

class Recorder : public InputObserver {
public:
    // Attaches to the engine's input, writes `header` (comment lines) and
    // `seed N`, and seeds the generator with N: the run and its replay go on
    // from the same generator at the same frame. `engine` and `out` outlive it.
    // `name` names the record in the log line of a failed write.
    Recorder(Engine& engine, std::ostream& out, std::uint32_t seed, const std::string& header,
             std::string name = "the recording");
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() override;  // detaches from the input

    // A driver command line, written as given when it is one of those that
    // change the game without input; any other line is ignored.
    void command(const std::string& name, const std::string& line);
    // Writes the frames run since the last line. Once, at the end of the run.
    void finish();
    // Whether a write has failed: the record stops before the run's end.
    bool failed() const { return m_failed; }

    void touched(const TouchEvent& e) override;
    void tapped(float x, float y, float reach) override;
    void keyed(const KeyEvent& e) override;
    void moused(float x, float y) override;
    void inputEnded() override;

private:
    struct Event {
        enum class Kind { touch, tap, key, mouse } kind;
        TouchEvent touch;  // the touch; for a tap or a mouse move, x and y
        KeyEvent key;
    };
    void add(Event e);
    void writeGroup();
    void writeFramesTo(unsigned long long frame);
    void write(const std::string& line);

    Engine& m_engine;
    std::ostream& m_out;
    std::string m_name;
    bool m_failed = false;
    std::vector<Event> m_group;          // the piece of input under way
    unsigned long long m_groupFrame = 0;  // the frame it arrived on
    unsigned long long m_written = 0;     // the frame the script has reached
};

}  // namespace engine
