// The tab strip's "Face Operator" entry (person list, result file, import and
// the person-list template) and its "Password" entry (the two ways into the
// password reset).
#include "excel/CsvResultFile.h"
#include "helper/LangText.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/SkinnedControls.h"
#include "sysconfig/SysConfigTypes.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "sysconfig/ui/SysTabEventImp.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QString>

#include <cerrno>
#include <cstring>

namespace {

std::u16string EditText(CSFEditCtrl* edit)
{
    if (!edit)
        return std::u16string();
    char16_t text[1024] = {};
    edit->GetWindowTextW(text, 1024);
    return QString::fromStdU16String(text).trimmed().toStdU16String();
}

} // namespace

void CSysTabEventImp::CreateFaceResetControls()
{
    auto label = [this](const char16_t* text, int size, unsigned int color) {
        CSFStatic* l = CreateSFStatic(this);
        l->Create(GetLangText(text), kStyleVisibleTabStop, RECT{0, 0, 120, 24}, m_pPageWnd,
                  static_cast<unsigned int>(-1));
        l->SetTextAlignFlag(0x24);
        l->SetTextColor(color);
        l->SetTextSize(size);
        return l;
    };
    m_pFaceListLabel = label(u"Person List", 12, kTextGrey33);
    m_pFaceList = CreateEditCtrl(u"", ID_FACE_LIST, m_pPageWnd, this);
    m_pFaceListBrowse = CreateSecondaryButton(u"Browse", ID_FACE_LIST_BROWSE, false);
    m_pFaceTemplate = CreateSecondaryButton(u"Export Template", ID_FACE_TEMPLATE, true);
    m_pFaceResultLabel = label(u"Result File", 12, kTextGrey33);
    m_pFaceResult = CreateEditCtrl(u"", ID_FACE_RESULT, m_pPageWnd, this);
    m_pFaceResultBrowse = CreateSecondaryButton(u"Browse", ID_FACE_RESULT_BROWSE, false);
    m_pFaceImport = CreateSecondaryButton(u"Import", ID_FACE_IMPORT, false);
    m_pFaceTipLabel = label(u"", 12, kTextGrey99);
    m_pResetTitle = label(u"Password Reset", 14, kTextGrey33);
    m_pResetPassword = CreateSecondaryButton(u"Reset Password", ID_RESET_PASSWORD, true);
    m_pResetImport = CreateSecondaryButton(u"Import Result.xml", ID_RESET_IMPORT, true);
}

void CSysTabEventImp::MoveFaceResetControls(int)
{
    PlaceLTRB(m_pFaceListLabel, RECT{246, 75, 366, 109});
    PlaceLTRB(m_pFaceList, RECT{366, 75, 766, 109});
    PlaceLTRB(m_pFaceListBrowse, RECT{778, 75, 866, 109});
    PlaceLTRB(m_pFaceTemplate, RECT{878, 75, 1036, 109});
    PlaceLTRB(m_pFaceResultLabel, RECT{246, 124, 366, 158});
    PlaceLTRB(m_pFaceResult, RECT{366, 124, 766, 158});
    PlaceLTRB(m_pFaceResultBrowse, RECT{778, 124, 866, 158});
    PlaceLTRB(m_pFaceImport, RECT{366, 178, 454, 212});
    PlaceLTRB(m_pFaceTipLabel, RECT{466, 178, 1036, 212});
    PlaceLTRB(m_pResetTitle, RECT{246, 75, 646, 109});
    PlaceLTRB(m_pResetPassword, RECT{246, 124, 404, 158});
    PlaceLTRB(m_pResetImport, RECT{416, 124, 574, 158});
}

void CSysTabEventImp::ShowFaceResetControls()
{
    const int face = m_nTab == kFaceTab, reset = m_nTab == kPasswordTab;
    for (CSFStatic* s : {m_pFaceListLabel, m_pFaceResultLabel, m_pFaceTipLabel})
        if (s)
            s->ShowWindow(face);
    for (CSFEditCtrl* e : {m_pFaceList, m_pFaceResult})
        if (e)
            e->ShowWindow(face);
    for (CSFButton* b : {m_pFaceListBrowse, m_pFaceTemplate, m_pFaceResultBrowse, m_pFaceImport})
        if (b)
            b->ShowWindow(face);
    if (m_pResetTitle)
        m_pResetTitle->ShowWindow(reset);
    for (CSFButton* b : {m_pResetPassword, m_pResetImport})
        if (b)
            b->ShowWindow(reset);
}

void CSysTabEventImp::SetFaceImportTip(const std::u16string& text)
{
    m_faceTip = text;
    if (m_pFaceTipLabel)
        m_pFaceTipLabel->SetStaticText(text.c_str());
}

std::string CSysTabEventImp::GetFaceResultPath() const
{
    return QString::fromStdU16String(EditText(m_pFaceResult)).toStdString();
}

bool CSysTabEventImp::GetFaceList(std::vector<PersonFaceInfoPtr>* persons) const
{
    persons->clear();
    const std::string path = QString::fromStdU16String(EditText(m_pFaceList)).toStdString();
    return !path.empty() && CCsvResultFile::ReadPersonList(path, *persons);
}

void CSysTabEventImp::ExportPersonListTemplate()
{
    auto page = m_pPage.lock();
    std::u16string chosen;
    if (!page || !page->ChooseCsvFile(true, &chosen))
        return;
    QString path = QString::fromStdU16String(chosen);
    if (!path.endsWith(QLatin1String(".csv")))
        path += QLatin1String(".csv");
    // The name and the folder are checked before anything is written; the check says why it refuses.
    if (!CheckExportPath(path, page->ISFViewEvent::GetUIWnd(), true))
        return;
    CCsvResultFile file(path.toStdString());
    if (!file.WritePersonList() || !file.Close()) {
        const int error = file.Error() ? file.Error() : EIO;
        page->MessageText(GetLangTextString(u"Export File Failed.") + u"\n" + path.toStdU16String() + u": " +
                          QString::fromLocal8Bit(std::strerror(error)).toStdU16String());
        return;
    }
    page->MessageText(path.toStdU16String() + GetLangTextString(u"Export Success."));
}

bool CSysTabEventImp::OnFaceResetButton(int id)
{
    auto page = m_pPage.lock();
    if (!page)
        return false;
    std::u16string path;
    switch (id) {
    case ID_FACE_LIST_BROWSE:
    case ID_FACE_RESULT_BROWSE:
        if (page->ChooseCsvFile(id == ID_FACE_RESULT_BROWSE, &path))
            (id == ID_FACE_LIST_BROWSE ? m_pFaceList : m_pFaceResult)->SetWindowTextW(path.c_str());
        return true;
    case ID_FACE_TEMPLATE:
        ExportPersonListTemplate();
        return true;
    case ID_FACE_IMPORT:
        page->StartOperation(SYSCONFIG_FACE_OPERATOR, false);
        return true;
    case ID_RESET_PASSWORD:
    case ID_RESET_IMPORT:
        page->StartPasswordReset(id == ID_RESET_IMPORT);
        return true;
    default:
        return false;
    }
}
