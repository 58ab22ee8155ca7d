#include "widgets/SFQTEditCtrl.h"

#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTEditTextCtrl.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"

#include <QColor>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QPalette>
#include <QPushButton>
#include <QHash>
#include <QRegExpValidator>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {
const char* const kEnabledSheet =
    "QLineEdit{border-radius:2px;border-color:#e2e2e2;}QLineEdit:focus{border-radius:2px;border-color:#1C6FA6;}"
    "QLineEdit:hover{border-radius:2px;border-color:#1C6FA6;}QLineEdit:pressed{border-radius:2px;border-color:#1C6FA6;}";
const char* const kEmailPattern = "[a-zA-Z0-9_.-]+@[a-zA-Z0-9_-]+(\\.[a-zA-Z0-9_-]+)+";
const char* const kPortPattern =
    "^([0-9]{0,1}|[1-9][0-9]{0,3}|[1-5][0-9]{0,4}|[1-6][0-4][0-9]{0,3}|[1-6][0-5][0-4][0-9]{0,2}|"
    "[1-6][0-5][0-5][0-2][0-9]{0,1}|[1-6][0-5][0-5][0-3][0-5])$|(^\\t?$)";
}

CSFEditCtrl* CreateSFEditCtrl(ISFEditCtrlEvent* sink, int singleLine)
{
    if (singleLine)
        return new (std::nothrow) CSFQTEditCtrl(sink);
    return new (std::nothrow) CSFQTEditTextCtrl(sink);
}

void DestroySFEditCtrl(CSFEditCtrl*)
{
    // Owned by its Qt parent.
}

namespace {

// One compiled expression per pattern: copies share it. A validator anchors
// its own copy of the pattern, so each edit compiled it again at its first text.
QRegularExpression SharedAnchoredPattern(const QString& pattern)
{
    static QHash<QString, QRegularExpression> patterns;
    if (const auto found = patterns.constFind(pattern); found != patterns.constEnd())
        return *found;
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(pattern));
    if (patterns.size() >= 64) // the program's patterns are a handful; anything past that is not kept
        return anchored;
    return *patterns.insert(pattern, anchored);
}

} // namespace

// Judges as QRegularExpressionValidator does, through the shared anchored expression.
class CSFQTEditCtrl::PatternValidator : public QRegularExpressionValidator
{
public:
    PatternValidator() : QRegularExpressionValidator(nullptr) {}
    void Use(const QString& pattern)
    {
        setRegularExpression(QRegularExpression(pattern));
        m_anchored = SharedAnchoredPattern(pattern);
    }
    State validate(QString& input, int& pos) const override
    {
        if (regularExpression().pattern().isEmpty())
            return Acceptable;
        const QRegularExpressionMatch match =
            m_anchored.match(input, 0, QRegularExpression::PartialPreferCompleteMatch);
        if (match.hasMatch())
            return Acceptable;
        if (input.isEmpty() || match.hasPartialMatch())
            return Intermediate;
        pos = input.size();
        return Invalid;
    }

private:
    QRegularExpression m_anchored;
};

// The edit's one validator: the length limit on what is typed, then the
// input kind's own judge. Qt's own limit would also cut what the program puts
// in, such as a device's text longer than what may be typed.
class CSFQTEditCtrl::TypingBounds : public QValidator
{
public:
    explicit TypingBounds(const CSFQTEditCtrl* edit) : QValidator(nullptr), m_edit(edit) {}
    void Judge(const QValidator* judge) { m_judge = judge; }
    State validate(QString& input, int& pos) const override
    {
        m_edit->KeepTypingWithinLimit(input, pos);
        return m_judge ? m_judge->validate(input, pos) : Acceptable;
    }
    void fixup(QString& input) const override
    {
        if (m_judge)
            m_judge->fixup(input);
    }

private:
    const CSFQTEditCtrl* m_edit;
    const QValidator* m_judge = nullptr;
};

CSFQTEditCtrl::CSFQTEditCtrl(ISFEditCtrlEvent* sink) : CSFQTEditImpl(sink)
{
    setAutoFillBackground(true);
    setFrame(false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, SIGNAL(textChanged(const QString&)), this, SLOT(OnTextChange(const QString&)));
    connect(this, SIGNAL(returnPressed()), this, SLOT(OnKeyPressed()));
    connect(this, SIGNAL(editingFinished()), this, SLOT(editingFinishe()));
    m_pattern = new PatternValidator;
    m_bounds = new TypingBounds(this);
    setValidator(m_bounds);
    installEventFilter(this);
    setTextMargins(0, 0, 0, 0);
}

CSFQTEditCtrl::~CSFQTEditCtrl()
{
    setValidator(nullptr);
    delete m_bounds;
    delete m_pattern;
}

void CSFQTEditCtrl::Place(unsigned long style, const RECT& rect, void* parent, unsigned int id, int kind)
{
    setObjectName(kind == 1 ? QStringLiteral("Search") : QStringLiteral("Others"));
    setParent(static_cast<QWidget*>(parent));
    // The sheet once the edit has its parent (unless one was asked already):
    // set before, the new parent would style the edit a second time.
    if (!m_sheetAhead.isEmpty()) {
        setStyleSheet(m_sheetAhead);
        m_sheetAhead.clear();
    } else if (styleSheet().isEmpty())
        setStyleSheet(QString::fromLatin1(kEnabledSheet) +
                      QStringLiteral("QLineEdit:disable{border-radius:2px;border-color:#e2e2e2;}"));
    SFSetGeometryExclusive(this, rect);
    m_id = static_cast<int>(id);
    (void)style;
}

int CSFQTEditCtrl::Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, bool password, int kind)
{
    Place(style, rect, parent, id, kind);
    setVisible((style & WS_VISIBLE) != 0);
    if (password)
        setEchoMode(QLineEdit::Password);
    return 1;
}

int CSFQTEditCtrl::CreateEx(unsigned long style, const RECT& rect, void* parent, unsigned int id, const char16_t* image,
                            bool password, int kind)
{
    Place(style, rect, parent, id, kind);
    const int h = rect.bottom - rect.top;
    if (!m_searchButton) {
        m_searchButton = new QPushButton(this);
        m_searchButton->setCursor(Qt::PointingHandCursor);
        m_searchButton->setIcon(QIcon(SFResourceFile(image)));
        m_searchButton->setIconSize(QSize(h, h));
        m_searchButton->setFlat(true);
        m_searchButton->setStyleSheet(QStringLiteral("QPushButton{background:transparent;}"));
        m_searchButton->setFocusPolicy(Qt::NoFocus);
        m_searchButton->setFixedSize(25, h);
        setTextMargins(0, 0, 15, 0);
        auto* layout = new QHBoxLayout(this);
        layout->addStretch();
        layout->addWidget(m_searchButton);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        connect(m_searchButton, SIGNAL(clicked()), this, SLOT(OnClickedSearchBtn()));
    }
    setVisible((style & WS_VISIBLE) != 0);
    // A password field made with a search button still hides what is typed.
    if (password)
        setEchoMode(QLineEdit::Password);
    return 1;
}

int CSFQTEditCtrl::SetSkin(const char16_t* image)
{
    QPalette pal;
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(QPixmap(SFResourceFile(image))));
    setPalette(pal);
    return 1;
}

int CSFQTEditCtrl::GetWindowTextW(char16_t* buffer, int capacity)
{
    return SFCopyText(text(), buffer, capacity);
}

void CSFQTEditCtrl::SetWindowTextW(const char16_t* text)
{
    ForgetWindowBytes();
    m_noticeGuard = 1;
    setText(QStringFromSF(text));
    m_noticeGuard = 0;
}

void CSFQTEditCtrl::EnableWindow(int enable)
{
    setEnabled(enable != 0);
    // The same sheet again would still style the edit anew (a form greys and
    // frees its inputs many times while a device's values come in).
    const QString sheet = enable ? QString::fromLatin1(kEnabledSheet)
                                 : QStringLiteral("border-radius:2px;background-color:rgb(230,230,230)");
    // Not placed yet: the edit takes this sheet with its parent, styled once in
    // the state its maker wants rather than made enabled and switched.
    if (!parent()) {
        m_sheetAhead = sheet;
        return;
    }
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void CSFQTEditCtrl::UsePattern(const QString& pattern)
{
    m_pattern->Use(pattern);
    UseValidator(m_pattern);
}

void CSFQTEditCtrl::UseValidator(const QValidator* judge)
{
    m_bounds->Judge(judge);
}

void CSFQTEditCtrl::KeepTypingWithinLimit(QString& input, int& pos) const
{
    // A text the program puts in is shown whole.
    if (m_noticeGuard)
        return;
    // A longer text shown already may be edited, but not made longer.
    const int room = std::max(m_typingLimit, static_cast<int>(m_shown.size()));
    int excess = input.size() - room;
    if (excess <= 0)
        return;
    // What overflows is the end of what was just typed or pasted, before the cursor.
    int from = std::max(0, pos - excess);
    if (from > 0 && from < input.size() && input.at(from).isLowSurrogate() && input.at(from - 1).isHighSurrogate()) {
        --from;
        ++excess;
    }
    input.remove(from, std::min(excess, input.size() - from));
    pos = from;
}

void CSFQTEditCtrl::SetRegExp(std::string pattern)
{
    UsePattern(QString::fromStdString(pattern));
}

void CSFQTEditCtrl::SetRegExp()
{
    UsePattern(QStringLiteral("[A-Za-z0-9]+$"));
}

void CSFQTEditCtrl::SetEditFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void CSFQTEditCtrl::SetObjectName(const char16_t* name)
{
    setObjectName(QStringFromSF(name));
    setStyleSheet(QStringLiteral(
        "QLineEdit{background-color:rgb(253,253,253);color:rgb(45,136,239);font-size:14px;font-weight:bold;"
        "border-width:0;padding-left:0;padding-right:0;border-style:outset}"));
}

void CSFQTEditCtrl::SetTextColor(COLORREF colour)
{
    m_textColour = colour;
}

void CSFQTEditCtrl::SetUIntType()
{
    UseValidator(new QRegExpValidator(QRegExp(QString::fromLatin1(kPortPattern), Qt::CaseSensitive), this));
}

void CSFQTEditCtrl::SetNumType(int on)
{
    UsePattern(on ? QStringLiteral("[0-9]+$") : QStringLiteral(".*"));
}

void CSFQTEditCtrl::SetNumTypeEx(int on)
{
    UsePattern(on ? QStringLiteral("[0-9*]+$") : QStringLiteral(".*"));
}

void CSFQTEditCtrl::SetASCIIType(int on)
{
    UsePattern(on ? QStringLiteral("[0-9a-zA-Z]+$") : QStringLiteral(".*"));
}

void CSFQTEditCtrl::SetEmailType()
{
    UsePattern(QString::fromLatin1(kEmailPattern));
}

bool CSFQTEditCtrl::CheckEmailMatch(char* text)
{
    if (!text)
        return false;
    QRegExp expression(QString::fromLatin1(kEmailPattern), Qt::CaseSensitive, QRegExp::RegExp);
    return expression.exactMatch(QString::fromUtf8(text));
}

void CSFQTEditCtrl::SetMaxLength(int length)
{
    m_typingLimit = std::max(0, length);
}

void CSFQTEditCtrl::SetIntValidator(int bottom, int top)
{
    UseValidator(new QIntValidator(bottom, top, this));
}

void CSFQTEditCtrl::SetDoubleValidator(double bottom, double top)
{
    auto* v = new QDoubleValidator(bottom, top, 2, this);
    v->setNotation(QDoubleValidator::StandardNotation);
    v->setLocale(QLocale::c());
    UseValidator(v);
}

void CSFQTEditCtrl::SetBgTip(const char16_t* text)
{
    setPlaceholderText(QStringFromSF(text));
    // A hint in the text's own colour reads as text that is there.
    QPalette hint = palette();
    hint.setColor(QPalette::PlaceholderText, ColorFromCOLORREF(kTextPlaceholder));
    setPalette(hint);
}

void CSFQTEditCtrl::SetPwdModel(bool password)
{
    setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

int CSFQTEditCtrl::IsEnableWindow()
{
    return isEnabled() ? 1 : 0;
}

bool CSFQTEditCtrl::eventFilter(QObject* watched, QEvent* event)
{
    return QLineEdit::eventFilter(watched, event);
}

void CSFQTEditCtrl::OnTextChange(const QString& strText)
{
    // A change cut back to the text before it (a key past the limit) is none.
    const bool same = strText == m_shown;
    m_shown = strText;
    if (m_noticeGuard || same)
        return;
    if (auto* s = Sink()) {
        std::u16string value = SFStringFromQString(strText);
        s->EDIT_OnTextChange(static_cast<unsigned int>(m_id), value.data());
    }
}

void CSFQTEditCtrl::ReportEnter()
{
    if (auto* s = Sink()) {
        const QString current = text();
        std::u16string value = SFStringFromQString(current);
        s->EDIT_OnEnterPressed(static_cast<unsigned int>(m_id), value.data());
    }
}

void CSFQTEditCtrl::OnKeyPressed()
{
    m_enterCount = 2;
    ReportEnter();
    clearFocus();
    // Whether the focus loss just now finished an entry depends on the toolkit
    // (5.15 sends it only after an edit): only the key's own notice, which
    // follows this one, is still to come and to be taken.
    m_enterCount = 1;
}

void CSFQTEditCtrl::editingFinishe()
{
    if (m_enterCount == 1 || m_enterCount == 2) {
        --m_enterCount;
        return;
    }
    ReportEnter();
}

void CSFQTEditCtrl::OnClickedSearchBtn()
{
    editingFinishe();
}
