/*
 * Reads command lines from a stream, runs them against the engine and writes one line of JSON for
 * each answer. A line is split into a name and words, its command is looked up and started, and
 * the step it returns waits in m_pending until it yields fields or throws. pump() takes lines from
 * the input and returns whenever a command needs more time, while runLine() takes a single line
 * and runs the frames itself through a callback; both go through startLine() and stepPending().
 * Once m_ended is set, no further command starts.
 */
#include "driver/driver.h"

#include <exception>

#include "core/value_json.h"
#include "driver/builtin_commands.h"
#include "driver/recorder.h"
#include "driver/utf8_sanitize.h"
#include "files/json_file.h"

namespace engine {

namespace {

constexpr const char* blanks = " \t";

struct ParsedLine {
    std::string name;
    Driver::Args args;
    std::string rest;
};

// The line must hold a non-blank character, which callers ensure with isCommandLine(). For "tap
// Start game" the name is "tap", the rest " Start game" with its second blank kept, and the args
// "Start" and "game".
ParsedLine parseLine(const std::string& line) {
    ParsedLine p;
    std::size_t start = line.find_first_not_of(blanks);
    std::size_t end = line.find_first_of(blanks, start);
    p.name = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) return p;
    p.rest = line.substr(end + 1);
    for (std::size_t i = p.rest.find_first_not_of(blanks); i != std::string::npos;
         i = p.rest.find_first_not_of(blanks, i)) {
        std::size_t j = p.rest.find_first_of(blanks, i);
        p.args.push_back(p.rest.substr(i, j == std::string::npos ? std::string::npos : j - i));
        // At the last word j is npos, and the search from there returns npos too, which ends the
        // loop.
        i = j;
    }
    return p;
}

// Game commands write their numbers as they come; answers write every whole
// number as an integer, as `get` does.
void wholeNumbersAsIntegers(nlohmann::json& j) {
    if (j.is_number_float()) j = numberToJson(j.get<double>());
    else if (j.is_structured())
        for (auto& element : j) wholeNumbersAsIntegers(element);
}

}  // namespace

const std::size_t Driver::maxLineBytes = JsonLimits{}.maxBytes + 64 * 1024;

Driver::Driver(Engine& engine, std::istream& in, std::ostream& out, std::size_t lineLimit)
    : m_engine(engine), m_lines(in, lineLimit), m_out(out) {
    addTimeCommands(*this, engine);
    addInputCommands(*this, engine);
    addStateCommands(*this, engine);
    addViewCommands(*this, engine);
    addCommand("quit", [this](const Args&, const std::string&) {
        m_ended = true;
        return nlohmann::json::object();
    });
}

void Driver::addCommand(const std::string& name, Command command) {
    // A plain command does its work when started and returns a step that is ready at once, so both
    // kinds share one path.
    addSteppedCommand(name, [command = std::move(command)](const Args& args, const std::string& rest) -> Step {
        nlohmann::json fields = command(args, rest);
        return [fields = std::move(fields)]() -> std::optional<nlohmann::json> { return fields; };
    });
}

void Driver::addSteppedCommand(const std::string& name, SteppedCommand command) {
    m_commands[name] = std::move(command);
}

// Blank lines and lines starting with # or ? are passed over without an answer.
bool Driver::isCommandLine(const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] != '#' && line[first] != '?';
}

// Returns true while a command still waits for a later call, and false once the run is over.
bool Driver::pump() {
    if (m_ended) return false;
    if (!m_engine.running()) {
        finish("the game ended before the command finished");
        return false;
    }
    // An unfinished command holds back the lines after it, so answers come in the order of the
    // commands.
    if (m_pending && !stepPending()) return true;
    std::string line;
    while (!m_ended && m_engine.running()) {
        const LineReader::Read read = m_lines.next(line);
        if (read == LineReader::Read::end) break;
        if (read == LineReader::Read::tooLong) {
            failTooLong();
            continue;
        }
        // With CRLF input the carriage return would otherwise stick to the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!isCommandLine(line)) continue;
        if (!startLine(line)) return true;
    }
    // Nothing is pending at this point, so this only sets m_ended.
    finish("the game ended before the command finished");
    return false;
}

void Driver::runLine(const std::string& line, const std::function<void()>& frame) {
    if (!isCommandLine(line)) return;
    if (m_ended || !m_engine.running()) {
        fail("the run has ended");
        return;
    }
    if (line.size() > m_lines.limit()) {
        failTooLong();
        return;
    }
    std::string command = line;
    // back() has a character to read, since isCommandLine() has turned away empty lines.
    if (command.back() == '\r') command.pop_back();
    for (bool answered = startLine(command); !answered; answered = stepPending()) {
        frame();
        if (!m_engine.running()) {
            finish("the game ended before the command finished");
            return;
        }
    }
}

bool Driver::startLine(const std::string& line) {
    ParsedLine p = parseLine(line);
    auto it = m_commands.find(p.name);
    if (it == m_commands.end()) {
        fail("unknown command: " + p.name);
        return true;
    }
    // Recorded before it runs, so a command that then fails is recorded too, but an unknown one is
    // not.
    if (m_recorder) m_recorder->command(p.name, line);
    try {
        m_pending = it->second(p.args, p.rest);
    } catch (const DriverError& e) {
        fail(e.message);
        return true;
    } catch (const std::exception& e) {
        fail(p.name + ": " + e.what());
        return true;
    }
    // The first step is tried immediately, so a command that is already done needs no frame.
    return stepPending();
}

bool Driver::stepPending() {
    std::optional<nlohmann::json> fields;
    try {
        fields = m_pending();
    } catch (const DriverError& e) {
        m_pending = nullptr;
        fail(e.message);
        return true;
    } catch (const std::exception& e) {
        m_pending = nullptr;
        fail(e.what());
        return true;
    }
    // No fields means not finished: m_pending stays set and the same step is called again later.
    if (!fields) return false;
    m_pending = nullptr;
    answer(std::move(*fields));
    return true;
}

// A command cut off by the end of the run still gets its answer, as a failure.
void Driver::finish(const std::string& reason) {
    if (m_pending) {
        m_pending = nullptr;
        fail(reason);
    }
    m_ended = true;
}

void Driver::answer(nlohmann::json fields) {
    sanitizeJsonStrings(fields);
    wholeNumbersAsIntegers(fields);
    // Written by hand so that "ok" comes first, whatever the fields' order.
    std::string line = "{\"ok\":true";
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            // A command's own "ok" field is dropped, or the key would appear twice.
            if (it.key() == "ok") continue;
            line += "," + nlohmann::json(it.key()).dump() + ":" +
                    it.value().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }
    m_out << line << "}\n" << std::flush;
}

void Driver::failTooLong() {
    fail("line too long: over " + std::to_string(m_lines.limit()) + " bytes, skipped to its end");
}

void Driver::fail(const std::string& error) {
    // The message can echo bytes of the input line, and dump() in its default mode throws on
    // invalid UTF-8.
    nlohmann::json e = sanitizeUtf8(error);
    m_out << "{\"ok\":false,\"error\":" << e.dump() << "}\n" << std::flush;
}

}  // namespace engine
