#pragma once
// Clocks that time a run: read once before and once after; `segundos` turns the two
// readings into seconds.

#include <functional>

namespace tirvano {

struct Relogio {
    std::function<double()> leitura;
    std::function<double(double antes, double depois)> segundos;
};

// The local time of day as a fraction of a day, to the millisecond:
// (h x 3,600,000 + min x 60,000 + s x 1,000 + ms) / 86,400,000.
double LeituraLocal();

// Execution time in seconds between two readings of LeituraLocal: the whole milliseconds
// between them, divided by 1000. A run that crosses midnight counts the day that passed
// instead of giving a negative time.
double TempoDecorrido(double antes, double depois);

// The window's and the report's clock: time of day with millisecond steps.
Relogio RelogioLocal();

// A steady high-resolution clock, unaffected by changes of the time of day: for measuring
// (`corte experimento`, the JSON times).
Relogio RelogioContinuo();

}  // namespace tirvano
