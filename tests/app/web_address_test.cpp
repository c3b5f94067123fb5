// The maker's page is opened only when it is an absolute http or https
// address; anything else is refused with one log line and the default opened.
#include "app/web_address.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/game_context.h"

namespace quill {
namespace {

TEST(WebAddress, OnlyAbsoluteHttpAndHttpsAddressesAreWebPages) {
    // These cover the forms that must stay allowed: an upper-case scheme, user information, an
    // IPv6 host in brackets, percent escapes with two hex digits, and a port left empty after its
    // colon.
    const char* pages[] = {
        "https://quillmarsh.example.com/",
        "http://127.0.0.1:8080/maker-page.html",
        "HTTPS://EXAMPLE.COM",
        "https://user@example.com:443/a/b?c=d&e#f",
        "http://[::1]:8080/",
        "https://example.com/%E6%97%A5?q=%41",
        "http://localhost:/",
    };
    for (const char* page : pages) EXPECT_TRUE(isWebPageAddress(page)) << page;

    // Each entry breaks one part of the form: another scheme or none, missing slashes, an empty
    // host even where a port or user is given, unbalanced or empty brackets, a port that is not a
    // number or has six digits, and then characters that may not stand raw, such as spaces,
    // control characters, backslashes, quotes, angle brackets and non-ASCII bytes. A percent sign
    // needs two hex digits, so both "%zz" and "%4" fail.
    const char* refused[] = {
        "",
        "javascript:opener.document.title='pwned'",
        "JavaScript://example.com/%0Aalert(1)",
        "data:text/html,<script>alert(1)</script>",
        "file:///etc/passwd",
        "ftp://example.com/",
        "httpx://example.com/",
        "//example.com/",
        "example.com",
        "https:/example.com",
        "https:example.com",
        "https://",
        "https:///path",
        "https://:80/",
        "https://user@/",
        "https://[::1/",
        "https://[]/",
        "https://[::1]x/",
        "https://example.com:http/",
        "https://example.com:123456/",
        " https://example.com/",
        "https://exa mple.com/",
        "https://example.com/\n",
        "https://example.com/\t",
        "https://example.com\\@evil.example/",
        "https://example.com/\"onmouseover=x",
        "https://example.com/<b>",
        "https://example.com/%zz",
        "https://example.com/%4",
        "https://\xe4\xbe\x8b.jp/",
    };
    for (const char* address : refused) EXPECT_FALSE(isWebPageAddress(address)) << address;
}

TEST(WebAddress, ARefusedMakersPageIsLoggedOnceAndTheDefaultIsOpened) {
    // Taken from default settings, so the expected texts below follow when the built-in page
    // changes.
    const std::string fallback = GameSettings{}.makerWebPage;
    // The fallback is opened in place of a refused page, so it must pass the same check; otherwise
    // the cases below would prove nothing.
    ASSERT_TRUE(isWebPageAddress(fallback)) << "the built-in page is a web page";
    // An empty request quietly takes the default and logs nothing, because no page was asked for.
    // The last case ends in a real newline, which the log must show as a backslash and an n so
    // that the message stays on one line.
    struct Case {
        std::string requested;
        std::string chosen;
        std::string logged;
    } cases[] = {
        {"", fallback, ""},
        {"https://maker.example/page", "https://maker.example/page", ""},
        {"javascript:opener.document.title='pwned'", fallback,
         "ERROR: refused the maker's page \"javascript:opener.document.title='pwned'\": not an absolute http or "
         "https address; the game opens " + fallback + " instead\n"},
        {"file:///home\n", fallback,
         "ERROR: refused the maker's page \"file:///home\\n\": not an absolute http or https address; the game "
         "opens " + fallback + " instead\n"},
    };
    for (const Case& c : cases) {
        // A fresh stream for each case lets the whole text be compared, so a message written twice
        // fails as surely as a missing one.
        std::ostringstream log;
        EXPECT_EQ(chooseMakerPage(c.requested, fallback, log), c.chosen) << c.requested;
        EXPECT_EQ(log.str(), c.logged) << c.requested;
    }
}

}  // namespace
}  // namespace quill
