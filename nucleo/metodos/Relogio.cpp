/*
 * Offers two clocks for timing a run, each a pair of functions that belong together: one reads
 * fractions of a day and needs the conversion that handles midnight, the other reads seconds that
 * are simply subtracted.
 */
#include "metodos/Relogio.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tirvano {

double LeituraLocal() {
    using namespace std::chrono;
    const auto agora = system_clock::now();
    const std::time_t segundos = system_clock::to_time_t(agora);
    const auto ms = duration_cast<milliseconds>(agora.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&segundos, &local);
    const long long total = local.tm_hour * 3600000LL + local.tm_min * 60000LL +
                            local.tm_sec * 1000LL + static_cast<long long>(ms);
    return static_cast<double>(total) / 86400000.0;
}

double TempoDecorrido(double antes, double depois) {
    // From 0.9999 to 0.0001 the second reading becomes 1.0001, and the 0.0002 of a day between
    // them gives 17.28 s.
    if (depois < antes) depois += 1.0;
    // Both readings are whole milliseconds; rounding the difference back to them drops the
    // noise of the day fractions (1.25, not 1.2499999999962).
    return static_cast<double>(std::llround((depois - antes) * 86400000.0)) / 1000.0;
}

Relogio RelogioLocal() { return {LeituraLocal, TempoDecorrido}; }

Relogio RelogioContinuo() {
    auto leitura = [] {
        using namespace std::chrono;
        // The steady clock's starting point is arbitrary, so one reading means nothing alone.
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
    return {leitura, [](double antes, double depois) { return depois - antes; }};
}

}  // namespace tirvano
