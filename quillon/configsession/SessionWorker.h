#pragma once
// What both workers of a session (loop 3) share: the login, the password
// change, the posting of results and one device of a batch run.
#include "configsession/ConfigInfo.h"
#include "configsession/DevConfigRecords.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CLoginUILogic;

// Logs in with the high-security login; the address is cut at its first "/"
// (slashFlag 1 then). Returns the handle, or 0 with the login error; on
// success alarmInputs (when given) gets the login's third result word, a door
// phone's alarm-zone count.
int32_t SessionLogin(const std::string& address, int32_t port, const std::string& userName, const std::string& password,
                     bool p2p, int32_t& errorCode, int32_t& channelCount, int32_t& slashFlag,
                     int32_t* alarmInputs = nullptr);
// Posts a result member of the session to loop 1, named by its member.
typedef std::function<void(const char* target, std::function<void(CLoginUILogic&)> call)> SessionResultPost;
// The same for a worker: traced with the worker's file and name, dropped once
// the session is gone.
void PostSessionResult(const std::weak_ptr<CLoginUILogic>& session, const char* file, const char* origin,
                       const char* target, std::function<void(CLoginUILogic&)> call);
// The task a worker runs on this thread names the results it posts: while a
// scope lives, PostSessionResult traces them with its origin instead of the
// worker's bare class name.
class WorkerTaskScope
{
public:
    explicit WorkerTaskScope(std::string origin);
    ~WorkerTaskScope();
    WorkerTaskScope(const WorkerTaskScope&) = delete;
    WorkerTaskScope& operator=(const WorkerTaskScope&) = delete;

private:
    std::string m_origin;
    const std::string* m_outer;
};
// Ends the login a worker holds, when there is one.
void LogoutHeld(std::atomic<int32_t>& loginHandle);
// Changes the password of the logged-in user and posts Task_ModifyPwd_Ret.
void ModifySessionPassword(int32_t loginHandle, const std::string& userName, int channels,
                           const std::string& newPassword, const std::string& oldPassword, int flag,
                           const SessionResultPost& post);
// The configuration step of one batch device: true on success; commErr and
// error are what Task_Config_Ret reports.
typedef std::function<bool(int32_t loginHandle, ENUM_COMM_ERR& commErr, unsigned long& error)> BatchDeviceStep;
// One device of a batch run (loop 3): logs in with the run's longer wait and,
// on a login, runs the step and logs out again. Posts Task_Login_Ret and, after
// a login, Task_Config_Ret; channelCount gets the login's count right after the
// login. True when the step succeeded.
bool ConfigBatchDevice(const ConfigInfoPtr& info, bool bySerialNo, int32_t& channelCount, const SessionResultPost& post,
                       const BatchDeviceStep& step);
// Changes the password of the logged-in user. Returns 1 on success, 0 on a
// failure, -2 when the device lists no such user and -3 when a password is
// longer than the device's record carries (nothing is sent then).
int SessionChangePassword(int32_t loginHandle, const std::string& userName, const std::string& newPassword,
                          const std::string& oldPassword);
// The longest password the user record carries.
constexpr size_t kMaxUserRecordPassword = 15;
