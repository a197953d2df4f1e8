// What the benchmark's figures share: a clock, a parent window, documents built by messages, and the report line.
#pragma once

#include <windows.h>

#include <random>
#include <string>

#include "include/integers.h"

double Now();
void Pump();

// Prints the figure beside its floor, and answers whether it kept it.
bool Report(const char* figure, double value, const char* floorName, double floor);
// The same for a figure that is a ratio, or a size in megabytes.
bool ReportRatio(const char* figure, double value, double limit);

class Host {
public:
    Host();
    ~Host() { DestroyWindow(parent_); }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HWND Parent() const { return parent_; }

private:
    HWND parent_;
};

// An engine window in an 800 x 600 frame, with word wrap on: empty, or paragraphs of 80 words with every tenth word
// bold or italic. Text() is every character typed into it, paragraph ends as CR LF.
class Document {
public:
    explicit Document(HWND parent, int paragraphs = 0);
    ~Document() { DestroyWindow(window_); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    HWND Window() const { return window_; }
    const std::wstring& Text() const { return text_; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(window_, message, wParam, lParam);
    }

private:
    void Insert(const std::wstring& text);
    void AddParagraph(std::mt19937& random, int paragraph);

    HWND window_;
    std::wstring text_;
};

// The figures of each subject; each answers whether all of them kept their floors.
bool BenchTyping(const Host& host);
bool BenchRtf(const Host& host);
bool BenchFiles(const Host& host);
bool BenchPrint(const Host& host);
