#pragma once
// splitmix64's finaliser: a full-avalanche mix of 64 bits, for seeds and hashes that must
// not follow their inputs' patterns.

#include <cstdint>

namespace tirvano {

inline std::uint64_t Mistura(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace tirvano
