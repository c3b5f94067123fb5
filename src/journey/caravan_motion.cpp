#include "journey/caravan_motion.h"

#include <cmath>

namespace quill {

double headingFromArc(double arcX) { return arcX; }

CaravanPose moveAlongHeading(const CaravanPose& from, double pace) {
    const double d = caravanMovePixels * pace;
    const double radians = from.rotation * (3.14159265358979323846 / 180.0);
    return {from.x + d * std::sin(radians), from.y - d * std::cos(radians), from.rotation};
}

}  // namespace quill
