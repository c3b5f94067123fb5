#pragma once
// Game time in milliseconds, advanced by the backend: the windowed backend feeds
// wall-clock frame times, the headless one exact frames of 1000/60 ms.
namespace engine {

inline constexpr double frameMs = 1000.0 / 60.0;

class Clock {
public:
    double now() const { return m_now; }  // ms since launch
    void advance(double ms) { m_now += ms; }

private:
    double m_now = 0;
};

}  // namespace engine
