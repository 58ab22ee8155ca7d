#include "vdpproject/VDPGlobalParameters.h"

#include "config/UIConfigStore.h"
#include "helper/InputCheck.h"

#include <algorithm>

namespace {

const char16_t kSection[] = u"VDPParameter";

QString Setting(const char16_t* key, const char16_t* def)
{
    IConfigPersistent* store = CUIConfigStore::Instance().GetConfigStore();
    return QString::fromStdU16String(store ? store->GetStringValue(kSection, key, def) : std::u16string(def));
}

// The leading decimal digits of a text as a number (0 when there are none).
long long LeadingNumber(const QString& text)
{
    long long value = 0;
    for (QChar c : text) {
        if (!c.isDigit() || c.unicode() > 0x7f)
            break;
        value = std::min<long long>(value * 10 + (c.unicode() - '0'), 1000000);
    }
    return value;
}

} // namespace

VDP_GLOBAL_PARAM DefaultGlobalParameters()
{
    VDP_GLOBAL_PARAM p;
    p.centerNumber = QStringLiteral("888888");
    p.sipServerKind = SIP_SERVER_PRIVATE;
    p.sipServerAddress = Setting(u"SipServerAddress", u"192.168.1.108");
    p.sipPort = 5080;
    p.sipUser = Setting(u"SipUser", u"rznof");
    p.sipPassword = Setting(u"SipPassword", u"rznof");
    p.sipRealName = QStringLiteral("VDP");
    p.registerPassword = Setting(u"RegisterPassword", u"570928");
    p.zdoUser = Setting(u"ZdoUser", u"rznof");
    p.zdoPassword = Setting(u"ZdoPassword", u"qalzcu23");
    p.zdhUser = Setting(u"ZdhUser", u"rznof");
    p.zdhPassword = Setting(u"ZdhPassword", u"570928");
    return p;
}

QString ProposedSipPort(int kind)
{
    return kind == 1 ? QStringLiteral("5060") : kind == 2 ? QStringLiteral("5080") : QString();
}

QString ClampedPortText(const QString& text)
{
    if (LeadingNumber(text) > 65535)
        return QStringLiteral("65535");
    if (text == QLatin1String("0"))
        return QStringLiteral("1");
    return text;
}

const char16_t* CheckGlobalParameters(const VDPParameterInput& in, VDP_GLOBAL_PARAM& params)
{
    if (in.centerNumber.isEmpty())
        return u"CenterNumberNotEmpty";
    if (in.address.isEmpty())
        return u"ServerAddressNotEmpty";
    if (!IsValidIPv4(in.address.toUtf8().constData()))
        return u"Invalid server address.";
    bool number = false;
    const int port = in.port.toInt(&number);
    if (!number || port < 1 || port > 65535)
        return u"ServerPortNotEmpty";
    const struct {
        const QString& text;
        const char16_t* key;
    } required[] = {{in.sipUser, u"VDPSipUserNotEmpty"},      {in.sipPassword, u"VDPSipPwdNotEmpty"},
                    {in.sipRealName, u"VDPSipRealNameNotEmpty"}, {in.registerPassword, u"VDPRegisterPwdNotEmpty"},
                    {in.zdoUser, u"ZDOUserNotEmpty"},         {in.zdoPassword, u"VDOPwdNotEmpty"},
                    {in.zdhUser, u"ZDHUserNotEmpty"},         {in.zdhPassword, u"ZDHPwdNotEmpty"}};
    for (const auto& r : required)
        if (r.text.isEmpty())
            return r.key;
    params.centerNumber = in.centerNumber;
    params.sipServerKind = in.kind;
    params.sipServerAddress = in.address;
    params.sipPort = port;
    params.sipUser = in.sipUser;
    params.sipPassword = in.sipPassword;
    params.sipRealName = in.sipRealName;
    params.registerPassword = in.registerPassword;
    params.zdoUser = in.zdoUser;
    params.zdoPassword = in.zdoPassword;
    params.zdhUser = in.zdhUser;
    params.zdhPassword = in.zdhPassword;
    return nullptr;
}
