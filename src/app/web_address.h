#pragma once
// The one kind of address the game hands the system to open: an absolute http
// or https URL with a host. The maker's page can come from outside the game
// (the command line, or the browser page's own address), and anything else
// would open more than a web page: a javascript: address runs script in the
// game's page, where it could rewrite the saves; file: opens the player's disk;
// other schemes start programs.
#include <ostream>
#include <string>
#include <string_view>

namespace quill {

// "http" or "https" (any case), "://", a host (a name, an address or [an IPv6
// address]), optionally a user before "@" and a port of up to five digits, and
// only bytes an address may hold: printable ASCII, no blank, none of "<>\^`{|}
// and every % followed by two hex digits.
bool isWebPageAddress(std::string_view address);

// The maker's page to open: `requested` when it is a web page address, else
// `fallback`, after one line on `log` naming the refused text. An empty
// `requested` (nothing asked for) is the fallback without a word.
std::string chooseMakerPage(const std::string& requested, const std::string& fallback, std::ostream& log);

}  // namespace quill
