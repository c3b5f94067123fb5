#pragma once
// Parsing of command words, shared by the built-in commands. Every failure throws
// DriverError with a message that names the command's usage.
#include <string>
#include <utility>

#include "driver/driver.h"

namespace engine {

// Fails unless min <= args.size() <= max.
void expectArgCount(const Driver::Args& args, std::size_t min, std::size_t max, const std::string& usage);
int parseInt(const std::string& word, const std::string& usage);
// A finite decimal number.
double parseNumber(const std::string& word, const std::string& usage);
// "KEY REST": the first word and whatever follows the blank after it.
std::pair<std::string, std::string> splitFirstWord(const std::string& text);
// Rounded to `decimals` places and written as an integer when whole, so answers
// stay short and stable (100 rather than 100.00000000000001).
nlohmann::json roundedNumber(double n, int decimals = 3);

}  // namespace engine
