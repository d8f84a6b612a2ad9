#pragma once
// The one source of chance, injected like the clock so that tests can fix it.

#include <QtGlobal>
#include <random>
#include <utility>

namespace caldmere {

class Random {
public:
    explicit Random(quint64 seed = std::random_device{}()) : engine_(seed) {}
    // A real in [0, 1).
    double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    // A whole number in [low, high].
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    void reseed(quint64 seed) { engine_.seed(seed); }

    // Puts the elements of a list into a random order, in place (Fisher-Yates).
    template <class List>
    void randomizeArray(List& list) {
        for (qsizetype i = qsizetype(list.size()) - 1; i > 0; --i) {
            const auto j = qsizetype(std::uniform_int_distribution<qint64>(0, i)(engine_));
            if (j != i) std::swap(list[i], list[j]);
        }
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace caldmere
