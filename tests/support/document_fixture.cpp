#include "tests/support/document_fixture.h"

#include <doctest/doctest.h>

#include "core/document/line_storage.h"

namespace {

EngineView ViewOn(VMemHeap& heap) {
    EngineView view;
    view.Heap = &heap;
    return view;
}

}  // namespace

DocumentFixture::DocumentFixture() : View(ViewOn(Heap)), engine(nullptr, View, Doc, Selection, Find) {
    REQUIRE(VMemInit(nullptr, Heap));
    REQUIRE(DocSetupRecords(engine));
}

DocumentFixture::~DocumentFixture() = default;
