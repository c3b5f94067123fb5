/*
 * Turns a heading and a pace into the caravan's next position.
 */
#include "journey/caravan_motion.h"

#include "core/degrees.h"

namespace quill {

double headingFromArc(double arcX) { return arcX; }

CaravanPose moveAlongHeading(const CaravanPose& from, double pace) {
    const double d = caravanMovePixels * pace;
    // y is subtracted below because it grows downwards: heading 90 moves only x, by +d.
    const engine::SineCosine heading = engine::sinCosDegrees(from.rotation);
    return {from.x + d * heading.sin, from.y - d * heading.cos, from.rotation};
}

}  // namespace quill
