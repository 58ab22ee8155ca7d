#pragma once
// Acceptance of the user agreement and the privacy policy before the main
// window exists, recorded in "Agreement.ini" beside the program.
#include "main/PolicyDlgEventImp.h"

#include <QString>

#include <map>
#include <memory>

class UserAgreement {
public:
    // filePath: the acceptance file; empty selects "Agreement.ini" in the working folder.
    explicit UserAgreement(const QString& filePath = QString());
    ~UserAgreement();
    UserAgreement(const UserAgreement&) = delete;
    UserAgreement& operator=(const UserAgreement&) = delete;

    // The user agreement, then the privacy policy; false when either is refused.
    bool CheckAgreement();
    bool CheckTerms();
    bool CheckPrivacy();

    std::map<QString, bool> ReadSettings() const;
    void WriteSettings(const std::map<QString, bool>& values) const;
    // False for a pipe or a device at the file's place: never opened (it
    // would hold the start), it reads as no answer and takes none.
    bool FileUsable() const;

    // The dialogs are built when first needed: a start with both policies
    // accepted builds neither.
    PolicyDlgEventImp* GetTermsDialog() const;
    PolicyDlgEventImp* GetPrivacyDialog() const;
    bool DialogsBuilt() const { return m_termsDlg != nullptr || m_privacyDlg != nullptr; }
    QString GetFilePath() const { return m_strFilePath; }

private:
    mutable std::shared_ptr<PolicyDlgEventImp> m_privacyDlg;
    mutable std::shared_ptr<PolicyDlgEventImp> m_termsDlg;
    QString m_strFileName = QStringLiteral("Agreement.ini");
    QString m_strPrivateKey = QStringLiteral("PrivateKey");
    QString m_strLicenseeKey = QStringLiteral("LicenseeKey");
    QString m_strFilePath;
};

// The document file of a policy: the translation of its key, or the shipped
// default name when the table has no translation for it.
std::u16string PolicyDocumentName(const char16_t* key, const char16_t* defaultName);
