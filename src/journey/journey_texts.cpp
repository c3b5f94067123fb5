#include "journey/journey_texts.h"

#include <cmath>
#include <sstream>

namespace quill {

std::string formatNumber(double n) {
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) return std::to_string((long long)n);
    std::ostringstream out;
    out.precision(15);
    out << n;
    return out.str();
}

std::string layoutCodeFor(const std::string& language) {
    if (language == "Japanese") return "JP";
    if (language == "Spanish") return "ES";
    return "EN";
}

}  // namespace quill
