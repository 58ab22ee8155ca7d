#pragma once
// What a tab of the configuration window asks of the window's core: the
// device session, the widgets, messages, and the little state the tabs share
// (the frame, the picture channel, a save that runs).
#include "devconfig/DevConfigModels.h"
#include "devconfig/DevConfigView.h"
#include "helper/LangText.h"

#include <memory>
#include <string>

class CLoginUILogic;

class IDevConfigTabCore {
public:
    virtual ~IDevConfigTabCore() = default;
    virtual std::shared_ptr<CLoginUILogic> Session() const = 0;
    virtual std::shared_ptr<IDevConfigView> View() const = 0;
    // The core as a shared object: a task posted for a tab holds it, so the tab lives until the task ran.
    virtual std::shared_ptr<IDevConfigTabCore> SharedCore() = 0;
    // A message box; the texts are translated.
    virtual void Message(const char16_t* text, const char16_t* title) = 0;
    // A message box with a text made here (translated and filled in already).
    virtual void MessageText(const std::u16string& text, const char16_t* title)
    {
        if (auto view = View())
            view->ShowMessage(text, GetLangTextString(title));
    }
    // Shows the wait message when busy; true then.
    virtual bool WarnIfBusy(bool busy) = 0;
    // A slider of the picture, encode or period tab moved while it may not:
    // the message is shown and true returned.
    virtual bool SliderRefused() = 0;
    // A picture or network save runs until the session clears it.
    virtual bool IsSavePending() const = 0;
    virtual void SetSavePending(bool pending) = 0;
    // The channel the picture, period and preview work on.
    virtual int PictureChannel() const = 0;
    // The loaded device is of the recorder class (its audio lists offer PCM).
    virtual bool RecorderClass() const = 0;
    virtual FrameModel& FrameState() = 0;
    virtual void RefreshFrame() = 0;
    virtual int PageCode() const = 0;
    virtual void SetPageCode(int code) = 0;
};
