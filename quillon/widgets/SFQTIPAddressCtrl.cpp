#include "widgets/SFQTIPAddressCtrl.h"

#include "widgets/IPFieldItem.h"
#include "widgets/SFQTControlHelper.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStyle>

namespace {
// The box's own look, kept in a property so that one sheet holds every look and
// a switch restyles the box alone, never its fields: "on" from an enabled
// Create or EnableWindow(1) (also while the parent is off), "off" from
// EnableWindow(0); none for a box made under a disabled parent and not
// switched yet, which takes the program's look of an edit.
const char* const kLook = "sfLook";

QString BoxSheet()
{
    return QStringLiteral(
        "#IPAddEdit[sfLook=\"on\"]{background:white;color:black;border:1px solid #b3bac3;border-radius:2px;}"
        "#IPAddEdit[sfLook=\"on\"]:focus{background:white;color:black;border:1px solid #1C6FA6;border-radius:2px;}"
        "#IPAddEdit[sfLook=\"on\"]:hover{background:white;color:black;border:1px solid #1C6FA6;border-radius:2px;}"
        "#IPAddEdit[sfLook=\"on\"]:pressed{background:white;color:black;border:1px solid "
        "#1C6FA6;border-radius:2px;}"
        "#IPAddEdit[sfLook=\"off\"]:disabled{border:1px solid #bcbcbc;color:#bcbcbc;border-radius:2px;}"
        "#IPAddEdit > IPFieldItem{border-width:0;padding-left:0;padding-right:0;border-style:outset}");
}
} // namespace

CSFIPAddressCtrl* CreateSFIPAddressCtrl(ISFIPAddressCtrlEvent* sink)
{
    return new (std::nothrow) CSFQTIPAddressCtrl(sink);
}

void DestroySFIPAddressCtrl(CSFIPAddressCtrl* facade)
{
    // Once placed, the Qt parent owns the widget; only an unplaced one is ours to delete.
    auto* widget = dynamic_cast<CSFQTIPAddressCtrl*>(facade);
    if (widget && !widget->parent())
        delete widget;
}

CSFQTIPAddressCtrl::CSFQTIPAddressCtrl(ISFIPAddressCtrlEvent* sink) : QLineEdit(nullptr), CSFIPAddressCtrl(sink)
{
    setFrame(false);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setProperty(kLook, QString());
}

CSFQTIPAddressCtrl::~CSFQTIPAddressCtrl()
{
    // The fields go with the box; stop them reporting into a half-destroyed control.
    for (IPFieldItem* field : m_fields) {
        if (field)
            field->blockSignals(true);
    }
}

ISFIPAddressCtrlEvent* CSFQTIPAddressCtrl::Sink() const
{
    return m_pEventSink;
}

int CSFQTIPAddressCtrl::Create(DWORD style, const RECT& rect, void* parent, unsigned int id, bool notify)
{
    setParent(static_cast<QWidget*>(parent));
    setReadOnly(true);
    setObjectName(QStringLiteral("IPAddEdit"));
    m_id = id;
    m_notify = notify;
    if (!m_fields[0]) {
        for (unsigned int i = 0; i < 4; ++i)
            m_fields[i] = new IPFieldItem(this, i + 1, this);
        for (int i = 0; i < 4; ++i) {
            m_fields[i]->SetPrevious(i > 0 ? m_fields[i - 1] : nullptr);
            m_fields[i]->SetNext(i < 3 ? m_fields[i + 1] : nullptr);
        }
        for (QLabel*& dot : m_dots)
            dot = new QLabel(QStringLiteral("."), this);
        if (property(kLook).toString().isEmpty() && isEnabled())
            setProperty(kLook, QStringLiteral("on"));
        // Once, under the parent and before the first show, when it only waits
        // for the box's first polish: set before the parent, or on a shown box,
        // it would style the box and every field again.
        setStyleSheet(BoxSheet());
    }
    // The layout of MoveWindow, done before the parts show: a part shown
    // unsized is first sized to its own liking (its text laid out for nothing).
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    PlaceParts(rect.right - rect.left, rect.bottom - rect.top);
    for (QWidget* part : std::initializer_list<QWidget*>{m_fields[0], m_fields[1], m_fields[2], m_fields[3], m_dots[0], m_dots[1], m_dots[2]})
        part->show();
    setVisible((style & WS_VISIBLE) != 0);
    m_fields[0]->setFocus();
    return 1;
}

void CSFQTIPAddressCtrl::SetCursor() {}

int CSFQTIPAddressCtrl::SetSkin()
{
    return 0;
}

void CSFQTIPAddressCtrl::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTIPAddressCtrl::MoveWindow(RECT* rect)
{
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

void CSFQTIPAddressCtrl::MoveWindow(int x, int y, int w, int h)
{
    setGeometry(x, y, w, h);
    if (!m_fields[0])
        return;
    PlaceParts(w, h);
    m_fields[0]->setFocus();
}

void CSFQTIPAddressCtrl::PlaceParts(int w, int h)
{
    const int fw = (w - 14) / 4;
    const int fh = h - 2;
    for (int i = 0; i < 4; ++i) {
        m_fields[i]->setAlignment(Qt::AlignCenter);
        m_fields[i]->setGeometry(2 + i * (fw + 4), 1, fw, fh);
    }
    for (int i = 0; i < 3; ++i) {
        m_dots[i]->setFrameShape(QFrame::NoFrame);
        m_dots[i]->setAlignment(Qt::AlignCenter);
        m_dots[i]->setGeometry((i + 1) * fw + 2 + i * 4, 1, 4, fh);
    }
}

void CSFQTIPAddressCtrl::SetAddress(DWORD address)
{
    SetAddress(static_cast<BYTE>(address >> 24), static_cast<BYTE>(address >> 16), static_cast<BYTE>(address >> 8),
               static_cast<BYTE>(address));
}

void CSFQTIPAddressCtrl::SetAddress(BYTE b1, BYTE b2, BYTE b3, BYTE b4)
{
    const BYTE bytes[4] = {b1, b2, b3, b4};
    for (int i = 0; i < 4; ++i) {
        if (m_fields[i])
            m_fields[i]->setText(QString::number(bytes[i]));
    }
}

void CSFQTIPAddressCtrl::SetAddressOnline(DWORD value, unsigned int index, int flag)
{
    if (flag != 0 || index < 1 || index > 3 || !m_fields[index - 1])
        return;
    m_fields[index - 1]->setText(QString::number(value & 0xFF));
}

int CSFQTIPAddressCtrl::GetAddress(DWORD& address)
{
    BYTE b[4] = {0, 0, 0, 0};
    const int blanks = GetAddress(b[0], b[1], b[2], b[3]);
    address = (static_cast<DWORD>(b[0]) << 24) | (static_cast<DWORD>(b[1]) << 16) | (static_cast<DWORD>(b[2]) << 8) |
              static_cast<DWORD>(b[3]);
    return blanks;
}

int CSFQTIPAddressCtrl::GetAddress(BYTE& b1, BYTE& b2, BYTE& b3, BYTE& b4)
{
    BYTE* bytes[4] = {&b1, &b2, &b3, &b4};
    int blanks = 0;
    for (int i = 0; i < 4; ++i) {
        const QString text = m_fields[i] ? m_fields[i]->text() : QString();
        if (text.isEmpty()) {
            ++blanks;
            continue;
        }
        *bytes[i] = static_cast<BYTE>(text.toUInt() & 0xFF);
    }
    return blanks;
}

void CSFQTIPAddressCtrl::ClearAddress()
{
    for (IPFieldItem* field : m_fields) {
        if (field)
            field->clear();
    }
}

void CSFQTIPAddressCtrl::EnableWindow(int enable)
{
    setEnabled(enable != 0);
    const QString look = enable != 0 ? QStringLiteral("on") : QStringLiteral("off");
    if (property(kLook).toString() == look)
        return;
    setProperty(kLook, look);
    // Not styled yet: its first polish takes the look.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    // The box alone takes its other look; its fields keep theirs.
    style()->unpolish(this);
    style()->polish(this);
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &change);
    update();
}

void CSFQTIPAddressCtrl::FieldTextChanged(unsigned int index, const QString& text)
{
    if (!m_notify)
        return;
    if (auto* s = Sink()) {
        std::u16string value = SFStringFromQString(text);
        s->EDIT_OnIPTextChange(m_id, value.data(), index);
    }
}
