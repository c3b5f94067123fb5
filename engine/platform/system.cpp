/*
 * Names each platform in lower case; the switch has no default, so compilers can warn when an
 * enumerator lacks a case.
 */
#include "platform/system.h"

namespace engine {

const char* toString(Platform p) {
    switch (p) {
        case Platform::browser: return "browser";
        case Platform::android: return "android";
        case Platform::windows: return "windows";
        case Platform::macos: return "macos";
        case Platform::linux_: return "linux";
        case Platform::other: return "other";
    }
    // Reached only by a value outside the enumerators.
    return "other";
}

}  // namespace engine
