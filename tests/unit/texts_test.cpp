// The program's texts: each GBK form, converted by the system's iconv, is
// its UTF-8 twin.

#include "texts.hpp"

#include <cerrno>
#include <gtest/gtest.h>
#include <iconv.h>
#include <string>

namespace {

std::string utf8_of_gbk(std::string_view gbk) {
    iconv_t to_utf8 = iconv_open("UTF-8", "GBK");
    if (to_utf8 == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv has no GBK";
        return {};
    }
    std::string in(gbk);
    std::string out(in.size() * 3, '\0');
    char *from = in.data();
    char *to = out.data();
    std::size_t left = in.size();
    std::size_t room = out.size();
    const std::size_t converted = iconv(to_utf8, &from, &left, &to, &room);
    iconv_close(to_utf8);
    EXPECT_NE(converted, static_cast<std::size_t>(-1)) << "errno " << errno;
    out.resize(out.size() - room);
    return out;
}

TEST(Texts, EachGbkFormIsItsUtf8Twin) {
    for (const ConsoleText &text : all_texts) {
        EXPECT_FALSE(text.gbk.empty());
        EXPECT_EQ(utf8_of_gbk(text.gbk), text.utf8);
    }
}

} // namespace
