// Saving the document.
#include "base/user.h"
#include "core/time_stamp.h"
#include "core/upcalls.h"
#include "formats/commands/command_entry.h"
#include "formats/commands/doc_commands.h"
#include "formats/commands/doc_formats.h"
#include "include/engine_notifications.h"
#include "include/host_shared.h"

namespace {

constexpr size_t kRevisionTime = 7;  // of the document information's texts

bool FileExists(const wchar_t* name) {
    OFSTRUCT info{};
    return name && HostShrFileOpen(name, &info, HostFileMode::Exists) != HFILE_ERROR;
}

// Asked before a file that is there is overwritten. True when the parent keeps it, or went meanwhile.
bool ParentKeepsFile(Engine& engine, const DocWriterRow& writer, const DocCommand& command) {
    const auto* name = reinterpret_cast<const wchar_t*>(command.LParam);
    if (writer.Target != SaveTarget::File || !FileExists(name)) return false;
    return NotifyParent(engine, WLN_FILEEXISTS) != 0 || EngineGone(engine);
}

void ReportSave(Engine& engine, SaveStatus status) {
    if (status == SaveStatus::Ok) DocMarkUnmodified(engine);
    if (status == SaveStatus::InUse) NotifyParent(engine, WLN_SAVEERROR6);
    if (status == SaveStatus::Failed) NotifyParent(engine, WLN_SAVEERROR2);
}

}  // namespace

// Every attempt that gets past the parent counts in the save counter, whether or not the file could be written.
LRESULT DocSaveCmd(Engine& engine, const DocCommand& command, u32 options) {
    const DocWriterRow* writer = DocWriterFor(command.Message);
    if (!writer || !DocCommandEnter(engine) || ParentKeepsFile(engine, *writer, command)) return 0;
    auto wait = ShowWaitCursor();
    DocumentInfo& info = engine.View.DocInfo;
    // A stamp that cannot be stored keeps the last one; that is no reason to keep the document from its file.
    DocInfoStampTime(engine.Heap, info.Texts[kRevisionTime]);
    info.Version = kFormatVersion;
    const SaveStatus status = writer->Write(engine, command, options);
    ++info.SaveCount;
    wait.End();
    if (!EngineGone(engine)) ReportSave(engine, status);
    return status == SaveStatus::Ok;
}
