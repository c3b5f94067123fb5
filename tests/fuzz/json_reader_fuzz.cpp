// The engine's JSON reader under libFuzzer, as the driver's `set` and every file
// use it: any bytes are parsed under the limits; a document that passes becomes
// store values, goes back to JSON and text, and that text must read again to
// the same values. Nothing may crash, throw, leak or trip a sanitizer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/value_json.h"
#include "files/json_file.h"
#include "fuzz/fuzz_support.h"

namespace {

void require(bool holds, const char* what) { fuzzsupport::require("json_reader_fuzz", holds, what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::JsonRead read = engine::parseJsonText(std::string(reinterpret_cast<const char*>(data), size));
    require(read.json.has_value() == (read.fault == engine::JsonFault::none), "a document exactly when no fault");
    require(read.json.has_value() == read.why.empty(), "a reason exactly when refused");
    if (!read.json) return 0;
    const nlohmann::json stored = engine::toJson(engine::fromJson(*read.json));
    const engine::JsonRead again = engine::parseJsonText(stored.dump());
    require(again.json.has_value(), "the game's own JSON reads again");
    require(engine::toJson(engine::fromJson(*again.json)) == stored, "and gives the same values");
    return 0;
}
