#include "standin/designer/testing.h"

#include "standin/designer/state.h"

namespace {

std::wstring Text(const wchar_t* text) {
    // A std::wstring must not be built from a null pointer, so null becomes the empty name.
    return text ? text : L"";
}

class Controls final : public DesignerControls {
public:
    void Reset() override { designer = {}; }
    int CallCount() const override { return designer.Calls.Count(); }
    const wchar_t* CallAt(int index) const override { return designer.Calls.At(index); }
    void ClearCalls() override { designer.Calls.Clear(); }
    void PresetGeneral(const DesignerGeneralValues& values) override { designer.General = values; }
    void PresetPrintSpec(const DesignerPrintSpecValues& values) override { designer.PrintSpec = values; }
    void PresetPointer(const wchar_t* name) override {
        // Null clears the preset, while an empty string is kept as a pointer name.
        designer.Pointer = name ? std::optional<std::wstring>(name) : std::nullopt;
    }
    void PresetColumn(const wchar_t* name, u16 attributes, u16 width) override {
        designer.Columns[Text(name)] = DesignerColumn{L"", attributes, width};
    }
    void PresetCompute(const wchar_t* name, const wchar_t* expression, u16 attributes, u16 width) override {
        designer.Computes[Text(name)] = DesignerColumn{Text(expression), attributes, width};
    }
    void PresetNameFree(const wchar_t* name, bool free) override { designer.NameFree[Text(name)] = free; }
    void PresetExpressionType(const wchar_t* expression, u16 type) override {
        if (expression) {
            designer.ExpressionTypes[expression] = type;
        } else {
            designer.AnyExpressionType = type;
        }
    }
    void PresetEditedExpression(const wchar_t* name, const wchar_t* expression) override {
        if (expression) {
            designer.EditedExpressions[Text(name)] = expression;
        } else {
            designer.EditedExpressions.erase(Text(name));
        }
    }
    const DesignerFormatPage* FormatPage() const override {
        // Hands out the live parameter, not a copy; Reset clears the flag and so brings back null.
        return designer.FormatPageMade ? &designer.FormatPage : nullptr;
    }
};

}  // namespace

extern "C" __declspec(dllexport) DesignerControls* GetDesignerControls() {
    static Controls controls;
    return &controls;
}
