/*
 * Follows the print record buffer from its first empty record through two text builds to a
 * repeated free. The print state is filled first, because the new record copies the output, body
 * and Y from it. After each build PrintRecordCurrent must give the record just built.
 */
#include <doctest/doctest.h>

#include "core/document/record_ref.h"
#include "tests/view/print/printed_items.h"
#include "view/print/record_items.h"

TEST_CASE("the record buffer carries the output's place, grows by the characters of text and owns their font") {
    PaintedWindow window;
    window.SetLines({{L"hello"}});
    const LineAddr at = window.LineOfIndex(0);
    RecordingDC output;
    window.With([&](Engine& row) {
        PrintState& print = row.View.Print;
        print.Output = output.Dc();
        print.Body = kPrintBody;
        print.Y = kPrintY;
        const PageRecord* empty = PrintRecordMake(row);
        REQUIRE(empty);
        CHECK(empty == PrintRecordCurrent(row));
        CHECK(empty->Target == output.Dc());
        CHECK(EqualRect(&empty->Body, &kPrintBody));
        CHECK(empty->Y == kPrintY);
        CHECK(empty->Count == 0);
        // A lower bound, as GlobalSize may report more than was asked for.
        CHECK(GlobalSize(print.Record) >= kPageRecordSize);
        // Each text record replaces the last; a font that nobody played is freed with it, whatever became of the
        // record.
        for (const PageRecordType becomes : {PageRecordType::Text, PageRecordType::PageEnd}) {
            const LineRef line = LineAt(row, at);
            const RunRef run = RunAt(row, line->FirstRun());
            PageRecord* record = RecordBuildRun(row, line, run);
            REQUIRE(record);
            CHECK(record == PrintRecordCurrent(row));
            CHECK(record->Count == 5);
            // The five characters of "hello" need 10 bytes beyond the bare record.
            CHECK(GlobalSize(print.Record) >= kPageRecordSize + 5 * sizeof(wchar_t));
            CHECK(record->Target == output.Dc());
            CHECK(record->Advances);
            CHECK(GetObjectType(record->Handle) == OBJ_FONT);
            // The advances are released apart from the record, which stays readable with its
            // pointer cleared.
            PrintRecordReleaseAdvances(row);
            CHECK(!record->Advances);
            // The first pass leaves a Text record for the second build to replace, the second a
            // PageEnd record for PrintRecordFree.
            record->Type = becomes;
            // The next pass then starts from the same column as the first.
            print.Column = 0;
        }
        PrintRecordFree(row);
        CHECK(!print.Record);
        CHECK(!PrintRecordCurrent(row));
        // Freeing again does nothing.
        PrintRecordFree(row);
    });
    output.Close();
}
