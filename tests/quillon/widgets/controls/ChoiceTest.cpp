// Combo box, list box, spin box and date-time edit.
#include "support/ControlsTestSupport.h"

#include "widgets/SFQTComboBox.h"
#include "widgets/SFQTDateTimeCtrl.h"
#include "widgets/SFQTListBox.h"
#include "widgets/SFQTNumSpiner.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <cmath>
#include <QWheelEvent>
#include <QtTest/QTest>

namespace {

// Checks how values set through the facades of four choice controls read back, and which changes
// reach the sinks. For the combo box, facade calls stay silent and user input is reported; the
// spin box and the date-time edit also report values set by code. The sinks append text to the log
// shared with the fixture, so a comparison pins both the order and the number of callbacks. Tests
// of the combo box's look either apply a style sheet to the whole application, and put the former
// one back at the end, or give the box a skin and read pixels from a grab.
struct ComboSink : ISFComboBoxEvent {
    explicit ComboSink(EventLog& log) : log(log) {}
    void SelectChanged(int id, int index, void* sender) override
    {
        // The tag names the number of arguments, so the log shows which of the two overloads was
        // called and in what order.
        log.push_back("changed3 " + std::to_string(id) + " " + std::to_string(index));
        lastSender = sender;
    }
    void SelectChanged(int id, int index) override
    {
        log.push_back("changed2 " + std::to_string(id) + " " + std::to_string(index));
    }
    EventLog& log;
    // Kept as a bare address for comparison and never dereferenced by the sink.
    void* lastSender = nullptr;
};

// These callbacks carry neither an id nor a position, so the list test can only count them.
struct ListSink : ISFListBoxEvent {
    explicit ListSink(EventLog& log) : log(log) {}
    void LISTBOX_OnMouseDown() override { log.push_back("down"); }
    void LISTBOX_OnMouseUp() override { log.push_back("up"); }
    void LISTBOX_OnMouseMove() override { log.push_back("move"); }
    EventLog& log;
};

// One object serves both interfaces, so spin box and date-time reports end up in the same list.
struct SpinSink : ISFNumSpinerEvent, ISFDateTimeCtrlEvent {
    explicit SpinSink(EventLog& log) : log(log) {}
    void OnCurrentNumChanged(unsigned int id, int value) override
    {
        log.push_back("num " + std::to_string(id) + " " + std::to_string(value));
    }
    void DTN_DateTimeChange(unsigned int id, _SF_SYSTEMTIME t) override
    {
        char text[80];
        // Day of week and milliseconds are printed too, so a test can see what the control makes
        // of them. A usual line such as "dt 2 2025-02-28 00:00:00 dow0 ms0" has 33 characters,
        // well within the buffer, and snprintf would cut a longer one.
        std::snprintf(text, sizeof text, "dt %u %04u-%02u-%02u %02u:%02u:%02u dow%u ms%u", id, t.wYear, t.wMonth, t.wDay,
                      t.wHour, t.wMinute, t.wSecond, t.wDayOfWeek, t.wMilliseconds);
        log.push_back(text);
    }
    EventLog& log;
};

void Wheel(QWidget* w, int delta)
{
    const QPoint at(w->width() / 2, w->height() / 2);
    // The amount goes into the angle delta, where 120 is one notch of a common wheel; the pixel
    // delta stays empty. Qt wants the position both in the widget and on the screen.
    QWheelEvent e(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

class ComboTest : public ControlsTest
{
protected:
    CSFQTComboBox* MakeCombo()
    {
        CSFComboBox* facade = CreateSFComboBox(&sink);
        EXPECT_EQ(facade->Create(WS_VISIBLE, RectLTRB(10, 10, 170, 34), Parent(), 1040), 1);
        // The first entry added to an empty combo box becomes the current one, so tests start with
        // entry 0 chosen out of the three.
        facade->AddString(u"English");
        facade->AddString(u"Deutsch");
        facade->AddString(u"Fran\u00e7ais");
        return dynamic_cast<CSFQTComboBox*>(facade);
    }
    ComboSink sink{log};
};

// WCAG contrast of two colours (1 to 21).
double Contrast(QColor a, QColor b)
{
    // Relative luminance: each channel is brought from 0 to 255 down to 0 to 1, made linear and
    // weighted. The three weights add up to 1, so white gives 1 and black 0.
    auto lum = [](QColor c) {
        auto ch = [](double v) { v /= 255.0; return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.red()) + 0.7152 * ch(c.green()) + 0.0722 * ch(c.blue());
    };
    const double x = lum(a), y = lum(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(ComboTest, HighlightedEntryOfTheOpenListIsHalfAccentAndReadable)
{
    // Under the program's own style sheet, as the user sees it.
    QFile css(QStringLiteral(QUILLON_RESOURCE_DIR "/../Config/StyleSheet.css"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    // The style sheet belongs to the whole application, so the former one is kept and restored for
    // the tests that run later.
    const QString before = qApp->styleSheet();
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    CSFQTComboBox* combo = MakeCombo();
    // Called through the Qt base class; showPopup is virtual, so an override in the combo box
    // still runs.
    static_cast<QComboBox*>(combo)->showPopup();
    QAbstractItemView* view = combo->view();
    // Row 0 is the chosen entry and row 1 is not, so the highlight is checked on both kinds.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        const QModelIndex index = view->model()->index(row, 0);
        view->setCurrentIndex(index);
        view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        // Lets the list take in the new selection before it is grabbed.
        QApplication::processEvents();
        const QImage picture = view->viewport()->grab().toImage();
        const QRect item = view->visualRect(index);
        // Taken two pixels from the right end of the row, away from the text, so that it is the
        // plain highlight colour.
        const QColor background = picture.pixelColor(item.right() - 2, item.center().y());
        double best = 1;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left(); x < item.left() + item.width() / 2; ++x)
                best = std::max(best, Contrast(picture.pixelColor(x, y), background));
        // 4.5 is the WCAG minimum for text of normal size.
        EXPECT_GE(best, 4.5) << "text on " << background.name().toStdString();
        // The accent colour (18, 105, 162) at half strength over the white list.
        EXPECT_NEAR(background.red(), 137, 3);
        // Half accent and half white: (105 + 255) / 2 = 180 for green, and (162 + 255) / 2 =
        // 208.5, about 209, for blue. The tolerance of 3 allows for rounding.
        EXPECT_NEAR(background.green(), 180, 3);
        EXPECT_NEAR(background.blue(), 209, 3);
    }
    static_cast<QComboBox*>(combo)->hidePopup();
    qApp->setStyleSheet(before);
}

// The open list is made when first opened; until then the closed box draws
// with the icon size its entries gave, as it does once the list is made.
TEST_F(ComboTest, ClosedBoxDrawsTheSameBeforeAndAfterItsListIsMade)
{
    QFile css(QStringLiteral(QUILLON_RESOURCE_DIR "/../Config/StyleSheet.css"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QString before = qApp->styleSheet();
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    CSFQTComboBox* fresh = MakeCombo();
    CSFComboBox* facade = CreateSFComboBox(&sink);
    // The same size and entries as the first box, only lower on the page, so the two pictures can
    // be compared pixel by pixel.
    ASSERT_EQ(facade->Create(WS_VISIBLE, RectLTRB(10, 50, 170, 74), Parent(), 1041), 1);
    for (const char16_t* text : {u"English", u"Deutsch", u"Fran\u00e7ais"})
        facade->AddString(text);
    auto* opened = dynamic_cast<CSFQTComboBox*>(facade);
    // Searched among the children because calling view() would itself make the list.
    EXPECT_EQ(fresh->findChild<QAbstractItemView*>(), nullptr) << "the list was made before it opened";
    EXPECT_EQ(fresh->iconSize(), QSize(1, 25));
    static_cast<QComboBox*>(opened)->showPopup();
    static_cast<QComboBox*>(opened)->hidePopup();
    ProcessEvents();
    EXPECT_EQ(opened->view()->iconSize(), QSize(1, 25));
    // iconSize is not virtual in Qt, so the value is read both through the Qt base and through the
    // derived class; the two must agree.
    EXPECT_EQ(static_cast<QComboBox*>(opened)->iconSize(), QSize(1, 25));
    EXPECT_EQ(opened->iconSize(), QSize(1, 25));
    for (int index : {0, 2}) {
        fresh->SetCurSel(index);
        opened->SetCurSel(index);
        // Whole pictures are compared, so any shift of the text in the closed box shows up.
        EXPECT_EQ(fresh->grab().toImage(), opened->grab().toImage()) << index;
    }
    // Neither choosing entries nor painting may have made the list in the meantime.
    EXPECT_EQ(fresh->findChild<QAbstractItemView*>(), nullptr);
    qApp->setStyleSheet(before);
}

TEST_F(ComboTest, FacadeChangesAreQuiet)
{
    CSFQTComboBox* combo = MakeCombo();
    EXPECT_EQ(combo->GetCount(), 3);
    EXPECT_EQ(combo->SetCurSel(2), 2);
    // The result is the number of entries left, 2 of 3, and not the index that was deleted.
    EXPECT_EQ(combo->DeleteString(0), 2);
    combo->ResetContent();
    combo->AddString(u"a");
    combo->Clear();
    EXPECT_TRUE(log.empty());
}

TEST_F(ComboTest, UserChoiceReportsTwoArgumentsThenThree)
{
    CSFQTComboBox* combo = MakeCombo();
    combo->setFocus();
    // A key press changes the entry from 0 to 1 the way a user would, which is what separates this
    // from the silent SetCurSel.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(log, (EventLog{"changed2 1040 1", "changed3 1040 1"}));
    // The sender is the address of the QComboBox part. With several base classes another part of
    // the same object can have a different address, so a receiver must cast back to that type.
    EXPECT_EQ(sink.lastSender, static_cast<void*>(static_cast<QComboBox*>(combo)));
}

TEST_F(ComboTest, SelectionRules)
{
    CSFQTComboBox* combo = MakeCombo();
    combo->SetCurSel(1);
    // SetCurSel refuses -1 and leaves entry 1 chosen.
    EXPECT_EQ(combo->SetCurSel(-1), -1);
    EXPECT_EQ(combo->GetCurSel(), 1);
    EXPECT_EQ(combo->SetCurSel(3), -1);
    // This variant accepts -1 and clears the choice. It returns -1 for that and also for the
    // refused index 3 below, so the result alone does not tell the two apart; GetCurSel does.
    EXPECT_EQ(combo->SetCurSelNegative(-1), -1);
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(combo->SetCurSelNegative(3), -1);
    EXPECT_EQ(combo->DeleteString(3), -1);
}

TEST_F(ComboTest, ItemDataAndToolTips)
{
    CSFQTComboBox* combo = MakeCombo();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(combo->GetItemData(i), 0u);
        EXPECT_EQ(combo->itemData(i, Qt::ToolTipRole).toString(), combo->itemText(i));
    }
    // A value with its highest bit set must come back unchanged, which a detour through a signed
    // number could spoil.
    combo->SetItemData(1, 0xFFFFFFF0u);
    EXPECT_EQ(combo->GetItemData(1), 0xFFFFFFF0u);
    // There is no entry 9: the write is ignored and reading it gives 0, the same as an entry
    // without data.
    combo->SetItemData(9, 5);
    EXPECT_EQ(combo->GetItemData(9), 0u);
}

TEST_F(ComboTest, GetLBTextTerminatesWithinCapacity)
{
    CSFQTComboBox* combo = MakeCombo();
    char16_t buffer[5];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // The result is the full length of 8, though only four letters and the terminator fit. An
    // index outside the list gives -1 instead.
    EXPECT_EQ(combo->GetLBText(2, buffer, 5), 8);
    EXPECT_EQ(std::u16string(buffer), u"Fran");
    EXPECT_EQ(combo->GetLBText(3, buffer, 5), -1);
    EXPECT_EQ(combo->GetLBText(-1, buffer, 5), -1);
}

TEST_F(ComboTest, WheelKeepsTheChoiceAndSkinNeedsOwnLook)
{
    CSFQTComboBox* combo = MakeCombo();
    combo->SetCurSel(1);
    // One notch that would move a plain combo box to the next entry; here the choice must stay at
    // 1.
    Wheel(combo, -120);
    EXPECT_EQ(combo->GetCurSel(), 1);
    ImageComboBoxStyle skin;
    skin.comboImage = u"ComboBox.png";
    skin.comboNormalRect = u"0,0,88,21";
    // A skin is refused until SetOriginStyle(0) has been called, and the refusal leaves the parts
    // unset.
    EXPECT_EQ(combo->SetSkin(&skin), 0);
    EXPECT_EQ(combo->Part(0).set, 0);
    combo->SetOriginStyle(0);
    skin.comboDrawMode1 = u"stretch";
    EXPECT_EQ(combo->SetSkin(&skin), 1);
    EXPECT_EQ(combo->Part(0).set, 1);
    EXPECT_EQ(combo->Part(0).rect.right, 88);
    EXPECT_EQ(combo->Part(0).stretch, 1);
    EXPECT_EQ(combo->SetSkin(nullptr), 0);
    // Draws the box once with its skin after the null one was refused; nothing is compared.
    combo->grab();
}

TEST_F(ComboTest, TheOpenListsLookSaysWhetherTheListDropsBelowOrRisesAbove)
{
    // A skin picture of four bands: normal, hover, open below, open above.
    const QColor bands[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QImage picture(10, 40, QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i)
        for (int y = 10 * i; y < 10 * i + 10; ++y)
            for (int x = 0; x < 10; ++x)
                picture.setPixelColor(x, y, bands[i]);
    // Saved in the resource folder because the skin names its picture relative to it.
    ASSERT_TRUE(picture.save(GetSFResourcePath() + "ComboBands.png", "png"));
    CSFQTComboBox* combo = MakeCombo();
    combo->SetOriginStyle(0);
    ImageComboBoxStyle skin;
    skin.comboImage = u"ComboBands.png";
    skin.comboNormalRect = u"0,0,10,10";
    skin.comboHoverRect = u"0,10,10,10";
    skin.comboOpenBelowRect = u"0,20,10,10";
    skin.comboOpenAboveRect = u"0,30,10,10";
    ASSERT_EQ(combo->SetSkin(&skin), 1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The list of three rows (25 pixels each) fits below the box unless the
    // box is within 75 pixels of the screen's bottom.
    const struct {
        int boxBottom; // on the screen
        // Three rows of 25 need 75 pixels: with 75 left the list drops below, and one pixel lower,
        // with 74 left, it rises above.
        QColor look;
    } cases[] = {{screen.bottom() - 75, Qt::blue}, {screen.bottom() - 74, Qt::yellow}};
    const auto boxBottom = [&] { return combo->mapToGlobal(QPoint(0, 0)).y() + combo->height(); };
    for (const auto& c : cases) {
        // The page is moved by the difference between the wanted and the present position, which
        // brings the box to the exact pixel.
        page->move(page->x(), page->y() + c.boxBottom - boxBottom());
        ProcessEvents();
        // The test ends here if the window did not land where it was put, since the expected
        // colour would then mean nothing.
        ASSERT_EQ(boxBottom(), c.boxBottom);
        static_cast<QComboBox*>(combo)->showPopup();
        EXPECT_EQ(combo->grab().toImage().pixelColor(2, 2).name(), c.look.name()) << c.boxBottom;
        static_cast<QComboBox*>(combo)->hidePopup();
        // Once the list is closed the box returns to its normal look, whichever side the list was
        // on.
        EXPECT_EQ(combo->grab().toImage().pixelColor(2, 2).name(), QColor(Qt::red).name()) << c.boxBottom;
    }
}

class ListBoxTest : public ControlsTest
{
protected:
    ListSink sink{log};
};

TEST_F(ListBoxTest, ClicksGoToTheSinkAndSelectNothing)
{
    CSFListBox* facade = CreateSFListBox(&sink);
    auto* list = dynamic_cast<CSFQTListBox*>(facade);
    facade->Create(WS_VISIBLE, RectLTRB(0, 0, 100, 100), Parent(), 3);
    EXPECT_EQ(facade->AddString(u"one"), 0);
    EXPECT_EQ(facade->AddString(u"two"), 1);
    // One click goes to the viewport, where the entries are, and the next to the list widget
    // around it; neither may choose an entry.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(facade->GetCurSel(), -1);
    // How many clicks arrive is left open, but each "down" must have its "up".
    EXPECT_EQ(std::count(log.begin(), log.end(), "down"), std::count(log.begin(), log.end(), "up"));
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(facade->SetCurSel(1), 1);
    EXPECT_EQ(facade->SetCurSel(2), -1);
    // Index 2 does not exist, so nothing is deleted and the count stays at 2. The valid deletion
    // that follows leaves 1.
    EXPECT_EQ(facade->DeleteString(2), 2);
    EXPECT_EQ(facade->DeleteString(0), 1);
    char16_t buffer[3];
    // "two" has moved up to index 0. Its full length of 3 is returned, while the buffer holds two
    // letters and the terminator.
    EXPECT_EQ(facade->GetText(0, buffer, 3), 3);
    EXPECT_EQ(std::u16string(buffer), u"tw");
    EXPECT_EQ(facade->GetText(1, buffer, 3), -1);
}

class SpinTest : public ControlsTest
{
protected:
    SpinSink sink{log};
};

TEST_F(SpinTest, EveryValueChangeReportsOnce)
{
    CSFNumSpiner* facade = CreateSFNumSpiner(&sink);
    EXPECT_EQ(facade->Create(nullptr, RectLTRB(0, 0, 80, 24), Parent(), 31), 1);
    facade->SetRange(0, 10);
    facade->SetCurrentNum(5);
    facade->SetCurrentNum(5);
    // The value is limited to the top of the range, so 50 becomes 10 and is reported as 10.
    facade->SetCurrentNum(50);
    EXPECT_EQ(facade->GetCurrentNum(), 10);
    // Lets a step beyond the end go round: from 10 the next step up gives 0.
    facade->SetCircleStep(1);
    facade->StepUp();
    // Three entries for the calls above: setting the range and setting 5 a second time do not
    // change the value and so report nothing.
    EXPECT_EQ(log, (EventLog{"num 31 5", "num 31 10", "num 31 0"}));
}

TEST_F(SpinTest, SkinToleratesNullAndHonoursOriginStyle)
{
    CSFNumSpiner* spin = CreateSFNumSpiner(&sink);
    spin->Create(nullptr, RectLTRB(0, 0, 80, 24), Parent(), 1);
    EXPECT_EQ(spin->SetSkin(nullptr), 0);
    ImageNumSpinerStyle skin;
    skin.spinBodyImage = u"spin_body.png";
    skin.spinUpImage = u"spin_up.png";
    EXPECT_EQ(spin->SetSkin(&skin), 1);
    const QString sheet = dynamic_cast<QWidget*>(spin)->styleSheet();
    // The picture name is put behind the resource path, as a style sheet needs a path it can open.
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("QSpinBox { padding: 0 8px; border-image: url(") + GetSFResourcePath() +
                                 QStringLiteral("spin_body.png);}")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("QSpinBox::up-button:hover {border-image: url(") + GetSFResourcePath() +
                               QStringLiteral("spin_up.png);}")));
    spin->SetOriginStyle(1);
    // With the original style switched on, even a valid skin is refused.
    EXPECT_EQ(spin->SetSkin(&skin), 0);

    CSFDateTimeCtrl* date = CreateSFDateTimeCtrl(&sink, 0);
    EXPECT_EQ(date->SetSkin(nullptr), 0);
    ImageDateTimeStyle dateSkin;
    EXPECT_EQ(date->SetSkin(&dateSkin), 1);
    EXPECT_TRUE(dynamic_cast<QWidget*>(date)->styleSheet().startsWith(QStringLiteral("QDateTimeEdit {")));
    date->SetOriginStyle(1);
    EXPECT_EQ(date->SetSkin(&dateSkin), 0);
    // This edit was never placed with Create and so has no parent to delete it.
    DestroySFDateTimeCtrl(date);
    EXPECT_TRUE(log.empty());
}

TEST_F(SpinTest, DateTimeModesAndReports)
{
    CSFDateTimeCtrl* facade = CreateSFDateTimeCtrl(&sink, 2);
    auto* edit = dynamic_cast<CSFQTDateTimeCtrl*>(facade);
    EXPECT_EQ(edit->displayFormat(), QStringLiteral("hh:mm"));
    // A mode of 7 and a null sink must still give a usable date-time edit.
    CSFDateTimeCtrl* formatless = CreateSFDateTimeCtrl(nullptr, 7);
    EXPECT_NE(dynamic_cast<QDateTimeEdit*>(formatless), nullptr);
    DestroySFDateTimeCtrl(formatless);
    facade->Create(0, RectLTRB(0, 0, 90, 24), Parent(), 1320);
    // The third field is the day of the week and the fourth the day, so this is the 14th with 3 as
    // its weekday.
    _SF_SYSTEMTIME t{2026, 12, 3, 14, 8, 30, 0, 999};
    EXPECT_EQ(facade->SetTime(&t), 1);
    ASSERT_FALSE(log.empty());
    // The weekday 3 and the 999 milliseconds passed in are both reported as 0.
    EXPECT_NE(log.back().find("08:30:00 dow0 ms0"), std::string::npos) << log.back();

    _SF_SYSTEMTIME out{};
    // GetTime must leave this field alone, so the 5 has to survive the call.
    out.wDayOfWeek = 5;
    facade->GetTime(&out);
    EXPECT_EQ(out.wHour, 8);
    EXPECT_EQ(out.wMinute, 30);
    EXPECT_EQ(out.wDayOfWeek, 5);

    log.clear();
    Wheel(edit, 120);
    EXPECT_TRUE(log.empty());
    // Null pointers are ignored by both calls; reaching the next line is the check.
    facade->SetTime(nullptr);
    facade->GetDate(nullptr);

    CSFDateTimeCtrl* date = CreateSFDateTimeCtrl(&sink, 0);
    date->Create(0, RectLTRB(0, 0, 90, 24), Parent(), 2);
    _SF_SYSTEMTIME d{2025, 2, 0, 28, 0, 0, 0, 0};
    date->SetDate(&d);
    EXPECT_EQ(log.back(), "dt 2 2025-02-28 00:00:00 dow0 ms0");
    RECT r{};
    date->GetWindowRect(&r);
    // The right and bottom edges are the last pixels inside: 90 - 1 = 89 and 24 - 1 = 23.
    EXPECT_EQ(r.right, 89);
    EXPECT_EQ(r.bottom, 23);
}

}  // namespace
