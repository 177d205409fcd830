#pragma once

#include <string_view>

enum class TextForm { gbk, utf8 };

// How to write the texts where `codeset` is the locale's, as nl_langinfo
// names it, and `lc_all_names_c` tells whether LC_ALL is C or POSIX. Files
// and pipes get GBK, the same bytes on every platform; a terminal gets what
// its locale reads. A locale that is C only because nothing chose another
// (no variable set, or LANG=C alone, as in containers and minimal systems)
// is taken for a UTF-8 terminal, as most are; LC_ALL=C set on purpose keeps
// GBK.
constexpr TextForm text_form(bool terminal, std::string_view codeset, bool lc_all_names_c) {
    if (!terminal) {
        return TextForm::gbk;
    }
    if (codeset == "UTF-8") {
        return TextForm::utf8;
    }
    if (codeset == "GBK" || codeset == "GB2312" || codeset == "GB18030") {
        return TextForm::gbk;
    }
    const bool classic = codeset == "ANSI_X3.4-1968" || codeset == "ASCII";
    return classic && !lc_all_names_c ? TextForm::utf8 : TextForm::gbk;
}
