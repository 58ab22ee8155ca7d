#pragma once
// How a feature's page joins the main window, with what every page's factory
// wires the same way. A page's file registers its factory:
//
//   QUILLON_REGISTER_PAGE(PAGE_UPGRADE, STEP_UPGRADE, &CreateUpgradePage);
//
// and the factory, run only while the main window lives, gets the main window
// through a CMainFramePageMaker.
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"

#include <functional>
#include <memory>
#include <string>

class CMainFramePageMaker
{
public:
    CMainFramePageMaker(std::shared_ptr<CMainFrameEventImp> main, std::weak_ptr<CMainFrameEventImp> frame, int index);

    // The main window making its pages (alive while the factory runs).
    CMainFrameEventImp& Main() const { return *m_main; }
    const std::shared_ptr<CMainFrameEventImp>& MainPtr() const { return m_main; }
    // What the page keeps of the main window.
    const std::weak_ptr<CMainFrameEventImp>& Frame() const { return m_frame; }
    // The main window's widget: the parent of the page's view.
    void* ParentWindow() const;
    // Whether the page is made as the page shown. A page made behind another
    // builds its controls when it is first shown.
    bool IsShown() const;
    bool DeferContents() const { return !IsShown(); }
    // A page's host with its parent window set.
    template <class Host>
    Host NewHost() const
    {
        Host host;
        host.parentWindow = ParentWindow();
        return host;
    }
    // The host of a page whose module the exit waits for: with the module's stop report too.
    template <class Host>
    Host NewHost(int module) const
    {
        Host host = NewHost<Host>();
        host.moduleStopped = ModuleStopped(module);
        return host;
    }

    // The main window's notice box: (text key, kind) -> the answer, 0 once the window has gone.
    std::function<int(const char16_t*, int)> Notice() const;
    // Tells the main window that the module has stopped (its exit waits for it).
    std::function<void()> ModuleStopped(int module) const;
    // The result details window: (device address, operation, result).
    std::function<void(const std::string&, const std::u16string&, const std::u16string&)> ResultDetails() const;
    // The result details of a door-phone building run: (device address, operation, result code, a note
    // shown below the result, such as the account a device refused).
    std::function<void(const std::string&, int, int, const std::u16string&)> BuildingResultDetails() const;
    // The exit stops the module through the page while the page lives: stop
    // returns whether the page will report the stop itself. Otherwise, and
    // once the page has gone, the module counts as stopped at once.
    template <class Page, class Stop>
    void StopModuleThrough(int module, const std::shared_ptr<Page>& page, Stop stop) const
    {
        std::weak_ptr<Page> weak = page;
        std::weak_ptr<CMainFrameEventImp> frame = m_frame;
        m_main->SetModuleStopper(module, [weak, frame, module, stop]() {
            auto p = weak.lock();
            if (p && stop(*p))
                return;
            if (auto f = frame.lock())
                f->NotifyModuleStopped(module);
        });
    }

private:
    std::shared_ptr<CMainFrameEventImp> m_main;
    std::weak_ptr<CMainFrameEventImp> m_frame;
    int m_index;
};

// A question that the page answers while it lives; once it has gone the answer is no.
template <class Page, class Ask>
std::function<bool()> PageAnswers(const std::shared_ptr<Page>& page, Ask ask)
{
    std::weak_ptr<Page> weak = page;
    return [weak, ask]() {
        auto p = weak.lock();
        return p && ask(*p);
    };
}

typedef std::function<std::shared_ptr<IMainFramePage>(const CMainFramePageMaker&)> MainFramePageMakerFactory;

// Registers a factory that runs while the main window lives (see RegisterMainFramePage).
bool RegisterMainFramePageMaker(int index, int step, MainFramePageMakerFactory factory);

#define QUILLON_REGISTER_PAGE(index, step, factory)                                                                    \
    static const bool QUILLON_PAGE_CAT(g_mainFramePageMade_, __LINE__) =                                               \
        RegisterMainFramePageMaker((index), (step), (factory))
