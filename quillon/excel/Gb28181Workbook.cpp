// The GB28181 template workbook: the template the user downloads and fills
// in, and the reader that turns the filled rows into per-device settings.
#include "excel/Gb28181Workbook.h"

#include "base/SFStreamConvert.h"

#include "excel/CellText.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"

#include <cstring>

using namespace excel_text;

namespace {

const char* const kServerColumns[19] = {
    "Enable",     "SipSvrId",      "Domain",         "SipSvrIp",        "DeviceId",        "Password",  "LocalSipPort",
    "SipSvrPort", "SipRegExpires", "RegInterval",    "KeepAliveCircle", "MaxTimeoutTimes", "CivilCode", "IntervideoID",
    "ChannelId",  "AlarmLevel",    "AlarmChannelId", "AlarmLevel",      "AudioOutPutChnId"};

const char* const kEnableNote = "0:\xe6\xa8\xa1\xe5\x9d\x97\xe5\x85\xb3\xe9\x97\xad; "
                                "1:GB28181\xe6\x8e\xa5\xe5\x85\xa5; 2:GB35114\xe6\x8e\xa5\xe5\x85\xa5";

// Samples of one server block; a leading apostrophe enters the rest as text.
const char* const kServerSamples[19] = {"",
                                        "'34020000002000000001",
                                        "'3402000000",
                                        "192.168.1.200",
                                        "'34020000001110000001",
                                        "'90817263",
                                        "5060",
                                        "5060",
                                        "3600",
                                        "60",
                                        "60",
                                        "3",
                                        "'340200",
                                        "'000001000",
                                        "'34020000001310000001",
                                        "1",
                                        "'34020000001340000001",
                                        "1",
                                        "'34020000001370000001"};

void PutSample(spreadsheet::Worksheet& sheet, int column, const std::string& sample)
{
    if (!sample.empty() && sample[0] == '\'') {
        sheet.SetText(2, column, sample.substr(1));
        return;
    }
    char* end = nullptr;
    const double n = std::strtod(sample.c_str(), &end);
    if (!sample.empty() && *end == 0)
        sheet.SetNumber(2, column, n);
    else if (sample == "TRUE")
        sheet.SetBool(2, column, true);
    else
        sheet.SetText(2, column, sample);
}

} // namespace

bool CGb28181Sheet::WriteGB28181Template()
{
    spreadsheet::Workbook* book = m_session.Book();
    if (!book)
        return false;
    m_session.SetSheet(book->ActiveSheet());
    if (!m_session.Sheet())
        return true;
    spreadsheet::Worksheet& sheet = *m_session.Sheet();
    auto header = [&](int column, const std::string& key) {
        sheet.SetText(1, column, SF_SOFT_BASE::WideToUtf8(GetLangTextString(SF_SOFT_BASE::Utf8ToWide(key).c_str())));
    };
    header(1, "IP");
    header(2, "AllEnable");
    PutSample(sheet, 1, "192.168.1.108");
    PutSample(sheet, 2, "TRUE");
    const int noteStyle = book->AddFontStyle(true, 0x386698);
    // The address and, in each server block, the IDs, domain, server address
    // and password are texts: a typed "0012" or ID of 20 digits stays as typed.
    std::vector<int> textColumns = {1};
    for (int block = 0; block < 2; ++block)
        for (int k : {1, 2, 3, 4, 5, 12, 13, 14, 16, 18})
            textColumns.push_back(3 + block * 19 + k);
    const int textStyle = TextColumns(*book, sheet, textColumns);
    for (int block = 0; block < 2; ++block) {
        const int base = 3 + block * 19;
        const std::string prefix = block == 0 ? "Server1-" : "Server2-";
        for (int k = 0; k < 19; ++k) {
            header(base + k, prefix + kServerColumns[k]);
            // The second server's password sample is a plain value.
            PutSample(sheet, base + k, k == 0 ? kEnableNote : (block == 1 && k == 5) ? "90817263" : kServerSamples[k]);
        }
        sheet.SetStyle(2, base, noteStyle);
    }
    for (int column : textColumns) {
        sheet.SetStyle(1, column, textStyle);
        sheet.SetStyle(2, column, textStyle);
    }
    sheet.AutoFitColumns(1, 40);
    m_session.SetSheet(nullptr);
    return true;
}

void CGb28181Sheet::ReadGB28181Template(Gb28181TemplateMap& rows, bool skipIncomplete)
{
    m_session.SetListTooLong(false);
    m_session.SetSheet(m_session.Book() ? m_session.Book()->ActiveSheet() : nullptr);
    if (!m_session.Sheet())
        return;
    spreadsheet::Worksheet& sheet = *m_session.Sheet();
    std::vector<int> sheetRows = m_session.ListRows(sheet, kMaxTemplateRows);
    // A template for more devices than a run takes is refused whole.
    if (m_session.ListTooLong())
        sheetRows.clear();
    {
        for (int row : sheetRows) {
            GB28181_TEMPLATE_INFO info;
            std::memset(&info, 0, sizeof info);
            char key[16] = {0};
            // Every text of a platform's row (identities, domain, password) reaches the device whole.
            auto text = [&](int column) { return m_session.CredentialCellText(sheet, row, column); };
            auto number = [&](int column) {
                return m_session.RefusedFormula(sheet, row, column) ? 0 : CellInt(sheet.Cell(row, column));
            };
            PutText(key, text(1));
            // The switch takes 0/1/TRUE/FALSE only: "N" or "off" is no "on".
            info.AllEnable = m_session.SwitchCell(sheet, row, 2);
            for (int block = 0; block < 2; ++block) {
                GB28181_SERVER_TEMPLATE& s = info.Server[block];
                const int c = 3 + block * 19;
                // Module off, GB28181 or GB35114 access: nothing else is taken.
                s.Enable = m_session.ChoiceCell(sheet, row, c, GB_ACCESS_GB35114);
                PutText(s.SipSvrId, text(c + 1));
                PutText(s.Domain, text(c + 2));
                PutText(s.SipSvrIp, text(c + 3));
                PutText(s.DeviceId, text(c + 4));
                PutText(s.Password, text(c + 5));
                s.LocalSipPort = static_cast<uint16_t>(m_session.PortCell(sheet, row, c + 6));
                s.SipSvrPort = static_cast<uint16_t>(m_session.PortCell(sheet, row, c + 7));
                s.SipRegExpires = number(c + 8);
                s.RegInterval = number(c + 9);
                s.KeepAliveCircle = number(c + 10);
                s.MaxTimeoutTimes = number(c + 11);
                PutText(s.CivilCode, text(c + 12));
                PutText(s.IntervideoID, text(c + 13));
                PutText(s.ChannelId, text(c + 14));
                s.AlarmLevel = number(c + 15);
                PutText(s.AlarmChannelId, text(c + 16));
                s.AlarmChannelLevel = number(c + 17);
                PutText(s.AudioOutPutChnId, text(c + 18));
            }
            auto incomplete = [](const GB28181_SERVER_TEMPLATE& s) { return !s.SipSvrId[0] || !s.DeviceId[0]; };
            if (skipIncomplete && (incomplete(info.Server[0]) || incomplete(info.Server[1])))
                continue;
            rows[key] = info;
        }
    }
    m_session.SetSheet(nullptr);
}
