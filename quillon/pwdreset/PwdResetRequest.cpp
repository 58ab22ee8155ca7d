#include "pwdreset/PwdResetRequest.h"
#include "base/SFFixedText.h"
#include "helper/LangText.h"
#include "helper/ProgramDir.h"
#include "safefile/SFSafeFile.h"
#include "security/ResetRequestFile.h"
#include "security/RstInfoXml.h"
#include "security/WipeSecret.h"
#include <QNetworkInterface>
#include <QString>
#include <cstring>
#include <memory>

namespace {
const char* const kRequestVersion = "21102800";

} // namespace

std::string ResetRequestCertPath() { return GetProgramDirUtf8() + "/Encrypt.cer"; }

int ExportResetRequest(const std::vector<std::string>& descriptions, const std::string& path,
                       const std::string& certPath, const std::string& localIp, const std::string& localMac)
{
    if (descriptions.size() > static_cast<size_t>(RSTINFO_MAX_DEVICES))
        return kResetRequestTooMany;
    if (descriptions.empty())
        return RESET_REQUEST_EMPTY;
    RSTINFO_RECORD record;
    std::memset(&record, 0, sizeof(record));
    CopyFixedUtf8(record.szStyle, "1");
    CopyFixedUtf8(record.szIp, localIp);
    CopyFixedUtf8(record.szMac, localMac);
    std::vector<std::string> texts;
    texts.reserve(descriptions.size());
    for (const std::string& d : descriptions)
        texts.push_back(d.substr(0, RSTINFO_DEVICE_TEXT_SIZE - 1));
    record.nCount = static_cast<int>(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        record.pDevice[i] = texts[i].c_str();
    std::string plain = CRstInfoXml::ToText(record);
    for (auto& t : texts)
        WipeSecret(t);
    std::string file;
    int result = EncryptResetRequest(plain, certPath.c_str(), kRequestVersion, record.nCount, file);
    WipeSecret(plain);
    if (result != RESET_REQUEST_OK)
        return result;
    // Written to a temporary file beside the target and renamed over it.
    if (!SF_SOFT_BASE::ReplaceFileContents(path, file, 0600))
        return RESET_REQUEST_WRITE_FAILED;
    return 0;
}

ResetImportResult ImportResetResult(const std::string& path, ResetCodeMap& codes, std::string& createTime)
{
    CRstInfoXml xml(path);
    if (xml.LoadFault() == SF_SOFT_BASE::ReadFault::TooLarge || xml.LoadFault() == SF_SOFT_BASE::ReadFault::NotRegular)
        return RESET_IMPORT_TOO_LARGE;
    if (!xml.CheckFormat())
        return RESET_IMPORT_BAD_FORMAT;
    if (!xml.Read(codes, createTime))
        return RESET_IMPORT_READ_FAILED;
    return RESET_IMPORT_OK;
}

void GetLocalAddresses(std::string& ip, std::string& mac)
{
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && a != QHostAddress(QHostAddress::AnyIPv4) &&
            !a.isLoopback())
            ip = a.toString().toStdString();
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning) &&
            !(flags & QNetworkInterface::IsLoopBack)) {
            mac = i.hardwareAddress().toStdString();
            break;
        }
    }
}

const char16_t* PwdResetResultKey(PWDRESET_ERROR code)
{
    static const char16_t* const texts[] = {
        u"PwdReset Success",
        u"System error",
        u"Data encryption failed",
        u"The new password does not comply",
        u"Security code error",
        u"Time out",
        u"The password reset is closed",
        u"Cannot find the device with SN",
        u"Security code expiration",
        u"Failed to check security code, you can use local GUI to reset the password",
        u"Failed to check security code, you can use app or tollerin to reset the password",
        u"Failed to check security code, you can use web to reset the password",
        u"Failed to generate security code",
        u"Failed to get contact information",
        u"Failed to get QR code information",
        u"Cannot reset the uninitialized device",
        u"This contact information is not supported",
        u"The client response time out",
        u"Too many attempts, no check",
        u"Security code does not match cell phone number",
    };
    if (code == -1)
        return u"Unknown error";
    if (code >= 0 && code < static_cast<PWDRESET_ERROR>(sizeof(texts) / sizeof(texts[0])))
        return texts[code];
    return u"Login failed.";
}

std::u16string DescriptionSummaryText(int selected, int collected)
{
    return GetLangTextString(u"All of ") + QString::number(selected).toStdU16String() +
           GetLangTextString(u" devices, ") + QString::number(collected).toStdU16String() +
           GetLangTextString(u" devices get description succeed.");
}
