/*
 * Sends key and character messages to an engine window and compares the notifications its parent
 * receives, their order and the values the messages return. Told empties the list of codes and
 * leaves out two that would blur exact comparisons. InputWindow adds the style under which keys
 * are announced, while a plain EngineWindow shows what is told without it. The parent's answers
 * can be scripted, which lets tests cancel a key or destroy the window in the middle of one.
 */
#include <vector>

#include "include/engine/styles.h"
#include "tests/edit/held_keys.h"
#include "tests/view/engine_window.h"

namespace {

// The key data of a first press of a key, and of its release.
constexpr LPARAM kPressed = 1;
// Bits 31 and 30 are set as Windows sets them for a key coming up that was down before, and the
// low word is a repeat count of 1.
constexpr LPARAM kReleased = static_cast<LPARAM>(0xC0000001);

// The codes told since the last call, without the caret position that every handled key shows and the flush at its
// release that follows it.
Codes Told(EngineWindow& engine) {
    Codes codes = engine.TakeCodes();
    std::erase(codes, WLN_STATUSCHANGED);
    std::erase(codes, WLN_FLUSHED);
    return codes;
}

class InputWindow : public EngineWindow {
public:
    InputWindow() : EngineWindow(WLS_INPUTNOTIFY) { TakeCodes(); }

    // Gives the codes of the press and the release as one list, so a test that must tell them
    // apart sends the two messages itself.
    Codes Press(UINT key) {
        Send(WM_KEYDOWN, key, kPressed);
        Send(WM_KEYUP, key, kReleased);
        return Told(*this);
    }
};

}  // namespace

TEST_CASE("a key tells the parent before it acts, and its release comes last") {
    InputWindow engine;
    engine.Send(WM_KEYDOWN, VK_INSERT, kPressed);
    CHECK(Told(engine) == Codes{WLN_KEYDOWN, WLN_INSERTKEY});
    // The key can still be asked for after WLN_INSERTKEY has followed WLN_KEYDOWN.
    CHECK(engine.Send(WLM_GETNOTIFYWPARAM) == VK_INSERT);
    engine.Send(WM_KEYUP, VK_INSERT, kReleased);
    const Codes released = Told(engine);
    // Ends the test on an empty list, since back() must not be called on one.
    REQUIRE(!released.empty());
    CHECK(released.back() == WLN_KEYUP);
    // The value is cut to 32 bits and widened without a sign, so the top bit of 0xC0000001 does
    // not turn the expected number negative where LRESULT has 64 bits.
    CHECK(engine.Send(WLM_GETNOTIFYLPARAM) == static_cast<LRESULT>(static_cast<u32>(kReleased)));

    // Ctrl+A as a character types nothing. The 1 means it was not used, in contrast to the 0 given
    // when the parent's answer cancels a character.
    CHECK(engine.Send(WM_CHAR, L'\x01', kPressed) == 1);
    CHECK(Told(engine) == Codes{WLN_CHAR});
    for (const auto& [message, code] : {std::pair{WM_SYSKEYDOWN, WLN_SYSKEYDOWN}, std::pair{WM_SYSKEYUP, WLN_SYSKEYUP},
                                        std::pair{WM_SYSCHAR, WLN_SYSCHAR}}) {
        CAPTURE(message);
        engine.Send(message, VK_F3, kPressed);
        CHECK(Told(engine) == Codes{code});
    }
}

TEST_CASE("without the input-notification style the keys act unannounced") {
    EngineWindow engine;
    Told(engine);
    engine.Send(WM_KEYDOWN, VK_INSERT, kPressed);
    engine.Send(WM_KEYUP, VK_INSERT, kReleased);
    // WLN_INSERTKEY reports what the key does rather than the input itself, so it does not depend
    // on the style.
    CHECK(Told(engine) == Codes{WLN_INSERTKEY});
}

TEST_CASE("a non-zero answer to a key's notification skips the key, and its release still comes") {
    InputWindow engine;
    engine.Parent().Answer([](Notification notification) { return notification.Code == WLN_KEYDOWN ? 1 : 0; });
    // WLN_INSERTKEY is missing, which shows that the key's action was skipped and not just its
    // default answer changed.
    CHECK(engine.Press(VK_INSERT) == Codes{WLN_KEYDOWN, WLN_KEYUP});
    engine.Parent().Answer([](Notification notification) { return notification.Code == WLN_CHAR ? 1 : 0; });
    CHECK(engine.Send(WM_CHAR, L'\x01') == 0);
    engine.Parent().Answer([](Notification notification) { return notification.Code == WLN_SYSCHAR ? 1 : 0; });
    CHECK(engine.Send(WM_SYSCHAR, L'a') == 0);
}

TEST_CASE("a parent may destroy the window in the notification of any key") {
    // A new window is made for each code, because the one before it has been destroyed.
    for (const int code : {WLN_KEYDOWN, WLN_KEYUP, WLN_CHAR, WLN_SYSKEYDOWN, WLN_SYSCHAR, WLN_INSERTKEY}) {
        CAPTURE(code);
        InputWindow engine;
        // The handle is kept by value, for the answer function and for the final check once the
        // window is gone.
        const HWND window = engine.Window();
        engine.Parent().Answer([code, window](Notification notification) {
            if (notification.Code == code) DestroyWindow(window);
            return 0;
        });
        // The sequence raises the listed codes between them: Insert gives the press, its own code
        // and the release, and the messages below give the character and system ones. A code that
        // was never told would leave the window alive and fail the last check. The sends after the
        // destruction must do no harm either.
        for (const UINT key : {VK_INSERT, VK_HOME, VK_END}) engine.Press(key);
        engine.Send(WM_CHAR, L'\x0E');
        engine.Send(WM_SYSKEYDOWN, VK_BACK);
        engine.Send(WM_SYSCHAR, L'\b');
        CHECK(!IsWindow(window));
    }
}

TEST_CASE("the private key messages feed the handlers without telling the parent") {
    InputWindow engine;
    // The window has the input-notification style, so a missing WLN_KEYDOWN is due to the private
    // message.
    CHECK(engine.Send(WLM_KEYDOWN, VK_INSERT) == 0);
    CHECK(Told(engine) == Codes{WLN_INSERTKEY});
    CHECK(engine.Send(WLM_CHAR, L'\t') == 1);
    CHECK(engine.Send(WLM_SYSCHAR, L'\b') == 0);
    engine.Send(WLM_SYSKEYDOWN, VK_F3);
    engine.Send(WLM_SYSKEYUP, VK_F3);
    CHECK(Told(engine).empty());
}

TEST_CASE("Insert alone only tells the parent, Ctrl+Insert without a selection asks for one") {
    EngineWindow engine;
    engine.TakeCodes();
    engine.Send(WM_KEYDOWN, VK_INSERT, kPressed);
    CHECK(Told(engine) == Codes{WLN_INSERTKEY});
    // Insert does not switch the mode itself. It is still on after the press.
    CHECK(engine.Send(WLM_GETINSERTMODE) == 1);
    const HeldKeys ctrl{VK_CONTROL};
    engine.Send(WM_KEYDOWN, VK_INSERT, kPressed);
    CHECK(Told(engine) == Codes{WLN_NOSELECTION});
}

TEST_CASE("characters below a blank other than Ctrl+N, and Delete, type nothing and answer 1") {
    EngineWindow engine;
    // 0x7F lies above the blank, so a test for characters below 0x20 would not catch it.
    for (const wchar_t control : {L'\x01', L'\b', L'\t', L'\n', L'\r', L'\x1B', L'\x7F'}) {
        CAPTURE(static_cast<int>(control));
        CHECK(engine.Send(WM_CHAR, control) == 1);
    }
    // An empty document already counts 1 for its end mark, so 1 means that nothing was typed.
    CHECK(engine.Send(WM_GETTEXTLENGTH) == 1);
}
