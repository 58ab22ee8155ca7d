#include "devicelist/ui/DetialsDlgEventImp.h"
#include "base/SFStreamConvert.h"
#include "devicerecord/DeviceInfo.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/SkinnedControls.h"
#include <cstdio>

std::shared_ptr<CDetialsDlgEventImp> CreateDetialsDlgEventImp(const std::shared_ptr<ISFViewEvent>& page)
{
    auto dialog = std::make_shared<CDetialsDlgEventImp>(page);
    dialog->CreateDlg();
    return dialog;
}

CDetialsDlgEventImp::CDetialsDlgEventImp(std::weak_ptr<ISFViewEvent> page) : m_pPage(std::move(page)) {}

CDetialsDlgEventImp::~CDetialsDlgEventImp()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

void CDetialsDlgEventImp::CreateDlg()
{
    auto page = m_pPage.lock();
    void* parent = page ? page->GetUIWnd() : nullptr;
    m_pDialog = CreateFramedDialog(this, parent, u"Details", 600, 450);
}

int CDetialsDlgEventImp::OnInitDialog(int first)
{
    if (!first)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    const char16_t* labels[] = {u"Type",   u"Model",      u"Port",    u"MAC",       u"Subnet",
                                u"Gateway", u"Serial No.", u"Version", u"Build Date"};
    for (int row = 0; row < 9; ++row) {
        const int y = 80 + 40 * row;
        m_pLabels[row] = CreateSFStatic(nullptr);
        m_pLabels[row]->Create(GetLangText(labels[row]), WS_VISIBLE, RECT{100, y, 200, y + 20}, wnd, 0);
        m_pLabels[row]->SetTextAlignFlag(0);
        m_pValues[row] = CreateSFEditCtrl(nullptr, 1);
        m_pValues[row]->Create(WS_VISIBLE, RECT{250, y, 550, y + 20}, wnd, 0, false, 0);
        m_pValues[row]->SetReadOnly(1);
        m_pValues[row]->SetObjectName(u"Detail");
    }
    m_pBtnClose = CreateCloseButton(2, wnd, this, 600);
    return 1;
}

void CDetialsDlgEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if ((key == 27 || key == 13) && m_pDialog)
        m_pDialog->MFCCancel();
}

std::string CDetialsDlgEventImp::FormatBuildDate(uint32_t buildDate)
{
    if (buildDate == 0)
        return std::string();
    char text[32] = {0};
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", static_cast<int>(buildDate >> 16),
                  static_cast<int>((buildDate >> 8) & 0xFF), static_cast<int>(buildDate & 0xFF));
    return text;
}

void CDetialsDlgEventImp::SetDeviceInfo(const SearchDeviceRecord* r, uint32_t buildDate)
{
    if (!r || !m_pValues[0])
        return;
    const std::string longModel = FixedText(r->detailTypeLong);
    const std::string model = longModel.size() >= 32 ? longModel : FixedText(r->detailType);
    std::string version = FixedText(r->version);
    if (!version.empty() && version[0] != 'V' && version[0] != 'v')
        version = "V" + version;
    const std::string values[9] = {GetDeviceTypeName(FixedText(r->deviceType), model),
                                   model,
                                   std::to_string(r->port),
                                   FixedText(r->mac),
                                   FixedText(r->subnetMask),
                                   FixedText(r->gateway),
                                   FixedText(r->serialNumber),
                                   version,
                                   FormatBuildDate(buildDate)};
    for (int row = 0; row < 9; ++row)
        m_pValues[row]->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(values[row]).c_str());
}

std::u16string CDetialsDlgEventImp::GetValueText(int row) const
{
    if (row < 0 || row >= 9 || !m_pValues[row])
        return std::u16string();
    char16_t buffer[256] = {0};
    m_pValues[row]->GetWindowTextW(buffer, 256);
    buffer[255] = 0;
    return buffer;
}
