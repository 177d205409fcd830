// Arbitrary bytes read by NumberInput through a real descriptor, each read
// ending where the input says, against the standard library's extraction of
// the same text; and the values read, written by write_numbers, against the
// library's insertion.
//
// Input: one byte n, then n cut points of two bytes each (little end first),
// then the text. The text reaches the reader as messages on a sequenced
// packet socket, cut at those points, so one read returns one piece.

#include "../unit/extraction.hpp"
#include "number_text.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

[[noreturn]] void differ(const char *what, std::string_view text) {
    std::fprintf(stderr, "%s differ for the %zu bytes of text\n", what, text.size());
    std::abort();
}

// The pieces of `text` between the cut points, none empty (an empty message
// would read as the end) and none longer than one read takes.
std::vector<std::string_view> pieces_of(std::string_view text, std::vector<std::size_t> cuts) {
    cuts.push_back(0);
    cuts.push_back(text.size());
    constexpr std::size_t block = NumberInput::block_size;
    for (std::size_t at = block; at < text.size(); at += block) {
        cuts.push_back(at);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<std::string_view> pieces;
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        std::size_t from = cuts[k];
        std::size_t to = std::min(cuts[k + 1], from + block);
        pieces.push_back(text.substr(from, to - from));
    }
    return pieces;
}

// The pieces, one message each, read through a sequenced packet socket.
std::vector<Extraction> extracted_by_number_input(const std::vector<std::string_view> &pieces,
                                                  std::vector<std::int32_t> &values) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) {
        std::perror("socketpair");
        std::abort();
    }
    for (std::string_view piece : pieces) {
        if (write(ends[0], piece.data(), piece.size()) != static_cast<ssize_t>(piece.size())) {
            std::perror("write");
            std::abort();
        }
    }
    shutdown(ends[0], SHUT_WR);
    std::vector<Extraction> done = extracted_from_descriptor(ends[1], values);
    close(ends[0]);
    close(ends[1]);
    return done;
}

std::string written_by_library(const std::vector<std::int32_t> &values) {
    std::ostringstream out;
    for (std::int32_t value : values) {
        out << value << ' ';
    }
    return out.str();
}

std::string written_by_write_numbers(const std::vector<std::int32_t> &values) {
    char *text = nullptr;
    std::size_t size = 0;
    std::FILE *out = open_memstream(&text, &size);
    const bool written = write_numbers(out, values);
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    if (!written) {
        differ("write_numbers's report and the output", result);
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (bytes.empty()) {
        return 0;
    }
    const std::size_t cut_count =
        std::min<std::size_t>(static_cast<std::uint8_t>(bytes[0]), (bytes.size() - 1) / 2);
    std::string_view text = bytes.substr(1 + 2 * cut_count);
    std::vector<std::size_t> cuts;
    for (std::size_t k = 0; k < cut_count; ++k) {
        const auto low = static_cast<std::uint8_t>(bytes[1 + 2 * k]);
        const auto high = static_cast<std::uint8_t>(bytes[2 + 2 * k]);
        cuts.push_back((low | high << 8) % (text.size() + 1));
    }
    std::vector<std::int32_t> values;
    if (extracted_by_number_input(pieces_of(text, cuts), values) != extracted_by_library(text)) {
        differ("extractions", text);
    }
    if (written_by_write_numbers(values) != written_by_library(values)) {
        differ("written values", text);
    }
    return 0;
}
