#pragma once

#include "engine/core/Random.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace orvanta {

struct ListExtendedMethods {
    // Fisher-Yates from the end, with a fresh generator drawn from the engine's random source.
    template <class T> static void Shuffle(std::vector<T>& list, engine::Random& engineRandom) {
        engine::Random random = engineRandom.Fresh();
        std::size_t i = list.size();
        while (i > 1) {
            const auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i)));
            --i;
            std::swap(list[j], list[i]);
        }
    }

    // An element at the engine's random index; an empty list is an argument-out-of-range error.
    template <class T> static const T& GetRandomItem(const std::vector<T>& list, engine::Random& engineRandom) {
        if (list.empty()) throw std::out_of_range("GetRandomItem: the list is empty");
        return list[static_cast<std::size_t>(engineRandom.Range(0, static_cast<int>(list.size())))];
    }
};

} // namespace orvanta
