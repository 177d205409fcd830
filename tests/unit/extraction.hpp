#pragma once

// The program's reading of numbers and the standard library's, in a form
// that can be compared: each extraction's value and the input's state.

#include "number_text.hpp"

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

struct Extraction {
    std::int32_t value;
    bool failed;
    bool at_end;
    bool operator==(const Extraction &) const = default;
};

inline void PrintTo(const Extraction &e, std::ostream *out) {
    *out << "{" << e.value << (e.failed ? ", failed" : "") << (e.at_end ? ", at end" : "") << "}";
}

// A value no test text reads as, so that "stored nothing" shows.
inline constexpr std::int32_t untouched = -1234567;

inline std::vector<Extraction> extracted_by_library(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<Extraction> done;
    while (in.good()) {
        std::int32_t value = untouched;
        in >> value;
        done.push_back({value, in.fail(), in.eof()});
    }
    return done;
}

// Everything NumberInput extracts from `descriptor`, until it fails or ends;
// the values it stored go to `values`.
inline std::vector<Extraction> extracted_from_descriptor(int descriptor,
                                                         std::vector<std::int32_t> &values) {
    NumberInput in(descriptor);
    std::vector<Extraction> done;
    while (!in.failed() && !in.at_end()) {
        std::int32_t value = untouched;
        if (in.extract(value)) {
            values.push_back(value);
        }
        done.push_back({value, in.failed(), in.at_end()});
    }
    return done;
}
