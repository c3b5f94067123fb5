#pragma once
// Runs a scenario script in-process. A scenario is a driver script in which a
// command may be followed by lines "? JSON": each JSON object must be a deep
// subset of that command's answer (objects by key, arrays element by element and
// of the same length, scalars exactly; 1 and 1.0 are equal). A command without
// an expectation must answer "ok":true; expect {"ok":false} to test a failure.
// Header-only, since the test build compiles only *_test.cpp files.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/headless_loop.h"

namespace scenario {

struct Mismatch {
    int line = 0;           // 1-based line of the command (or of the bad "?" line)
    std::string command;
    std::string problem;
};

inline bool isSubset(const nlohmann::json& expected, const nlohmann::json& actual) {
    if (expected.is_object()) {
        if (!actual.is_object()) return false;
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (!actual.contains(it.key()) || !isSubset(it.value(), actual.at(it.key()))) return false;
        return true;
    }
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size()) return false;
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (!isSubset(expected[i], actual[i])) return false;
        return true;
    }
    return expected == actual;
}

struct Step {
    int line = 0;
    std::string command;
    std::vector<nlohmann::json> expected;
};

// Splits a script into its commands and their expectations; format faults are
// reported as mismatches.
inline std::vector<Step> parseScenario(std::istream& script, std::vector<Mismatch>& faults) {
    std::vector<Step> steps;
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (engine::Driver::isCommandLine(text)) {
            steps.push_back({number, text, {}});
            continue;
        }
        std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] != '?') continue;
        nlohmann::json expected = nlohmann::json::parse(text.substr(first + 1), nullptr, false);
        if (steps.empty()) faults.push_back({number, "", "expectation before any command"});
        else if (expected.is_discarded() || !expected.is_object())
            faults.push_back({number, steps.back().command, "expectation is not a JSON object"});
        else steps.back().expected.push_back(std::move(expected));
    }
    return steps;
}

inline void checkAnswer(const Step& step, const std::string& answerLine, std::vector<Mismatch>& out) {
    nlohmann::json answer = nlohmann::json::parse(answerLine, nullptr, false);
    if (answer.is_discarded()) {
        out.push_back({step.line, step.command, "answer is not JSON: " + answerLine});
        return;
    }
    if (step.expected.empty() && answer.value("ok", false) != true)
        out.push_back({step.line, step.command, "failed: " + answerLine});
    for (const nlohmann::json& e : step.expected)
        if (!isSubset(e, answer))
            out.push_back({step.line, step.command, "expected " + e.dump() + ", answered " + answerLine});
}

// Runs the script's commands through a new driver on `engine` (its backend takes
// the screenshots) under the headless loop; `extend` adds the game's commands.
// Mismatches come in the order of their lines.
inline std::vector<Mismatch> runScenario(engine::Engine& engine, std::istream& script,
                                         const std::function<void(engine::Driver&)>& extend = {}) {
    std::vector<Mismatch> mismatches;
    std::vector<Step> steps = parseScenario(script, mismatches);
    std::stringstream commands, answers;
    for (const Step& s : steps) commands << s.command << '\n';
    engine::Driver driver(engine, commands, answers);
    if (extend) extend(driver);
    engine::runHeadless(engine, driver);
    std::string answerLine;
    for (const Step& step : steps) {
        if (!std::getline(answers, answerLine)) {
            mismatches.push_back({step.line, step.command, "no answer (the run ended before it)"});
            continue;
        }
        checkAnswer(step, answerLine, mismatches);
    }
    std::stable_sort(mismatches.begin(), mismatches.end(),
                     [](const Mismatch& a, const Mismatch& b) { return a.line < b.line; });
    return mismatches;
}

inline std::vector<Mismatch> runScenarioFile(engine::Engine& engine, const std::filesystem::path& file,
                                             const std::function<void(engine::Driver&)>& extend = {}) {
    std::ifstream in(file);
    if (!in) return {{0, "", "cannot read " + file.string()}};
    return runScenario(engine, in, extend);
}

inline std::string describe(const std::vector<Mismatch>& mismatches) {
    std::string out;
    for (const Mismatch& m : mismatches)
        out += "line " + std::to_string(m.line) + " `" + m.command + "`: " + m.problem + "\n";
    return out;
}

}  // namespace scenario
