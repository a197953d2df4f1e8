// Runs an export inside a call frame.
#include <memory>

#include "standin/machine/creation.h"
#include "standin/machine/running_call.h"

namespace {

using CallPool = std::unique_ptr<HostContext, decltype(&HostShrDestroyContext)>;

HostResult Failure(u32 error) {
    HostResult result;
    result.Error = HostError{error, L""};
    return result;
}

bool PushArguments(RunningCall& call, HostContext* pool, std::span<const HostArgument> arguments) {
    for (const HostArgument& argument : arguments) {
        ArgumentSlot& slot = call.Arguments.emplace_back();
        slot.Given = &argument;
        if (const auto* text = std::get_if<std::wstring>(&argument)) {
            slot.Text = HostShrStrDup(pool, text->c_str(), call.AllocationTag);
            if (!slot.Text) return false;
        }
    }
    return true;
}

class StandinMachine final : public Machine {
public:
    HostResult Call(VmExport* function, VmObject& object, std::span<const HostArgument> arguments) override {
        if (!function) return Failure(ERROR_PROC_NOT_FOUND);
        const CallPool pool(HostShrCreateContext(0), HostShrDestroyContext);
        RunningCall call{};
        call.Object = &object;
        call.FileAccessForbidden = object.FileAccessForbidden;
        call.AllocationTag = pool ? HostShrCreatePool(pool.get()) : nullptr;
        if (!call.AllocationTag || !PushArguments(call, pool.get(), arguments)) return Failure(ERROR_OUTOFMEMORY);

        VmCallFrame frame{{}, &call, {}, pool.get()};
        call.Result.Status = function(&frame, static_cast<int>(arguments.size()));
        call.Result.UnfetchedArguments = static_cast<int>(arguments.size() - call.Fetched);
        return call.Result;
    }

    RtcCreateBlock CreationBlock(const VmObject& object) override { return BuildCreationBlock(object); }
};

StandinMachine machine;

}  // namespace

extern "C" __declspec(dllexport) Machine* GetMachine() {
    return &machine;
}
