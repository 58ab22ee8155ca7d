/*
 * Gives page factories their link to the main window and hands out callbacks the pages can keep.
 * The registered lambda locks the weak main window, builds a maker for that one call and runs the
 * factory with it. The maker holds the window strongly during the call, while the callbacks it
 * returns capture the weak pointer and so never keep the window alive.
 */
#include "main/MainFramePageMaker.h"

#include "main/ResultDetailsEntries.h"

CMainFramePageMaker::CMainFramePageMaker(std::shared_ptr<CMainFrameEventImp> main,
                                         std::weak_ptr<CMainFrameEventImp> frame, int index)
    : m_main(std::move(main))
    , m_frame(std::move(frame))
    , m_index(index)
{}

void* CMainFramePageMaker::ParentWindow() const { return m_main->GetMainWnd(); }

bool CMainFramePageMaker::IsShown() const { return m_main->GetCurrentPage() == m_index; }

std::function<int(const char16_t*, int)> CMainFramePageMaker::Notice() const
{
    // Copied to a local because a lambda naming m_frame would capture this, and the maker is gone
    // once the factory has returned.
    std::weak_ptr<CMainFrameEventImp> frame = m_frame;
    return [frame](const char16_t* text, int kind) {
        auto f = frame.lock();
        return f ? f->ShowNoticeDlg(text, kind) : 0;
    };
}

std::function<void()> CMainFramePageMaker::ModuleStopped(int module) const
{
    std::weak_ptr<CMainFrameEventImp> frame = m_frame;
    return [frame, module]() {
        // The lock keeps the window alive through the call; after its end a stop report is
        // dropped.
        if (auto f = frame.lock())
            f->NotifyModuleStopped(module);
    };
}

std::function<void(const std::string&, const std::u16string&, const std::u16string&)>
CMainFramePageMaker::ResultDetails() const
{
    std::weak_ptr<CMainFrameEventImp> frame = m_frame;
    return [frame](const std::string& address, const std::u16string& operation, const std::u16string& result) {
        ShowResultDetails(frame, address.c_str(), operation, result);
    };
}

std::function<void(const std::string&, int, int, const std::u16string&)>
CMainFramePageMaker::BuildingResultDetails() const
{
    std::weak_ptr<CMainFrameEventImp> frame = m_frame;
    return [frame](const std::string& address, int operation, int result, const std::u16string& note) {
        ShowBuildingResultDetails(frame, address.c_str(), operation, result, note);
    };
}

bool RegisterMainFramePageMaker(int index, int step, MainFramePageMakerFactory factory)
{
    return RegisterMainFramePage(
        index, step,
        [index, factory](const std::weak_ptr<CMainFrameEventImp>& frame) -> std::shared_ptr<IMainFramePage> {
            auto main = frame.lock();
            // With the window gone the factory does not run, so the maker's methods can use m_main
            // without a null test.
            if (!main)
                return nullptr;
            return factory(CMainFramePageMaker(main, frame, index));
        });
}
