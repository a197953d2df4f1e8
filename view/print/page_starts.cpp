#include "view/print/page_starts.h"

#include <algorithm>

#include "view/print/page_output.h"

namespace {

// What the page starts depend on besides the document's lines, whose changes forget them.
bool SameSetting(Engine& engine, const PageStartCache& cache) {
    const PrintState& print = engine.View.Print;
    const DeviceInfo& device = engine.Device();
    return cache.Valid && EqualRect(&cache.Body, &print.Body) && cache.LineCount == print.LineCountAtStart &&
           cache.RatioX == device.RatioX && cache.RatioY == device.RatioY &&
           cache.Options == engine.View.OptionFlags.Bits();
}

void StartAfresh(Engine& engine, PageStartCache& cache) {
    const DeviceInfo& device = engine.Device();
    cache.Valid = true;
    cache.Body = engine.View.Print.Body;
    cache.LineCount = engine.View.Print.LineCountAtStart;
    cache.RatioX = device.RatioX;
    cache.RatioY = device.RatioY;
    cache.Options = engine.View.OptionFlags.Bits();
    cache.Spacing = 1;
    cache.Count = 0;
}

// Keeps every other entry, so that the cache covers twice as many pages.
void Thin(PageStartCache& cache) {
    cache.Spacing = static_cast<u16>(cache.Spacing * 2);
    const auto kept = std::remove_if(cache.Starts, cache.Starts + cache.Count,
                                     [&cache](const PageStart& start) { return start.Page % cache.Spacing != 0; });
    cache.Count = static_cast<u16>(kept - cache.Starts);
}

}  // namespace

void PageStartsRemember(Engine& engine) {
    const PrintState& print = engine.View.Print;
    PageStartCache& cache = engine.View.Print.Starts;
    // The parent's answers about tagged lines decide page ends, and may differ next time.
    if (print.AskedParent) {
        cache.Valid = false;
        return;
    }
    if (!SameSetting(engine, cache)) StartAfresh(engine, cache);
    if (cache.Count > 0 && cache.Starts[cache.Count - 1].Page >= print.Page) return;
    if (print.Page % cache.Spacing != 0) return;
    if (cache.Count == PageStartCache::kCapacity) {
        Thin(cache);
        if (print.Page % cache.Spacing != 0) return;
    }
    cache.Starts[cache.Count++] = {print.Page,        print.Line,       print.LineIndex,  print.GroupLevel,
                                   print.PageEndLine, print.GroupStart, print.BrokeBefore};
}

bool PageStartsResume(Engine& engine, const PrintPageBlock& block) {
    PrintState& print = engine.View.Print;
    const PageStartCache& cache = print.Starts;
    if (!SameSetting(engine, cache)) return false;
    const PageStart* found = nullptr;
    for (const PageStart& start : std::span(cache.Starts, cache.Count)) {
        if (start.Page > block.FirstPage) break;
        found = &start;
    }
    if (!found) return false;
    print.Job.PageNumber = static_cast<u16>(print.Job.PageNumber + found->Page - print.Page);
    print.Page = found->Page;
    print.Line = found->Line;
    print.LineIndex = found->LineIndex;
    print.GroupLevel = found->GroupLevel;
    print.PageEndLine = found->PageEndLine;
    print.GroupStart = found->GroupStart;
    print.BrokeBefore = found->BrokeBefore;
    print.Y = 0;
    PrintLineSetup(engine);
    return true;
}
