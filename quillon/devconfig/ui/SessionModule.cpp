// Joins the device session to the main window: the session's messages and
// its stop report go to the main window until the configuration window takes
// the session over, and the orderly exit waits for its logout.
#include "devconfig/ui/SessionModule.h"

#include "base/SFStreamConvert.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "main/DeviceConnectionRules.h"
#include "main/MainFramePageMaker.h"
#include "main/ShellHooks.h"

namespace {

std::weak_ptr<CLoginUILogic> g_session;

// Also hears of the session device's dropped connection, whatever page is shown.
class CSessionShellHost : public ISessionHost, public IDeviceConnectionHandler {
public:
    explicit CSessionShellHost(const std::weak_ptr<CMainFrameEventImp>& frame) : m_frame(frame) {}
    void SetSession(const std::weak_ptr<CLoginUILogic>& session) { m_session = session; }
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

    bool OwnsLoginHandle(int32_t loginHandle) override
    {
        auto session = m_session.lock();
        return session && session->OwnsLoginHandle(loginHandle);
    }
    void OnDeviceDisconnect(int32_t loginHandle, const std::string& address) override
    {
        auto session = m_session.lock();
        if (!session)
            return;
        struct {
            int32_t nSessionLoginHandle;
            int nDevKind;
        } state{session->GetLoginID(), session->GetDevKind()};
        const bool tell = !DecideSessionDisconnect(state).empty();
        session->ClearSessionLoginHandle();
        session->DropDeadLogin(loginHandle);
        if (tell)
            CMainFrameEventImp::PostMessageRequest(
                m_frame, GetLangTextString(u"Device is offline:") + SF_SOFT_BASE::Utf8ToWide(address), u"Attention");
    }
    void OnDeviceReconnect(int32_t, const std::string&) override {}

private:
    std::weak_ptr<CMainFrameEventImp> m_frame;
    std::weak_ptr<CLoginUILogic> m_session;
};

std::shared_ptr<IMainFramePage> CreateSessionModule(const CMainFramePageMaker& maker)
{
    auto host = std::make_shared<CSessionShellHost>(maker.Frame());
    auto session = CreateLoginUILogic(host);
    g_session = session;
    host->SetSession(session);
    maker.Main().AddConnectionHandler(host);
    // The stopper owns the session and its host for the life of the main window.
    maker.Main().SetModuleStopper(MODULE_SESSION, [session, host]() { session->StopForExit(); });
    return nullptr;
}

} // namespace

std::shared_ptr<CLoginUILogic> GetProgramLoginUILogic() { return g_session.lock(); }

QUILLON_REGISTER_PAGE(-13, STEP_DEVICE_SESSION, &CreateSessionModule);
