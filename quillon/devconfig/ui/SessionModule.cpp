// Joins the device session to the main window: the session's messages and
// its stop report go to the main window until the configuration window takes
// the session over, and the orderly exit waits for its logout.
#include "devconfig/ui/SessionModule.h"

#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "main/MainFramePageMaker.h"

namespace {

std::weak_ptr<CLoginUILogic> g_session;

class CSessionShellHost : public ISessionHost {
public:
    explicit CSessionShellHost(const std::weak_ptr<CMainFrameEventImp>& frame) : m_frame(frame) {}
    void NotifyModuleStopped(int key) override
    {
        if (auto frame = m_frame.lock())
            frame->NotifyModuleStopped(key);
    }
    void ShowMessage(const std::u16string& text, const std::u16string& title) override
    {
        if (auto frame = m_frame.lock())
            ShowMessageBox(text.c_str(), title.c_str(), frame->GetMainWnd(), 0, 0);
    }

private:
    std::weak_ptr<CMainFrameEventImp> m_frame;
};

std::shared_ptr<IMainFramePage> CreateSessionModule(const CMainFramePageMaker& maker)
{
    auto host = std::make_shared<CSessionShellHost>(maker.Frame());
    auto session = CreateLoginUILogic(host);
    g_session = session;
    // The stopper owns the session and its host for the life of the main window.
    maker.Main().SetModuleStopper(MODULE_SESSION, [session, host]() { session->StopForExit(); });
    return nullptr;
}

} // namespace

std::shared_ptr<CLoginUILogic> GetProgramLoginUILogic() { return g_session.lock(); }

QUILLON_REGISTER_PAGE(-13, STEP_DEVICE_SESSION, &CreateSessionModule);
