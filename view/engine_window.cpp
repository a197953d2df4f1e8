// The window procedure of the engine window: it holds the instance for the length of a message, sends the messages of
// the pane being edited on to that pane, and hands the rest to the standard or the private handlers.
#include "view/engine_window.h"

#include <algorithm>

#include "core/upcalls.h"
#include "include/engine_messages.h"
#include "view/dispatch.h"
#include "view/engine_instance.h"
#include "view/window_life.h"

namespace {

// Messages that act on the document being edited: the header or footer pane's while one is the edit target. The
// numbers without a name have no handler; a pane answers them as the body would.
constexpr UINT kPaneForwarded[] = {
    WM_SETREDRAW,
    WM_SETTEXT,
    WM_GETTEXT,
    WM_GETTEXTLENGTH,
    WM_ENDSESSION,
    WM_SETFONT,
    WM_GETFONT,
    WM_CHAR,
    WM_HSCROLL,
    WM_VSCROLL,
    WM_CUT,
    WM_COPY,
    WM_PASTE,
    WM_CLEAR,
    WLM_INSERTTEXTFILE,
    WLM_INSERTNATIVEFILE,
    WLM_INSERTOEMFILE,
    1064,
    1067,
    WLM_GOTODOCEND,
    WLM_GOTODOCSTART,
    WLM_RESERVED1071,
    WLM_DELETEFIELD,
    WLM_DELETETABSTOP,
    WLM_MARKALLLINES,
    WLM_REFORMATALL,
    WLM_TOGGLEPAGEBREAK,
    WLM_GETALIGNMENT,
    WLM_GETCARETCHARS,
    WLM_GETCOLORINDEX,
    WLM_GETCARETPOS,
    WLM_GETFONTHANDLE,
    WLM_GETLINETEXT,
    WLM_GETLINECOUNT,
    WLM_GETFIELDTEXT,
    WLM_GETOBJECTFLAGS,
    WLM_GETCHARSTYLE,
    WLM_GETRUNTYPE,
    WLM_GETNOTIFYTABBLOCK,
    WLM_GETNOTIFYDATA,
    1113,
    WLM_GETFIELDWIDTHDATA,
    WLM_GETSCROLLDELTA,
    WLM_GETHSCROLLDELTA,
    WLM_GETHSCROLLRANGE,
    WLM_GETHSCROLLPOS,
    WLM_GETVSCROLLRANGE,
    WLM_GETVSCROLLPOS,
    WLM_GETNOTIFYTEXT,
    WLM_GETNOTIFYTEXTLEN,
    WLM_GETFIELDTEXTLENGTH,
    WLM_GETSELEXTENT,
    WLM_GETSPACING,
    WLM_GETLINETEXTFROMCARET,
    WLM_BUILDPAGERECORDS,
    WLM_GETDOCHEIGHT,
    WLM_COPYSELECTION,
    WLM_INSERTBITMAP,
    1135,
    1136,
    WLM_INSERTFIELD,
    1140,
    WLM_ADDTABSTOP,
    1143,
    1144,
    WLM_GETLINELENGTH,
    WLM_LOCKFIELDTEXT,
    1160,
    WLM_MOVETABSTOP,
    WLM_MOVEINDENT,
    WLM_FINDFIELD,
    WLM_PLAYPAGERECORDS,
    WLM_OVERWRITETEXT,
    WLM_INSERTSTRING,
    WLM_FINDTEXT,
    WLM_SELECTALL,
    WLM_SELECTWORD,
    WLM_SETALIGNMENT,
    WLM_SETMATCHINGATTRS,
    WLM_SETLINEREDRAW,
    WLM_SETCARETPOS,
    WLM_RESERVED1230,
    WLM_SETSPACING,
    WLM_SETMOUSECURSOR,
    WLM_SETOBJECTATTRS,
    WLM_SETHSCROLLPOS,
    WLM_SELECTFROMCARET,
    WLM_SETCHARSTYLE,
    WLM_SETPARATABS,
    WLM_SETHSCROLLNOTIFY,
    WLM_SETVSCROLLNOTIFY,
    WLM_SETSTATUSWINDOW,
    WLM_UNLOCKFIELDTEXT,
    1265,
    WLM_GETSELHANDLES,
    WLM_PASTEHANDLES,
    1279,
    WLM_CANCOPY,
    WLM_CANPASTE,
    WLM_INSERTRTFFILE,
    WLM_ENDFIELDEDIT,
    WLM_SETMODIFIED,
    WLM_ADDOBJECTATTRS,
    WLM_REMOVEOBJECTATTRS,
    WLM_ADDMATCHINGATTRS,
    WLM_REMOVEMATCHINGATTRS,
    WLM_SETREDRAWEX,
    WLM_GETRUNTEXTTYPE,
    WLM_GETNOTIFYLENGTH,
    WLM_GETRUNTEXTEXTRA,
    WLM_GETCHARFORMAT,
    WLM_GETCURFONTINDEX,
    WLM_SETCHARFORMATEX,
    WLM_GETCOLOR,
    WLM_FILLFIELD,
    WLM_BREAKATLINEEND,
    WLM_ISPAGEBREAK,
    WLM_INSERTTAB,
    WLM_SETLINEEDITABLE,
    WLM_ISLINEEDITABLE,
    WLM_GETCARETX,
    WLM_GETNOTIFYWPARAM,
    WLM_GETNOTIFYLPARAM,
    1343,
    WLM_GETNOTIFYPAGECOUNT,
    WLM_GETNOTIFYWPARAM2,
    WLM_INSERTFIELDEX,
    WLM_GOTOFIELD,
    WLM_ASSIGNRANGEOBJATTRS,
    WLM_SETRANGEOBJATTRS,
    WLM_CLEARRANGEOBJATTRS,
    WLM_UNDO,
    WLM_CANUNDO,
    WLM_GETUNDOTYPE,
    WLM_GETCARETLINEHEIGHT,
    WLM_GETHEIGHTTOCARET,
    WLM_SETMULTILINE,
    WLM_GETSELSTART,
    WLM_SETFONTEX,
    WLM_GETFIELDWIDTH,
    WLM_SETFIELDWIDTH,
    WLM_SETMATCHINGWIDTH,
    WLM_SETLISTEDWIDTH,
    WLM_TRACKDRAGRECT,
    WLM_GETFIELDBYTE,
    WLM_SETFIELDBYTE,
    WLM_SETBKBITMAP,
    WLM_GETRUNTEXTPOS,
    WLM_GETNOTIFYPAGECOUNT2,
    WLM_SETPARAEDITABLE,
    WLM_GETPARATABS,
    WLM_INSERTPICTURE,
    1393,
    1394,
    1395,
    1396,
    WLM_SETPICTMODE,
    WLM_GETPICTMODE,
    WLM_SETLINESCREENONLY,
    WLM_GETLINESCREENONLY,
    WLM_SETPARASCREENONLY,
    WLM_GETFIELDID,
    WLM_GETLASTFIELDINDEX,
    1414,
    1434,
    1435,
    1436,
    1437,
    1438,
    1439,
    1440,
    1444,
    WLM_GETRTF,
    WLM_PASTERTF,
    WLM_SETPAINTDC,
    WLM_REDRAWALL,
    WLM_GETPAINTDC,
    WLM_CHAR,
    WLM_KEYDOWN,
    WLM_SYSCHAR,
    WLM_SYSKEYDOWN,
    WLM_SYSKEYUP,
    WLM_GETCLIPHANDLES,
    WLM_INSERTDOCEX,
};

// Settings that the header and footer panes follow. With WLS_BROADCAST the body takes them and passes them on to both
// panes; without it they are forwarded as above.
constexpr UINT kPaneBroadcast[] = {
    WLM_SETFIELDDATA,
    WLM_SETRETURNSVISIBLE,
    WLM_SETGRAYBACKGROUND,
    1229,
    WLM_SETLEFTMARGIN,
    WLM_SETWORDWRAP,
    WLM_SETVIEWORIGIN,
    WLM_SETFIELDSVISIBLE,
    WLM_SETFIELDNAMESVISIBLE,
    WLM_SETSPACESVISIBLE,
    WLM_SETTABSVISIBLE,
    WLM_SETDEFAULTTAB,
    WLM_SETTEXTHEIGHT,
    WLM_SETTEXTWIDTH,
    WLM_SETTOPMARGIN,
    WLM_SETLEFTTOPMARGINS,
    WLM_SETTEXTAREA,
    WLM_SETFIELDFRAMES,
    WLM_SETSHOWHIDDEN,
    WLM_SETFIELDNAME,
    1325,
    WLM_SETUNITS,
    WLM_SETREADONLY,
    WLM_SETFIELDBACKCOLOR,
    WLM_SETMARKCHAR,
    WLM_SETRIGHTBOTTOMMARGINS,
    WLM_SETFIELDVIEWFLAG,
    WLM_SETREADONLYCARET,
    WLM_SETFREESCROLL,
    WLM_PUSHVIEW,
    WLM_POPVIEW,
    WLM_SETEDITPROTECTED,
    WLM_SETPRINTSCREENONLY,
    WLM_SETDISPLAYFLAG10,
    WLM_SETCUTONREPLACE,
    WLM_SETSCROLLTIP,
    WLM_SETPICTFRAME,
    WLM_SETHORZMARGINEX,
};

static_assert(std::ranges::is_sorted(kPaneForwarded) && std::ranges::is_sorted(kPaneBroadcast));

enum class Route : u8 { Here, Forward, Broadcast };

Route RouteOf(UINT message, const EngineView& view) {
    if (std::ranges::binary_search(kPaneBroadcast, message)) {
        return view.PaneFlags.Has(PaneFlag::Broadcast) ? Route::Broadcast : Route::Forward;
    }
    return std::ranges::binary_search(kPaneForwarded, message) ? Route::Forward : Route::Here;
}

HWND PaneOf(const EngineView& view, EditTarget target) {
    switch (target) {
    case EditTarget::Header: return view.HeaderPane;
    case EditTarget::Footer: return view.FooterPane;
    case EditTarget::Body: break;
    }
    return nullptr;
}

struct Message {
    UINT Number;
    WPARAM WParam;
    LPARAM LParam;
};

LRESULT HandleHere(Engine& engine, EngineInstance& instance, const Message& message) {
    if (message.Number < WM_USER) {
        return EngineStdMsgProc(engine, message.Number, message.WParam, message.LParam, instance.Reply);
    }
    return EngineMsgDispatch(engine, message.Number, message.WParam, message.LParam, instance.Reply);
}

LRESULT SendTo(HWND pane, const Message& message) {
    return pane ? SendMessageW(pane, message.Number, message.WParam, message.LParam) : 0;
}

// The body answers; the panes get the message after it, whatever the edit target was.
LRESULT Broadcast(Engine& engine, EngineInstance& instance, const Message& message) {
    EngineView& view = engine.View;
    const EditTarget saved = view.Target();
    SetEditTarget(view.PaneFlags, EditTarget::Body);
    const LRESULT result = HandleHere(engine, instance, message);
    if (EngineGone(engine)) return result;
    SetEditTarget(view.PaneFlags, saved);
    SendTo(view.HeaderPane, message);
    SendTo(view.FooterPane, message);
    return result;
}

LRESULT Handle(Engine& engine, EngineInstance& instance, const Message& message) {
    const EngineView& view = engine.View;
    switch (RouteOf(message.Number, view)) {
    case Route::Broadcast: return Broadcast(engine, instance, message);
    case Route::Forward:
        if (view.Target() != EditTarget::Body) return SendTo(PaneOf(view, view.Target()), message);
        break;
    case Route::Here: break;
    }
    return HandleHere(engine, instance, message);
}

}  // namespace

LRESULT CALLBACK WordloomWndFn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return EngineOnCreate(window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    const InstanceHold instance(EngineInstanceOf(window));
    if (!instance) return EngineAnswerWithoutDocument(window, message, wParam, lParam);
    Engine engine = EngineOf(window, *instance);
    if (message == WM_NCDESTROY) return EngineOnNcDestroy(engine, *instance);
    return Handle(engine, *instance, {message, wParam, lParam});
}
