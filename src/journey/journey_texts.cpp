#include "journey/journey_texts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quill {

std::string formatNumber(double n) {
    if (!std::isfinite(n)) return std::isnan(n) ? "nan" : n < 0 ? "-inf" : "inf";
    n += 0.0;  // no "-0"
    // The fewest decimals that read back as the same double: 1.5 is "1.5", not
    // "1.500000"; whole numbers of any size are written out digit by digit.
    std::vector<char> text(32);
    for (int decimals = 0;; ++decimals) {
        const int length = std::snprintf(nullptr, 0, "%.*f", decimals, n);
        text.resize(std::size_t(length) + 1);
        std::snprintf(text.data(), text.size(), "%.*f", decimals, n);
        if (std::strtod(text.data(), nullptr) == n || decimals > 1100) return std::string(text.data());
    }
}

std::string layoutCodeFor(const std::string& language) { return languageCode(languageOrEnglish(language)); }

}  // namespace quill
