#pragma once
// Full screen of the configuration page's live preview: the main window takes
// the screen, its bars hide and the video fills the page; leaving puts the
// main window, the page and its bars back.
#include "widgets/SFWinTypes.h"

#include <functional>
#include <utility>

class CSFButton;
class CSFView;
class QWidget;

// What full screen needs of the page.
class IDevConfigFullScreenPage
{
public:
    virtual ~IDevConfigFullScreenPage() = default;
    // The page's view; null before it is made and after it has gone.
    virtual CSFView* PageView() const = 0;
    // The live video, its tab built first; null when there is none.
    virtual QWidget* PreviewVideo() = 0;
    // The video's full-screen button.
    virtual CSFButton* FullScreenButton() = 0;
    // The page laid out and its frame drawn again.
    virtual void LayoutPage() = 0;
    virtual void RefreshPage() = 0;
};

class CDevConfigFullScreen
{
public:
    explicit CDevConfigFullScreen(IDevConfigFullScreenPage& page) : m_page(page) {}
    CDevConfigFullScreen(const CDevConfigFullScreen&) = delete;
    CDevConfigFullScreen& operator=(const CDevConfigFullScreen&) = delete;

    // The page registration gives the main window's part: its geometry
    // (centred when not full screen) and its bars.
    struct MainWindowHooks
    {
        std::function<void(int x, int y, int width, int height, bool fullScreen)> move;
        std::function<void(bool show)> showBars;
    };
    void SetMainWindowHooks(MainWindowHooks hooks) { m_mainHooks = std::move(hooks); }

    bool IsOn() const { return m_on; }
    // The full-screen button: enters, or leaves when in full screen.
    void Toggle();
    // Does nothing when not in full screen (Esc in the main window).
    void Leave();
    // The page rectangle, kept for leaving; in full screen the view fills the main window instead.
    void MovePage(const RECT& rect);

private:
    IDevConfigFullScreenPage& m_page;
    bool m_on = false;
    MainWindowHooks m_mainHooks;
    RECT m_pageRect{0, 0, 0, 0};
};
