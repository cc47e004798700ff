/*
 * Turns export pixels into millimetres: 379.3811 pixels give 100.00.
 */
#include "platform/Units.h"

#include "platform/Numbers.h"

namespace quillstone {

double exportMillimetres(double pixels) { return roundHalfEvenTo(pixels / 37.93811 * 10.0, 2); }

} // namespace quillstone
