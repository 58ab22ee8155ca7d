#include "vdpconfig/ui/VDPConfigTabEventImp.h"
#include "vdpconfig/ui/VDPTabShared.h"

#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QString>
#include <QWidget>

#include <algorithm>

using namespace vdpform;
using namespace vdptab;

// The stations' scroll area with its restart row, made when a station first
// needs them, and the layout of the forms on it.

void CVDPConfigTabEventImp::MakeScrollArea()
{
    void* view = m_pView->GetUIWnd();
    m_pScroll = CreateSFScrollArea(nullptr, view);
    m_pScroll->Create(m_baseAsked.scrollShown ? kStyleChildVisible : kStyleChild, RECT{8, 80, 700, 700}, 670, 400,
                      view, 0);
    ScrollAreaStyle scrollSkin;
    scrollSkin.backgroundImage = u"/bgColorWhite.png";
    m_pScroll->SetSkin(&scrollSkin);
}

void CVDPConfigTabEventImp::MakeRestartRow()
{
    void* s = Content();
    m_restart = CreateCheckBox(GetLangText(u"Restart after configuration"), VDP_RESTART, s, this, true,
                               m_baseAsked.restartShown);
    m_restart->SetCheck(1);
    m_lHint = CreateStaticLabel(GetLangText(u"Some configurations need to be restarted to take effect."), s, 6,
                                m_baseAsked.restartShown);
    m_lHint->SetTextColor(kTextOrange);
    if (!m_audioMade)
        m_zdsUnderInScroll = dynamic_cast<QWidget*>(m_restart);
}

void CVDPConfigTabEventImp::MakeStationBase()
{
    if (m_pScroll || !m_pView)
        return;
    auto* view = static_cast<QWidget*>(m_pView->GetUIWnd());
    QWidget* window = view->window();
    QWidget* chainEnd = window->previousInFocusChain();
    MakeScrollArea();
    // Stacked and chained as a build at once has them: the area under "Save"
    // and before it in the tab order, its restart row after it.
    auto* scroll = dynamic_cast<QWidget*>(m_pScroll);
    auto* save = dynamic_cast<QWidget*>(m_save);
    if (scroll && save)
        scroll->stackUnder(save);
    m_dsTabAfter = ChainAfter(chainEnd, window, m_baseTabAfter.data());
    chainEnd = window->previousInFocusChain();
    MakeRestartRow();
    ChainAfter(chainEnd, window, save);
    // Then what the tab was asked meanwhile.
    if (m_sized)
        m_pScroll->MoveWindow(0, 0, m_cx, m_cy);
    m_pScroll->ResizeScrollArea(m_baseAsked.contentWidth, m_baseAsked.contentHeight);
    // A hidden area lays its parts out only when shown: laid out now, it is
    // what a build at once leaves, hidden or not.
    if (scroll && scroll->isHidden()) {
        QResizeEvent resized(scroll->size(), QSize());
        QCoreApplication::sendEvent(scroll, &resized);
        QEvent fit(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(scroll, &fit);
    }
    if (!m_baseAsked.scrollEnabled)
        m_pScroll->SetEnabled(0);
    if (m_restartRow.placed)
        PlaceRestartRow();
}

void CVDPConfigTabEventImp::ShowScroll(bool show)
{
    m_baseAsked.scrollShown = show;
    if (show)
        MakeStationBase();
    if (m_pScroll)
        m_pScroll->ShowWindow(show);
}

void CVDPConfigTabEventImp::ShowRestartRow(bool show)
{
    m_baseAsked.restartShown = show;
    if (!m_restart)
        return;
    m_restart->ShowWindow(show);
    m_lHint->ShowWindow(show);
}

void CVDPConfigTabEventImp::ResizeContent(unsigned int width, unsigned int height)
{
    m_baseAsked.contentWidth = width;
    m_baseAsked.contentHeight = height;
    if (m_pScroll)
        m_pScroll->ResizeScrollArea(width, height);
}

void CVDPConfigTabEventImp::PlaceRestartRow()
{
    // 160 (100) wide, or as wide as the box and its whole text need.
    int restartWidth = m_nLanguage == 0 ? 160 : 100;
    if (auto* box = dynamic_cast<QWidget*>(m_restart)) {
        box->ensurePolished(); // the font it shows with, also while it waits hidden
        restartWidth = std::max(restartWidth, 16 + 4 +
                                                  QFontMetrics(box->font())
                                                      .horizontalAdvance(QString::fromStdU16String(
                                                          GetLangTextString(u"Restart after configuration"))));
    }
    const RestartRowPlace& at = m_restartRow;
    m_restart->MoveWindow(at.saveLeft - 10 - restartWidth, at.top, restartWidth, 24);
    m_lHint->MoveWindow(at.saveLeft - 510, at.top + at.step, 500, 24);
}

void CVDPConfigTabEventImp::OnSize(unsigned int, int cx, int cy)
{
    if (!m_pView || !m_created)
        return;
    m_cx = cx;
    m_cy = cy;
    m_sized = true;
    if (m_pScroll)
        m_pScroll->MoveWindow(0, 0, cx, cy);
    PlaceIndoorMonitorTab();
    Layout(cx, cy, false);
}

void CVDPConfigTabEventImp::Layout(int cx, int cy, bool managementOnly)
{
    const FormPlacer at = DoorStationGeometry(cx);
    const int g = at.g;
    const int width = at.width;
    auto title = [&](Title& t, int y) { return at.PlaceTitle(t, y); };
    // A row's label and its edit, list or address input.
    auto input = [&](CSFStatic* l, auto* c, int column, int y, int w = 160) {
        c->MoveWindow(at.PlaceRow(l, column, y), y, w, 24);
    };
    auto radio = [&](CSFRadioBox* r, int column, int y) { at.PlaceRadio(r, column, y); };
    const int step = 24 + g;

    // Management station, on its own from the top.
    const int zdsBottom = 10 + 28 + g + 2 * step + g + 28 + g + step + g + 3 * step;
    if (m_zdsMade) {
        int y = title(m_tZdsSip, 10);
        input(m_lZdsIp, m_zdsServerIp, 0, y, 200);
        input(m_lZdsPort, m_zdsPort, 1, y);
        y += step;
        input(m_lZdsDomain, m_zdsDomain, 0, y);
        radio(m_zdsEnable, 1, y);
        y += step + g;
        y = title(m_tAddZdo, y);
        m_zdoSelector->MoveWindow(40, y, 100, 24);
        m_zdoKind->MoveWindow(150, y, 160, 24);
        m_addZdo->MoveWindow(320, y - 5, 110, 34);
        radio(m_zdoEnable, 1, y);
        y += step + g;
        input(m_lZdoName, m_zdoName, 0, y);
        input(m_lZdoIp, m_zdoIp, 1, y, 200);
        y += step;
        input(m_lZdoMiddle, m_zdoMiddle, 0, y);
        input(m_lZdoPort, m_zdoPort, 1, y);
        y += step;
        input(m_lZdoUser, m_zdoUser, 0, y);
        input(m_lZdoPassword, m_zdoPassword, 1, y);
    }
    if (managementOnly)
        return;

    // The moves are writes to the form: a form made late takes them in their
    // place among the others (a text set before a move is fitted, after it not).
    FormPlacer measure = at;
    measure.move = false;
    int y = LayoutDoorStation(measure);
    DoorWrite([this, at] { LayoutDoorStation(at); });
    int zdoBottom = y;
    int uploadTop = y;
    if (m_nLanguage == 0) {
        m_audioTop = y;
        y += 28 + g;
        y += step;
        uploadTop = y - 5;
        y += step + g;
        zdoBottom = y;
    }
    // Right-aligned to the left of the Save column, which "Save" keeps to
    // itself over the form whatever the scroll position.
    const int saveLeft = width - 110;
    m_restartRow = RestartRowPlace{true, saveLeft, zdoBottom, step};
    if (m_restart)
        PlaceRestartRow();
    zdoBottom += 2 * step;


    // The Save and Upload buttons sit on the view, over the form's bottom right.
    m_saveZdo = RectXYWH(saveLeft, std::min(zdoBottom, cy - 44), 78, 34);
    m_saveZds = RectXYWH(saveLeft, std::min(zdsBottom + 10, cy - 44), 78, 34);
    // "Upload" ends 40 pixels from the tab's right edge and "Browse" 10 left
    // of it, never over the path field.
    const int browseLeft = std::max(120 + 40 + 300 + 10, cx - 40 - 78 - 10 - 78);
    m_audioAt = at;
    m_audioUploadTop = uploadTop;
    m_audioBrowseLeft = browseLeft;
    m_audioPlaced = true;
    if (m_audioMade)
        PlaceAudioRow();
    PlaceLTRB(m_save, m_nMode == 1 ? m_saveZds : m_saveZdo);
    ResizeContent(static_cast<unsigned int>(width), static_cast<unsigned int>(std::max(zdoBottom, zdsBottom) + 50));
    ApplyShownServerType();
}
