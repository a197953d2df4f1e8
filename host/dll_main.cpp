// The entry points of the DLL itself.
#include <windows.h>

#include "host/startup.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) RtcDllAttach(instance);
    if (reason == DLL_PROCESS_DETACH) RtcDllDetach();
    return TRUE;
}

// For hosts that call an exit procedure.
extern "C" void WINAPI WEP(int) {}
