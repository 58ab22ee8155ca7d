#include "sysconfig/CertFileScan.h"

#include "sysconfig/SysCertRecords.h"

#include "safefile/SFBoundedRead.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

bool ReadCertificateCommonName(const std::string& path, std::string* name)
{
    std::string bytes;
    if (SF_SOFT_BASE::ReadBoundedFile(path, kMaxCertificateFile, bytes) != SF_SOFT_BASE::ReadFault::None)
        return false;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())),
                                                  BIO_free);
    if (!bio)
        return false;
    X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
    if (!cert) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
        cert = d2i_X509(nullptr, &p, static_cast<long>(bytes.size()));
    }
    if (!cert)
        return false;
    std::unique_ptr<X509, decltype(&X509_free)> owned(cert, X509_free);
    X509_NAME* subject = X509_get_subject_name(cert);
    const int at = subject ? X509_NAME_get_index_by_NID(subject, NID_commonName, -1) : -1;
    if (at < 0)
        return false;
    ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, at));
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, data);
    if (length < 0)
        return false;
    name->assign(reinterpret_cast<const char*>(utf8), static_cast<size_t>(length));
    OPENSSL_free(utf8);
    return true;
}

bool ScanCertificateFolder(const std::string& folder, std::map<std::string, std::string>* files)
{
    const QDir dir(QString::fromStdString(folder));
    if (folder.empty() || !dir.exists() || !dir.isReadable())
        return false;
    QDirIterator it(dir.absolutePath(), {"*.pem", "*.cer", "*.der", "*.crt"}, QDir::Files | QDir::Readable,
                    QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths << it.next();
    // A fixed order, so that which of two files of one device wins does not depend on the disk.
    paths.sort();
    for (const QString& path : paths) {
        std::string name;
        if (!ReadCertificateCommonName(path.toStdString(), &name))
            continue;
        const size_t underscore = name.find('_');
        if (underscore == std::string::npos || underscore == 0)
            continue;
        (*files)[name.substr(0, underscore)] = path.toStdString();
    }
    return true;
}
