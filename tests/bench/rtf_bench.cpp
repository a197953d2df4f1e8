// RTF files in and out. The floor is measuring the same characters with GetTextExtentPoint32W in pieces of 500, in
// the engine's own font: what any layout of the text must at least do.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "include/engine_messages.h"
#include "tests/bench/bench_host.h"

namespace {

constexpr size_t kMeasuredPiece = 500;
constexpr int kParagraphs = 1000;
constexpr int kGrowth = 10;
constexpr double kMegabyte = 1024.0 * 1024.0;

std::wstring TemporaryName(const wchar_t* stem) {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + stem;
}

double MeasureFloor(HWND window, const std::wstring& text) {
    HDC dc = GetDC(window);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    const HGDIOBJ old = SelectObject(dc, font);
    const double start = Now();
    SIZE size;
    for (size_t at = 0; at < text.size(); at += kMeasuredPiece) {
        const size_t length = std::min(kMeasuredPiece, text.size() - at);
        GetTextExtentPoint32W(dc, text.data() + at, static_cast<int>(length), &size);
    }
    const double seconds = Now() - start;
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(window, dc);
    return seconds;
}

// The memory the process has committed. (Wine answers 0 for the private bytes, so they cannot be used.)
double CommittedMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.PagefileUsage) / kMegabyte;
}

// A figure of a message that failed means nothing; the run then misses.
int failures = 0;

double Timed(const Document& document, UINT message, const std::wstring& file) {
    const double start = Now();
    const LRESULT done = document.Send(message, 0, reinterpret_cast<LPARAM>(file.c_str()));
    const double seconds = Now() - start;
    if (!done) {
        std::printf("message %u on %ls failed\n", message, file.c_str());
        ++failures;
    }
    return seconds;
}

void WriteBytes(const std::wstring& file, const std::string& bytes) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(handle);
}

struct Trip {
    double Save = 0;
    double Load = 0;
    double Floor = 0;
    double Growth = 0;  // megabytes the process grew by for the load
};

// Each time is the best of a few rounds, since one round can meet whatever else the machine is doing; the floor is
// measured as often.
constexpr int kRounds = 3;

Trip SaveAndLoad(const Host& host, int paragraphs) {
    const std::wstring file = TemporaryName(L"wordloom-bench.rtf");
    Trip trip{.Save = 1e9, .Load = 1e9, .Floor = 1e9};
    {
        const Document source(host.Parent(), paragraphs);
        for (int round = 0; round < kRounds; ++round) {
            trip.Floor = std::min(trip.Floor, MeasureFloor(source.Window(), source.Text()));
            DeleteFileW(file.c_str());
            trip.Save = std::min(trip.Save, Timed(source, WLM_SAVERTFFILE, file));
        }
    }
    for (int round = 0; round < kRounds; ++round) {
        const double before = CommittedMegabytes();
        const Document target(host.Parent());
        trip.Load = std::min(trip.Load, Timed(target, WLM_LOADRTFFILE, file));
        trip.Growth = std::max(trip.Growth, CommittedMegabytes() - before);
    }
    DeleteFileW(file.c_str());
    return trip;
}

std::string Hex(const std::vector<BYTE>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2 + bytes.size() / 64);
    for (size_t at = 0; at < bytes.size(); ++at) {
        hex += kDigits[bytes[at] >> 4];
        hex += kDigits[bytes[at] & 15];
        if (at % 64 == 63) hex += '\n';
    }
    return hex;
}

void PutU16(std::vector<BYTE>& bytes, u32 value) {
    bytes.push_back(static_cast<BYTE>(value));
    bytes.push_back(static_cast<BYTE>(value >> 8));
}

void PutU32(std::vector<BYTE>& bytes, u32 value) {
    PutU16(bytes, value & 0xFFFF);
    PutU16(bytes, value >> 16);
}

// A metafile that stretches one 24-bit bitmap of `side` pixels square onto its frame. Made by hand, since a recording
// metafile DC under Wine leaves the bitmap's pixels out.
std::vector<BYTE> StretchedBitmapMetafile(int side) {
    const u32 stride = (static_cast<u32>(side) * 3 + 3) & ~3U;
    const u32 dibBytes = sizeof(BITMAPINFOHEADER) + stride * side;
    constexpr u32 kHeaderWords = 9;
    constexpr u32 kStretchHeadWords = 3 + 11;
    constexpr u32 kClosingWords = 3;
    const u32 recordWords = kStretchHeadWords + dibBytes / 2;
    std::vector<BYTE> bytes;
    bytes.reserve((kHeaderWords + recordWords + kClosingWords) * 2);
    PutU16(bytes, 1);  // in memory
    PutU16(bytes, kHeaderWords);
    PutU16(bytes, 0x300);
    PutU32(bytes, kHeaderWords + recordWords + kClosingWords);
    PutU16(bytes, 0);  // objects
    PutU32(bytes, recordWords);
    PutU16(bytes, 0);
    PutU32(bytes, recordWords);
    PutU16(bytes, META_STRETCHDIB);
    PutU32(bytes, SRCCOPY);
    PutU16(bytes, DIB_RGB_COLORS);
    for (const int value : {side, side, 0, 0, side, side, 0, 0}) PutU16(bytes, static_cast<u32>(value));
    for (const u32 value : {u32{sizeof(BITMAPINFOHEADER)}, u32(side), u32(side)}) PutU32(bytes, value);
    PutU16(bytes, 1);
    PutU16(bytes, 24);
    for (int field = 0; field < 6; ++field) PutU32(bytes, 0);
    for (u32 at = 0; at < stride * side; ++at) bytes.push_back(static_cast<BYTE>(at * 7));
    PutU32(bytes, kClosingWords);
    PutU16(bytes, 0);
    return bytes;
}

// A picture of about `megabytes` of bitmap, as RTF.
std::string PictureRtf(int megabytes) {
    const int side = static_cast<int>(std::sqrt(megabytes * kMegabyte / 3));
    const std::string goal = std::to_string(side * 15);
    return "{\\rtf1\\ansi{\\pict\\wmetafile8\\picw" + std::to_string(side) + "\\pich" + std::to_string(side) +
           "\\picwgoal" + goal + "\\pichgoal" + goal + "\n" + Hex(StretchedBitmapMetafile(side)) + "}}";
}

std::string FieldsRtf(int fields) {
    std::string rtf = "{\\rtf1\\ansi ";
    for (int field = 0; field < fields; ++field) {
        const std::string number = std::to_string(field);
        rtf += "{\\field{\\*\\fldinst name" + number + "}{\\fldrslt value " + number + "}} text\\par\n";
    }
    return rtf + "}";
}

double LoadText(const Host& host, const std::string& rtf) {
    const std::wstring file = TemporaryName(L"wordloom-bench-made.rtf");
    WriteBytes(file, rtf);
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const Document target(host.Parent());
        best = std::min(best, Timed(target, WLM_LOADRTFFILE, file));
        // What the file holds starts on the first line; a load that took none of it measured nothing.
        if (target.Send(WLM_GETLINELENGTH, 0, 0) == 0) {
            std::printf("a made file loaded as an empty document\n");
            ++failures;
        }
    }
    DeleteFileW(file.c_str());
    return best;
}

}  // namespace

bool BenchRtf(const Host& host) {
    const Trip small = SaveAndLoad(host, kParagraphs);
    const Trip large = SaveAndLoad(host, kParagraphs * kGrowth);
    std::printf("%-52s %10.1f us\n", "measuring 1,000 paragraphs in pieces of 500", small.Floor * 1e6);
    bool kept = Report("RTF load, 1,000 paragraphs", small.Load, "20 x measuring", 20 * small.Floor);
    kept &= Report("RTF save, 1,000 paragraphs", small.Save, "2 x measuring", 2 * small.Floor);
    kept &= ReportRatio("RTF load, 10,000 paragraphs / 1,000", large.Load / small.Load, 12);
    kept &= ReportRatio("RTF save, 10,000 paragraphs / 1,000", large.Save / small.Save, 12);
    kept &= ReportRatio("process growth loading 10,000 paragraphs, MB", large.Growth, 32);
    const double picture = LoadText(host, PictureRtf(1));
    const double bigPicture = LoadText(host, PictureRtf(10));
    std::printf("%-52s %10.1f us\n", "RTF load, 1 MB picture", picture * 1e6);
    kept &= ReportRatio("RTF load, 10 MB picture / 1 MB", bigPicture / picture, 12);
    const double fields = LoadText(host, FieldsRtf(200));
    const double manyFields = LoadText(host, FieldsRtf(2000));
    std::printf("%-52s %10.1f us\n", "RTF load, 200 fields", fields * 1e6);
    kept &= ReportRatio("RTF load, 2,000 fields / 200", manyFields / fields, 12);
    if (failures) std::printf("%d loads or saves failed, so the RTF figures are MISSED\n", failures);
    return kept && failures == 0;
}
