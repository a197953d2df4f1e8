/*
 * Drives a whole reading: tokens are pulled one at a time and passed to an interpreter, which
 * notifies the parent. The input must open with a brace and the start word before an interpreter
 * is made. A file and a text in memory share this loop and differ in defaults and progress
 * reports.
 */
#include "formats/rtf/reader/reader.h"

#include "formats/rtf/code_pages.h"
#include "formats/rtf/reader/interpreter.h"

namespace {

// Reports the reading of a file in twentieths.
class ReadProgress {
public:
    // Never reports.
    ReadProgress() = default;
    explicit ReadProgress(u32 size) : step_(std::max<size_t>(size / kSteps, 1)), reported_(0) {}

    void Reach(size_t position, RtfEvents& events) {
        // A jump over several steps reports each one: with 1000 bytes a step is 50, so reaching
        // 120 sends 5 and then 10.
        while (reported_ < kSteps && position > (reported_ + 1) * step_) {
            events.RtfNotify(CVN_PROGRESS, ++reported_ * kPercentPerStep);
        }
    }

private:
    static constexpr int kPercentPerStep = 5;
    static constexpr int kSteps = 100 / kPercentPerStep;

    size_t step_ = 0;
    // Starting at the last step keeps the loop in Reach from running.
    int reported_ = kSteps;
};

bool ReadSignature(RtfTokenizer& tokenizer) {
    if (tokenizer.Next().Is != RtfToken::Kind::GroupOpen) return false;
    const RtfControlWord* word = tokenizer.Next().Word;
    return word && word->Action == RtfAction::Start;
}

RtfReadResult ReadDocument(RtfEvents& events, RtfTokenizer tokenizer, RtfDefaults defaults, ReadProgress progress) {
    if (!ReadSignature(tokenizer)) return RtfReadResult::NotRtf;
    RtfInterpreter interpreter(events, defaults);
    for (;;) {
        const RtfToken token = tokenizer.Next();
        progress.Reach(tokenizer.Position(), events);
        interpreter.RtfDispatchToken(token);
        if (!interpreter.Ok()) return RtfReadResult::Failed;
        // Tested before the cut-off, so a document whose last brace ends the input, or whose
        // parent disconnects there, is still complete.
        if (interpreter.Finished()) return RtfReadResult::Complete;
        if (token.Is == RtfToken::Kind::End || !events.Connected()) return RtfReadResult::CutOff;
    }
}

}  // namespace

RtfReadResult RtfReadFile(RtfEvents& events, const wchar_t* name) {
    RtfStream file;
    if (!file.Open(name, HostFileMode::SharedRead)) return RtfReadResult::Failed;
    const RtfDefaults defaults{.Size = kRtfPlainSize, .CodePage = SystemAnsiCodePage()};
    const RtfReadResult result = ReadDocument(events, RtfTokenizer(file), defaults, ReadProgress(file.Remaining()));
    // A failed read can look like the end of the input, so it overrides the result.
    return file.ReadFailed() ? RtfReadResult::Failed : result;
}

RtfReadResult RtfReadMemory(RtfEvents& events, std::wstring_view text) {
    return ReadDocument(events, RtfTokenizer(text), {.Size = 0, .CodePage = CP_ACP}, {});
}
