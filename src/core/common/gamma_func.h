#pragma once

namespace nagiro {

// The system's gamma routine: exact for positive integers and half-integers, and for other
// arguments the value of its recursion (x > 1.25: (x-1)·gammaFunc(x-1); 0.75 < x <= 1.25: 1;
// x <= 0.75: sqrt(pi)). Used for the Wallops normalising constant.
double gammaFunc(double x);

}  // namespace nagiro
