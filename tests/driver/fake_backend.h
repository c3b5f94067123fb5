#pragma once
// The engine tests' fake backend (fixed text metrics, silent audio), with
// screenshots that only note the file asked for, so the driver's screenshot
// command can be checked without rendering.
#include <string>
#include <vector>

#include "engine/fake_graphics.h"

namespace drivertest {

class FakeBackend : public enginetest::FakeBackend {
public:
    bool screenshot(engine::Stage&, const std::string& file, std::string& error) override {
        if (file.find("unwritable") != std::string::npos) {
            error = "cannot write the file";
            return false;
        }
        screenshots.push_back(file);
        return true;
    }
    std::vector<std::string> screenshots;
};

}  // namespace drivertest
