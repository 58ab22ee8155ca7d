// Certificate requests, certificate imports and GB28181 settings run over the
// certificate fleet: what lands in files and in the devices, and what is
// refused without a device call.
#include "SysConfigFixture.h"

#include "support/WriterFaultTestSupport.h"

#include "support/FileTestSupport.h"
#include "sysconfig/CertFileScan.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/SysConfigTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

const char* const kId1 = "34020000001320000001";
const char* const kId2 = "34020000001320000002";

std::string Folder(const std::string& name)
{
    QDir::current().mkpath(QString::fromStdString(name));
    return QDir::current().absoluteFilePath(QString::fromStdString(name)).toStdString();
}

// A self-signed certificate whose subject common name is cn.
bool MakeCertificate(const std::string& path, const std::string& cn, bool der = false)
{
    const std::string pem = der ? path + ".pem" : path;
    if (sectest::RunTool({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                          "-nodes", "-keyout", path + ".key", "-out", pem, "-subj", "/CN=" + cn, "-days", "2"}) != 0)
        return false;
    if (der && sectest::RunTool({"openssl", "x509", "-in", pem, "-outform", "DER", "-out", path}) != 0)
        return false;
    QFile::remove(QString::fromStdString(path + ".key"));
    if (der)
        QFile::remove(QString::fromStdString(pem));
    return true;
}

// FNV-1a as the virtual device states it.
std::string Hash(const std::string& data)
{
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : data)
        hash = (hash ^ c) * 1099511628211ull;
    return std::to_string(hash);
}

} // namespace

class SysCertRun : public SysConfigFixture
{
protected:
    void SetUp() override
    {
        SysConfigFixture::SetUp();
        ASSERT_EQ(1, CorvaLoadFleet(SYSCERT_FLEET));
        CorvaClearCallLog();
    }
    std::shared_ptr<CConfigLogic> Worker() { return ui->GetConfigLogic(); }
    void RunOn(std::initializer_list<int> devices, int operation)
    {
        ui->ResetConfigList();
        for (int n : devices)
            Add(n, n >= 7 ? "ACS" : "IPC");
        Run(operation);
    }
    static std::string RequestFile(const std::string& folder, const std::string& id, const char* kind = "Public")
    {
        return folder + "/" + id + "_" + kind + "_Encryption.csr";
    }
};

TEST(SysCertCodes, LibraryCertificateErrorsMapToTheirTexts)
{
    const struct
    {
        uint32_t error;
        int32_t result;
    } cases[] = {{0x8000040Du, 34}, {0x80000413u, 40}, {0x80000417u, 44},
                 {0x80000015u, 45}, {0x8000004Fu, 46}, {0x80000002u, 28}};
    for (const auto& c : cases) {
        int32_t result = 28;
        CConfigLogic::MapCertificateError(c.error, &result);
        EXPECT_EQ(c.result, result) << std::hex << c.error;
    }
}

TEST_F(SysCertRun, RequestsLandInFilesNamedByDeviceId)
{
    const std::string folder = Folder("requests");
    Worker()->SetExportCertRequestParam(1, 0, folder, false);
    RunOn({1, 2, 3, 4}, SYSCONFIG_EXPORT_REQUEST);
    // Level 2 reads the ID from "VSP_GAYS", level 3 through command 9001.
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(2));
    EXPECT_EQ(SYSCONFIG_ERR_EXPORT_REQUEST, Result(3)) << "an ID that would leave the folder";
    EXPECT_EQ(35, Result(4)) << "the device could not get its ID";
    const std::string first = sectest::ReadFile(RequestFile(folder, kId1));
    EXPECT_NE(std::string::npos, first.find("C=CN/ST=34/L=02/O=00/SN=SN01/public")) << first;
    EXPECT_NE(std::string::npos, sectest::ReadFile(RequestFile(folder, kId2)).find("SN=SN02"));
    EXPECT_EQ(2u, QDir(QString::fromStdString(folder)).entryList(QDir::Files).size());
    EXPECT_FALSE(QFileInfo::exists("evil_Public_Encryption.csr"));
    EXPECT_EQ(3, Calls("NetExportCertRequest")) << "the hostile ID is refused before the device is asked";
    EXPECT_EQ(4, Calls("NetGetVersionText"));
}

// The page refuses certificate operations for door phones; their worker still
// runs them for a caller, through the general worker's members.
TEST_F(SysCertRun, DoorPhonesRunTheGeneralWorkersCertificateOperations)
{
    const std::string folder = Folder("doorphone");
    Worker()->SetExportCertRequestParam(1, 0, folder, false);
    ui->ResetConfigList();
    Add(1, "ZDH");
    Run(SYSCONFIG_EXPORT_REQUEST);
    EXPECT_EQ(1, Result(1));
    EXPECT_NE(std::string::npos, sectest::ReadFile(RequestFile(folder, kId1)).find("SN=SN01/public"));
    EXPECT_EQ(1, Calls("NetGetVersionText")) << "the version is asked first";
    EXPECT_EQ(1, Calls("NetExportCertRequest"));
}

TEST_F(SysCertRun, AnExistingRequestFileIsReplacedOnlyWhenAgreed)
{
    const std::string folder = Folder("same");
    // Devices 1 and 6 report the same ID: the second file would replace the first.
    Worker()->SetExportCertRequestParam(2, 1, folder, false);
    RunOn({1, 6}, SYSCONFIG_EXPORT_REQUEST);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(SYSCONFIG_ERR_EXPORT_REQUEST, Result(6));
    EXPECT_NE(std::string::npos, sectest::ReadFile(RequestFile(folder, kId1, "Private")).find("SN=SN01/private"));

    Worker()->SetExportCertRequestParam(2, 1, folder, true);
    RunOn({6}, SYSCONFIG_EXPORT_REQUEST);
    EXPECT_EQ(1, Result(6));
    EXPECT_NE(std::string::npos, sectest::ReadFile(RequestFile(folder, kId1, "Private")).find("SN=SN06"));

    // A folder that is not there cannot be written.
    Worker()->SetExportCertRequestParam(1, 0, folder + "/missing", true);
    RunOn({1}, SYSCONFIG_EXPORT_REQUEST);
    EXPECT_EQ(SYSCONFIG_ERR_EXPORT_READONLY, Result(1));
}

TEST_F(SysCertRun, RequestFileKeepsTheOldFileOrWritesAWholeNewOne)
{
    const std::string folder = Folder("faults");
    Worker()->SetExportCertRequestParam(1, 0, folder, true);
    auto write = [&]() {
        RunOn({1}, SYSCONFIG_EXPORT_REQUEST);
        return Result(1) == 1;
    };
    writerfault::ExpectOldOrNew(RequestFile(folder, kId1), "old request", 100, write, [](const std::string& csr) {
        return csr.find("C=CN/ST=34/L=02/O=00/SN=SN01/public") != std::string::npos;
    });
}

TEST_F(SysCertRun, EachDeviceQueriesItsOwnLevelInTheAccessControlRunToo)
{
    const std::string folder = Folder("acs");
    Worker()->SetExportCertRequestParam(1, 0, folder, false);
    // Device 7 is level 3; device 8 answers no level and must not inherit it.
    RunOn({7, 8}, SYSCONFIG_EXPORT_REQUEST);
    EXPECT_EQ(1, Result(7));
    EXPECT_EQ(1, Result(8));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(RequestFile(folder, "ACS0000000000000007"))));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(RequestFile(folder, "ACS0000000000000008"))));
}

TEST_F(SysCertRun, CertificateFolderScanKeysFilesByDeviceId)
{
    const std::string folder = Folder("certs");
    QDir().mkpath(QString::fromStdString(folder + "/sub"));
    ASSERT_TRUE(MakeCertificate(folder + "/sub/one.pem", std::string(kId1) + "_enc"));
    ASSERT_TRUE(MakeCertificate(folder + "/two.der", std::string(kId2) + "_enc", true));
    ASSERT_TRUE(MakeCertificate(folder + "/plain.crt", "no-underscore"));
    sectest::WriteFile(folder + "/junk.cer", "not a certificate");
    ASSERT_TRUE(MakeCertificate(folder + "/other.txt", "ignored_enc"));
    std::map<std::string, std::string> files;
    ASSERT_TRUE(ScanCertificateFolder(folder, &files));
    const std::map<std::string, std::string> expected = {{kId1, folder + "/sub/one.pem"}, {kId2, folder + "/two.der"}};
    EXPECT_EQ(expected, files);
    EXPECT_FALSE(ScanCertificateFolder(folder + "/missing", &files));

    // Encryption certificates go to the devices they name; device 3 has none.
    Worker()->SetCertFileMap(files);
    RunOn({1, 2, 3}, SYSCONFIG_IMPORT_ENCRYPTION);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(2));
    EXPECT_EQ(SYSCONFIG_ERR_CERT_NOT_FOUND, Result(3));
    EXPECT_EQ(2, Calls("NetImportCertificate"));
    const Json::Value received = State(2)["certificates"];
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ(4, received[0]["kind"].asInt());
    EXPECT_EQ(Hash(sectest::ReadFile(folder + "/two.der")), received[0]["hash"].asString());
}

TEST_F(SysCertRun, ImportsSendWholeFilesAndRefuseWhatCannotBeRead)
{
    const std::string folder = Folder("files");
    ASSERT_TRUE(MakeCertificate(folder + "/ca.pem", "root_ca"));
    std::string big(1048576, 'x');
    big.back() = 'E'; // the last byte must arrive as it is
    sectest::WriteFile(folder + "/big.bin", big);
    sectest::WriteFile(folder + "/over.bin", big + "!");
    sectest::WriteFile(folder + "/list.crl", "revocation list bytes");
    const std::string missing = folder + "/missing.pem";

    const struct
    {
        int operation;
        std::string path;
        std::vector<int> results; // devices 1 and 4
        int imports;              // calls that reached a device
    } cases[] = {
        {SYSCONFIG_IMPORT_CA, folder + "/ca.pem", {1, 40}, 2},
        {SYSCONFIG_IMPORT_CA, missing, {44, 44}, 0},
        {SYSCONFIG_IMPORT_CA, folder + "/over.bin", {28, 28}, 0},
        {SYSCONFIG_IMPORT_CRL, folder + "/list.crl", {1, 40}, 2},
        {SYSCONFIG_IMPORT_USER_CERT, folder + "/ca.pem", {1, 40}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.operation) + " " + c.path);
        CorvaClearCallLog();
        Worker()->SetCACertPath(c.path);
        Worker()->SetCRLCertPath(c.path);
        Worker()->SetUserCertPath(c.path);
        RunOn({1, 4}, c.operation);
        EXPECT_EQ(c.results[0], Result(1));
        EXPECT_EQ(c.results[1], Result(4));
        EXPECT_EQ(c.imports, Calls("NetImportCertificate") + Calls("NetImportRevocationList"));
    }
    Json::Value received = State(1)["certificates"];
    ASSERT_EQ(3u, received.size());
    EXPECT_EQ(1, received[0]["kind"].asInt());
    EXPECT_EQ(0, received[1]["kind"].asInt()) << "the revocation list";
    EXPECT_EQ(Hash("revocation list bytes"), received[1]["hash"].asString());
    EXPECT_EQ("admin", received[2]["user"].asString());

    // Remote certificates: every file in turn; the last failure is the one shown.
    const struct
    {
        std::vector<std::string> files;
        int result;
        int imports;
    } remote[] = {{{folder + "/big.bin", folder + "/ca.pem"}, 1, 2},
                  {{folder + "/big.bin", missing, folder + "/ca.pem"}, 44, 2},
                  {{}, 1, 0}};
    for (const auto& r : remote) {
        CorvaClearCallLog();
        Worker()->SetRemoteCertFiles(r.files, SYSCONFIG_IMPORT_REMOTE_CERT);
        RunOn({1}, SYSCONFIG_IMPORT_REMOTE_CERT);
        EXPECT_EQ(r.result, Result(1)) << r.files.size();
        EXPECT_EQ(r.imports, Calls("NetImportCertificate")) << r.files.size();
    }
    received = State(1)["certificates"];
    ASSERT_EQ(7u, received.size());
    EXPECT_EQ(6, received[3]["kind"].asInt());
    EXPECT_EQ(1048576, received[3]["size"].asInt());
    EXPECT_EQ(Hash(big), received[3]["hash"].asString()) << "a 1 MB file arrives whole";
}

TEST_F(SysCertRun, OperationTwentyOneDoesNothingAfterTheLogin)
{
    Worker()->SetRemoteCertFiles({"x.pem"}, SYSCONFIG_IMPORT_CERT_LIST);
    RunOn({1}, SYSCONFIG_IMPORT_CERT_LIST);
    EXPECT_EQ(0, Calls("NetImportCertificate"));
    EXPECT_EQ(1, Calls("NetLogout"));
}

TEST_F(SysCertRun, GB28181RowsReachBothRecordVersionsAndLeaveNoPassword)
{
    const auto server = [](GB28181_SERVER_TEMPLATE& s, int enable, const char* id, const char* password) {
        s.Enable = enable;
        std::strcpy(s.SipSvrId, "SVR-NEW");
        std::strcpy(s.Domain, "new.domain");
        std::strcpy(s.SipSvrIp, "192.168.100.200"); // 15 characters, written whole
        std::strcpy(s.DeviceId, id);
        std::strcpy(s.Password, password);
        s.LocalSipPort = 5070;
        s.SipSvrPort = 5080;
        s.SipRegExpires = 1800;
        s.KeepAliveCircle = 45;
        s.MaxTimeoutTimes = 4;
        std::strcpy(s.ChannelId, "NEWCH");
        s.AlarmLevel = 3;
        std::strcpy(s.AlarmChannelId, "NEWAL");
        s.AlarmChannelLevel = 4;
        std::strcpy(s.AudioOutPutChnId, "NEWAO");
    };
    Gb28181TemplateMap rows;
    for (int n : {1, 2, 5}) {
        GB28181_TEMPLATE_INFO row{};
        row.AllEnable = n != 1;
        server(row.Server[0], 0, ("DEV-" + std::to_string(n)).c_str(), "Sip-Secret-1");
        server(row.Server[1], 2, "DEV-B", "Sip-Secret-2");
        rows[Ip(n)] = row;
    }
    ui->SetGB28181Settings(rows);
    sectest::TraceCapture trace;
    RunOn({1, 2, 3, 5}, SYSCONFIG_GB28181);

    EXPECT_EQ(1, Result(1));
    const Json::Value vsp = State(1)["configs"]["VSP_GAYS"];
    EXPECT_FALSE(vsp["Enable"].asBool()) << "AllEnable off switches the older record off";
    EXPECT_EQ("DEV-1", vsp["deviceId"].asString());
    EXPECT_EQ("Sip-Secret-1", vsp["password"].asString());
    EXPECT_EQ("192.168.100.200", vsp["sipSvrIp"].asString());
    EXPECT_EQ(5070, vsp["localSipPort"].asInt());
    EXPECT_EQ("NEWCH", vsp["channelInfo"][0]["id"].asString());
    EXPECT_EQ("CH1", vsp["channelInfo"][1]["id"].asString()) << "other channels keep theirs";
    EXPECT_EQ(4, vsp["alarmInfo"][0]["alarmLevel"].asInt());

    EXPECT_EQ(1, Result(2));
    const Json::Value ex = State(2)["gb28181Ex"]["servers"];
    EXPECT_EQ(1, ex[0]["enable"].asInt());
    EXPECT_EQ(3, ex[1]["enable"].asInt());
    EXPECT_EQ("DEV-2", ex[0]["deviceId"].asString());
    EXPECT_EQ("DEV-B", ex[1]["deviceId"].asString());
    EXPECT_EQ("Sip-Secret-2", ex[1]["password"].asString());
    EXPECT_EQ("192.168.100.200", ex[0]["sipSvrIp"].asString());
    EXPECT_EQ("NEWCH", ex[0]["channels"][0]["id"].asString());
    EXPECT_EQ("XC1", ex[0]["channels"][1]["id"].asString());
    EXPECT_EQ("NEWAO", ex[1]["audioOutputs"][0]["id"].asString());

    EXPECT_EQ(SYSCONFIG_ERR_GB28181_NOT_FOUND, Result(3)) << "no row for the device";
    EXPECT_EQ(SYSCONFIG_ERR_GB28181, Result(5)) << "a device without channels";
    EXPECT_EQ("34020000001320000005", State(5)["gb28181Ex"]["servers"][0]["deviceId"].asString());
    EXPECT_EQ(1, Calls("NetSetConfigByCommand")) << "only device 2 was written by command 9001";

    EXPECT_EQ(0u, ui->GetGB28181RowCount()) << "the rows and their passwords go at the end of the run";
    const std::string log = trace.Text();
    EXPECT_NE(std::string::npos, log.find("CConfigLogic::ImportGB28181Ex 127.0.10.2 success 1")) << log;
    for (const char* secret : {"Sip-Secret-1", "Sip-Secret-2"})
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
}
