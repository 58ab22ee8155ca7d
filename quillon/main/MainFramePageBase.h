#pragma once
// What every page of the main window does alike: it makes its view hidden in
// the main window, builds its controls at once or when it is first shown,
// follows the main window's moves and shows, and deletes its view with itself.
//
// A page derives from CMainFramePageBase in place of ISFViewEvent and
// IMainFramePage and
// - is made with its view by MakePage from its factory (its OnCreate runs
//   inside, so what needs the view goes there);
// - calls BuildContentsUnlessDeferred from OnCreate;
// - builds its controls in BuildContents, which opens with
//   `if (!BeginContents()) return;` and, where the page lays itself out in
//   OnSize, ends with LayOutBuiltLate();
// - where its build is long, makes its first controls in parts ahead: it
//   names ContentsParts and builds part n in BuildContentsPart(n) for n
//   below ContentsParts() - 1; BeginContents builds those not built ahead
//   yet, and BuildContents is the last part (what lays the page out or
//   answers its controls waits for IsContentsBuilt);
// - does what it does on being shown or hidden in OnPageShown;
// - calls DeletePageView in its destructor, after whatever holds its controls.
#include "main/MainFramePage.h"
#include "widgets/SFView.h"

#include <memory>
#include <utility>

// How a page's view starts.
struct MainFramePageView
{
    const char16_t* name = u""; // the view's window name
    RECT rect{0, 0, 0, 0};      // where it stands until the main window moves it
    unsigned int id = 0;
    COLORREF background = 0xFFFFFF;
    bool frame = true;    // a one-pixel frame in the background colour
    bool visible = false; // made shown (the page the main window opens with)
};

class CMainFramePageBase
    : public ISFViewEvent
    , public IMainFramePage
{
public:
    CMainFramePageBase(const CMainFramePageBase&) = delete;
    CMainFramePageBase& operator=(const CMainFramePageBase&) = delete;

    // Moves the view into the page rectangle (or, for a page that places its
    // own view, to OwnViewRect of it), then OnPageMoved with where it went.
    void MovePage(RECT* rect) override;
    // Where a page that places its own view puts it in a page rectangle:
    // (8, 172, cx - 8, cy + 149) of the page's cx x cy, as the device list does.
    static RECT OwnViewRect(const RECT& page);
    // Shown, the controls are built first; then the view is shown or hidden, then OnPageShown.
    void ShowPage(int show) override;
    // A page that waits for its first show builds its controls now, hidden:
    // its next part where it builds in parts, else all of them.
    bool BuildAhead() override;
    bool IsContentsBuilt() const { return m_contentsBuilt; }

    // A page of class Page made from args, held by a shared pointer before its
    // view is made in parent (its OnCreate may ask for shared_from_this).
    template <class Page, class... Args>
    static std::shared_ptr<Page> MakePage(void* parent, const MainFramePageView& view, bool deferContents,
                                          Args&&... args)
    {
        auto page = std::make_shared<Page>(std::forward<Args>(args)...);
        static_cast<CMainFramePageBase&>(*page).CreatePageView(parent, view, deferContents);
        return page;
    }

protected:
    CMainFramePageBase() = default;
    ~CMainFramePageBase() override = default;

    // Makes the page's view in parent. With deferContents its controls wait
    // for the first show (OnCreate runs while the view is made, so it is set first).
    int CreatePageView(void* parent, const MainFramePageView& view, bool deferContents);
    // From OnCreate: builds the controls unless they wait for the first show.
    void BuildContentsUnlessDeferred();
    // Opens BuildContents: false when the controls are built already or there
    // is no view; else the parts not built ahead yet are built first.
    bool BeginContents();
    // Ends BuildContents: controls built late are laid out at the view's
    // present size (its size events came before them).
    void LayOutBuiltLate();
    // The view and the controls in it report to the page while they go: the
    // page deletes them in its destructor, before its own members go.
    void DeletePageView();

    CSFView* LiveView() const;

    virtual void BuildContents() {}
    // A page built in parts: how many, BuildContents the last of them.
    virtual int ContentsParts() const { return 1; }
    virtual void BuildContentsPart(int part) {}
    virtual void OnPageShown(bool shown) {}
    virtual void OnPageMoved(const RECT& rect) {}

    CSFView* m_pView = nullptr;
    bool m_placesOwnView = false; // set by the pages whose layout places their view
    bool m_deferContents = false;
    bool m_contentsBuilt = false;
    int m_partsBuilt = 0; // of the parts before BuildContents
};
