// Password reset entry points that need no login, answered from the virtual
// device of the MAC address. Each is logged like the other calls.
#include "corvalink/CorvaReset.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/LinkCore.h"
#include "corvalink/OwnFile.h"
#include "corvalink/VirtualDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <sys/stat.h>


using corvalink::CLinkCore;
using corvalink::VirtualDevice;

namespace {
const int kMaxWrongCodes = 5;

std::string Fixed(const char* text, size_t max) { return std::string(text, strnlen(text, max)); }

template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

std::string NewSecurityCode() {
  static std::mt19937 gen{std::random_device{}()};
  return std::to_string(100000 + gen() % 900000);
}

template <class F>
int32_t OnMac(const char* entry, const char* mac, uint32_t size, int32_t waitMs, bool sizeOk, F&& answer) {
  const std::string name = mac ? Fixed(mac, 39) : std::string();
  return corvalink::RunLoggedCall(entry, 0, name, 0, 0, size, waitMs, [&](uint32_t& err) -> int32_t {
    if (!mac || !sizeOk) {
      err = CORVA_ERR_ILLEGAL_PARAM;
      return 0;
    }
    return CLinkCore::Instance().CallDeviceByMac(name, err, answer);
  });
}

// Where the codes a virtual device "sends" to its reserved contact arrive, so
// that a user can read them: CORVALINK_MAILBOX, else "corvalink" in the user's
// cache folder. Empty when there is no such folder.
std::string MailboxFolder() {
  const char* set = std::getenv("CORVALINK_MAILBOX");
  if (set && *set) return set;
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  std::string base = cache && *cache ? cache : home && *home ? std::string(home) + "/.cache" : std::string();
  return base.empty() ? std::string() : base + "/corvalink";
}

void MakeFolders(const std::string& path) {
  for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
    ::mkdir(path.substr(0, at).c_str(), 0700);
  ::mkdir(path.c_str(), 0700);
}

// The local time as "YYYY-MM-DD", `between`, "HH:MM:SS".
std::string Now(char between) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof(text), between == 'T' ? "%Y-%m-%dT%H:%M:%S" : "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

std::string XmlText(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
  return out;
}

std::mutex g_mailboxMutex;
std::map<std::string, std::string> g_liveCodes; // serial number -> code not used yet

// The answer file "result.xml" that a support desk returns for a request
// file: the code of every device whose code is still unused. Called locked.
void WriteAnswerFile(const std::string& folder) {
  std::ostringstream result;
  result << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rstinfo>\n  <version>2</version>\n  <create>"
         << Now('T') << "</create>\n  <devicelist>\n";
  for (const auto& entry : g_liveCodes)
    result << "    <device SN=\"" << XmlText(entry.first) << "\"><code>" << entry.second << "</code></device>\n";
  result << "  </devicelist>\n</rstinfo>\n";
  corvalink::WriteOwnFile(folder + "/result.xml", result.str(), true, 0600);
}

// The code as the reserved contact receives it: one line in
// "security-codes.txt", and the answer file. Both are readable by their owner only.
void DeliverSecurityCode(const VirtualDevice& dev) {
  const std::string folder = MailboxFolder();
  if (folder.empty()) return;
  std::lock_guard<std::mutex> lock(g_mailboxMutex);
  g_liveCodes[dev.serialNumber] = dev.pwdReset->securityCode;
  MakeFolders(folder);
  const mode_t old = ::umask(077);
  {
    std::ostringstream codes;
    const std::string to = !dev.pwdReset->phone.empty() ? dev.pwdReset->phone : dev.pwdReset->email;
    codes << Now(' ') << "  " << dev.mac << "  " << dev.serialNumber << "  to " << to
          << ": security code " << dev.pwdReset->securityCode << "\n";
    corvalink::WriteOwnFile(folder + "/security-codes.txt", codes.str(), false, 0600);
  }
  WriteAnswerFile(folder);
  ::umask(old);
}

// A used code leaves the answer file.
void ForgetSecurityCode(const VirtualDevice& dev) {
  const std::string folder = MailboxFolder();
  std::lock_guard<std::mutex> lock(g_mailboxMutex);
  if (folder.empty() || !g_liveCodes.erase(dev.serialNumber)) return;
  const mode_t old = ::umask(077);
  WriteAnswerFile(folder);
  ::umask(old);
}

// Letters, digits and symbols, each allowed only when the rules name its kind.
bool MeetsRules(const VirtualDevice::PwdReset& rules, const std::string& password) {
  if (static_cast<int>(password.size()) < rules.minLength || static_cast<int>(password.size()) > rules.maxLength)
    return false;
  for (unsigned char c : password) {
    const char* kind = std::isdigit(c) ? "Number" : std::islower(c) ? "Lower" : std::isupper(c) ? "Upper" : "Symbol";
    if (rules.charKinds.find(kind) == std::string::npos) return false;
  }
  return true;
}
} // namespace

int32_t NetGetPwdResetDescription(const tagNET_IN_DESCRIPTION_FOR_RESET_PWD* in,
                                  tagNET_OUT_DESCRIPTION_FOR_RESET_PWD* out, int32_t waitMs, const char*) {
  const bool ok = in && out && in->dwSize == sizeof(*in) && out->dwSize == sizeof(*out);
  return OnMac("NetGetPwdResetDescription", in ? in->szMac : nullptr, out ? out->dwSize : 0, waitMs, ok,
               [&](VirtualDevice& dev) -> uint32_t {
                 if (!dev.initialized) return CORVA_ERR_RESET_UNINITIALIZED;
                 if (dev.pwdReset->description.empty()) return CORVA_ERR_NOT_SUPPORTED;
                 if (!out->pQrCode || out->nQrCodeLen <= dev.pwdReset->description.size())
                   return CORVA_ERR_BUFFER_TOO_SMALL;
                 CopyField(out->szCellPhone, dev.pwdReset->phone);
                 CopyField(out->szMailAddr, dev.pwdReset->email);
                 std::memset(out->pQrCode, 0, out->nQrCodeLen);
                 std::memcpy(out->pQrCode, dev.pwdReset->description.data(), dev.pwdReset->description.size());
                 out->nQrCodeLenRet = static_cast<uint32_t>(dev.pwdReset->description.size());
                 // Reading the description sends a fresh code to the reserved contact.
                 dev.pwdReset.Edit().securityCode = NewSecurityCode();
                 dev.pwdReset.Edit().failedChecks = 0;
                 DeliverSecurityCode(dev);
                 return CORVA_OK;
               });
}

int32_t NetGetPasswordSpecification(const tagNET_IN_PWD_SPECI* in, tagNET_OUT_PWD_SPECI* out, int32_t waitMs,
                                    const char*) {
  const bool ok = in && out && in->dwSize == sizeof(*in) && out->dwSize == sizeof(*out);
  return OnMac("NetGetPasswordSpecification", in ? in->szMac : nullptr, out ? out->dwSize : 0, waitMs, ok,
               [&](VirtualDevice& dev) -> uint32_t {
                 out->nMaxPwdLen = dev.pwdReset->maxLength;
                 out->nMinPwdLen = dev.pwdReset->minLength;
                 CopyField(out->szCombine, dev.pwdReset->charKinds);
                 return CORVA_OK;
               });
}

int32_t NetCheckSecurityCode(const tagNET_IN_CHECK_SECURITY_CODE* in, tagNET_OUT_CHECK_SECURITY_CODE* out,
                             int32_t waitMs, const char*) {
  const bool ok = in && out && in->dwSize == sizeof(*in) && out->dwSize == sizeof(*out);
  return OnMac("NetCheckSecurityCode", in ? in->szMac : nullptr, sizeof(*in), waitMs, ok,
               [&](VirtualDevice& dev) -> uint32_t {
                 if (dev.pwdReset->failedChecks >= kMaxWrongCodes) return CORVA_ERR_RESET_TOO_MANY;
                 const std::string code = Fixed(in->szSecurity, sizeof(in->szSecurity));
                 if (dev.pwdReset->securityCode.empty() || code != dev.pwdReset->securityCode) {
                   ++dev.pwdReset.Edit().failedChecks;
                   return CORVA_ERR_SECURITY_CODE;
                 }
                 return CORVA_OK;
               });
}

int32_t NetResetPassword(const tagNET_IN_RESET_PWD* in, tagNET_OUT_RESET_PWD* out, int32_t waitMs, const char*) {
  const bool ok = in && out && in->dwSize == sizeof(*in) && out->dwSize == sizeof(*out);
  return OnMac("NetResetPassword", in ? in->szMac : nullptr, sizeof(*in), waitMs, ok,
               [&](VirtualDevice& dev) -> uint32_t {
                 if (!dev.initialized) return CORVA_ERR_RESET_UNINITIALIZED;
                 auto enable = dev.configs.find("PwdReset");
                 if (enable != dev.configs.end() && enable->second.isObject() &&
                     enable->second["Enable"].isBool() && !enable->second["Enable"].asBool())
                   return CORVA_ERR_RESET_CLOSED;
                 if (dev.pwdReset->failedChecks >= kMaxWrongCodes) return CORVA_ERR_RESET_TOO_MANY;
                 const std::string code = Fixed(in->szSecurity, sizeof(in->szSecurity));
                 if (dev.pwdReset->securityCode.empty() || code != dev.pwdReset->securityCode) {
                   ++dev.pwdReset.Edit().failedChecks;
                   return CORVA_ERR_SECURITY_CODE;
                 }
                 const std::string password = Fixed(in->szPwd, 63);
                 if (!MeetsRules(*dev.pwdReset, password)) return CORVA_ERR_RESET_NOT_COMPLY;
                 const std::string user = Fixed(in->szUserName, sizeof(in->szUserName));
                 bool changed = false;
                 for (auto& account : dev.accounts) {
                   if (!user.empty() && account.user != user) continue;
                   account.password = password;
                   changed = true;
                   break;
                 }
                 if (!changed) return CORVA_ERR_USER_NOT_EXIST;
                 if (in->bSetContact) dev.pwdReset.Edit().phone = Fixed(in->szContact, sizeof(in->szContact));
                 // A code serves one reset.
                 dev.pwdReset.Edit().securityCode.clear();
                 ForgetSecurityCode(dev);
                 return CORVA_OK;
               });
}

int32_t CorvaGetSecurityCode(const char* mac, char* buffer, uint32_t bufferSize) {
  if (!mac) return -1;
  std::string code;
  uint32_t err = 0;
  if (!CLinkCore::Instance().CallDeviceByMac(Fixed(mac, 39), err, [&](VirtualDevice& dev) -> uint32_t {
        code = dev.pwdReset->securityCode;
        return CORVA_OK;
      }))
    return -1;
  if (buffer && bufferSize) {
    std::memset(buffer, 0, bufferSize);
    std::memcpy(buffer, code.data(), std::min<size_t>(code.size(), bufferSize - 1));
  }
  return static_cast<int32_t>(code.size());
}

int32_t CorvaGetPwdResetContact(const char* mac, char* phone, uint32_t phoneSize, char* email, uint32_t emailSize,
                                uint8_t* resetWay) {
  if (!mac) return -1;
  std::string p, e;
  uint8_t way = 0;
  uint32_t err = 0;
  if (!CLinkCore::Instance().CallDeviceByMac(Fixed(mac, 39), err, [&](VirtualDevice& dev) -> uint32_t {
        p = dev.pwdReset->phone;
        e = dev.pwdReset->email;
        way = dev.pwdResetWay;
        return CORVA_OK;
      }))
    return -1;
  auto copy = [](const std::string& text, char* buffer, uint32_t size) {
    if (!buffer || !size) return;
    std::memset(buffer, 0, size);
    std::memcpy(buffer, text.data(), std::min<size_t>(text.size(), size - 1));
  };
  copy(p, phone, phoneSize);
  copy(e, email, emailSize);
  if (resetWay) *resetWay = way;
  return 0;
}
