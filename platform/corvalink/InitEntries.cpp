// Initialisation, password rules, languages, restart and the multicast address
// change of the virtual devices.
#include "corvalink/corvalink.h"
#include "corvalink/LoggedCall.h"

#include "corvalink/LinkCore.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <string>


using corvalink::CLinkCore;
using corvalink::DeviceAccount;
using corvalink::Reaches;
using corvalink::VirtualDevice;

namespace {

// Stops at the first zero or at max, whichever comes first, so a field filled to its last byte
// without a terminator is still read within its bounds. Callers pass the sizeof of the array
// itself.
std::string Field(const char* text, size_t max) { return std::string(text, strnlen(text, max)); }

// N is deduced from the array, so the limit cannot drift from the field's declaration. With N = 8,
// "ABCDEFGHIJ" is stored as "ABCDEFG" and a zero.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  // Clearing first supplies the terminator and wipes what a longer earlier text left behind; the
  // copy below never touches the last byte.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// The rules the device reports (its password-reset rules); no letter kind named: digits only.
bool FollowsRule(const VirtualDevice& dev, const std::string& pwd) {
  const VirtualDevice::PwdReset& rules = *dev.pwdReset;
  int n = static_cast<int>(pwd.size());
  // Both limits are inclusive: with a minimum of 8 and a maximum of 32, 7 bytes are refused while
  // 8 and 32 pass.
  if (n < rules.minLength || n > rules.maxLength) return false;
  bool letters = rules.charKinds.find("Lower") != std::string::npos || rules.charKinds.find("Upper") != std::string::npos;
  for (unsigned char c : pwd) {
    // The unsigned char loop variable matters here: isdigit is undefined for negative values other
    // than EOF, which a plain char may hold for bytes from 0x80 up.
    if (!letters && !std::isdigit(c)) return false;
    // Leaves 0x21 to 0x7E: printable ASCII without the space.
    if (letters && (c <= ' ' || c >= 0x7F)) return false;
  }
  return true;
}

// A call that names its device by MAC: both record sizes checked, `answer` run on the device
// found, the call logged under `entry`.
template <typename In, typename Out>
int32_t CallByMac(const char* entry, const In* in, const Out* out, int32_t waitMs,
                  const std::function<std::string(const In&)>& macOf,
                  const std::function<uint32_t(VirtualDevice&, const In&)>& answer) {
  // Stands when the check below fails; otherwise CallDeviceByMac replaces it, with a timeout if no
  // device has the MAC.
  uint32_t err = CORVA_ERR_ILLEGAL_PARAM;
  int32_t result = 0;
  std::string mac;
  if (in && out && in->dwSize == sizeof(*in) && out->dwSize == sizeof(*out)) {
    mac = macOf(*in);
    // The answer runs after the device's delay and with the library's lock held, so it must not
    // call back into CLinkCore methods that take that lock.
    result = CLinkCore::Instance().CallDeviceByMac(mac, waitMs, err, [&](VirtualDevice& dev) { return answer(dev, *in); });
  }
  // The work is already done here: the lambda only hands over the stored error and result, so
  // refused calls are logged too, with an empty MAC if the record check failed.
  return corvalink::RunLoggedCall(entry, 0, mac, 0, 0, in ? in->dwSize : 0, waitMs, [&](uint32_t& e) { e = err; return result; });
}

} // namespace

extern "C" {

int32_t NetInitDevice(const tagNET_IN_INIT_DEVICE_ACCOUNT* in, tagNET_OUT_SIZE_ONLY* out, int32_t waitMs,
                      const char* localAddress) {
  (void)localAddress;
  return CallByMac<tagNET_IN_INIT_DEVICE_ACCOUNT>(
      "NetInitDevice", in, out, waitMs, [](const auto& r) { return Field(r.szMac, sizeof(r.szMac)); },
      [](VirtualDevice& dev, const auto& r) -> uint32_t {
        std::string user = Field(r.szUserName, sizeof(r.szUserName));
        std::string pwd = Field(r.szPwd, sizeof(r.szPwd));
        // Every refusal comes before the first change, so a refused call leaves the device as it
        // was.
        if (dev.initialized) return CORVA_ERR_ALREADY_INITIALIZED;
        if (user.empty()) return CORVA_ERR_ILLEGAL_PARAM;
        if (!FollowsRule(dev, pwd)) return CORVA_ERR_PASSWORD_RULE;
        // The new account replaces whatever the fleet listed, and becomes the only one Login can
        // find.
        dev.accounts.clear();
        DeviceAccount account;
        account.user = user;
        account.password = pwd;
        dev.accounts.push_back(account);
        // Edit() is the way to change these shared-looking records; plain reads, as in
        // FollowsRule, go through the dereference.
        dev.pwdReset.Edit().email = Field(r.szMail, sizeof(r.szMail));
        dev.pwdReset.Edit().phone = Field(r.szCellPhone, sizeof(r.szCellPhone));
        dev.initialized = true;
        return CORVA_OK;
      });
}

// Works only after the device is initialised, by NetInitDevice or in the fleet, because it needs a
// matching account.
int32_t NetInitDeviceSettings(const tagNET_IN_INIT_DEVICE_SETTINGS* in, tagNET_OUT_SIZE_ONLY* out, int32_t waitMs,
                              const char* localAddress) {
  (void)localAddress;
  return CallByMac<tagNET_IN_INIT_DEVICE_SETTINGS>(
      "NetInitDeviceSettings", in, out, waitMs, [](const auto& r) { return Field(r.szMac, sizeof(r.szMac)); },
      [](VirtualDevice& dev, const auto& r) -> uint32_t {
        std::string user = Field(r.szUserName, sizeof(r.szUserName));
        std::string pwd = Field(r.szPwd, sizeof(r.szPwd));
        // Only the account just made may apply the initial settings.
        bool owner = false;
        for (const auto& a : dev.accounts) owner = owner || (a.user == user && a.password == pwd);
        // An uninitialised device and a wrong account give the same error.
        if (!dev.initialized || !owner) return CORVA_ERR_PASSWORD;
        dev.initSwitches = r.wSwitches;
        // The request counts from 1 and the device from 0: 1 is stored as 0 and 2 as 1. Other
        // values keep the current standard, and the call still succeeds.
        if (r.dwVideoStandard == 1 || r.dwVideoStandard == 2) dev.videoStandard = r.dwVideoStandard == 2 ? 1 : 0;
        return CORVA_OK;
      });
}

// Open sessions survive an address change, since they hold the device itself; a new Login must use
// the new address.
int32_t NetModifyDeviceByMulticast(const tagNET_IN_MODIFY_BY_MULTICAST* in, tagNET_OUT_SIZE_ONLY* out,
                                   int32_t waitMs) {
  return CallByMac<tagNET_IN_MODIFY_BY_MULTICAST>(
      "NetModifyDeviceByMulticast", in, out, waitMs,
      [](const auto& in) { return Field(in.record.mac, sizeof(in.record.mac)); },
      [](VirtualDevice& dev, const auto& in) -> uint32_t {
        const SearchDeviceRecord& r = in.record;
        // A multicast leaves through one interface: a device on another
        // segment never hears it.
        if (!Reaches(Field(r.localAddress, sizeof(r.localAddress)), dev)) return CORVA_ERR_TIMEOUT;
        if (!dev.initialized) return CORVA_ERR_NOT_AUTHORIZED;
        // A record that carries an account is checked against the device's.
        if (r.devUserLongValid || r.devPasswordLongValid) {
          // Either flag brings both fields into the comparison, and one account must match on
          // both.
          const std::string user = Field(r.devUserLong, sizeof(r.devUserLong));
          const std::string password = Field(r.devPasswordLong, sizeof(r.devPasswordLong));
          bool known = false;
          for (const auto& a : dev.accounts) known = known || (a.user == user && a.password == password);
          if (!known) return CORVA_ERR_PASSWORD;
        }
        std::string ip = Field(r.ip, sizeof(r.ip));
        std::string mask = Field(r.subnetMask, sizeof(r.subnetMask));
        std::string gateway = Field(r.gateway, sizeof(r.gateway));
        bool dhcp = r.dhcpEnabled != 0;
        // Checked before anything is stored. With DHCP on, the record's addresses are ignored and
        // the device keeps its present ones.
        if (!dhcp && ip.empty()) return CORVA_ERR_ILLEGAL_PARAM;
        if (!dhcp) {
          dev.ip = ip;
          dev.subnetMask = mask;
          dev.gateway = gateway;
        }
        dev.dhcp = dhcp;
        // The address also lives in the device's "Network" configuration, which must agree with
        // the fields above. Using find keeps a device without that entry from gaining one.
        auto net = dev.configs.find("Network");
        if (net != dev.configs.end() && net->second.isObject()) {
          Json::Value& cfg = net->second;
          std::string name = cfg["DefaultInterface"].isString() ? cfg["DefaultInterface"].asString() : "eth0";
          // Creates the interface's entry if the configuration has none under that name.
          Json::Value& eth = cfg[name];
          if (!dhcp) {
            eth["IPAddress"] = ip;
            eth["SubnetMask"] = mask;
            eth["DefaultGateway"] = gateway;
          }
          eth["DhcpEnable"] = dhcp;
        }
        return CORVA_OK;
      });
}

// Unlike the calls above, this one needs a login; going through CallDevice, it also counts towards
// the calls after which a device may be set to drop off line.
int32_t NetGetDeviceLanguages(int32_t loginHandle, const tagNET_IN_DEV_LANGUAGES* in, tagNET_OUT_DEV_LANGUAGES* out,
                              int32_t waitMs) {
  uint32_t err = CORVA_ERR_ILLEGAL_PARAM;
  int32_t result = 0;
  if (in && out && in->dwSize == sizeof(*in) && out->dwSize == sizeof(*out)) {
    result = CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) -> uint32_t {
      if (dev.languages.empty()) return CORVA_ERR_NOT_SUPPORTED;
      std::memset(out->szNames, 0, sizeof(out->szNames));
      // Caps the answer at 50 names: 60 languages report 50, 3 report 3. The names past the count
      // stay empty from the clearing above.
      out->nCount = static_cast<int32_t>(std::min<size_t>(dev.languages.size(), 50));
      for (int i = 0; i < out->nCount; ++i) Put(out->szNames[i], dev.languages[static_cast<size_t>(i)]);
      corvalink::ReportCount(dev, "tagNET_OUT_DEV_LANGUAGES.nCount", out->nCount);
      return CORVA_OK;
    });
  }
  // The login handle identifies the device in the log, so no MAC is given.
  return corvalink::RunLoggedCall("NetGetDeviceLanguages", loginHandle, std::string(), 0, 0, in ? in->dwSize : 0, waitMs, [&](uint32_t& e) { e = err; return result; });
}

// NetReboot: with the maintenance entry points (MaintainEntries.cpp).

} // extern "C"
