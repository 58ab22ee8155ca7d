#include "devconfig/AndroidConfigLogic.h"
#include "base/SFFixedText.h"

#include "safefile/SFSafeFile.h"

#include "configsession/DevConfigRecords.h"
#include "configsession/DeviceLogRead.h"
#include "configsession/LoginUILogic.h"
#include "configsession/SessionTasks.h"
#include "helper/DottedIPv4.h"

#include "corvalink/CorvaSession.h"
#include "corvalink/corvalink.h"
#include "tamblix/tamblix.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

const char* const kSource = "devconfig/androidconfiglogic";
const uint32_t kConfigBuffer = 32768;

// Only a dotted IPv4 address becomes an adb argument or a file name.
bool ParseIPv4(const std::string& text, std::string* canonical)
{
    if (!ParseDottedIPv4(text, dottedipv4::kCanonical))
        return false;
    if (canonical)
        *canonical = text;
    return true;
}

std::vector<std::string> SplitArguments(const std::string& command)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= command.size()) {
        size_t end = command.find(' ', start);
        if (end == std::string::npos)
            end = command.size();
        if (end > start)
            parts.push_back(command.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The fourth steps the sequence allows: installing a package given by its
// absolute path, with no parent-folder steps, or one of the two fixed screen
// commands.
bool IsAllowedCommand(const std::vector<std::string>& args)
{
    if (args == SplitArguments(kAdbScreenOnCommand) || args == SplitArguments(kAdbScreenOffCommand))
        return true;
    if (args.size() != 3 || args[0] != "install" || args[1] != "-r")
        return false;
    const std::string& path = args[2];
    if (path.empty() || path[0] != '/' || path.size() < 5 || path.compare(path.size() - 4, 4, ".apk") != 0)
        return false;
    return path.find("/../") == std::string::npos && path.find("/./") == std::string::npos;
}

// 2 when the panel reports its screen on, 3 when off, 0 when neither.
int PowerState(const std::string& output)
{
    if (output.find("PowerFlag is On") != std::string::npos)
        return 2;
    if (output.find("PowerFlag is Off") != std::string::npos)
        return 3;
    return 0;
}

} // namespace

CAndroidConfigLogic::CAndroidConfigLogic(const std::weak_ptr<IAndroidConfigResultSink>& page) : m_page(page) {}

void CAndroidConfigLogic::SetDebugParam(const char* command, int timeoutSeconds, int adbOn, int runCommand,
                                        int applySwitch)
{
    m_command = CutUtf8(command ? command : "", 259);
    m_timeoutMs = std::max(0, std::min(timeoutSeconds, 3600)) * 1000;
    m_adbOn = adbOn;
    m_runCommand = runCommand;
    m_applySwitch = applySwitch;
}

void CAndroidConfigLogic::SetExportPath(std::string folder)
{
    m_exportFolder = std::move(folder);
    m_stop = false;
}

void CAndroidConfigLogic::Post(const char* origin, const char* target,
                               std::function<void(IAndroidConfigResultSink&)> call)
{
    auto page = m_page.lock();
    if (!page)
        return;
    IAndroidConfigResultSink* raw = page.get();
    PostSessionTask<IAndroidConfigResultSink>(
        TrivaneBase::ML_MAIN, page, [raw, call]() { call(*raw); }, kSource,
        std::string("CAndroidConfigLogic::") + origin, std::string("&CAndroidConfigEventImp::") + target);
}

bool CAndroidConfigLogic::AndroidConfig(int operation)
{
    auto session = m_session.lock();
    if (!session || operation < 0 || operation > 2)
        return false;
    auto self = shared_from_this();
    const long login = session->GetLoginID();
    std::function<void()> call;
    const char* target = "";
    if (operation == ANDROID_MODIFY_CONFIG) {
        std::string address = m_appAddress;
        call = [self, login, address]() { self->Task_ModifyConfig(login, address); };
        target = "&CAndroidConfigLogic::Task_ModifyConfig";
    } else if (operation == ANDROID_APP_DEBUG) {
        std::string device = session->GetDeviceIP();
        call = [self, login, device]() { self->Task_APPDebug(login, device); };
        target = "&CAndroidConfigLogic::Task_APPDebug";
    } else {
        m_stop = false;
        std::string device = session->GetDeviceIP();
        std::string mac = session->GetDeviceMac();
        std::string folder = m_exportFolder;
        call = [self, login, folder, device, mac]() {
            self->Post("Task_ExportLog", "Task_SetMac", [mac](IAndroidConfigResultSink& p) { p.Task_SetMac(mac); });
            self->Task_ExportLog(login, folder, device);
        };
        target = "&CAndroidConfigLogic::Task_ExportLog";
    }
    PostSessionTask<CAndroidConfigLogic>(TrivaneBase::ML_SDK, self, call, kSource, "CAndroidConfigLogic::AndroidConfig",
                                         target);
    return true;
}

void CAndroidConfigLogic::Task_ModifyConfig(long loginID, std::string address)
{
    int result = 0;
    tagCFG_AIO_APP_CONFIG record;
    std::memset(&record, 0, sizeof(record));
    CopyFixedUtf8(record.szAppAddress, address);
    std::vector<char> buffer(kConfigBuffer, '\0');
    if (ParseIPv4(address, nullptr) &&
        CORVA_PacketData("AIOAppConfig", &record, sizeof(record), buffer.data(), kConfigBuffer)) {
        int restart = 0;
        int error = 0;
        result = NetSetNamedConfig(static_cast<int32_t>(loginID), "AIOAppConfig", -1, buffer.data(), kConfigBuffer,
                                   &error, &restart, 3000) != 0
                     ? 1
                     : 0;
    }
    Post("Task_ModifyConfig", "Task_ModifyConfig_Ret",
         [result](IAndroidConfigResultSink& p) { p.Task_ModifyConfig_Ret(result); });
}

std::vector<std::vector<std::string>> CAndroidConfigLogic::AdbSequence(const std::string& address,
                                                                        const std::string& command)
{
    std::string ip;
    const std::vector<std::string> step4 = SplitArguments(command);
    if (!ParseIPv4(address, &ip) || !IsAllowedCommand(step4))
        return {};
    return {{"disconnect", ip}, {"connect", ip}, {"devices"}, step4, {"disconnect", ip}, {"kill-server"}};
}

CAndroidConfigLogic::AdbResult CAndroidConfigLogic::RunAdb(const std::vector<std::string>& arguments)
{
    AdbResult result;
    QStringList list;
    for (const auto& a : arguments)
        list << QString::fromStdString(a);
    QProcess process;
    process.setProgram(QString::fromStdString(m_settings.adbPath));
    process.setArguments(list);
    process.start(QIODevice::ReadOnly);
    if (process.waitForStarted(5000)) {
        if (!process.waitForFinished(std::max(1000, m_timeoutMs))) {
            process.kill();
            process.waitForFinished(1000);
        }
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput()).toStdString();
        result.err = QString::fromLocal8Bit(process.readAllStandardError()).toStdString();
    }
    for (const QString& argument : list)
        qDebug() << "cmd:" << argument;
    qDebug() << "output:" << QString::fromStdString(result.out);
    qDebug() << "outErr:" << QString::fromStdString(result.err);
    qDebug() << "_________________******_________________";
    return result;
}

void CAndroidConfigLogic::Task_APPDebug(long loginID, std::string deviceAddress)
{
    int r = 0;
    int state = ADB_SWITCH_UNKNOWN;
    if (m_applySwitch == 1) {
        const int enable = m_adbOn ? 1 : 0;
        NET_IN_APP_DEBUG_MODE in{sizeof(NET_IN_APP_DEBUG_MODE), enable};
        NET_OUT_APP_DEBUG_MODE out{sizeof(NET_OUT_APP_DEBUG_MODE)};
        if (NetSetAppDebugMode(static_cast<int32_t>(loginID), &in, &out, std::max(1000, m_timeoutMs)) != 0)
            state = enable ? ADB_SWITCH_ON : ADB_SWITCH_OFF;
        else
            r = enable ? 5 : 4;
    }
    if (m_runCommand && r == 0) {
        int kind = 0;
        if (m_command.find("install") != std::string::npos)
            kind = 1;
        else if (m_command.find("0xf 1 0 0") != std::string::npos)
            kind = 2;
        else if (m_command.find("0xf 0 0 0") != std::string::npos)
            kind = 3;
        const auto steps = AdbSequence(deviceAddress, m_command);
        const std::string& ip = deviceAddress;
        if (steps.empty()) {
            r = 30; // an address or command outside what may be run: nothing is started
        } else {
            r = kind ? -kind : 0;
            for (size_t i = 0; i < steps.size(); ++i) {
                const AdbResult out = RunAdb(steps[i]);
                if (i == 1 && out.out.find("connected to " + ip + ":5555") == std::string::npos) {
                    r = 1;
                    RunAdb(steps[5]);
                    break;
                }
                if (i == 2 && out.out.find(ip + ":5555\tdevice") == std::string::npos) {
                    r = 2;
                    RunAdb(steps[5]);
                    break;
                }
                if (i == 3) {
                    if (out.out.empty() && !out.err.empty())
                        r = 7;
                    else if (kind == 1)
                        r = out.out.find("Success") == std::string::npos ? 31 : -1;
                    else if (kind == 2 || kind == 3)
                        r = PowerState(out.out) == kind ? -kind : 30 + kind;
                    else
                        r = 30;
                }
            }
        }
    }
    Post("Task_APPDebug", "Task_AppDebug_Ret",
         [r, state](IAndroidConfigResultSink& p) { p.Task_AppDebug_Ret(r, state); });
}

std::string CAndroidConfigLogic::ExportFilePath(const std::string& folder, const std::string& address)
{
    std::string ip;
    if (folder.empty() || !ParseIPv4(address, &ip))
        return std::string();
    QFileInfo dir(QString::fromStdString(folder));
    if (!dir.isDir())
        return std::string();
    const QString base = dir.canonicalFilePath();
    const QString path = QDir(base).filePath(QStringLiteral("log%1.tar.gz").arg(QString::fromStdString(ip)));
    if (QFileInfo(path).absolutePath() != base || path.toUtf8().size() > 259)
        return std::string();
    return path.toStdString();
}

void CAndroidConfigLogic::Task_ExportLog(long loginID, std::string folder, std::string deviceAddress)
{
    const int32_t handle = static_cast<int32_t>(loginID);
    auto report = [this](int ok, int percent, bool finished) {
        Post("Task_ExportLog", "Task_ExportLog_Ret",
             [ok, percent, finished](IAndroidConfigResultSink& p) { p.Task_ExportLog_Ret(ok, percent, finished); });
    };
    const std::string path = ExportFilePath(folder, deviceAddress);
    if (path.empty()) {
        report(0, 0, true);
        return;
    }
    DeviceLogRead log;
    bool ok = log.Read(handle, 30000);
    report(ok ? 1 : 0, 0, false);
    // The panel packs first: ask again after a pause, until a deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_settings.packDeadlineMs);
    while (ok && log.out.nFileSize == 0) {
        if (m_stop.exchange(false) || std::chrono::steady_clock::now() >= deadline) {
            ok = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(m_settings.packPollPauseMs));
        ok = log.ReadSizeAgain(handle);
    }
    if (!ok || log.out.nFileSize < 0 || log.out.nFileSize > m_settings.maxLogBytes) {
        report(0, 0, true);
        return;
    }
    // Written beside the target and put in place only when whole and on the disk.
    SF_SOFT_BASE::CSFReplaceFile file(path);
    if (!file.Open()) {
        report(0, 0, true);
        return;
    }
    const int64_t total = log.out.nFileSize;
    auto write = [&](int32_t got, int32_t asked) {
        got = std::max(0, std::min(got, asked));
        return file.Write(log.buffer.data(), static_cast<size_t>(got)) ? got : -1;
    };
    int64_t written = 0;
    int percent = 0;
    // The first piece is what the size read asked for, whatever the device says it sent.
    int32_t first = write(log.out.nRetLength,
                          static_cast<int32_t>(std::min<int64_t>({total, log.in.nLength, DeviceLogRead::kPiece})));
    if (first < 0)
        ok = false;
    else
        written = first;
    while (ok && written < total) {
        if (!log.ReadNext(handle, written, total)) {
            ok = false;
            break;
        }
        const int32_t got = write(log.out.nRetLength, log.in.nLength);
        if (got <= 0) { // nothing more arrives, or the disk refused it
            ok = false;
            break;
        }
        written += got;
        percent = static_cast<int>(static_cast<float>(written) / static_cast<float>(total) * 100.0f);
        report(1, percent, false);
        if (m_stop.exchange(false)) {
            ok = false;
            percent = 0;
            break;
        }
    }
    ok = ok && file.Commit();
    if (!ok) {
        file.Discard();
        percent = 0;
    }
    report(ok ? 1 : 0, percent, true);
}
