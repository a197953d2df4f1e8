// A document without a window, for the tests that link the library: the records of an empty document as set-up
// leaves them, with the closing line and its end mark but neither fonts nor runs.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/engine/engine.h"
#include "core/memory/vmem.h"

// A run as a test describes it.
struct RunSpec {
    RunType Type = RunType::Text;
    u16 Length = 0;
    CharFormat Format;

    bool operator==(const RunSpec&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const std::vector<RunSpec>& runs);

// Gives a line of any engine's document this text and these runs in place of what it had.
void FillLineText(Engine& engine, LineAddr at, const std::wstring& text, const std::vector<RunSpec>& runs);

class DocumentFixture {
public:
    DocumentFixture();
    DocumentFixture(const DocumentFixture&) = delete;
    DocumentFixture& operator=(const DocumentFixture&) = delete;
    ~DocumentFixture();

    // A shown line in front of `before`, with this text and these runs; LineCount counts it.
    LineAddr AddLine(const std::wstring& text, const std::vector<RunSpec>& runs, LineAddr before = kClosingLine);
    // Gives a line this text and these runs in place of what it had.
    void FillLine(LineAddr at, const std::wstring& text, const std::vector<RunSpec>& runs);
    std::vector<RunSpec> RunsOfLine(LineAddr at);
    std::wstring TextOfLine(LineAddr at);

    VMemHeap Heap;
    EngineView View;
    EngineDoc Doc;
    SelBlock Selection;
    FindContext Find;
    Engine engine;
};
