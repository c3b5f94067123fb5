#pragma once
// Reads the driver's input one line at a time without ever holding more than a
// bounded line: a script of /dev/zero, or a program that never sends a newline,
// must not make the game take memory without end. A line longer than the limit
// is reported as soon as the limit is passed (so the caller can answer it while
// the rest is still arriving) and its rest is skipped before the next line.
#include <cstddef>
#include <istream>
#include <string>

namespace engine {

class LineReader {
public:
    enum class Read {
        line,     // `line` holds the next line, without its '\n'
        tooLong,  // the line passed the limit; `line` is empty, the rest will be skipped
        end,      // no more input
    };

    // `in` must outlive the reader; `limitBytes` counts the bytes before the '\n'.
    LineReader(std::istream& in, std::size_t limitBytes) : m_in(in), m_limit(limitBytes) {}

    // Blocks until a whole line, the limit or the end of the input. A last line
    // without a '\n' still counts as a line.
    Read next(std::string& line);

    std::size_t limit() const { return m_limit; }

private:
    bool skipRestOfLine();  // false when the input ended first

    std::istream& m_in;
    std::size_t m_limit;
    bool m_skipping = false;  // the rest of a line that was too long is still to come
};

}  // namespace engine
