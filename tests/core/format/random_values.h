#pragma once
// Values for comparing two ways of formatting numbers: any bit pattern, values of the size
// of the graphs and tables, and decimals that lie exactly half-way at a rounding digit.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace nagiro::testing {

// Calls check(v) for `rounds` triples: a random bit pattern, a value of ±20 scaled by
// 10^-10 … 10^16, and that value cut to `digits` significant digits with a 5 appended (a
// tie of rounding to `digits` digits).
template <class Check>
void ForRandomValues(int rounds, int digits, Check check) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> wave(-20.0, 20.0);
    std::uniform_int_distribution<int> decade(-10, 16);
    for (int i = 0; i < rounds; ++i) {
        const std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        const double scaled = wave(random) * std::pow(10.0, decade(random));
        char text[48];
        std::snprintf(text, sizeof text, "%.*e", digits - 1, scaled);
        std::string half(text);
        half.insert(half.find('e'), "5");
        const double tie = std::strtod(half.c_str(), nullptr);
        for (double v : {any, scaled, tie})
            check(v);
    }
}

}  // namespace nagiro::testing
