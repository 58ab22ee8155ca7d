#include "sysconfig/ui/SysCertPanel.h"

#include "excel/Gb28181Workbook.h"
#include "excel/SaveToExcel.h"
#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"
#include "helper/ui/TemplateSaveDialog.h"
#include "sysconfig/CertFileScan.h"
#include "sysconfig/SysCertRecords.h"
#include "sysconfig/SysConfigTypes.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWidgetFacade.h"
#include "widgets/SFWindowStyles.h"

#include <QString>
#include <QStringList>

namespace {

// The first row of each section, and the distance between rows.
const int kTop = 75;
const int kStep = 46;

} // namespace

CSysCertPanel::CSysCertPanel(StartFn start, void* pageWindow) : m_start(std::move(start)), m_pPageWnd(pageWindow)
{
    m_choose = [this](ChooseKind kind, std::u16string* path) {
        char16_t buffer[1024] = {};
        int chosen = 0;
        if (kind == CHOOSE_TEMPLATE_SAVE)
            return ChooseTemplateSavePath(u"GB28181_Templet", m_pPageWnd, path);
        if (kind == CHOOSE_FOLDER) {
            SF_FOLDER_RESULT folder = {};
            chosen = ShowSFFileDialog(&folder, nullptr, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, m_pPageWnd);
            if (chosen)
                *path = folder.szFolder;
            return chosen != 0 && !path->empty();
        }
        const char16_t* filter = kind == CHOOSE_WORKBOOK ? u"Excel files (*.xlsx)"
                                 : kind == CHOOSE_REVOCATION_LIST
                                     ? u"Revocation lists (*.crl *.pem *.der);;All files (*)"
                                     : u"Certificates (*.pem *.cer *.der *.crt);;All files (*)";
        chosen = ShowSFFileDialogEx(0, buffer, 1024, 1, nullptr, nullptr, nullptr, nullptr,
                                    kind == CHOOSE_CERTIFICATES ? 0x200 : 0, filter, nullptr, m_pPageWnd);
        if (chosen)
            *path = buffer;
        return chosen != 0 && !path->empty();
    };
}

CSFStatic* CSysCertPanel::CreateLabel(const char16_t* text)
{
    CSFStatic* label = CreateSFStatic(this);
    label->Create(GetLangText(text), kStyleVisibleTabStop, RECT{0, 0, 150, 24}, m_pPageWnd,
                  static_cast<unsigned int>(-1));
    label->SetTextAlignFlag(0x24);
    label->SetTextColor(kTextGrey33);
    label->SetTextSize(12);
    return label;
}

CSFButton* CSysCertPanel::CreateButton(const char16_t* text, int id)
{
    CSFButton* button = CreateStyledButton(GetLangText(text), static_cast<unsigned int>(id), m_pPageWnd, this, 1);
    ImageButtonStyle skin = StemButtonSkin(u"secondary_button_");
    button->SetSkin(&skin);
    button->SetTextColor(kTextGrey33);
    return button;
}

void CSysCertPanel::Create()
{
    while (CreatePart()) {
    }
    Show(SECTION_NONE);
}

bool CSysCertPanel::CreatePart()
{
    const int part = m_nPartsMade;
    if (part > ROW_COUNT + 1)
        return false;
    ++m_nPartsMade;
    if (part == 0) {
        m_pGbLabel = CreateLabel(u"GB28181 Template");
        m_pGbPath = CreateEditCtrl(u"", kFirstId, m_pPageWnd, this);
        m_pGbBrowse = CreateButton(u"...", kFirstId + 1);
        m_pGbImport = CreateButton(u"GB28181 Configure", kFirstId + 2);
        m_pGbDownload = CreateButton(u"Download Template", kFirstId + 4);
        m_pGbHint = CreateSFStatic(this);
        m_pGbHint->Create(GetLangText(u"One row per device: its IP address, then the settings of up to two servers."),
                          kStyleVisibleTabStop, RECT{0, 0, 600, 24}, m_pPageWnd, static_cast<unsigned int>(-1));
        m_pGbHint->SetTextAlignFlag(0x24);
        m_pGbHint->SetTextColor(kTextGrey99);
        m_pGbHint->SetTextSize(11);
        // Hidden until the whole panel is laid out, also between the parts.
        for (CSFStatic* c : {m_pGbLabel, m_pGbHint})
            c->ShowWindow(0);
        m_pGbPath->ShowWindow(0);
        for (CSFButton* b : {m_pGbBrowse, m_pGbImport, m_pGbDownload})
            b->ShowWindow(0);
        return true;
    }
    if (part <= ROW_COUNT) {
        const struct
        {
            const char16_t* label;
            const char16_t* action;
            int operation;
            ChooseKind choose;
        } rows[ROW_COUNT] = {
            {u"Export Request", u"Export", SYSCONFIG_EXPORT_REQUEST, CHOOSE_FOLDER},
            {u"CA Certificate", u"Import", SYSCONFIG_IMPORT_CA, CHOOSE_CERTIFICATE},
            {u"Revocation List", u"Import", SYSCONFIG_IMPORT_CRL, CHOOSE_REVOCATION_LIST},
            {u"User Certificate", u"Import", SYSCONFIG_IMPORT_USER_CERT, CHOOSE_CERTIFICATE},
            {u"Identification Certificate", u"Import", SYSCONFIG_IMPORT_IDENTIFICATION, CHOOSE_FOLDER},
            {u"Encryption Certificate", u"Import", SYSCONFIG_IMPORT_ENCRYPTION, CHOOSE_FOLDER},
            {u"Remote Certificate", u"Import", SYSCONFIG_IMPORT_REMOTE_CERT, CHOOSE_CERTIFICATES},
            {u"Certificate List", u"Import", SYSCONFIG_IMPORT_CERT_LIST, CHOOSE_CERTIFICATES},
        };
        const int i = part - 1;
        RowControls& r = m_rows[i];
        const int id = kFirstId + 10 + i * 3;
        r.label = CreateLabel(rows[i].label);
        r.edit = CreateEditCtrl(u"", static_cast<unsigned int>(id), m_pPageWnd, this);
        r.browse = CreateButton(u"...", id + 1);
        r.action = CreateButton(rows[i].action, id + 2);
        r.operation = rows[i].operation;
        r.choose = rows[i].choose;
        r.label->ShowWindow(0);
        r.edit->ShowWindow(0);
        r.browse->ShowWindow(0);
        r.action->ShowWindow(0);
        return true;
    }
    m_pRequestKind = CreateComboBox(static_cast<unsigned int>(kFirstId + 3),
                                    QStringList{QString::fromStdU16String(GetLangTextString(u"Public")),
                                                QString::fromStdU16String(GetLangTextString(u"Private"))},
                                    m_pPageWnd, this, 0);
    m_pRequestKind->ShowWindow(0);
    for (int i = 0; i < 2; ++i) {
        CSFStatic* line = CreateSFStatic(this);
        line->Create(u"", kStyleChildVisible, RECT{0, 0, 1, 1}, m_pPageWnd, static_cast<unsigned int>(-1));
        line->SetBgColor(0xE3E7ED, 1);
        line->ShowWindow(0);
        m_separators.push_back(line);
    }
    return false;
}

void CSysCertPanel::Layout(int width)
{
    if (!m_pGbPath)
        return;
    // The controls lie in the page's coordinates, right of the tree.
    const int right = width + 198;
    PlaceLTRB(m_pGbLabel, RECT{246, kTop, 396, kTop + 34});
    PlaceLTRB(m_pGbPath, RECT{400, kTop, 820, kTop + 34});
    PlaceLTRB(m_pGbBrowse, RECT{828, kTop, 876, kTop + 34});
    PlaceLTRB(m_pGbImport, RECT{246, kTop + 60, 404, kTop + 94});
    PlaceLTRB(m_pGbDownload, RECT{416, kTop + 60, 574, kTop + 94});
    PlaceLTRB(m_pGbHint, RECT{246, kTop + 36, 876, kTop + 58});
    for (int i = 0; i < ROW_COUNT; ++i) {
        // The request row has the public/private choice before its folder.
        const int top = kTop + i * kStep + (i > ROW_REQUEST ? 14 : 0);
        RowControls& r = m_rows[i];
        PlaceLTRB(r.label, RECT{246, top, 436, top + 34});
        PlaceLTRB(r.edit, RECT{i == ROW_REQUEST ? 548 : 440, top, 820, top + 34});
        PlaceLTRB(r.browse, RECT{828, top, 876, top + 34});
        PlaceLTRB(r.action, RECT{928, top, 1016, top + 34});
    }
    PlaceLTRB(m_pRequestKind, RECT{440, kTop + 4, 540, kTop + 30});
    PlaceLTRB(m_separators[0], RECT{246, kTop + kStep - 2, right, kTop + kStep - 1});
    PlaceLTRB(m_separators[1], RECT{222, 504, width + 222, 505});
}

void CSysCertPanel::Show(int section)
{
    m_nSection = section;
    const int gb = section == SECTION_GB28181, cert = section == SECTION_CERTIFICATE;
    for (CSFStatic* c : {m_pGbLabel, m_pGbHint})
        c->ShowWindow(gb);
    m_pGbPath->ShowWindow(gb);
    m_pGbBrowse->ShowWindow(gb);
    m_pGbImport->ShowWindow(gb);
    m_pGbDownload->ShowWindow(gb);
    for (RowControls& r : m_rows) {
        r.label->ShowWindow(cert);
        r.edit->ShowWindow(cert);
        r.browse->ShowWindow(cert);
        r.action->ShowWindow(cert);
    }
    m_pRequestKind->ShowWindow(cert);
    m_separators[0]->ShowWindow(cert);
    m_separators[1]->ShowWindow(gb || cert);
}

std::string CSysCertPanel::Text(CSFEditCtrl* edit)
{
    char16_t text[4096] = {};
    if (edit)
        edit->GetWindowTextW(text, 4096);
    return QString::fromStdU16String(text).trimmed().toStdString();
}

void CSysCertPanel::Browse(CSFEditCtrl* edit, ChooseKind kind)
{
    std::u16string path;
    if (m_choose && m_choose(kind, &path))
        edit->SetWindowTextW(path.c_str());
}

void CSysCertPanel::BTN_OnClicked(int id)
{
    if (id == kFirstId + 1) {
        Browse(m_pGbPath, CHOOSE_WORKBOOK);
        return;
    }
    if (id == kFirstId + 2) {
        m_start(SYSCONFIG_GB28181);
        return;
    }
    if (id == kFirstId + 4) {
        DownloadTemplate();
        return;
    }
    for (int i = 0; i < ROW_COUNT; ++i) {
        const int first = kFirstId + 10 + i * 3;
        if (id == first + 1)
            Browse(m_rows[i].edit, m_rows[i].choose);
        else if (id == first + 2)
            m_start(m_rows[i].operation);
    }
}

void CSysCertPanel::DownloadTemplate()
{
    std::u16string chosen;
    if (!m_choose || !m_choose(CHOOSE_TEMPLATE_SAVE, &chosen))
        return;
    std::string path = QString::fromStdU16String(chosen).toStdString();
    if (path.find(".xlsx") == std::string::npos)
        path += ".xlsx";
    CSaveToExcel book(false);
    const bool saved = book.OpenExcel(path) && CGb28181Sheet(book).WriteGB28181Template() && book.SaveAs(path);
    book.CloseExcel();
    if (saved)
        m_pGbPath->SetWindowTextW(QString::fromStdString(path).toStdU16String().c_str());
    if (m_message)
        m_message(saved ? u"Templet download succeed." : u"Templet download failed.", u"Attention");
}

bool CSysCertPanel::GetGB28181Settings(Gb28181TemplateMap* rows, const char16_t** failure, std::string* detail)
{
    const std::string path = Text(m_pGbPath);
    if (path.empty()) {
        *failure = u"Path is null.";
        return false;
    }
    CSaveToExcel book(false);
    if (!book.OpenExcel(path)) {
        *failure = u"Open Excel failed.";
        if (detail)
            *detail = book.LastError();
        return false;
    }
    // Rows without both servers' SIP server ID and device ID are left out.
    CGb28181Sheet(book).ReadGB28181Template(*rows, true);
    book.CloseExcel();
    // A number where a text belongs may not be what was typed: nothing is set.
    if (!book.RefusedCell().empty()) {
        m_gbRefusedCell = QString::fromStdString(book.RefusedCell()).toStdU16String();
        *failure = m_gbRefusedCell.c_str();
        return false;
    }
    if (book.ListTooLong()) {
        *failure = u"The sheet holds more than 10000 device rows; split it into several workbooks.";
        return false;
    }
    return true;
}

void CSysCertPanel::GetExportCertRequestParam(int32_t* choice, int32_t* isPrivate, std::string* folder)
{
    const int selected = m_pRequestKind ? m_pRequestKind->GetCurSel() : 0;
    *choice = selected + 1;
    *isPrivate = selected == 1 ? CERT_REQUEST_PRIVATE : CERT_REQUEST_PUBLIC;
    *folder = Text(m_rows[ROW_REQUEST].edit);
}

bool CSysCertPanel::GetCertFileMap(int operation, std::map<std::string, std::string>* files, const char16_t** failure)
{
    const std::string folder =
        Text(m_rows[operation == SYSCONFIG_IMPORT_IDENTIFICATION ? ROW_IDENTIFICATION : ROW_ENCRYPTION].edit);
    if (!ScanCertificateFolder(folder, files)) {
        *failure = u"Analyze Certificate failed.";
        return false;
    }
    return true;
}

bool CSysCertPanel::GetRemoteCertFiles(int operation, std::vector<std::string>* files, const char16_t** failure)
{
    const std::string text = Text(m_rows[operation == SYSCONFIG_IMPORT_CERT_LIST ? ROW_CERT_LIST : ROW_REMOTE].edit);
    if (text.empty()) {
        *failure = u"Path is null.";
        return false;
    }
    for (const QString& part : QString::fromStdString(text).split(';', Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            files->push_back(trimmed.toStdString());
    }
    return !files->empty();
}
