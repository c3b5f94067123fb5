#pragma once
// The driver: reads one command per line and answers each with one JSON line,
// flushed at once. The loop calls pump() before every frame, in the headless loop
// (virtual clock) and in the windowed one (real time, with --script) alike, so a
// command that needs frames to pass (wait, frames, key, type) simply answers a
// few frames later. The game adds its own commands (state, console) with
// addCommand. Nothing here knows the game.
#include <functional>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver/line_reader.h"
#include "engine.h"

namespace engine {

class Recorder;

// Thrown by a command to answer {"ok":false,"error":message}; the run goes on.
struct DriverError {
    std::string message;
};

class Driver {
public:
    using Args = std::vector<std::string>;
    // `args` are the blank-separated words after the command name; `rest` is the
    // line after the name and one blank, verbatim (for texts, JSON and file names).
    // Returns the answer's fields beside "ok":true; throw DriverError to fail.
    using Command = std::function<nlohmann::json(const Args& args, const std::string& rest)>;
    // A command that spans frames returns a Step. The driver calls it at once and
    // then before each following frame, until it returns the answer's fields.
    using Step = std::function<std::optional<nlohmann::json>()>;
    using SteppedCommand = std::function<Step(const Args& args, const std::string& rest)>;

    // The longest command line read, in bytes: room for a `set` of any value a
    // file of the game's JSON limit holds (16 MiB), with its command and key. A
    // longer line is answered with an error and skipped, unread.
    static const std::size_t maxLineBytes;

    // Reads `in` and answers on `out`; both must outlive the driver. The built-in
    // commands are registered here; the engine's backend takes the screenshots.
    Driver(Engine& engine, std::istream& in, std::ostream& out, std::size_t lineLimit = maxLineBytes);

    // Adds a command, or replaces the one of that name.
    void addCommand(const std::string& name, Command command);
    void addSteppedCommand(const std::string& name, SteppedCommand command);

    // Called before every frame: answers commands until one needs a frame to pass.
    // False once input has ended, `quit` was read or the game has quit; a command
    // still running then is answered with an error.
    bool pump();
    // Shows the recorder of the run every command line (it keeps those that
    // change the game without input); null stops it. It must outlive its use.
    void setRecorder(Recorder* recorder) { m_recorder = recorder; }
    bool ended() const { return m_ended; }

    // For a host that hands over one line at a time instead of a stream (the
    // browser page): runs the line's command to its answer, written on the output
    // stream as pump() writes it, calling `frame` to run one frame whenever the
    // command waits for frames to pass, so the answers are those of the headless
    // loop. A line that is not a command answers nothing; after `quit` or the
    // game's end every line answers an error, and so does a line over the limit.
    void runLine(const std::string& line, const std::function<void()>& frame);

    // Whether a script line is a command. Blank lines, lines starting with `#`
    // (comments) and lines starting with `?` (a scenario's expected answers) are not.
    static bool isCommandLine(const std::string& line);

private:
    bool startLine(const std::string& line);  // false when the command is still running
    bool stepPending();                        // false while the pending command runs on
    void finish(const std::string& reason);
    void answer(nlohmann::json fields);
    void fail(const std::string& error);
    void failTooLong();

    Engine& m_engine;
    LineReader m_lines;
    std::ostream& m_out;
    std::map<std::string, SteppedCommand> m_commands;
    Step m_pending;  // the command that is waiting for frames, if any
    Recorder* m_recorder = nullptr;
    bool m_ended = false;
};

}  // namespace engine
