#pragma once

#include <string_view>

enum class TextForm { gbk, utf8 };

// How to write the texts at a terminal whose locale's codeset is `codeset`,
// as nl_langinfo names it, where `lc_all_names_c` tells whether LC_ALL is C
// or POSIX (files and pipes always get GBK, the same bytes on every
// platform). A C or POSIX locale is taken for a UTF-8 terminal, as most
// are, unless LC_ALL itself names C or POSIX: no variable at all, LANG=C or
// LC_CTYPE=C (as in containers and minimal systems) get UTF-8, LC_ALL=C
// keeps GBK.
constexpr TextForm text_form(std::string_view codeset, bool lc_all_names_c) {
    if (codeset == "UTF-8") {
        return TextForm::utf8;
    }
    if (codeset == "GBK" || codeset == "GB2312" || codeset == "GB18030") {
        return TextForm::gbk;
    }
    const bool classic = codeset == "ANSI_X3.4-1968" || codeset == "ASCII";
    return classic && !lc_all_names_c ? TextForm::utf8 : TextForm::gbk;
}
