/*
 * Puts a QProgressBar and two text labels, percent and status, behind the CSFProgressCtrl
 * interface. Create places the bar and makes the labels to its right; SetPos and SetUpgadingText
 * fill them. ShowWindow reveals the labels only in the look that SetSkin records for "upgrade", so
 * the skin has to be set before the bar is shown. Value, range and text changes made before the
 * first paint go through BeforeFirstPaint, and paintEvent ends that phase.
 */
#include "widgets/SFQTProgressCtrl.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStatic.h"
#include "widgets/SFTextColours.h"

CSFProgressCtrl* CreateSFProgressCtrl(ISFProgressCtrlEvent* sink)
{
    // Gives null instead of an exception when memory runs out, so callers have to check the
    // result.
    return new (std::nothrow) CSFQTProgressCtrl(sink);
}

void DestroySFProgressCtrl(CSFProgressCtrl* facade)
{
    // Once placed, the Qt parent owns the widget; only an unplaced one is ours to delete.
    auto* widget = dynamic_cast<CSFQTProgressCtrl*>(facade);
    if (widget && !widget->parent())
        delete widget;
}

CSFQTProgressCtrl::CSFQTProgressCtrl(ISFProgressCtrlEvent* sink) : QProgressBar(nullptr), CSFProgressCtrl(sink)
{
    setAlignment(Qt::AlignCenter);
    setTextVisible(true);
    setAutoFillBackground(true);
}

CSFQTProgressCtrl::~CSFQTProgressCtrl()
{
    // The labels were created with the bar's parent, not with the bar, so Qt does not remove them
    // along with it. If Create never ran, the pointers are null and delete does nothing.
    delete m_percent.data();
    delete m_status.data();
}

int CSFQTProgressCtrl::Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, const char16_t* text)
{
    m_id = static_cast<int>(id);
    QWidget* parentWidget = static_cast<QWidget*>(parent);
    setParent(parentWidget);
    SFSetGeometryExclusive(this, rect);
    // Has to follow setParent(), which hides the widget.
    setVisible((style & WS_VISIBLE) != 0);

    if (m_percent || m_status)
        return 1;  // the labels are made once
    static const char16_t kZero[] = u"0%";
    m_percent = new CSFQTStatic(nullptr);
    // Placed from the bar's right edge: for a bar ending at 300 with top 10, the percent label
    // spans 305 to 350 and 13 to 33, and the status label begins at 355.
    m_percent->Create(kZero, WS_VISIBLE, RECT{rect.right + 5, rect.top + 3, rect.right + 50, rect.top + 23},
                      parentWidget, 0);
    m_percent->SetTextColor(kTextGrey66);
    m_percent->SetTextAlignFlag(1);
    // Stays hidden until ShowWindow finds the "upgrade" look.
    m_percent->hide();

    m_status = new CSFQTStatic(nullptr);
    m_status->Create(text, WS_VISIBLE, RECT{rect.right + 55, rect.top + 3, rect.right + 135, rect.top + 23},
                     parentWidget, 0);
    m_status->SetTextColor(kTextGrey66);
    m_status->SetTextAlignFlag(0);
    m_status->hide();
    return 1;
}

void CSFQTProgressCtrl::SetCursor() {}

int CSFQTProgressCtrl::SetSkin(ImageProgressCtrlStyle* skin)
{
    if (!skin)
        return 0;
    const QString R = GetSFResourcePath();
    QString sheet = QStringLiteral("QProgressBar { border: 1px solid grey;border-radius: 5px;background-image: url(") +
                    R + SFQtText(skin->progressBackImage) +
                    QStringLiteral(");} QProgressBar::chunk {background-image: url(") + R +
                    SFQtText(skin->progressChunkImage) + QStringLiteral(");}");
    // The two names tested here select built-in colours; any other skin keeps the sheet made from
    // its two pictures.
    if (skin->progressBackImage == u"upgrade") {
        m_look = QStringLiteral("upgrade");
        // The bar's own text goes off because the percent label beside it shows the number.
        SetTextVisible(0);
        sheet = QStringLiteral("QProgressBar {border-radius: 5px;background-color: #e5e5e5;}QProgressBar::chunk{ "
                               "border-radius: 2px; background-color:#1269A2; }");
    } else if (skin->progressBackImage == u"CommonProcess") {
        sheet = QStringLiteral("QProgressBar{ border-radius:5px; background-color: #e0e4ee; } QProgressBar::chunk{ "
                               "border-radius:5px; background-color:#1269A2; }");
    }
    setStyleSheet(sheet);
    return 1;
}

void CSFQTProgressCtrl::ShowWindow(int visible)
{
    if (visible) {
        if (m_look == QLatin1String("upgrade")) {
            if (m_percent)
                m_percent->show();
            if (m_status)
                m_status->show();
        }
        show();
    } else {
        // Hides the labels whatever the look; as they are not children of the bar, hiding the bar
        // would leave them on screen.
        if (m_percent && m_status) {
            m_percent->hide();
            m_status->hide();
        }
        hide();
    }
}

void CSFQTProgressCtrl::MoveWindow(RECT* rect)
{
    if (rect)
        SFSetGeometryInclusive(this, *rect);
}

void CSFQTProgressCtrl::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

int CSFQTProgressCtrl::ModifyStyleEx(unsigned long, unsigned long, unsigned int)
{
    return 1;
}

int CSFQTProgressCtrl::GetPos()
{
    return value();
}

void CSFQTProgressCtrl::GetRange(int& min, int& max)
{
    min = minimum();
    max = maximum();
}

void CSFQTProgressCtrl::paintEvent(QPaintEvent* event)
{
    m_painted = true;
    QProgressBar::paintEvent(event);
}

// QProgressBar paints itself at once on some changes. Before the bar was ever
// drawn that paint lands where the bar was just made (often the page's corner,
// under every control made with it) and is thrown away; the first regular
// paint draws it anyway.
template <class Change> void CSFQTProgressCtrl::BeforeFirstPaint(Change change)
{
    // If the caller has already switched updates off, the change runs directly, since the
    // setUpdatesEnabled(true) below would end the caller's own suppression.
    if (m_painted || !updatesEnabled()) {
        change();
        return;
    }
    setUpdatesEnabled(false);
    change();
    // Switching updates on again also schedules a normal repaint, so the change is not lost.
    setUpdatesEnabled(true);
}

void CSFQTProgressCtrl::SetPos(int pos)
{
    if (m_percent) {
        const std::u16string text = SFStringFromQString(QString::number(pos) + QLatin1Char('%'));
        m_percent->SetStaticText(text.c_str());
    }
    // Returns before repaint(), which would force the early paint that the helper is there to
    // prevent.
    if (!m_painted) {
        BeforeFirstPaint([&] { setValue(pos); });
        return;
    }
    setValue(pos);
    repaint(); // the bar moves on screen even while the thread stays busy
}

void CSFQTProgressCtrl::SetRange(int min, int max)
{
    BeforeFirstPaint([&] { setRange(min, max); });
}

int CSFQTProgressCtrl::SetStep(int)
{
    return 0;
}

int CSFQTProgressCtrl::StepIt()
{
    return 0;
}

void CSFQTProgressCtrl::SetTextVisible(int visible)
{
    BeforeFirstPaint([&] { setTextVisible(visible != 0); });
}

void CSFQTProgressCtrl::SetUpgadingText(const char16_t* text)
{
    // Before Create there is no label, and the text is dropped, not kept for later.
    if (m_status)
        m_status->SetStaticText(text);
}
