// Renders a skinned dialog built only through the widget facade, the way a
// page builds it, and saves a screenshot (demo.png beside this program) so the
// look can be checked by eye. Fails when the pictures or the frame are missing.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QPixmap>
#include <cstdio>

#include "widgets/SFQTDialog.h"
#include "widgets/SFQTMainWindow.h"
#include "widgets/SFQTPictureEx.h"
#include "widgets/SFQTView.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFWidgetFacade.h"

namespace {

void StandardFrame(DialogStyle& s)
{
    s.frameImage = u"Frame.png";
    s.backgroundImage = u"bgColorWhite.png";
    s.backgroundMode = u"tile";
    s.backgroundColor = u"012F57";
    s.frameTopLeft = u"0,0,10,46";
    s.frameTop = u"46,0,1,46";
    s.frameTopRight = u"138,0,10,46";
    s.frameLeftTop = u"0,46,1,80";
    s.frameLeft = u"0,110,1,20";
    s.frameLeftBottom = u"0,110,1,46";
    s.frameBottomLeft = u"0,156,10,1";
    s.frameBottom = u"10,156,1,1";
    s.frameBottomRight = u"155,156,10,1";
    s.frameRightBottom = u"147,110,1,46";
    s.frameRight = u"147,110,1,46";
    s.frameRightTop = u"147,46,1,100";
    s.titleColor = u"FFFFFF";
    s.titleAlign = u"left";
    s.titleRect = u"10,0,1000,46";
}

struct DemoDialog : ISFDialogEvent, ISFButtonEvent, ISFViewEvent, ISFListCtrlEvent {
    CSFDialog* dlg = nullptr;
    CSFView* panel = nullptr;
    CSFPictureEx* busy = nullptr;

    int OnInitDialog(int fromCreate) override
    {
        if (!fromCreate) return 1;
        void* wnd = ISFDialogEvent::GetUIWnd();

        CSFButton* close = CreateSFButton(this);
        ImageButtonStyle closeSkin = ButtonSkin(u"dialog_close_normal.png", u"dialog_close_hover.png",
                                                u"dialog_close_press.png", u"dialog_close_normal.png");
        close->SetSkin(&closeSkin);
        close->Create(u"", WS_VISIBLE, RECT{683, 9, 710, 36}, wnd, 2);

        // Settings card on the left.
        CSFGroupBox* group = CreateSFGroupBox(nullptr);
        group->Create(u"Connection", WS_VISIBLE, RECT{20, 62, 360, 330}, wnd, 3001);
        struct Row {
            const char16_t* label;
            const char16_t* value;
            bool password;
        } rows[] = {{u"IP address", u"192.168.1.108", false},
                    {u"Port", u"37777", false},
                    {u"User name", u"admin", false},
                    {u"Password", u"secret-pass", true}};
        int y = 98;
        int id = 3100;
        for (const Row& r : rows) {
            CSFStatic* label = CreateSFStatic(nullptr);
            label->Create(r.label, WS_VISIBLE, RECT{40, y + 6, 130, y + 24}, wnd, id++);
            label->SetTextColor(0x8A776B);
            CSFEditCtrl* edit = CreateSFEditCtrl(nullptr, 1);
            edit->Create(WS_VISIBLE, RECT{140, y, 338, y + 30}, wnd, id++, r.password, 0);
            edit->SetWindowTextW(r.value);
            y += 44;
        }
        CSFCheckBox* remember = CreateSFCheckBox(nullptr);
        ImageCheckBox check;
        check.checkedNormalImage = check.checkedHoverImage = check.checkedPressedImage = u"Select_Check.png";
        check.uncheckedNormalImage = check.uncheckedHoverImage = check.uncheckedPressedImage = u"Select_unCheck.png";
        check.checkedDisabledImage = u"Select_UnableCheck.png";
        check.uncheckedDisabledImage = u"Select_UnableUnCheck.png";
        remember->SetSkin(&check);
        remember->Create("", WS_VISIBLE, RECT{40, 286, 56, 302}, wnd, 3200);
        remember->SetCheck(1);
        CSFStatic* rememberText = CreateSFStatic(nullptr);
        rememberText->Create(u"Apply to all selected devices", WS_VISIBLE, RECT{64, 285, 338, 303}, wnd, 3201);

        // Device list on the right.
        CSFStatic* title = CreateSFStatic(nullptr);
        title->Create(u"Selected devices", WS_VISIBLE, RECT{384, 64, 700, 84}, wnd, 3300);
        title->SetTextBold(1);
        title->SetTextColor(0x443A2A);
        CSFListCtrl* list = CreateSFListCtrl(this);
        ListCtrlStyle ls;
        ls.skinImage = u"ListCtrlnew.png";
        ls.evenRowColor = u"FFFFFF";
        ls.oddRowColor = u"F6F8FB";
        ls.itemTextColor = u"2A3444";
        ls.successTextColor = u"1F9D55";
        ls.failTextColor = u"D93F3F";
        ls.headerHeight = 32;
        ls.rowHeight = 30;
        list->SetSkin(&ls);
        list->Create(WS_VISIBLE, RECT{384, 92, 700, 246}, wnd, 3301, false);
        list->InsertColumnNew(0, u"Device", 120);
        list->InsertColumnNew(1, u"IP address", 110);
        list->InsertColumnNew(2, u"Status", 80);
        const char16_t* devices[][3] = {{u"Front door", u"192.168.1.108", u"Online"},
                                        {u"Lobby dome", u"192.168.1.121", u"Online"},
                                        {u"Garage NVR", u"192.168.1.30", u"Offline"},
                                        {u"Unit 3 panel", u"192.168.1.64", u"Online"}};
        int row = 0;
        for (auto& d : devices) {
            list->InsertItem(row, d[0]);
            list->SetItemText(row, 1, d[1]);
            list->SetItemTextColor(row, 2, d[2], d[2][1] == u'n');  // success colour when online
            ++row;
        }

        CSFStatic* note = CreateSFTextBrowser(nullptr);
        note->Create(u"<p style='color:#4A5568'>Changes are written to each device in turn. "
                     u"Devices that are <b>offline</b> keep their settings and are listed in the "
                     u"result view afterwards.</p>",
                     WS_VISIBLE, RECT{384, 258, 700, 330}, wnd, 3400);

        // Footer.
        CSFView* footer = CreateSFView(this);
        footer->Create(nullptr, u"footer", WS_VISIBLE, RECT{1, 350, 718, 417}, wnd, 3500);
        footer->SetBGClr(0x00F9F7F5);
        busy = CreateSFPictureEx(nullptr);
        busy->Create(u"", WS_VISIBLE, RECT{20, 21, 43, 44}, static_cast<ISFViewEvent*>(this)->GetUIWnd(), 3502);
        busy->Load(u"loading.gif", 0);
        busy->ShowWindow(1);
        CSFStatic* hint = CreateSFStatic(nullptr);
        hint->Create(u"Writing to 4 devices...", WS_VISIBLE, RECT{52, 24, 300, 42},
                     static_cast<ISFViewEvent*>(this)->GetUIWnd(), 3501);
        hint->SetTextColor(0x8A776B);
        CSFButton* cancel = CreateSFButton(this);
        ImageButtonStyle secondary = StemButtonSkin(u"secondary_button_");
        cancel->SetSkin(&secondary);
        cancel->Create(u"Cancel", WS_VISIBLE, RECT{458, 16, 568, 50}, static_cast<ISFViewEvent*>(this)->GetUIWnd(), 2);
        CSFButton* save = CreateSFButton(this);
        ImageButtonStyle primary = StemButtonSkin(u"primary_button_");
        save->SetSkin(&primary);
        save->Create(u"Save", WS_VISIBLE, RECT{582, 16, 696, 50}, static_cast<ISFViewEvent*>(this)->GetUIWnd(), 1);
        save->SetTextColor(0xFFFFFF);
        return 1;
    }
};


// The main window as the shell dresses it, with a top bar, a navigation bar
// and a device page made of facade widgets.
struct MainFrame : ISFDialogEvent, ISFButtonEvent, ISFListCtrlEvent {
    int OnInitDialog(int fromCreate) override { return 1; }

    void Build(CSFDialog* win)
    {
        void* wnd = ISFDialogEvent::GetUIWnd();
        CSFView* top = CreateSFView(nullptr);
        top->Create(nullptr, u"top", WS_VISIBLE, RECT{1, 1, 898, 60}, wnd, 4000);
        top->SetBGClr(0x00FFFFFF);
        void* topWnd = static_cast<CSFQTView*>(top);
        CSFPictureCtrl* logo = CreateSFPictureCtrl(nullptr);
        logo->Create(u"", WS_VISIBLE, RECT{16, 14, 48, 46}, topWnd, 4001);
        logo->SetImage(u"logo.png", false);
        CSFStatic* name = CreateSFStatic(nullptr);
        name->Create(u"Quillon", WS_VISIBLE, RECT{58, 19, 200, 41}, topWnd, 4002);
        name->SetTextSize(17);
        name->SetTextBold(1);
        name->SetTextColor(0x3C2B1E);
        const char16_t* min[] = {u"title_minimize_normal.png", u"title_minimize_hover.png", u"title_minimize_press.png"};
        const char16_t* close[] = {u"title_close_normal.png", u"title_close_hover.png", u"title_close_press.png"};
        int x = 826;
        for (auto* images : {min, close}) {
            ImageButtonStyle skin = ButtonSkin(images[0], images[1], images[2], images[0]);
            CSFButton* b = CreateSFButton(this);
            b->SetSkin(&skin);
            b->Create(u"", WS_VISIBLE, RECT{x, 17, x + 27, 44}, topWnd, 4010 + x);
            x += 34;
        }

        CSFView* nav = CreateSFView(nullptr);
        nav->Create(nullptr, u"nav", WS_VISIBLE, RECT{1, 61, 180, 558}, wnd, 4100);
        nav->SetBGClr(0x003C2B1E);
        const char16_t* items[] = {u"Device search", u"IP settings", u"Configuration", u"Upgrade", u"Password reset",
                                   u"Templates", u"Other tools"};
        int y = 18;
        int i = 0;
        for (const char16_t* text : items) {
            if (i == 0) {
                CSFView* mark = CreateSFView(nullptr);
                mark->Create(nullptr, u"", WS_VISIBLE, RECT{0, y - 7, 177, y + 27}, static_cast<CSFQTView*>(nav), 4190);
                mark->SetBGClr(0x004E3A2A);
                CSFView* bar = CreateSFView(nullptr);
                bar->Create(nullptr, u"", WS_VISIBLE, RECT{0, y - 7, 2, y + 27}, static_cast<CSFQTView*>(nav), 4191);
                bar->SetBGClr(0x00ED6F2F);
            }
            CSFStatic* item = CreateSFStatic(nullptr);
            item->Create(text, WS_VISIBLE, RECT{24, y, 170, y + 20}, static_cast<CSFQTView*>(nav), 4101 + i);
            item->SetTextColor(i == 0 ? 0xFFFFFF : 0xCBB9A8);
            item->SetTextSize(13);
            y += 42;
            ++i;
        }

        CSFView* page = CreateSFView(nullptr);
        page->Create(nullptr, u"page", WS_VISIBLE, RECT{181, 61, 898, 558}, wnd, 4200);
        page->SetBGClr(0x00F9F5F3);
        void* pageWnd = static_cast<CSFQTView*>(page);
        CSFStatic* heading = CreateSFStatic(nullptr);
        heading->Create(u"Devices on this network", WS_VISIBLE, RECT{24, 20, 400, 44}, pageWnd, 4201);
        heading->SetTextSize(16);
        heading->SetTextBold(1);
        heading->SetTextColor(0x443A2A);
        CSFStatic* sub = CreateSFStatic(nullptr);
        sub->Create(u"Found by the last search: 6 devices, 2 not initialised", WS_VISIBLE, RECT{24, 48, 460, 66},
                    pageWnd, 4202);
        sub->SetTextColor(0x8A776B);
        CSFButton* search = CreateSFButton(this);
        ImageButtonStyle primary = StemButtonSkin(u"primary_button_");
        search->SetSkin(&primary);
        search->Create(u"Search", WS_VISIBLE, RECT{584, 26, 694, 60}, pageWnd, 4203);
        search->SetTextColor(0xFFFFFF);
        CSFButton* init = CreateSFButton(this);
        ImageButtonStyle secondary = StemButtonSkin(u"secondary_button_");
        init->SetSkin(&secondary);
        init->Create(u"Initialise", WS_VISIBLE, RECT{464, 26, 574, 60}, pageWnd, 4204);

        CSFListCtrl* list = CreateSFListCtrl(this);
        ListCtrlStyle ls;
        ls.evenRowColor = u"FFFFFF";
        ls.oddRowColor = u"F6F8FB";
        ls.itemTextColor = u"2A3444";
        ls.successTextColor = u"1F9D55";
        ls.failTextColor = u"C2410C";
        ls.headerHeight = 34;
        ls.rowHeight = 34;
        list->SetSkin(&ls);
        list->Create(WS_VISIBLE, RECT{24, 80, 694, 480}, pageWnd, 4205, false);
        const char16_t* columns[] = {u"Name", u"Type", u"IP address", u"MAC address", u"Version", u"State"};
        int widths[] = {130, 110, 110, 130, 90, 80};
        for (int c = 0; c < 6; ++c) list->InsertColumnNew(c, columns[c], widths[c]);
        const char16_t* rows[][6] = {
            {u"Front door", u"Door station", u"192.168.1.108", u"3C:EF:8C:12:0A:41", u"4.300.1", u"Ready"},
            {u"Lobby dome", u"Speed dome", u"192.168.1.121", u"3C:EF:8C:12:0B:07", u"2.840.0", u"Ready"},
            {u"Garage NVR", u"Recorder", u"192.168.1.30", u"3C:EF:8C:09:31:9C", u"4.001.2", u"Ready"},
            {u"Unit 3 panel", u"Indoor monitor", u"192.168.1.64", u"3C:EF:8C:2A:77:10", u"4.500.0", u"Ready"},
            {u"Camera 12", u"IP camera", u"192.168.1.108", u"3C:EF:8C:31:02:5E", u"2.880.3", u"Not initialised"},
            {u"Camera 13", u"IP camera", u"192.168.1.108", u"3C:EF:8C:31:02:61", u"2.880.3", u"Not initialised"}};
        int r = 0;
        for (auto& row : rows) {
            list->InsertItem(r, row[0]);
            for (int c = 1; c < 5; ++c) list->SetItemText(r, c, row[c]);
            list->SetItemTextColor(r, 5, row[5], row[5][0] == u'R');
            ++r;
        }
        (void)win;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString runtime = QStringLiteral(QUILLON_RUNTIME_DIR);
    const QString outDir = QCoreApplication::applicationDirPath();
    QDir::setCurrent(runtime);  // style sheets name pictures under ./Resource/
    SetSFResourcePath((runtime + QStringLiteral("/Resource/")).toStdU16String().c_str());
    QFile css(runtime + QStringLiteral("/Config/StyleSheet.css"));
    if (!css.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "style sheet missing\n");
        return 1;
    }
    app.setStyleSheet(QString::fromUtf8(css.readAll()));

    DemoDialog page;
    CSFDialog* dlg = CreateSFDialog(&page, nullptr, 0);
    page.dlg = dlg;
    DialogStyle style;
    StandardFrame(style);
    dlg->SetSkin(&style);
    dlg->MoveWindow(0, 0, 720, 418);
    dlg->Create(u"Device settings", nullptr);
    dlg->ShowWindow(1);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();

    // The busy animation decodes with all its frames.
    QMovie* movie = static_cast<CSFQTPictureEx*>(page.busy)->GetMovie();
    bool animated = movie->isValid() && movie->frameCount() == 12;
    if (!animated) std::fprintf(stderr, "loading.gif: valid %d, %d frames\n", movie->isValid(), movie->frameCount());

    auto* q = static_cast<CSFQTDialog*>(dlg);
    QImage shot = q->grab().toImage();
    QString path = outDir + QStringLiteral("/demo.png");
    bool saved = shot.save(path, "PNG");
    std::printf("demo screenshot: %s\n", qPrintable(path));
    // The frame must be drawn: the title bar is dark, the body light.
    bool framed = q->HasFramePicture() && qGray(shot.pixel(200, 20)) < 90 && qGray(shot.pixel(200, 200)) > 200;
    DestroySFDialog(dlg);

    MainFrame frame;
    CSFDialog* win = CreateSFMainWindow(&frame, nullptr);
    DialogStyle mainStyle;
    mainStyle.frameImage = u"FrameMain.png";
    mainStyle.backgroundImage = u"bgColorMain.png";
    mainStyle.backgroundMode = u"tile";
    mainStyle.backgroundColor = u"000000";
    mainStyle.frameTopLeft = u"0,0,10,1";
    mainStyle.frameTop = u"30,0,1,1";
    mainStyle.frameTopRight = u"138,0,10,1";
    mainStyle.frameLeftTop = mainStyle.frameLeft = mainStyle.frameLeftBottom = u"0,65,1,1";
    mainStyle.frameBottomLeft = u"0,139,10,1";
    mainStyle.frameBottom = u"10,139,30,1";
    mainStyle.frameBottomRight = u"138,139,10,1";
    mainStyle.frameRightTop = mainStyle.frameRight = mainStyle.frameRightBottom = u"147,65,1,1";
    mainStyle.titleRect = u"0,0,1000,60";
    win->SetSkin(&mainStyle);
    win->MoveWindow(0, 0, 900, 560);
    win->Create(u"", nullptr);
    frame.Build(win);
    win->ShowWindow(1);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QImage mainShot = static_cast<CSFQTMainWindow*>(win)->grab().toImage();
    bool mainSaved = mainShot.save(outDir + QStringLiteral("/demo_main.png"), "PNG");
    delete win;
    return saved && mainSaved && framed && animated ? 0 : 1;
}
