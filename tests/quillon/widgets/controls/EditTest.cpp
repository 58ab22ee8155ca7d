// Line edit, multi-line edit with completion list, IP address control.
#include "support/ControlsTestSupport.h"

#include "widgets/IPFieldItem.h"
#include "widgets/SFQTEditCtrl.h"
#include "widgets/SFQTEditTextCtrl.h"
#include "widgets/SFQTIPAddressCtrl.h"
#include "widgets/SFQTStatic.h"

#include <QImage>
#include <QLabel>
#include <QRegularExpressionValidator>

#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

namespace {

struct EditSink : ISFEditCtrlEvent {
    explicit EditSink(EventLog& log) : log(log) {}
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override
    {
        log.push_back("change " + std::to_string(id) + " " + QString::fromUtf16(text).toStdString());
    }
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override
    {
        log.push_back("enter " + std::to_string(id) + " " + QString::fromUtf16(text).toStdString());
    }
    EventLog& log;
};

struct IPSink : ISFIPAddressCtrlEvent {
    explicit IPSink(EventLog& log) : log(log) {}
    void EDIT_OnIPTextChange(unsigned int id, char16_t* text, unsigned int field) override
    {
        log.push_back(std::to_string(id) + ":" + std::to_string(field) + "=" + QString::fromUtf16(text).toStdString());
    }
    EventLog& log;
};

class EditTest : public ControlsTest
{
protected:
    CSFQTEditCtrl* MakeEdit(unsigned int id, bool password = false)
    {
        CSFEditCtrl* facade = CreateSFEditCtrl(&sink, 5);
        EXPECT_EQ(facade->Create(WS_VISIBLE, RectLTRB(10, 10, 210, 34), Parent(), id, password, 0), 1);
        return dynamic_cast<CSFQTEditCtrl*>(facade);
    }
    EditSink sink{log};
};

TEST_F(EditTest, FactoryPicksSingleOrMultiLine)
{
    std::unique_ptr<CSFEditCtrl> single(CreateSFEditCtrl(nullptr, 5));
    std::unique_ptr<CSFEditCtrl> multi(CreateSFEditCtrl(nullptr, 0));
    EXPECT_NE(dynamic_cast<CSFQTEditCtrl*>(single.get()), nullptr);
    EXPECT_NE(dynamic_cast<CSFQTEditTextCtrl*>(multi.get()), nullptr);
}

TEST_F(EditTest, TypingReportsSetWindowTextDoesNot)
{
    CSFQTEditCtrl* edit = MakeEdit(1601);
    edit->SetWindowTextW(u"abc");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    QTest::keyClicks(edit, "de");
    EXPECT_EQ(log, (EventLog{"change 1601 abcd", "change 1601 abcde"}));
}

TEST_F(EditTest, EnterReportsOnceAndDropsFocus)
{
    CSFQTEditCtrl* edit = MakeEdit(7);
    QApplication::setActiveWindow(page.get());
    edit->SetEditFocus();
    edit->SetWindowTextW(u"10.0.0.1");
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(log, (EventLog{"enter 7 10.0.0.1"}));
    EXPECT_FALSE(edit->hasFocus());
}

TEST_F(EditTest, LeavingTheEditReportsTheEntryOnce)
{
    CSFQTEditCtrl* edit = MakeEdit(9);
    CSFQTEditCtrl* other = MakeEdit(10);
    edit->SetEditFocus();
    edit->SetWindowTextW(u"8080");
    other->SetEditFocus();
    ProcessEvents();
    EXPECT_EQ(log, (EventLog{"enter 9 8080"}));
}

TEST_F(EditTest, SearchButtonReportsWhenNoEnterPending)
{
    CSFEditCtrl* facade = CreateSFEditCtrl(&sink, 1);
    facade->CreateEx(WS_VISIBLE, RectLTRB(0, 0, 200, 24), Parent(), 8, u"search.png", false, 1);
    auto* edit = dynamic_cast<CSFQTEditCtrl*>(facade);
    ASSERT_NE(edit->SearchButton(), nullptr);
    EXPECT_EQ(edit->objectName(), QStringLiteral("Search"));
    edit->SetWindowTextW(u"cam");
    edit->SearchButton()->click();
    EXPECT_EQ(log, (EventLog{"enter 8 cam"}));
    // An Enter, in the text as set or as typed, is reported once, and the next
    // click on the search picture is reported again.
    QApplication::setActiveWindow(page.get());
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed);
        log.clear();
        edit->SetEditFocus();
        if (typed)
            QTest::keyClicks(edit, "s");
        log.clear();
        QTest::keyClick(edit, Qt::Key_Return);
        ProcessEvents();
        const std::string entry = typed ? "enter 8 cams" : "enter 8 cam";
        EXPECT_EQ(log, (EventLog{entry}));
        edit->SearchButton()->click();
        ProcessEvents();
        EXPECT_EQ(log, (EventLog{entry, entry}));
    }
    // A toolkit that finishes the entry on a focus loss only after an edit: the
    // Enter's own two notices, and nothing from the focus loss.
    log.clear();
    edit->clearFocus();
    emit edit->returnPressed();
    emit edit->editingFinished();
    edit->SearchButton()->click();
    EXPECT_EQ(log, (EventLog{"enter 8 cams", "enter 8 cams"}));
}

TEST_F(EditTest, PasswordEchoFromCreateAndCreateEx)
{
    EXPECT_EQ(MakeEdit(1, true)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(MakeEdit(2, false)->echoMode(), QLineEdit::Normal);
    CSFEditCtrl* facade = CreateSFEditCtrl(&sink, 1);
    facade->CreateEx(WS_VISIBLE, RectLTRB(0, 0, 200, 24), Parent(), 3, u"eye.png", true, 0);
    EXPECT_EQ(dynamic_cast<CSFQTEditCtrl*>(facade)->echoMode(), QLineEdit::Password);
    facade->SetPwdModel(false);
    EXPECT_EQ(dynamic_cast<CSFQTEditCtrl*>(facade)->echoMode(), QLineEdit::Normal);
}

TEST_F(EditTest, GetWindowTextTerminatesAndReturnsFullLength)
{
    CSFQTEditCtrl* edit = MakeEdit(1);
    edit->SetWindowTextW(u"admin123");
    char16_t buffer[6];
    EXPECT_EQ(edit->GetWindowTextW(buffer, 6), 8);
    EXPECT_EQ(std::u16string(buffer), u"admin");
}

struct ValidatorCase {
    const char* kind;
    const char* text;
    bool accepted;
};

class EditValidatorTest : public EditTest, public ::testing::WithParamInterface<ValidatorCase>
{
};

TEST_P(EditValidatorTest, InputKindDecidesWhatMayBeKept)
{
    const ValidatorCase& c = GetParam();
    CSFQTEditCtrl* edit = MakeEdit(1);
    const std::string kind = c.kind;
    if (kind == "port")
        edit->SetUIntType();
    else if (kind == "num")
        edit->SetNumType(1);
    else if (kind == "numoff")
        edit->SetNumType(0);
    else if (kind == "ascii")
        edit->SetASCIIType(1);
    else if (kind == "int")
        edit->SetIntValidator(1, 100);
    QString text = QString::fromUtf8(c.text);
    int pos = 0;
    const QValidator::State state = edit->validator()->validate(text, pos);
    EXPECT_EQ(state == QValidator::Acceptable, c.accepted) << c.kind << " " << c.text;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditValidatorTest,
                         ::testing::Values(ValidatorCase{"port", "65535", true}, ValidatorCase{"port", "65536", false},
                                           ValidatorCase{"port", "70000", false}, ValidatorCase{"port", "00", false},
                                           ValidatorCase{"port", "", true}, ValidatorCase{"num", "123", true},
                                           ValidatorCase{"num", "12a", false}, ValidatorCase{"numoff", "12a", true},
                                           ValidatorCase{"ascii", "ab_c", false}, ValidatorCase{"int", "101", false},
                                           ValidatorCase{"int", "42", true}));

// Edits of one pattern share its compiled form; patterns past those kept
// still check what they check.
TEST_F(EditTest, EveryEditKeepsItsOwnPatternWhetherSharedOrNot)
{
    std::vector<CSFQTEditCtrl*> edits;
    for (int i = 1; i <= 70; ++i) {
        CSFQTEditCtrl* edit = MakeEdit(static_cast<unsigned int>(i));
        edit->SetRegExp("[0-9]{" + std::to_string(i) + "}");
        edits.push_back(edit);
    }
    CSFQTEditCtrl* again = MakeEdit(71);
    again->SetRegExp("[0-9]{3}");
    edits.push_back(again);
    for (size_t i = 0; i < edits.size(); ++i) {
        const int digits = i < 70 ? static_cast<int>(i) + 1 : 3;
        QString fits(digits, QLatin1Char('7'));
        QString longer(digits + 1, QLatin1Char('7'));
        int pos = 0;
        EXPECT_EQ(QValidator::Acceptable, edits[i]->validator()->validate(fits, pos)) << i;
        EXPECT_NE(QValidator::Acceptable, edits[i]->validator()->validate(longer, pos)) << i;
    }
}

// An edit's pattern judges a text as Qt's own validator of that pattern does.
TEST_F(EditTest, APatternJudgesAsQtsValidatorOfIt)
{
    const char* const patterns[] = {"^[1-9][0-9]*$", "[0-9]+[^&~!@$^%*\"]+", "[A-Za-z0-9]+$", "ab|abcd", ""};
    const char* const texts[] = {"", "0", "17", "07", "12a", "a", "abc", "abcd", "abcde", "1&", "9 x"};
    unsigned int id = 1;
    for (const char* pattern : patterns) {
        CSFQTEditCtrl* edit = MakeEdit(id++);
        edit->SetRegExp(pattern);
        QRegularExpressionValidator qt{QRegularExpression(QString::fromLatin1(pattern))};
        for (const char* text : texts) {
            QString ours = QString::fromLatin1(text), theirs = ours;
            int oursAt = 1, theirsAt = 1;
            EXPECT_EQ(qt.validate(theirs, theirsAt), edit->validator()->validate(ours, oursAt))
                << pattern << " on '" << text << "'";
            EXPECT_EQ(theirsAt, oursAt) << pattern << " on '" << text << "'";
        }
    }
}

TEST_F(EditTest, EmailMatchNeedsADottedDomain)
{
    CSFQTEditCtrl* edit = MakeEdit(1);
    char good[] = "ops.team@example.org";
    char bare[] = "ops@example";
    char empty[] = "";
    EXPECT_TRUE(edit->CheckEmailMatch(good));
    EXPECT_FALSE(edit->CheckEmailMatch(bare));
    EXPECT_FALSE(edit->CheckEmailMatch(empty));
    EXPECT_FALSE(edit->CheckEmailMatch(nullptr));
}

// The limit stops typing and pasting at it; a text the program puts in is
// shown whole, and may be edited but not made longer.
TEST_F(EditTest, LimitBoundsTypingOnly)
{
    struct Case
    {
        const char* name;
        const char16_t* shown; // put in by the program first
        const char* typed;
        bool pasted;
        bool backspaceFirst;
        bool digits;
        const char* expected;
    };
    const Case cases[] = {
        {"typed to the limit", u"", "abcde", false, false, false, "abcde"},
        {"typed one past it", u"", "abcdef", false, false, false, "abcde"},
        {"pasted past it", u"ab", "123456", true, false, false, "ab123"},
        {"longer text shown whole", u"sip.example-company", "", false, false, false, "sip.example-company"},
        {"longer text not made longer", u"sip.example-company", "x", false, false, false, "sip.example-company"},
        {"longer text shortened, not regrown", u"sip.example-company", "yz", false, true, false, "sip.example-compan"},
        {"a digit pattern still judges", u"", "12a34567", false, false, true, "12345"},
    };
    unsigned int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSFQTEditCtrl* edit = MakeEdit(id++);
        edit->SetMaxLength(5);
        if (c.digits)
            edit->SetNumType(1);
        edit->SetWindowTextW(c.shown);
        EXPECT_EQ(QString::fromUtf16(c.shown), edit->text());
        edit->setFocus();
        edit->end(false);
        log.clear();
        if (c.backspaceFirst)
            QTest::keyClick(edit, Qt::Key_Backspace);
        if (c.pasted)
            edit->insert(QString::fromUtf8(c.typed));
        else
            QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(QString::fromUtf8(c.expected), edit->text());
        if (edit->text() == QString::fromUtf16(c.shown)) {
            EXPECT_TRUE(log.empty()) << "a refused key tells nothing";
        }
    }
}

// A text filled as bytes comes back as those bytes while it is shown
// unchanged; typed or put in otherwise, it is the shown text in the code page asked.
TEST_F(EditTest, FilledBytesComeBackWhileTheTextIsUnchanged)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        int codePage;
        const char16_t* shown;
        const char* typed;        // at the end, after the fill
        const char16_t* putAfter; // by SetWindowTextW, after the fill
        int askedCodePage;
        std::string expected;
    };
    const std::string stray = "Reg\xff-Pw";
    const std::string local = "\xc3\xc5\xbf\xda"
                              "1"; // "门口1" in the local code page
    const Case cases[] = {
        {"stray byte untouched", stray, 65001, u"Reg\uFFFD-Pw", "", nullptr, 65001, stray},
        {"stray byte typed over", stray, 65001, u"Reg\uFFFD-Pw", "7", nullptr, 65001, "Reg\xef\xbf\xbd-Pw7"},
        {"stray byte replaced by the program", stray, 65001, u"Reg\uFFFD-Pw", "", u"Reg-Pw", 65001, "Reg-Pw"},
        {"local text untouched", local, 0, u"\u95e8\u53e31", "", nullptr, 0, local},
        {"local text asked as UTF-8", local, 0, u"\u95e8\u53e31", "", nullptr, 65001,
         "\xe9\x97\xa8\xe5\x8f\xa3"
         "1"},
        {"local text typed into", local, 0, u"\u95e8\u53e31", "2", nullptr, 0, local + "2"},
    };
    unsigned int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSFQTEditCtrl* edit = MakeEdit(id++);
        edit->SetWindowBytes(c.bytes, c.codePage);
        EXPECT_EQ(QString::fromUtf16(c.shown), edit->text());
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, c.typed);
        if (c.putAfter)
            edit->SetWindowTextW(c.putAfter);
        EXPECT_EQ(c.expected, edit->GetWindowBytes(c.askedCodePage));
    }
}

class EditTextTest : public ControlsTest
{
protected:
    CSFQTEditTextCtrl* MakeText(unsigned int id)
    {
        CSFEditCtrl* facade = CreateSFEditCtrl(&sink, 0);
        EXPECT_EQ(facade->Create(WS_VISIBLE, RectLTRB(10, 10, 210, 110), Parent(), id, false, 0), 1);
        return dynamic_cast<CSFQTEditTextCtrl*>(facade);
    }
    EditSink sink{log};
};

TEST_F(EditTextTest, CompletionListFiltersByPrefixInOrder)
{
    CSFQTEditTextCtrl* edit = MakeText(1715);
    edit->AddCompleteWord(u"configManager.getConfig");
    edit->AddCompleteWord(u"magicBox.getDeviceType");
    edit->AddCompleteWord(u"configManager.setConfig");
    QTest::keyClicks(edit, "con");
    QTableWidget* list = edit->CompletionList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("configManager.getConfig"));
    EXPECT_EQ(list->item(1, 0)->text(), QStringLiteral("configManager.setConfig"));
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry(), QRect(10, 112, 200, 61));

    QTest::keyClicks(edit, "x");
    EXPECT_FALSE(list->isVisible());
    edit->SetWindowTextW(u"");
    EXPECT_EQ(list->rowCount(), 3);
    EXPECT_EQ(log.back(), "change 1715 ");
}

TEST_F(EditTextTest, UpDownWrapAndReturnTakesTheWord)
{
    CSFQTEditTextCtrl* edit = MakeText(1);
    edit->AddCompleteWord(u"alpha");
    edit->AddCompleteWord(u"beta");
    edit->AddCompleteWord(u"gamma");
    edit->SetWindowTextW(u"a");
    edit->SetWindowTextW(u"");
    QTableWidget* list = edit->CompletionList();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(list->selectedItems().value(0)->row(), 2);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(list->selectedItems().value(0)->row(), 0);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("beta"));
    EXPECT_FALSE(list->isVisible());
}

TEST_F(EditTextTest, LimitCutsPastedTextAtTheCursor)
{
    CSFQTEditTextCtrl* edit = MakeText(1);
    edit->SetTextLimit(true, 4);
    edit->insertPlainText(QStringLiteral("abcdef"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("abcd"));
    EXPECT_EQ(edit->textCursor().position(), 4);
    // The cut text is told by its own change and again by the one it cut.
    EXPECT_EQ(log, (EventLog{"change 1 abcd", "change 1 abcd"}));
    log.clear();
    edit->insertPlainText(QStringLiteral("x"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("abcd"));
    EXPECT_EQ(log, (EventLog{"change 1 abcd", "change 1 abcd"}));
    log.clear();
    edit->SetTextLimit(true, 9);
    edit->insertPlainText(QStringLiteral("e"));
    EXPECT_EQ(log, (EventLog{"change 1 abcde"})) << "within the limit: told once";
}

TEST_F(EditTextTest, GetWindowTextTerminatesAndReturnsFullLength)
{
    CSFQTEditTextCtrl* edit = MakeText(1);
    edit->SetWindowTextW(u"abcdef");
    char16_t buffer[4];
    EXPECT_EQ(edit->GetWindowTextW(buffer, 4), 6);
    EXPECT_EQ(std::u16string(buffer), u"abc");
}

TEST_F(EditTextTest, HintLabelIsMadeOnce)
{
    CSFQTEditTextCtrl* edit = MakeText(1);
    edit->SetHintLabel(u"Parameters", 0x999999, 12, 4);
    CSFQTStatic* hint = edit->HintLabel();
    ASSERT_NE(hint, nullptr);
    edit->SetHintLabel(u"Other", 0, 12, 4);
    EXPECT_EQ(edit->HintLabel(), hint);
    EXPECT_EQ(hint->parentWidget(), edit);
}

class IPAddressTest : public ControlsTest
{
protected:
    CSFQTIPAddressCtrl* MakeIP(bool notify)
    {
        CSFIPAddressCtrl* facade = CreateSFIPAddressCtrl(&sink);
        EXPECT_EQ(facade->Create(WS_VISIBLE, RectLTRB(0, 0, 200, 25), Parent(), 1081, notify), 1);
        return dynamic_cast<CSFQTIPAddressCtrl*>(facade);
    }
    IPSink sink{log};
};

TEST_F(IPAddressTest, LaysOutFourFieldsAndThreeDots)
{
    CSFQTIPAddressCtrl* ip = MakeIP(false);
    const int xs[4] = {2, 52, 102, 152};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ip->Field(i)->geometry(), QRect(xs[i - 1], 1, 46, 23));
    const int dots[3] = {48, 98, 148};
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ip->Dot(i)->geometry(), QRect(dots[i - 1], 1, 4, 23));
    EXPECT_EQ(ip->objectName(), QStringLiteral("IPAddEdit"));
}

// Made and laid out, the box puts its first field in focus; laid out again
// elsewhere, it takes the focus back into it.
TEST_F(IPAddressTest, LayingOutPutsTheFirstFieldInFocus)
{
    QApplication::setActiveWindow(page.get());
    CSFQTIPAddressCtrl* ip = MakeIP(false);
    EXPECT_TRUE(ip->Field(1)->hasFocus());
    ip->Field(3)->setFocus();
    ASSERT_TRUE(ip->Field(3)->hasFocus());
    ip->MoveWindow(20, 30, 120, 27);
    EXPECT_TRUE(ip->Field(1)->hasFocus());
    EXPECT_EQ(QRect(20, 30, 120, 27), ip->geometry());
    EXPECT_EQ(QRect(2 + 2 * (26 + 4), 1, 26, 25), ip->Field(3)->geometry());
}

TEST_F(IPAddressTest, SetAndGetAddress)
{
    CSFQTIPAddressCtrl* ip = MakeIP(true);
    ip->SetAddress(192, 168, 1, 100);
    EXPECT_EQ(log, (EventLog{"1081:1=192", "1081:2=168", "1081:3=1", "1081:4=100"}));
    DWORD value = 0;
    EXPECT_EQ(ip->GetAddress(value), 0);
    EXPECT_EQ(value, 0xC0A80164u);
    ip->SetAddress(0x0A000001u);
    EXPECT_EQ(ip->Field(1)->text(), QStringLiteral("10"));
    EXPECT_EQ(ip->Field(4)->text(), QStringLiteral("1"));
}

TEST_F(IPAddressTest, BlankFieldsAreCountedAndLeftAlone)
{
    CSFQTIPAddressCtrl* ip = MakeIP(false);
    ip->Field(1)->setText("10");
    ip->Field(3)->setText("0");
    ip->Field(4)->setText("255");
    BYTE b1 = 0, b2 = 77, b3 = 0, b4 = 0;
    EXPECT_EQ(ip->GetAddress(b1, b2, b3, b4), 1);
    EXPECT_EQ(b1, 10);
    EXPECT_EQ(b2, 77);
    EXPECT_EQ(b4, 255);
    DWORD value = 1;
    EXPECT_EQ(ip->GetAddress(value), 1);
    EXPECT_EQ(value, 0x0A0000FFu);
    ip->ClearAddress();
    EXPECT_EQ(ip->GetAddress(value), 4);
}

TEST_F(IPAddressTest, SetAddressOnlineOnlyFirstThreeFieldsWithoutFlag)
{
    CSFQTIPAddressCtrl* ip = MakeIP(false);
    ip->SetAddressOnline(0x1234, 2, 0);
    EXPECT_EQ(ip->Field(2)->text(), QStringLiteral("52"));
    ip->SetAddressOnline(7, 4, 0);
    ip->SetAddressOnline(7, 1, 1);
    EXPECT_TRUE(ip->Field(4)->text().isEmpty());
    EXPECT_TRUE(ip->Field(1)->text().isEmpty());
}

// A "0" the program set is an ordinary field text: a typed digit goes where
// the cursor is, and the validator refuses a leading zero.
TEST_F(IPAddressTest, TypedDigitBesideAProgramZeroFollowsTheValidator)
{
    CSFQTIPAddressCtrl* ip = MakeIP(false);
    QApplication::setActiveWindow(page.get());
    const struct
    {
        int cursor;
        const char* keys;
        const char* text;
    } cases[] = {{0, "5", "50"}, {1, "7", "0"}, {0, "25", "250"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ip->SetAddress(0, 0, 0, 0);
        ip->Field(2)->setFocus();
        ip->Field(2)->setCursorPosition(c.cursor);
        QTest::keyClicks(ip->Field(2), c.keys);
        EXPECT_EQ(ip->Field(2)->text(), QString(c.text));
    }
}

TEST_F(IPAddressTest, TypingMovesBetweenFieldsAndRefusesBadOctets)
{
    CSFQTIPAddressCtrl* ip = MakeIP(true);
    QApplication::setActiveWindow(page.get());
    ip->Field(1)->setFocus();
    QTest::keyClicks(ip->Field(1), "19");
    EXPECT_TRUE(ip->Field(1)->hasFocus());
    QTest::keyClicks(ip->Field(1), "2");
    EXPECT_TRUE(ip->Field(2)->hasFocus());
    QTest::keyClicks(ip->Field(2), "10.");
    EXPECT_TRUE(ip->Field(3)->hasFocus());
    EXPECT_EQ(ip->Field(2)->text(), QStringLiteral("10"));
    QTest::keyClicks(ip->Field(3), "256");
    EXPECT_EQ(ip->Field(3)->text(), QStringLiteral("25"));
    ip->Field(4)->setText("");
    ip->Field(4)->setFocus();
    QTest::keyClicks(ip->Field(4), "01");
    EXPECT_EQ(ip->Field(4)->text(), QStringLiteral("0"));
    QTest::keyClick(ip->Field(4), Qt::Key_Backspace);
    QTest::keyClick(ip->Field(4), Qt::Key_Backspace);
    EXPECT_TRUE(ip->Field(3)->hasFocus());
    EXPECT_EQ(log.front(), "1081:1=1");
}

// The colour at the middle of a widget's left edge, and just inside it.
QRgb LeftEdge(QWidget* w)
{
    const QImage image = w->grab().toImage();
    return image.pixel(0, image.height() / 2);
}

QRgb Inside(QWidget* w)
{
    const QImage image = w->grab().toImage();
    return image.pixel(4, image.height() / 2);
}

// The box's own sheet: its border tells enabled from switched off, its fields
// are drawn without a frame of their own, and a switch back gives the first look.
TEST_F(IPAddressTest, LookFollowsEnableWindow)
{
    auto* holder = new QWidget(page.get());
    holder->setGeometry(0, 0, 300, 100);
    holder->show();
    CSFIPAddressCtrl* facade = CreateSFIPAddressCtrl(&sink);
    ASSERT_EQ(facade->Create(WS_VISIBLE, RectLTRB(0, 0, 200, 25), holder, 1081, false), 1);
    auto* ip = dynamic_cast<CSFQTIPAddressCtrl*>(facade);
    ip->SetAddress(10, 20, 30, 40);
    // Without the first field's focus, which a switch off takes away.
    ip->Field(1)->clearFocus();
    ProcessEvents();
    const QImage first = ip->grab().toImage();
    EXPECT_EQ(QColor(0xb3, 0xba, 0xc3).rgb(), LeftEdge(ip));
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Inside(ip->Field(i)), LeftEdge(ip->Field(i))) << "field " << i << " has a frame";

    ip->EnableWindow(0);
    ProcessEvents();
    EXPECT_FALSE(ip->Field(2)->isEnabled());
    EXPECT_EQ(QColor(0xbc, 0xbc, 0xbc).rgb(), LeftEdge(ip));
    ip->EnableWindow(0);
    EXPECT_EQ(QColor(0xbc, 0xbc, 0xbc).rgb(), LeftEdge(ip));

    ip->EnableWindow(1);
    ProcessEvents();
    EXPECT_TRUE(ip->Field(2)->isEnabled());
    EXPECT_EQ(first, ip->grab().toImage());

    // Off through its parent, a box switched on keeps its enabled border.
    holder->setEnabled(false);
    ProcessEvents();
    EXPECT_FALSE(ip->isEnabled());
    EXPECT_EQ(QColor(0xb3, 0xba, 0xc3).rgb(), LeftEdge(ip));
    holder->setEnabled(true);
    ProcessEvents();
    EXPECT_EQ(first, ip->grab().toImage());
}

// Switched off before it is made, the box is made with the switched-off look.
TEST_F(IPAddressTest, SwitchedOffBeforeCreate)
{
    CSFIPAddressCtrl* facade = CreateSFIPAddressCtrl(&sink);
    facade->EnableWindow(0);
    ASSERT_EQ(facade->Create(WS_VISIBLE, RectLTRB(0, 0, 200, 25), Parent(), 1082, false), 1);
    auto* ip = dynamic_cast<CSFQTIPAddressCtrl*>(facade);
    ProcessEvents();
    EXPECT_FALSE(ip->Field(1)->isEnabled());
    EXPECT_EQ(QColor(0xbc, 0xbc, 0xbc).rgb(), LeftEdge(ip));
    ip->EnableWindow(1);
    ProcessEvents();
    EXPECT_EQ(QColor(0xb3, 0xba, 0xc3).rgb(), LeftEdge(ip));
}

// An enabling asked before the edit is made takes effect as if asked after:
// the same state, sheet and pixels, switched off or on, and after a switch back.
TEST_F(EditTest, EnablingBeforeCreateEndsAsEnablingAfter)
{
    for (int enable : {0, 1}) {
        SCOPED_TRACE(enable);
        CSFEditCtrl* ahead = CreateSFEditCtrl(&sink, 5);
        ahead->EnableWindow(enable);
        ASSERT_EQ(1, ahead->Create(WS_VISIBLE, RectLTRB(10, 10, 210, 34), Parent(), 1701, false, 0));
        CSFEditCtrl* after = CreateSFEditCtrl(&sink, 5);
        ASSERT_EQ(1, after->Create(WS_VISIBLE, RectLTRB(10, 50, 210, 74), Parent(), 1702, false, 0));
        after->EnableWindow(enable);
        auto* a = dynamic_cast<CSFQTEditCtrl*>(ahead);
        auto* b = dynamic_cast<CSFQTEditCtrl*>(after);
        a->SetWindowTextW(u"Room 4");
        b->SetWindowTextW(u"Room 4");
        page->show();
        ProcessEvents();
        EXPECT_EQ(enable != 0, a->isEnabled());
        EXPECT_EQ(b->styleSheet(), a->styleSheet());
        EXPECT_EQ(b->grab().toImage(), a->grab().toImage());
        ahead->EnableWindow(!enable);
        after->EnableWindow(!enable);
        ProcessEvents();
        EXPECT_EQ(enable == 0, a->isEnabled());
        EXPECT_EQ(b->styleSheet(), a->styleSheet());
        EXPECT_EQ(b->grab().toImage(), a->grab().toImage());
    }
}

TEST_F(IPAddressTest, NotifyOffStaysQuiet)
{
    CSFQTIPAddressCtrl* ip = MakeIP(false);
    ip->SetAddress(1, 2, 3, 4);
    EXPECT_TRUE(log.empty());
}

}  // namespace

namespace {

// The darkest grey inside an edit, its border left out.
int DarkestInside(QWidget* w)
{
    const QImage image = w->grab().toImage();
    int darkest = 255;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

} // namespace

// A hint is drawn lighter than text, so that an empty field does not look filled.
TEST_F(EditTest, HintIsLighterThanText)
{
    // Under the program's style sheet rule for the text colour of every widget.
    page->setStyleSheet(QStringLiteral("QWidget { color: #2A3444; }"));
    CSFQTEditCtrl* edit = MakeEdit(1602);
    edit->SetBgTip(u"https://device/cgi-bin/device.cgi");
    page->show();
    ProcessEvents();
    const int hint = DarkestInside(edit);
    edit->SetWindowTextW(u"https://device/cgi-bin/device.cgi");
    ProcessEvents();
    const int text = DarkestInside(edit);
    EXPECT_GT(hint, text + 60) << "hint " << hint << ", text " << text;
}
