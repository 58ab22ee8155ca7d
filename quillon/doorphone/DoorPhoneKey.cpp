#include "doorphone/DoorPhoneKey.h"
#include "base/SFFixedText.h"

#include "base/SFTraceLog.h"

#include <QRegularExpression>

#include <cstring>

namespace {

bool IsDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text).hasMatch();
}

char* LevelField(DoorPhoneLocation& loc, int level)
{
    char* fields[] = {loc.szArea, loc.szBuilding, loc.szUnit, loc.szFloor, loc.szRoom, loc.szRoomEx, loc.szDevice};
    return level >= 1 && level <= 7 ? fields[level - 1] : nullptr;
}

QString Level(const DoorPhoneLocation& loc, int level)
{
    const char* field = LevelField(const_cast<DoorPhoneLocation&>(loc), level);
    return QString::fromUtf8(field, static_cast<int>(::strnlen(field, 128)));
}

// Copies a text's UTF-8 form into a 128-byte field, cut to 127 bytes.
void SetLevel(DoorPhoneLocation& loc, int level, const QString& text)
{
    char* field = LevelField(loc, level);
    if (!field)
        return;
    QByteArray utf8 = text.toUtf8();
    CopyBoundedText(field, 128, utf8.constData(), FieldCode::Utf8);
}

} // namespace

QString JoinNodeKeyText(const QString& text, int level)
{
    return QString::number(level) + QLatin1Char('_') + text;
}

QString JoinNodeKey3(int a, int b, int level)
{
    return QStringLiteral("%1_%2_%3").arg(level).arg(a).arg(b);
}

QString JoinNodeKey2Text(int a, const QString& text, int level)
{
    return QString::number(level) + QLatin1Char('_') + QString::number(a) + QLatin1Char('_') + text;
}

QStringList SplitNodeKey(const QString& key)
{
    return key.split(QLatin1Char('_'));
}

QString AddToNumberText(const QString& text, int n)
{
    bool ok = false;
    qlonglong value = text.toLongLong(&ok);
    if (IsDigits(text) && ok)
        return QString::number(value + n);
    return text + QString::number(static_cast<qlonglong>(n) + 1);
}

QString MakeOffsetNodeKey(const QString& base, int, int n, int level)
{
    QString number = level == 6 ? QString::number(n) : AddToNumberText(base, n);
    return QString::number(level) + QLatin1Char('_') + number;
}

QString JoinRoomNumber(const QString& a, const QString& b)
{
    return a + QLatin1Char('#') + b;
}

void SplitRoomNumber(const QString& text, QString& a, QString& b)
{
    a.clear();
    b.clear();
    QStringList parts = text.split(QLatin1Char('#'));
    if (parts.size() == 2) {
        a = parts[0];
        b = parts[1];
    }
}

QString AppendTwoDigitIndex(const QString& prefix, const QString& index)
{
    bool ok = false;
    qlonglong value = index.toLongLong(&ok);
    if (IsDigits(index) && ok)
        return prefix + QString::asprintf("%02lld", value);
    return prefix + index;
}

QString ComposeRoomNumber(const QString& prefix, const QString& roomNumber)
{
    QString a, b;
    SplitRoomNumber(roomNumber, a, b);
    return JoinRoomNumber(a, AppendTwoDigitIndex(prefix, b));
}

QString GetNumberAfterPrefix(const QString& text, const QString& prefix)
{
    int n = text.size() - prefix.size();
    QString rest = n < 0 ? text : text.right(n);
    if (!IsDigits(rest))
        return rest;
    // The value without leading zeros, done on the text so long numbers cannot overflow.
    int i = 0;
    while (i < rest.size() - 1 && rest[i] == QLatin1Char('0'))
        ++i;
    return rest.mid(i);
}

namespace {
void NormalizeOne(std::string& text)
{
    if (text.empty() || text == "/")
        text = "0";
}
} // namespace

void NormalizeVdpNumbers(int, std::string& text1, int, std::string& text2, int, std::string& text3)
{
    NormalizeOne(text1);
    NormalizeOne(text2);
    NormalizeOne(text3);
}

void NormalizeVdpNumbersEx(int count1, std::string& text1, int count2, std::string& text2, int count3,
                           std::string& text3)
{
    auto one = [](int count, std::string& text) {
        if (count == 0)
            text.clear();
        else
            NormalizeOne(text);
    };
    one(count1, text1);
    one(count2, text2);
    one(count3, text3);
}

QString FormatNodePath(const DoorPhoneLocation& location, int kind)
{
    bool allEmpty = true;
    for (int level = 1; level <= 6; ++level)
        if (!Level(location, level).isEmpty())
            allEmpty = false;
    if (allEmpty)
        return QString();

    const int t = location.nNodeKind;
    if (kind == 14) {
        auto F = [&](int level) {
            QString s = Level(location, level);
            return s.isEmpty() ? QStringLiteral("0") : s;
        };
        QString path;
        if (t == VDP_NODE_PLAIN)
            path = QStringLiteral("%1-%2-%3-%4").arg(F(2), F(3), F(4), F(5));
        else if (t >= VDP_NODE_FENCE_STATION && t <= VDP_NODE_CONFIRM_STATION)
            path = QStringLiteral("%1-%2-%3").arg(F(2), F(3), F(5));
        else
            path = QStringLiteral("%1-%2-").arg(F(2), F(3)) + ComposeRoomNumber(Level(location, 4), Level(location, 5));
        if (!Level(location, 6).isEmpty())
            path += QStringLiteral("-%1").arg(Level(location, 6));
        return path;
    }

    QString chain;
    auto add = [&](const QString& key) { chain += key + QLatin1Char('+'); };
    if (kind != 13 && !Level(location, 7).isEmpty())
        add(JoinNodeKeyText(Level(location, 7), 7));
    if (!Level(location, 6).isEmpty())
        add(JoinNodeKeyText(Level(location, 6), 6));
    QString room = Level(location, 5);
    int n = room.toInt();
    if (t < VDP_NODE_FENCE_STATION) {
        if (!room.isEmpty())
            add(JoinNodeKeyText(room, 5));
    } else if (t == VDP_NODE_FENCE_STATION) {
        add(JoinNodeKey3(0, n, 1));
    } else if (t == VDP_NODE_CONFIRM_STATION) {
        add(JoinNodeKey3(3, n, 5));
    } else if (t == VDP_NODE_VILLA_STATION) {
        QString a, b;
        SplitRoomNumber(room, a, b);
        add(JoinNodeKey3(4, a.toInt(), 5));
        add(JoinNodeKeyText(b, 5));
    } else {
        add(JoinNodeKey3(t, n, 3));
    }
    for (int level = 4; level >= 1; --level)
        if (!Level(location, level).isEmpty())
            add(JoinNodeKeyText(Level(location, level), level));
    if (chain.endsWith(QLatin1Char('+')))
        chain.chop(1);
    return chain;
}

void GetSpliteDevInfo(const QString& chain, DoorPhoneLocation& location)
{
    std::memset(&location, 0, sizeof(location));
    location.nNodeKind = VDP_NODE_PLAIN;
    bool sawThree = false;
    QString firstHalf, secondHalf;
    for (const QString& part : chain.split(QLatin1Char('+'))) {
        QStringList pieces = part.split(QLatin1Char('_'));
        if (pieces.size() < 2) {
            SF_TRACE_LOG(2, "GetSpliteDevInfo failed! Info:%s,now:%s", chain.toUtf8().constData(),
                         part.toUtf8().constData());
            continue;
        }
        if (pieces.size() == 3) {
            sawThree = true;
            location.nNodeKind = pieces[1].toInt();
            SetLevel(location, 5, pieces[2]);
            firstHalf = pieces[2];
            continue;
        }
        int level = pieces[0].toInt();
        if (level < 1 || level > 7)
            continue;
        if (level == 5 && sawThree)
            secondHalf = pieces[1];
        else
            SetLevel(location, level, pieces[1]);
    }
    if (location.nNodeKind == VDP_NODE_VILLA_STATION)
        SetLevel(location, 5, JoinRoomNumber(firstHalf, secondHalf));
}
