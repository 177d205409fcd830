// The program's texts: each GBK form, converted by the system's iconv, is
// its UTF-8 twin; and the form a terminal gets, by its locale.

#include "terminal_form.hpp"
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

// The form chosen from what the locale reports.
TEST(TextForm, FollowsTheTerminalsLocale) {
    struct Case {
        const char *codeset;
        bool lc_all_names_c;
        TextForm form;
    };
    const Case cases[] = {
        {"UTF-8", false, TextForm::utf8},
        {"UTF-8", true, TextForm::utf8}, // LC_ALL=C.UTF-8 names no C
        {"GBK", false, TextForm::gbk},
        {"GB2312", false, TextForm::gbk},
        {"GB18030", false, TextForm::gbk},
        {"ANSI_X3.4-1968", false, TextForm::utf8}, // C by default, as glibc names it
        {"ANSI_X3.4-1968", true, TextForm::gbk},   // C on purpose
        {"ASCII", false, TextForm::utf8},          // as other C libraries name it
        {"ASCII", true, TextForm::gbk},
        {"ISO-8859-1", false, TextForm::gbk},
        {"", false, TextForm::gbk},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(text_form(c.codeset, c.lc_all_names_c), c.form)
            << c.codeset << (c.lc_all_names_c ? ", LC_ALL=C" : "");
    }
}

} // namespace
