#pragma once
// The clock: the local time of day as a fraction of a day, to the millisecond.

#include <functional>

namespace tirvano {

using Relogio = std::function<double()>;

// (h x 3,600,000 + min x 60,000 + s x 1,000 + ms) / 86,400,000 of the local time now.
double RelogioLocal();

// Execution time in seconds between two readings: (depois - antes) x 86400. A run that
// crosses midnight counts the day that passed instead of giving a negative time.
double TempoDecorrido(double antes, double depois);

}  // namespace tirvano
