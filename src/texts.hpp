#pragma once

// The program's texts, each in both forms it is kept in: GBK, as the
// Windows console of code page 936 shows them and as files and pipes get
// them, and UTF-8. This file is read as UTF-8.

#include <string_view>

// One of the program's texts, in both forms it is kept in.
struct ConsoleText {
    std::string_view gbk; // code page 936, as the Windows console shows it
    std::string_view utf8;
};

inline constexpr ConsoleText prompt = {
    "\xC7\xEB\xCA\xE4\xC8\xEB\xD0\xE8\xD2\xAA\xC5\xC5\xD0\xF2"
    "\xB5\xC4\xCA\xFD\xD7\xD6\xB8\xF6\xCA\xFD\xA3\xBA",
    "请输入需要排序的数字个数：",
};
static_assert(prompt.utf8.size() == 13 * 3, "the source is read as UTF-8");

// Around the count: "无法为 N 个数字分配内存".
inline constexpr ConsoleText no_memory_before = {"\xCE\xDE\xB7\xA8\xCE\xAA ", "无法为 "};
inline constexpr ConsoleText no_memory_after = {
    " \xB8\xF6\xCA\xFD\xD7\xD6\xB7\xD6\xC5\xE4\xC4\xDA\xB4\xE6",
    " 个数字分配内存",
};

inline constexpr ConsoleText write_failed = {
    "\xD0\xB4\xC8\xEB\xB1\xEA\xD7\xBC\xCA\xE4\xB3\xF6\xCA\xA7\xB0\xDC",
    "写入标准输出失败",
};

// The pause's, where the platform has no command interpreter to give it.
inline constexpr ConsoleText pause_message = {
    "\xC7\xEB\xB0\xB4\xC8\xCE\xD2\xE2\xBC\xFC\xBC\xCC\xD0\xF8. . . ",
    "请按任意键继续. . . ",
};

// Every one of them, for the test that the two forms say the same.
inline constexpr ConsoleText all_texts[] = {prompt, no_memory_before, no_memory_after, write_failed,
                                            pause_message};
