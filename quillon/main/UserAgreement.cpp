#include "main/UserAgreement.h"

#include "helper/LangText.h"
#include "safefile/SFBoundedRead.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>

std::u16string PolicyDocumentName(const char16_t* key, const char16_t* defaultName)
{
    std::u16string name = GetLangTextString(key);
    if (name.empty() || name == key)
        return defaultName;
    return name;
}

UserAgreement::UserAgreement(const QString& filePath)
{
    m_strFilePath = filePath.isEmpty() ? QStringLiteral("%1/%2").arg(QDir::currentPath(), m_strFileName) : filePath;
}

PolicyDlgEventImp* UserAgreement::GetTermsDialog() const
{
    if (!m_termsDlg)
        m_termsDlg = std::make_shared<PolicyDlgEventImp>(
            u"Software License Agreement", PolicyDocumentName(u"com.SoftWareLicense", u"SoftwareLicense.txt"));
    return m_termsDlg.get();
}

PolicyDlgEventImp* UserAgreement::GetPrivacyDialog() const
{
    if (!m_privacyDlg)
        m_privacyDlg = std::make_shared<PolicyDlgEventImp>(
            u"Privacy policy", PolicyDocumentName(u"com.PrivacyPolicy", u"PrivacyPolicy.txt"));
    return m_privacyDlg.get();
}

UserAgreement::~UserAgreement() = default;

bool UserAgreement::CheckAgreement()
{
    return CheckTerms() && CheckPrivacy();
}

bool UserAgreement::CheckTerms()
{
    const auto values = ReadSettings();
    auto it = values.find(m_strLicenseeKey);
    if (it != values.end() && it->second)
        return true;
    return GetTermsDialog()->RunModal();
}

bool UserAgreement::CheckPrivacy()
{
    const auto values = ReadSettings();
    auto it = values.find(m_strPrivateKey);
    const bool accepted = (it != values.end() && it->second) || GetPrivacyDialog()->RunModal();
    // Every write syncs the file to disk: one write, and none on a start that
    // finds both answers recorded already.
    const std::map<QString, bool> answers{{m_strPrivateKey, accepted}, {m_strLicenseeKey, accepted}};
    const bool recorded = std::all_of(answers.begin(), answers.end(), [&values](const auto& answer) {
        auto found = values.find(answer.first);
        return found != values.end() && found->second == answer.second;
    });
    if (!recorded)
        WriteSettings(answers);
    return accepted;
}

std::map<QString, bool> UserAgreement::ReadSettings() const
{
    std::map<QString, bool> values;
    if (!FileUsable())
        return values;
    QSettings settings(m_strFilePath, QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        values[key] = settings.value(key).toBool();
    return values;
}

void UserAgreement::WriteSettings(const std::map<QString, bool>& values) const
{
    if (!FileUsable())
        return;
    QSettings settings(m_strFilePath, QSettings::IniFormat);
    for (const auto& entry : values)
        settings.setValue(entry.first, entry.second);
    settings.sync();
}

bool UserAgreement::FileUsable() const
{
    const SF_SOFT_BASE::ReadFault fault =
        SF_SOFT_BASE::RegularFileFault(QFile::encodeName(m_strFilePath).toStdString());
    return fault == SF_SOFT_BASE::ReadFault::None || fault == SF_SOFT_BASE::ReadFault::Missing;
}
