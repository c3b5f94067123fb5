/*
 * Decides whether a text may be opened as a web page and picks the maker's page accordingly.
 * isWebPageAddress checks the bytes of the whole text first, then splits off the scheme, then cuts
 * out the part before the path and hands it to isHostAndPort. The helpers rely on that order.
 * Nothing is corrected or decoded: a text is accepted as it stands or refused.
 */
#include "app/web_address.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <nlohmann/json.hpp>

namespace quill {

namespace {

// The range test comes first because strchr also finds the terminating zero of its list. Bytes
// above ASCII fail whether char is signed or not.
bool isAddressByte(char c) {
    return c > ' ' && c < 0x7f && std::strchr("\"<>\\^`{|}", c) == nullptr;
}

// The size test keeps both digits inside the text: in "a%4" the sign is at 1 and 1 + 2 reaches the
// size 3, so it is refused, while "a%41" passes.
bool percentSignsAreEscapes(std::string_view s) {
    for (std::size_t i = s.find('%'); i != std::string_view::npos; i = s.find('%', i + 1)) {
        if (i + 2 >= s.size() || !std::isxdigit((unsigned char)s[i + 1]) || !std::isxdigit((unsigned char)s[i + 2]))
            return false;
    }
    return true;
}

bool isWebScheme(std::string_view scheme) {
    std::string lower(scheme);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower == "http" || lower == "https";
}

// Limits the number of digits, not the value. An empty port passes, so "host:" is accepted.
bool isPort(std::string_view port) {
    return port.size() <= 5 && std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A zero byte would match strchr's terminator here; isWebPageAddress has already refused it by
// then.
bool isHostName(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || std::strchr("-._~%!$&'()*+,;=", c) != nullptr;
    });
}

// HOST[:PORT] or [IPV6][:PORT], after any "user@".
bool isHostAndPort(std::string_view authority) {
    // The last "@" ends the user part, so an earlier one belongs to the user and not to the host.
    const std::size_t at = authority.rfind('@');
    std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (hostPort.starts_with('[')) {
        const std::size_t close = hostPort.find(']');
        // close == 1 means "[]", brackets with nothing between them.
        if (close == std::string_view::npos || close == 1) return false;
        const std::string_view inside = hostPort.substr(1, close - 1);
        const bool ipv6 = std::all_of(inside.begin(), inside.end(),
                                      [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
        const std::string_view rest = hostPort.substr(close + 1);
        return ipv6 && (rest.empty() || (rest.starts_with(':') && isPort(rest.substr(1))));
    }
    // Splitting at the last colon leaves any earlier one in the host, where isHostName refuses it:
    // "a:b:80" gives the host "a:b".
    const std::size_t colon = hostPort.rfind(':');
    if (colon == std::string_view::npos) return isHostName(hostPort);
    return isHostName(hostPort.substr(0, colon)) && isPort(hostPort.substr(colon + 1));
}

}  // namespace

bool isWebPageAddress(std::string_view address) {
    if (!std::all_of(address.begin(), address.end(), isAddressByte) || !percentSignsAreEscapes(address)) return false;
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || !isWebScheme(address.substr(0, schemeEnd))) return false;
    const std::string_view afterScheme = address.substr(schemeEnd + 3);
    // Cutting at the first "/", "?" or "#" keeps an "@" or ":" in the path or query from being
    // read as part of the host. With none of them, npos takes the whole rest.
    return isHostAndPort(afterScheme.substr(0, afterScheme.find_first_of("/?#")));
}

// The replace handler matters: by default dump throws on invalid UTF-8, and a malformed request
// would then end in an exception instead of the fallback.
std::string chooseMakerPage(const std::string& requested, const std::string& fallback, std::ostream& log) {
    if (requested.empty()) return fallback;
    if (isWebPageAddress(requested)) return requested;
    // Quoted as JSON: the refused text may hold anything, control bytes included.
    const std::string quoted = nlohmann::json(requested).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    log << "ERROR: refused the maker's page " << quoted << ": not an absolute http or https address; "
        << "the game opens " << fallback << " instead\n";
    return fallback;
}

}  // namespace quill
