/*
 * Turns the words of a command into checked values and shapes numbers for answers. Bad input
 * leaves by a thrown DriverError, so callers need no error results to test.
 */
#include "driver/command_args.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/value_json.h"

namespace engine {

void expectArgCount(const Driver::Args& args, std::size_t min, std::size_t max, const std::string& usage) {
    if (args.size() < min || args.size() > max) throw DriverError{"usage: " + usage};
}

int parseInt(const std::string& word, const std::string& usage) {
    // strtol sets errno on overflow but does not clear it on success.
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(word.c_str(), &end, 10);
    // An empty word needs its own test, as strtol would return 0 with end at the terminator. The
    // INT limits matter where long is wider than int.
    if (word.empty() || *end != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX)
        throw DriverError{"not a whole number: \"" + word + "\" (usage: " + usage + ")"};
    return int(n);
}

double parseNumber(const std::string& word, const std::string& usage) {
    char* end = nullptr;
    double n = std::strtod(word.c_str(), &end);
    // strtod also accepts "inf" and "nan", and overflows to infinity.
    if (word.empty() || *end != '\0' || !std::isfinite(n))
        throw DriverError{"not a number: \"" + word + "\" (usage: " + usage + ")"};
    return n;
}

std::pair<std::string, std::string> splitFirstWord(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return {"", ""};
    std::size_t end = text.find_first_of(" \t", start);
    if (end == std::string::npos) return {text.substr(start), ""};
    // Drops just one blank after the word, so further leading blanks stay in the rest.
    return {text.substr(start, end - start), text.substr(end + 1)};
}

nlohmann::json roundedNumber(double n, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return numberToJson(std::round(n * scale) / scale);
}

}  // namespace engine
