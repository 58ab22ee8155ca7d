#include "widgets/SFQTTextBrowser.h"

#include <QScrollBar>

#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

CSFStatic* CreateSFTextBrowser(ISFStaticEvent* sink)
{
    return new (std::nothrow) CSFQTTextBrowser(sink);
}

CSFQTTextBrowser::CSFQTTextBrowser(ISFStaticEvent* sink) : QTextBrowser(nullptr), CSFStatic(sink) {}

CSFQTTextBrowser::~CSFQTTextBrowser() = default;

int CSFQTTextBrowser::Create(const char16_t* text, unsigned long style, const RECT& rect, void* parent,
                             unsigned int id)
{
    setParent(static_cast<QWidget*>(parent));
    setText(QStringFromSF(text));
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    setVisible((style & WS_VISIBLE) != 0);
    m_nID = id;
    return 1;
}

void CSFQTTextBrowser::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTTextBrowser::MoveWindow(RECT* rect)
{
    if (rect) setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

void CSFQTTextBrowser::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void CSFQTTextBrowser::SetStaticText(const char16_t* text)
{
    setText(QStringFromSF(text));
}

void CSFQTTextBrowser::EnableWindow(int enable)
{
    setEnabled(enable != 0);
    SetTextColor(enable ? kTextBlack : kTextGreyBC); // the browser keeps its own colours
}

void CSFQTTextBrowser::SetContextMenu(int on)
{
    setContextMenuPolicy(on ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void CSFQTTextBrowser::ShowScrollBar()
{
    m_nScrollBarShown = 1;
    verticalScrollBar()->setEnabled(true);
    verticalScrollBar()->show();
}
