// A document without a window, for the tests that link the library: the records of an empty document as set-up
// leaves them, with the closing line and its end mark but neither fonts nor runs.
#pragma once

#include "core/engine/engine.h"
#include "core/memory/vmem.h"

class DocumentFixture {
public:
    DocumentFixture();
    DocumentFixture(const DocumentFixture&) = delete;
    DocumentFixture& operator=(const DocumentFixture&) = delete;
    ~DocumentFixture();

    VMemHeap Heap;
    EngineView View;
    EngineDoc Doc;
    SelBlock Selection;
    FindContext Find;
    Engine engine;
};
