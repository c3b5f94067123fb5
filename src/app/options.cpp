/*
 * Reads the arguments from left to right into an Options, starting after the program's name. The
 * first bad argument ends the parse with an error line, and nothing read so far is returned. When
 * an option is repeated, the later value replaces the earlier one.
 */
#include "app/options.h"

#include "core/random.h"

namespace quill {

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps `i` onto the value, so the loop's own increment goes on to the next option: for
        // "--seed 7" at 1, `i` becomes 2 here and 3 in the loop.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = "missing value after " + a;
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            o.seed = engine::parseSeed(v);
            // The text is still in `v`, so the message can quote what was typed.
            if (!o.seed) {
                error = "--seed needs a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--documents") {
            if (!value(o.documents)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(o.resources)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--maker-page") {
            if (!value(o.makerPage)) return std::nullopt;
        } else if (a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace quill
