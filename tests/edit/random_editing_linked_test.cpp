// Random editing through the real keys of a window, against a plain string that models the text.
//
// The model holds the document as one string: a paragraph end is '\r', a line break inside a paragraph '\n', and a
// soft wrap nothing at all. The caret is an offset into it, with the blanks it stands past its line's end. After
// every action the document's text and caret must equal the model's, its records must be sound, and every wrapped line
// must fit between its indents.
#include <doctest/doctest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/document/line_storage.h"
#include "core/document/record_ref.h"
#include "core/measure/line_context.h"
#include "core/measure/line_width.h"
#include "edit/caret_places.h"
#include "edit/undo.h"
#include "edit/undo_list.h"
#include "include/engine/styles.h"
#include "include/engine/undo_messages.h"
#include "include/font_param.h"
#include "tests/support/check_document.h"
#include "tests/view/engine_window.h"
#include "tests/view/held_instance.h"

namespace {

constexpr wchar_t kParagraphEnd = L'\r';
constexpr wchar_t kLineBreak = L'\n';

struct ModelCaret {
    size_t Offset = 0;
    size_t Past = 0;  // blanks the caret stands beyond its line's end
    bool operator==(const ModelCaret&) const = default;
};

doctest::String toString(const ModelCaret& caret) {
    return ("{" + std::to_string(caret.Offset) + ", +" + std::to_string(caret.Past) + "}").c_str();
}

// The format of one character: its run's type, style, colour and font.
using CharKey = u64;
// A separator between lines has no run.
constexpr CharKey kNoRun = ~CharKey{0};

// The document read back as the model writes it.
struct DocumentText {
    std::wstring Text;
    std::vector<CharKey> Formats;  // one for each character of Text
    std::string Lines;             // each line's text and where the caret stands, for a failure's message
    ModelCaret Caret;
    std::string Fault;  // what is wrong with the records or the layout
};

wchar_t SeparatorOf(const LineRec& line) {
    if (!line.Has(LineFlag::ParagraphEnd)) return 0;
    return line.Has(LineFlag::Wrapped) ? kLineBreak : kParagraphEnd;
}

// The text with its separators and blanks shown, for a failure's message.
std::string Visible(const std::wstring& text) {
    std::string shown;
    for (const wchar_t character : text) {
        if (character == kParagraphEnd)
            shown += "|P";
        else if (character == kLineBreak)
            shown += "|L";
        else if (character == L'\t')
            shown += "|T";
        else
            shown += static_cast<char>(character < 128 ? character : '?');
    }
    return shown;
}

// A wrapped line holds what fits before its right indent. Only its last character may pass it, when that is a blank or
// a tab, and a first character wider than the line stays on it alone.
std::string CheckLineWidth(Engine& engine, const LineRef& line, std::wstring_view text) {
    if (!line->Has(LineFlag::Wrapped) || line->Has(LineFlag::ParagraphEnd)) return {};
    const bool overhangs = !text.empty() && (text.back() == L' ' || text.back() == L'\t');
    const size_t held = text.size() - (overhangs ? 1 : 0);
    if (held <= 1) return {};
    const int width = LineMeasureWidth(engine, line, static_cast<u16>(held)).Device;
    const int room = LineContext(engine, line).Area().Device;
    if (width < room) return {};
    return "a wrapped line is " + std::to_string(width) + " pixels wide in " + std::to_string(room) + ": [" +
           Visible(std::wstring(text)) + "]";
}

CharKey KeyOf(const RunRec& run) {
    return static_cast<CharKey>(run.Type) | CharKey{run.Format.Style} << 16 | CharKey{run.Format.Color} << 24 |
           CharKey{run.Format.Font} << 32;
}

// The formats of the line's characters, as many as its text shows.
void ReadFormats(Engine& engine, const LineRec& line, size_t count, std::vector<CharKey>& formats) {
    const size_t end = formats.size() + count;
    for (RunRef& run : RunsOf(engine, line)) {
        for (u16 character = 0; character < run->Length && formats.size() < end; ++character) {
            formats.push_back(KeyOf(*run));
        }
    }
    formats.resize(end, kNoRun);
}

size_t FirstDifference(const std::vector<CharKey>& one, const std::vector<CharKey>& other) {
    return static_cast<size_t>(std::ranges::mismatch(one, other).in1 - one.begin());
}

DocumentText ReadDocument(HWND window) {
    HeldInstance instance(window);
    Engine engine = EngineOf(window, *instance);
    DocumentText document{.Fault = CheckDocument(engine)};
    if (!document.Fault.empty()) return document;
    u32 index = 0;
    for (LineRef& line : AllLines(engine)) {
        const VMemView<wchar_t> stored = LineTextOf(engine, *line);
        std::wstring_view text(stored.Span().data(), line->Count);
        const bool closing = line.Address() == LineAddr{};
        if (closing) text.remove_suffix(1);
        if (index == engine.View.CaretLine) {
            const size_t column = engine.View.CaretColumn;
            document.Caret = {document.Text.size() + std::min(column, text.size()),
                              column > text.size() ? column - text.size() : 0};
        }
        document.Lines += "[" + Visible(std::wstring(text)) + "]";
        if (index == engine.View.CaretLine) document.Lines += "@" + std::to_string(engine.View.CaretColumn);
        document.Text += text;
        ReadFormats(engine, *line, text.size(), document.Formats);
        if (const wchar_t separator = SeparatorOf(*line); separator && !closing) {
            document.Text += separator;
            document.Formats.push_back(kNoRun);
        }
        if (document.Fault.empty()) document.Fault = CheckLineWidth(engine, line, text);
        ++index;
    }
    return document;
}

// The real keys, as the keyboard delivers them: key down, its character, key up, with Shift held or not.
class Keyboard {
public:
    explicit Keyboard(HWND window) : window_(window) {}
    ~Keyboard() { SetShift(false); }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    void Press(UINT key, wchar_t character = 0, bool shift = false) const {
        SetShift(shift);
        PostMessageW(window_, WM_KEYDOWN, key, 1);
        if (character) PostMessageW(window_, WM_CHAR, character, 1);
        PostMessageW(window_, WM_KEYUP, key, 0xC0000001);
        MSG message;
        while (PeekMessageW(&message, window_, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        SetShift(false);
    }

private:
    static void SetShift(bool down) {
        BYTE state[256]{};
        GetKeyboardState(state);
        state[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(state);
    }

    HWND window_;
};

// Where Delete finds the caret: at its line's end or not, whether the line ends with a typed break, and whether the
// line after it is empty (the last line never is: it holds the end mark).
struct LineEnd {
    bool AtEnd = false;
    bool HardBreak = false;
    bool NextEmpty = false;
};

// What an edit does to the model.
class Model {
public:
    const std::wstring& Text() const { return text_; }
    ModelCaret Caret() const { return caret_; }
    void Adopt(const ModelCaret& caret) { caret_ = caret; }

    void Type(wchar_t character) {
        text_.insert(caret_.Offset, std::wstring(caret_.Past, L' ') + character);
        caret_ = {caret_.Offset + caret_.Past + 1, 0};
    }

    void Break(wchar_t separator) {
        text_.insert(caret_.Offset, 1, separator);
        caret_ = {caret_.Offset + 1, 0};
    }

    // Delete at the caret: a character goes, or at a line's end the next line joins, behind the blanks that the caret
    // stands past the end when the next line has text.
    void Delete(const LineEnd& end) {
        if (caret_.Offset >= text_.size()) return;
        if (!end.AtEnd) {
            text_.erase(caret_.Offset, 1);
            return;
        }
        // The next line's record survives the join, with its own break.
        if (end.HardBreak) text_.erase(caret_.Offset, 1);
        const bool nextEmpty = end.NextEmpty;
        if (nextEmpty) return;
        // The caret keeps its column, which is now behind the blanks.
        text_.insert(caret_.Offset, caret_.Past, L' ');
        caret_ = {caret_.Offset + caret_.Past, 0};
    }

    // Backspace: in the free space after a line the caret only steps back; at a line's start the lines join.
    void Backspace(bool atLineStart) {
        if (caret_.Past) {
            --caret_.Past;
            return;
        }
        if (caret_.Offset == 0) return;
        const wchar_t before = text_[caret_.Offset - 1];
        if (atLineStart && before != kParagraphEnd && before != kLineBreak) return;
        text_.erase(--caret_.Offset, 1);
    }

    void Erase(size_t from, size_t to) {
        text_.erase(from, to - from);
        caret_ = {from, 0};
    }

    // Undo took the text back to what it was.
    void Restore(const std::wstring& text) { text_ = text; }

    std::wstring Cut(size_t from, size_t to) {
        std::wstring cut = text_.substr(from, to - from);
        Erase(from, to);
        return cut;
    }

    // A paste goes in behind the blanks the caret stands past its line's end; the caret stays in front of it. Answers
    // where the first typed break of the pasted text stands, if it has one.
    std::optional<size_t> Paste(const std::wstring& pasted) {
        text_.insert(caret_.Offset, std::wstring(caret_.Past, L' ') + pasted);
        caret_ = {caret_.Offset + caret_.Past, 0};
        const size_t firstBreak = pasted.find_first_of(L"\r\n");
        if (firstBreak == std::wstring::npos) return std::nullopt;
        return caret_.Offset + firstBreak;
    }

    // The line that a paste splits ends with a paragraph end or, as the pasted text had it, with a line break: which
    // of the two is for the paste to decide.
    void TakeBreak(size_t at, const std::wstring& text) {
        const auto typed = [](wchar_t character) { return character == kParagraphEnd || character == kLineBreak; };
        if (at < text.size() && at < text_.size() && typed(text[at]) && typed(text_[at])) text_[at] = text[at];
    }

private:
    std::wstring text_;
    ModelCaret caret_;
};

struct Span {
    size_t From = 0;
    size_t To = 0;
};

class RandomSession {
public:
    explicit RandomSession(unsigned seed) : random_(seed), engine_(WS_VISIBLE | WLS_UNDO), keys_(engine_.Window()) {
        engine_.Send(WLM_SETWORDWRAP, 1);
        engine_.Send(WLM_SETTEXTWIDTH, 3000);
    }

    void Step(int step) {
        const DocumentText before = ReadDocument(engine_.Window());
        before_ = before.Lines;
        model_.Adopt(before.Caret);
        expected_.reset();
        const void* newest = NewestRecord();
        if (Pick(16) == 0 && CanUndo()) {
            Undo();
            Verify(step);
            return;
        }
        if (Pick(30) == 0) {
            SelectAndCut();
        } else if (Pick(25) == 0 && clip_) {
            Paste();
        } else {
            Act(before);
        }
        Track(before, newest);
        Verify(step);
    }

private:
    // What the document held before an undo record was made, and so what undoing it must give back.
    struct Undoable {
        const void* Record;
        std::wstring Text;
        std::vector<CharKey> Formats;
    };

    void Act(const DocumentText& before) {
        const int action = Pick(100);
        if (action < 45) {
            const wchar_t character = Pick(6) == 0 ? L' ' : static_cast<wchar_t>(L'a' + Pick(26));
            action_ = "type";
            keys_.Press(VkKeyScanW(character) & 0xFF, character);
            model_.Type(character);
        } else if (action < 50) {
            action_ = "enter";
            keys_.Press(VK_RETURN, L'\r');
            model_.Break(kParagraphEnd);
        } else if (action < 53) {
            action_ = "shift+enter";
            keys_.Press(VK_RETURN, L'\r', true);
            model_.Break(kLineBreak);
        } else if (action < 56) {
            action_ = "tab";
            keys_.Press(VK_TAB, L'\t');
            model_.Type(L'\t');
        } else if (action < 63) {
            const LineEnd end = CaretLineEnd();
            action_ = "delete";
            keys_.Press(VK_DELETE);
            model_.Delete(end);
        } else if (action < 70) {
            const bool atStart = HeldInstanceColumn() == 0;
            action_ = "backspace";
            keys_.Press(VK_BACK, L'\b');
            model_.Backspace(atStart);
        } else if (action < 88) {
            static constexpr UINT kMoves[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
            const UINT move = kMoves[Pick(6)];
            action_ = "move " + std::to_string(move);
            keys_.Press(move);
            Adopt();
        } else if (action < 94) {
            SelectAndDelete();
        } else if (action < 97) {
            Restyle();
            // Formats change without a record, so no record can give back what the document held before it.
            history_.clear();
        } else {
            action_ = "width";
            engine_.Send(WLM_SETTEXTWIDTH, static_cast<WPARAM>(1500 + Pick(4000)));
            engine_.Send(WLM_REFORMATALL);
            model_.Adopt({});  // laying the whole document out again starts at its start
        }
        static_cast<void>(before);
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    const void* NewestRecord() const {
        HeldInstance instance(engine_.Window());
        Engine engine = EngineOf(engine_.Window(), *instance);
        const UndoList* list = UndoListOf(engine);
        return list ? list->Head() : nullptr;
    }

    // A record that the step made is remembered with the document from before the step; records that the list let go
    // are forgotten. Typing that merged into the newest record leaves it as it was.
    void Track(const DocumentText& before, const void* newestBefore) {
        const void* newest = NewestRecord();
        std::erase_if(history_, [&](const Undoable& entry) { return !Holds(entry.Record) || entry.Record == newest; });
        if (newest && newest != newestBefore) history_.push_back({newest, before.Text, before.Formats});
        std::erase_if(history_, [&](const Undoable& entry) { return !Holds(entry.Record); });
    }

    bool Holds(const void* record) const {
        HeldInstance instance(engine_.Window());
        Engine engine = EngineOf(engine_.Window(), *instance);
        const UndoList* list = UndoListOf(engine);
        for (size_t index = 0; list && index < list->size(); ++index) {
            if (list->At(index) == record) return true;
        }
        return false;
    }

    bool CanUndo() const { return !history_.empty() && history_.back().Record == NewestRecord(); }

    // Alt+Backspace takes the newest record back. Undoing a deletion selects the range again, which a caret key ends.
    void Undo() {
        action_ = "undo of " + std::to_string(engine_.Send(WLM_GETUNDOTYPE));
        const Undoable undone = history_.back();
        history_.pop_back();
        engine_.Send(WM_SYSKEYDOWN, VK_BACK);
        model_.Restore(undone.Text);
        expected_ = undone.Formats;
        if (HeldInstance(engine_.Window())->View.StateFlags.Has(StateFlag::Selection)) keys_.Press(VK_HOME);
        Adopt();
    }

    u16 HeldInstanceColumn() const { return HeldInstance(engine_.Window())->View.CaretColumn; }

    LineEnd CaretLineEnd() const {
        HeldInstance instance(engine_.Window());
        Engine engine = EngineOf(engine_.Window(), *instance);
        const LineRef line = CaretLineOf(engine);
        const LineRef next = LineAt(engine, line->Next);
        return {engine.View.CaretColumn >= ReachableLength(line), SeparatorOf(*line) != 0, next->Count == 0};
    }

    void Adopt() { model_.Adopt(ReadDocument(engine_.Window()).Caret); }

    // Shift+Left or Shift+Right a few times: the stretch between where the caret was and where it went.
    Span SelectStretch() {
        const size_t start = ReadDocument(engine_.Window()).Caret.Offset;
        const UINT key = Pick(2) ? VK_LEFT : VK_RIGHT;
        for (int count = 1 + Pick(12); count > 0; --count) keys_.Press(key, 0, true);
        const size_t end = ReadDocument(engine_.Window()).Caret.Offset;
        return {std::min(start, end), std::max(start, end)};
    }

    // Shift+Delete deletes the stretch without the clipboard.
    void SelectAndDelete() {
        action_ = "select and delete";
        const Span stretch = SelectStretch();
        keys_.Press(VK_DELETE, 0, true);
        if (stretch.From != stretch.To) model_.Erase(stretch.From, stretch.To);
        Adopt();
    }

    // Backspace cuts the stretch to the clipboard. A selection of nothing is only ended, since Backspace would take a
    // character.
    void SelectAndCut() {
        action_ = "select and cut";
        const Span stretch = SelectStretch();
        if (stretch.From == stretch.To) {
            keys_.Press(VK_RIGHT);
        } else {
            keys_.Press(VK_BACK, L'\b');
            clip_ = model_.Cut(stretch.From, stretch.To);
        }
        Adopt();
    }

    // The record of a paste spans the pasted text alone, so undoing a paste behind blanks that the caret stood past
    // its line's end would leave the blanks: the caret goes to the line's end first.
    void Paste() {
        action_ = "paste";
        if (model_.Caret().Past > 0) {
            keys_.Press(VK_END);
            Adopt();
        }
        engine_.Send(WM_PASTE);
        if (const std::optional<size_t> firstBreak = model_.Paste(*clip_)) {
            model_.TakeBreak(*firstBreak, ReadDocument(engine_.Window()).Text);
        }
    }

    // Selects a stretch and makes it bold or plain; the text stays as it is.
    void Restyle() {
        action_ = "restyle";
        for (int count = 1 + Pick(8); count > 0; --count) keys_.Press(VK_RIGHT, 0, true);
        engine_.Send(WLM_SETCHARSTYLE, Pick(2) ? static_cast<WPARAM>(CharStyle::Bold) : 0, -1);
        keys_.Press(VK_RIGHT);
        Adopt();
    }

    void Verify(int step) {
        const DocumentText after = ReadDocument(engine_.Window());
        INFO("step " << step << ": " << action_);
        INFO("before: " << before_);
        INFO("after:  " << after.Lines);
        REQUIRE_MESSAGE(after.Fault.empty(), after.Fault);
        REQUIRE(after.Text == model_.Text());
        REQUIRE(after.Caret == model_.Caret());
        if (expected_) {
            REQUIRE_MESSAGE(after.Formats == *expected_,
                            "the formats differ from character " << FirstDifference(after.Formats, *expected_));
        }
    }

    std::string action_;
    std::string before_;
    std::vector<Undoable> history_;
    std::optional<std::wstring> clip_;              // what the last cut put on the clipboard
    std::optional<std::vector<CharKey>> expected_;  // the formats that an undo gave back
    std::mt19937 random_;
    EngineWindow engine_;
    Keyboard keys_;
    Model model_;
};

int StepsToRun() {
    const char* steps = std::getenv("WORDLOOM_RANDOM_STEPS");
    return steps ? std::atoi(steps) : 400;
}

}  // namespace

TEST_CASE("random editing through the keys keeps the text, the caret and the records as a string model says") {
    const int steps = StepsToRun();
    for (const unsigned seed : {1u, 2u, 3u}) {
        CAPTURE(seed);
        RandomSession session(seed);
        for (int step = 0; step < steps; ++step) session.Step(step);
    }
}
