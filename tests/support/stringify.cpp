/*
 * Turns UTF-16 text into a quoted ASCII string, one code unit at a time, so a surrogate pair shows
 * as two escapes.
 */
#include "tests/support/stringify.h"

#include <cstdio>

namespace {

std::string Escaped(wchar_t unit) {
    switch (unit) {
    case L'\r': return "\\r";
    case L'\n': return "\\n";
    case L'\t': return "\\t";
    case L'\\': return "\\\\";
    }
    if (unit >= L' ' && unit <= L'~') return {static_cast<char>(unit)};
    char escape[sizeof "\\uFFFF"];
    std::snprintf(escape, sizeof escape, "\\u%04X", unit);
    return escape;
}

}  // namespace

doctest::String QuotedText(std::wstring_view text) {
    std::string quoted = "\"";
    for (const wchar_t unit : text) quoted += Escaped(unit);
    return (quoted + '"').c_str();
}
