#include "widgets/SFQTDateTimeCtrl.h"

#include "widgets/SFQTControlHelper.h"

CSFDateTimeCtrl* CreateSFDateTimeCtrl(ISFDateTimeCtrlEvent* sink, int mode)
{
    return new (std::nothrow) CSFQTDateTimeCtrl(sink, mode);
}

void DestroySFDateTimeCtrl(CSFDateTimeCtrl* facade)
{
    // Once placed, the Qt parent owns the widget; only an unplaced one is ours to delete.
    auto* widget = dynamic_cast<CSFQTDateTimeCtrl*>(facade);
    if (widget && !widget->parent())
        delete widget;
}

CSFQTDateTimeCtrl::CSFQTDateTimeCtrl(ISFDateTimeCtrlEvent* sink, int mode)
    : QDateTimeEdit(nullptr), CSFDateTimeCtrl(sink), m_mode(mode)
{
    switch (mode) {
    case 0: setDisplayFormat(QStringLiteral("yyyy-MM-dd")); break;
    case 1: setDisplayFormat(QStringLiteral("hh:mm:ss")); break;
    case 2: setDisplayFormat(QStringLiteral("hh:mm")); break;
    default: setDisplayFormat(QString()); break;
    }
    setWrapping(true);
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, SIGNAL(dateTimeChanged(const QDateTime&)), this, SLOT(OnDateTimeChanged(const QDateTime&)));
}

CSFQTDateTimeCtrl::~CSFQTDateTimeCtrl() = default;

ISFDateTimeCtrlEvent* CSFQTDateTimeCtrl::Sink() const
{
    return m_pEventSink;
}

int CSFQTDateTimeCtrl::Create(unsigned long, const RECT& rect, void* parent, unsigned int id)
{
    SFSetGeometryExclusive(this, rect);
    setParent(static_cast<QWidget*>(parent));
    m_id = static_cast<int>(id);
    return 1;
}

void CSFQTDateTimeCtrl::SetCursor() {}

int CSFQTDateTimeCtrl::SetSkin(ImageDateTimeStyle* skin)
{
    // A missing record leaves the look as it is instead of crashing.
    if (!skin || m_originStyle == 1)
        return 0;
    SFSpinSkinNames names{skin->dateBodyImage,        skin->dateUpImage,   skin->dateUpPressedImage,
                          skin->dateUpDisabledImage,  skin->dateDownImage, skin->dateDownPressedImage,
                          skin->dateDownDisabledImage};
    setStyleSheet(SFSpinSkinSheet(QStringLiteral("QDateTimeEdit"), names));
    return 1;
}

void CSFQTDateTimeCtrl::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTDateTimeCtrl::MoveWindow(RECT* rect)
{
    if (rect)
        SFSetGeometryInclusive(this, *rect);
}

void CSFQTDateTimeCtrl::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void CSFQTDateTimeCtrl::EnableWindow(int enable)
{
    setEnabled(enable != 0);
}

void CSFQTDateTimeCtrl::GetWindowRect(RECT* out)
{
    if (out)
        *out = RECT{0, 0, width() - 1, height() - 1};
}

int CSFQTDateTimeCtrl::GetTime(_SF_SYSTEMTIME* t) const
{
    if (!t)
        return 0;
    const QTime value = time();
    t->wHour = static_cast<unsigned short>(value.hour());
    t->wMinute = static_cast<unsigned short>(value.minute());
    t->wSecond = static_cast<unsigned short>(value.second());
    return 1;
}

int CSFQTDateTimeCtrl::GetDate(_SF_SYSTEMTIME* d) const
{
    if (!d)
        return 0;
    const QDate value = date();
    d->wYear = static_cast<unsigned short>(value.year());
    d->wMonth = static_cast<unsigned short>(value.month());
    d->wDay = static_cast<unsigned short>(value.day());
    return 1;
}

int CSFQTDateTimeCtrl::SetTime(_SF_SYSTEMTIME* t)
{
    if (!t)
        return 0;
    setTime(QTime(t->wHour, t->wMinute, t->wSecond, 0));
    return 1;
}

int CSFQTDateTimeCtrl::SetDate(_SF_SYSTEMTIME* d)
{
    if (!d)
        return 0;
    setDate(QDate(d->wYear, d->wMonth, d->wDay));
    return 1;
}

void CSFQTDateTimeCtrl::SetOriginStyle(int value)
{
    m_originStyle = value;
}

void CSFQTDateTimeCtrl::SetDateRange(_SF_SYSTEMTIME* const& min, _SF_SYSTEMTIME* const& max)
{
    if (!min || !max)
        return;
    setDateRange(QDate(min->wYear, min->wMonth, min->wDay), QDate(max->wYear, max->wMonth, max->wDay));
}

void CSFQTDateTimeCtrl::wheelEvent(QWheelEvent*)
{
    // The wheel never changes the value.
}

void CSFQTDateTimeCtrl::OnDateTimeChanged(const QDateTime& value)
{
    auto* s = Sink();
    if (!s)
        return;
    _SF_SYSTEMTIME t{};
    t.wYear = static_cast<unsigned short>(value.date().year());
    t.wMonth = static_cast<unsigned short>(value.date().month());
    t.wDayOfWeek = 0;
    t.wDay = static_cast<unsigned short>(value.date().day());
    t.wHour = static_cast<unsigned short>(value.time().hour());
    t.wMinute = static_cast<unsigned short>(value.time().minute());
    t.wSecond = static_cast<unsigned short>(value.time().second());
    t.wMilliseconds = 0;
    s->DTN_DateTimeChange(static_cast<unsigned int>(m_id), t);
}
