// What the program must write, read by the C runtime's own streams: standard
// input through iostreams, in the runtime's text mode as it starts. Built for
// Windows only, where text mode turns CR LF into LF and ends the input at a
// Ctrl-Z byte; the tests run it beside the program on the same input.

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <istream>
#include <vector>

int main() {
    std::int32_t count = 0;
    // No count, one beyond 32 bits or a negative one: no values.
    if (!(std::cin >> count) || count < 0) {
        count = 0;
    }
    std::vector<std::int32_t> values;
    while (std::ssize(values) < count && std::cin.good()) {
        // Input that ends before a number stores nothing; any other text
        // stores what the extraction makes of it, and may end the reading.
        if ((std::cin >> std::ws).eof()) {
            break;
        }
        std::int32_t value = 0;
        std::cin >> value;
        values.push_back(value);
    }
    std::sort(values.begin(), values.end());
    for (std::int32_t value : values) {
        std::cout << value << ' ';
    }
}
