// A converter window under test, with a parent that writes down what it is told.
#pragma once

#include <map>

#include "include/converter_messages.h"
#include "tests/support/library.h"
#include "tests/support/parent_window.h"
#include "tests/support/scratch_folder.h"

class Converter {
public:
    Converter();

    HWND Handle() const { return window_; }

    template <typename Argument = LPARAM>
    LRESULT Send(UINT message, Argument argument = {}) const {
        return SendMessageW(window_, message, static_cast<WPARAM>(Target), (LPARAM)argument);
    }

    LRESULT ImportFile(std::string_view rtf) const;
    LRESULT ImportMemory(const std::wstring& rtf) const { return Send(CVM_IMPORTMEMORY, rtf.c_str()); }

    template <typename Record>
    const Record& Value() const {
        return *reinterpret_cast<const Record*>(Send(CVM_GETEVENTVALUE));
    }

    static constexpr LRESULT kOpenErrorAnswer = 4;
    static constexpr LRESULT kBadFormatAnswer = -5;

    CvTarget Target = CvTarget::Memory;
    LRESULT OtherAnswer = 0;  // to the notifications whose answer the converter ignores
    std::function<void(int code)> OnEvent;

    std::vector<int> Codes;  // all but CVN_PROGRESS
    // UTF-8, with \n for a paragraph, \v for a line and \t for a tab. A piece with flags stands in [ ].
    std::string Text;
    std::string Exported;  // by CVN_MEMORYDONE

private:
    LRESULT Receive(int code);
    void ReceiveText(const CvTextRun& run);
    void ReceiveExport();

    std::map<int, LOGFONTW> fonts_;
    ParentWindow parent_;
    HWND window_;
};

std::string Utf8(const wchar_t* text, int length);

// Each byte as the character of its value.
std::wstring Widened(std::string_view bytes);
