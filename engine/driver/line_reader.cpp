/*
 * Takes bytes straight from the stream buffer; m_skipping carries an over-long line's unread rest
 * over to the next call.
 */
#include "driver/line_reader.h"

#include <limits>

namespace engine {

LineReader::Read LineReader::next(std::string& line) {
    line.clear();
    if (m_skipping && !skipRestOfLine()) return Read::end;
    std::streambuf* in = m_in.rdbuf();
    if (!in || !m_in.good()) return Read::end;
    using Traits = std::istream::traits_type;
    for (;;) {
        const Traits::int_type c = in->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            // sbumpc sets no stream state; without this, the next call's good() check would miss
            // the end.
            m_in.setstate(std::ios::eofbit);
            return line.empty() ? Read::end : Read::line;
        }
        if (Traits::to_char_type(c) == '\n') return Read::line;
        // The newline is tested first: at limit 4, "abcd\n" is a line and "abcde" is too long.
        if (line.size() == m_limit) {
            line.clear();
            line.shrink_to_fit();
            m_skipping = true;
            return Read::tooLong;
        }
        line.push_back(Traits::to_char_type(c));
    }
}

bool LineReader::skipRestOfLine() {
    m_in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    m_skipping = false;
    return !m_in.eof();
}

}  // namespace engine
