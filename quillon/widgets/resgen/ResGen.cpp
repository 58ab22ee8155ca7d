// Renders the pictures named in resource lists into PNG files.
//
// List format (one picture per line; blank lines and lines starting with '#'
// are skipped; a line ending in '\' continues on the next one):
//   <file.png> <width> <height> <svg markup>
//   @define NAME value        text substituted for ${NAME} in later lines
//   @anim <file.gif> <width> <height> <frames> <delay ms> <svg markup>
//                             an endless animation; ${ANGLE} (0..360), ${FRAME}
//                             and ${PHASE} (0..1) change from frame to frame;
//                             half-transparent edges are blended on white.
// The markup is placed inside <svg width height viewBox="0 0 width height">.
// Usage: quillon_resgen <output folder> <list>...
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QVector>
#include <unordered_map>
#include <QTextStream>
#include <cstdio>

namespace {

// Substitutes the names in key order. A name that is not in vars stays as written, which is how
// ${ANGLE}, ${FRAME} and ${PHASE} normally reach RenderAnimation untouched.
QString Expand(QString text, const QMap<QString, QString>& vars)
{
    for (auto it = vars.constBegin(); it != vars.constEnd(); ++it)
        text.replace(QStringLiteral("${") + it.key() + QLatin1Char('}'), it.value());
    return text;
}


// Returns a null image and sets error when the markup does not parse; both callers test isNull()
// for that.
QImage RenderSvg(int w, int h, const QString& markup, QString* error)
{
    // The markup goes in last, so a percent sign in it, as in width="50%", is never taken for a
    // place marker by a later arg().
    QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                    "viewBox=\"0 0 %1 %2\">%3</svg>")
                         .arg(w)
                         .arg(h)
                         .arg(markup)
                         .toUtf8();
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        *error = QStringLiteral("invalid SVG");
        return QImage();
    }
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

// GIF writing: one local colour table per frame, index 0 transparent.
class GifWriter {
public:
    // Writes what comes once per file: signature, picture size and the loop extension. Frames
    // follow through AddFrame, and Finish closes the stream.
    GifWriter(int w, int h) : w_(w), h_(h)
    {
        out_.append("GIF89a");
        Word(w);
        Word(h);
        out_.append(char(0x00));  // no global colour table
        out_.append(char(0x00));
        out_.append(char(0x00));
        // Loop for ever.
        const char loop[] = {'\x21', '\xFF', '\x0B', 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0',
                             '\x03', '\x01', '\x00', '\x00', '\x00'};
        // The length is passed because the block contains zero bytes, at which a plain C string
        // would end.
        out_.append(loop, sizeof loop);
    }

    // Appends one complete frame: control block, image descriptor, colour table and compressed
    // pixels. The image must be at least w_ by h_.
    void AddFrame(const QImage& premultiplied, int delayMs)
    {
        QImage img = premultiplied.convertToFormat(QImage::Format_ARGB32);
        // Blend soft edges on white; keep nearly clear pixels transparent.
        QVector<QRgb> colours(w_ * h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                QRgb p = img.pixel(x, y);
                int a = qAlpha(p);
                if (a < 48) {
                    // Zero marks a transparent pixel. Blended colours always carry full alpha, so
                    // even black is 0xFF000000 and cannot be mistaken for it.
                    colours[y * w_ + x] = 0;
                    continue;
                }
                // For example, black at alpha 128 becomes (0 * 128 + 255 * 127) / 255 = 127, a mid
                // grey.
                auto blend = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
                colours[y * w_ + x] = qRgb(blend(qRed(p)), blend(qGreen(p)), blend(qBlue(p))) | 0xFF000000u;
            }
        // Reduce precision until at most 255 colours remain.
        QVector<QRgb> palette;
        std::unordered_map<QRgb, int> index;
        // Starts with exact colours and drops one more low bit per channel each round, stopping at
        // the first palette that fits. Shift 7 leaves two values per channel, at most 8 colours,
        // so a fit is always found.
        for (int shift = 0; shift < 8; ++shift) {
            palette.clear();
            index.clear();
            // Entry 0 is reserved for transparent pixels, which leaves 255 of the 256 entries for
            // colours.
            palette.append(0);
            bool fits = true;
            for (QRgb c : colours) {
                if (!c) continue;
                QRgb q = Quantise(c, shift);
                if (index.count(q)) continue;
                if (palette.size() == 256) {
                    fits = false;
                    break;
                }
                index[q] = palette.size();
                palette.append(q);
            }
            if (fits) {
                shift_ = shift;
                break;
            }
        }
        // A GIF colour table has a power of two entries: 5 palette entries need 3 bits and a table
        // of 8, whose unused tail is filled with black below.
        int bits = 1;
        while ((1 << bits) < palette.size()) ++bits;
        // Looks colours up with the same shift the palette was built with; another shift would
        // miss, and operator[] would then silently insert index 0.
        QVector<uchar> pixels(w_ * h_);
        for (int i = 0; i < w_ * h_; ++i)
            pixels[i] = colours[i] ? static_cast<uchar>(index[Quantise(colours[i], shift_)]) : 0;

        // The last byte packs disposal method 2 and the transparency flag. The method clears the
        // frame's area before the next one; otherwise earlier frames would show through
        // transparent pixels.
        const char gce[] = {'\x21', '\xF9', '\x04', char((2 << 2) | 1)};
        out_.append(gce, sizeof gce);
        // GIF counts delays in hundredths of a second, so 45 ms is stored as 4.
        Word(delayMs / 10);
        out_.append(char(0x00));  // transparent index
        out_.append(char(0x00));
        out_.append(char(0x2C));
        Word(0);
        Word(0);
        Word(w_);
        Word(h_);
        // The high bit announces a local colour table; the low bits hold its size as bits - 1, so
        // 3 stands for 16 entries.
        out_.append(char(0x80 | (bits - 1)));
        for (int i = 0; i < (1 << bits); ++i) {
            QRgb c = i < palette.size() ? palette[i] : 0;
            out_.append(char(qRed(c)));
            out_.append(char(qGreen(c)));
            out_.append(char(qBlue(c)));
        }
        // GIF does not allow an LZW minimum code size below 2, even when the table has only two
        // entries.
        int minCode = qMax(2, bits);
        out_.append(char(minCode));
        Lzw(pixels, minCode);
        // An empty sub-block ends the image data that Lzw wrote.
        out_.append(char(0x00));
    }

    // Appends the trailer byte, so it is to be called once, after the last frame.
    QByteArray Finish()
    {
        out_.append(char(0x3B));
        return out_;
    }

private:
    static QRgb Quantise(QRgb c, int shift)
    {
        // Rounds down to a step of 1 << shift and then moves to the middle of that step, which
        // keeps the average brightness. With shift 3, 203 becomes 200 | 4 = 204; with shift 0
        // nothing changes.
        auto q = [shift](int v) { return ((v >> shift) << shift) | ((1 << shift) >> 1); };
        return qRgb(q(qRed(c)), q(qGreen(c)), q(qBlue(c))) | 0xFF000000u;
    }

    // GIF stores 16-bit numbers low byte first: 300 is written as 0x2C 0x01.
    void Word(int v)
    {
        out_.append(char(v & 0xFF));
        out_.append(char((v >> 8) & 0xFF));
    }

    // Compresses palette indexes with GIF's variable-width LZW. Each index must be below 1 <<
    // minCode, because the codes from there on are the clear code, the end code and the table
    // entries.
    void Lzw(const QVector<uchar>& pixels, int minCode)
    {
        QByteArray data;
        uint32_t acc = 0;
        int accBits = 0;
        // Packs codes lowest bit first. At most 7 bits wait between calls and a code has at most
        // 12, so the 32-bit accumulator cannot overflow.
        auto put = [&](int code, int size) {
            acc |= static_cast<uint32_t>(code) << accBits;
            accBits += size;
            while (accBits >= 8) {
                data.append(char(acc & 0xFF));
                acc >>= 8;
                accBits -= 8;
            }
        };
        const int clear = 1 << minCode;
        int codeSize = minCode + 1;
        int maxCode = clear + 1;
        std::unordered_map<uint32_t, int> table;
        put(clear, codeSize);
        // The code for the run of pixels matched so far; -1 until the first pixel is read.
        int cur = -1;
        for (uchar px : pixels) {
            if (cur < 0) {
                cur = px;
                continue;
            }
            // Codes stay below 4096 and a pixel takes 8 bits, so each pair of run and next pixel
            // has its own key.
            uint32_t key = (static_cast<uint32_t>(cur) << 8) | px;
            auto it = table.find(key);
            if (it != table.end()) {
                cur = it->second;
                continue;
            }
            put(cur, codeSize);
            table[key] = ++maxCode;
            // The decoder adds its entries one code later than this side does, so the width grows
            // only once the new code no longer fits. With minCode 2, adding code 8 moves the width
            // from 3 to 4 bits.
            if (maxCode >= (1 << codeSize)) ++codeSize;
            // Codes may not exceed 12 bits, so a full table is announced with a clear code, still
            // at the old width, and both sides start again.
            if (maxCode == 4095) {
                put(clear, codeSize);
                table.clear();
                codeSize = minCode + 1;
                maxCode = clear + 1;
            }
            cur = px;
        }
        if (cur >= 0) put(cur, codeSize);
        put(clear, codeSize);
        put(clear + 1, minCode + 1);
        if (accBits > 0) data.append(char(acc & 0xFF));
        // Data is cut into sub-blocks led by a length byte, so each holds at most 255 bytes: 600
        // bytes become 255, 255 and 90.
        for (int i = 0; i < data.size(); i += 255) {
            int n = qMin(255, data.size() - i);
            out_.append(char(n));
            out_.append(data.mid(i, n));
        }
    }

    int w_, h_;
    int shift_ = 0;
    QByteArray out_;
};

// Renders all frames in memory before opening the file, so a frame with invalid markup leaves an
// existing picture untouched.
bool RenderAnimation(const QString& outDir, const QString& name, int w, int h, int frames, int delayMs,
                     const QString& markup, QString* error)
{
    GifWriter gif(w, h);
    for (int f = 0; f < frames; ++f) {
        QString frameMarkup = markup;
        // The full turn is never reached, so the loop does not show its first picture twice: of 12
        // frames, frame 3 gets 90.00 and the last one 330.00.
        frameMarkup.replace(QStringLiteral("${ANGLE}"), QString::number(360.0 * f / frames, 'f', 2));
        frameMarkup.replace(QStringLiteral("${FRAME}"), QString::number(f));
        frameMarkup.replace(QStringLiteral("${PHASE}"), QString::number(double(f) / frames, 'f', 4));
        QImage image = RenderSvg(w, h, frameMarkup, error);
        if (image.isNull()) return false;
        gif.AddFrame(image, delayMs);
    }
    QFile file(QDir(outDir).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(gif.Finish()) < 0) {
        *error = QStringLiteral("cannot write");
        return false;
    }
    return true;
}

bool Render(const QString& outDir, const QString& name, int w, int h, const QString& markup, QString* error)
{
    QImage image = RenderSvg(w, h, markup, error);
    if (image.isNull()) return false;
    if (!image.save(QDir(outDir).filePath(name), "PNG")) {
        *error = QStringLiteral("cannot write");
        return false;
    }
    return true;
}

// Returns the number of failed entries, or 1 when the list cannot be opened. A bad entry is
// reported and the rest of the list still runs.
int ProcessList(const QString& outDir, const QString& listPath)
{
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "resgen: cannot open %s\n", qPrintable(listPath));
        return 1;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QMap<QString, QString> vars;
    int failures = 0, lineNo = 0;
    QString pending;
    static const QRegularExpression head(QStringLiteral("^(\\S+)\\s+(\\d+)\\s+(\\d+)\\s+(.*)$"));
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        // Tested before trimming and before the comment check: a space after the backslash ends
        // the entry, and a comment ending in a backslash takes the next line with it. Errors in a
        // continued entry carry the number of its last line.
        if (line.endsWith(QLatin1Char('\\'))) {
            pending += line.left(line.size() - 1) + QLatin1Char(' ');
            continue;
        }
        line = (pending + line).trimmed();
        pending.clear();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QStringLiteral("@define "))) {
            QString rest = line.mid(8).trimmed();
            int sp = rest.indexOf(QRegularExpression(QStringLiteral("\\s")));
            // The value is expanded now, with the names known so far, so redefining one of those
            // later does not change it. A name without a value is ignored.
            if (sp > 0) vars[rest.left(sp)] = Expand(rest.mid(sp).trimmed(), vars);
            continue;
        }
        QString error;
        if (line.startsWith(QStringLiteral("@anim "))) {
            static const QRegularExpression anim(
                QStringLiteral("^@anim\\s+(\\S+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(.*)$"));
            QRegularExpressionMatch a = anim.match(line);
            // Without a match the captures are empty and convert to 0, so reading them before the
            // hasMatch() test does no harm.
            int w = a.captured(2).toInt(), h = a.captured(3).toInt(), frames = a.captured(4).toInt();
            if (!a.hasMatch() || w <= 0 || h <= 0 || w > 1024 || h > 1024 || frames <= 0 || frames > 120)
                error = QStringLiteral("malformed animation");
            else
                RenderAnimation(outDir, a.captured(1), w, h, frames, a.captured(5).toInt(), Expand(a.captured(6), vars),
                                &error);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "resgen: %s:%d: %s\n", qPrintable(listPath), lineNo, qPrintable(error));
                ++failures;
            }
            continue;
        }
        QRegularExpressionMatch m = head.match(line);
        if (!m.hasMatch()) {
            error = QStringLiteral("malformed line");
        } else {
            int w = m.captured(2).toInt(), h = m.captured(3).toInt();
            // A number too large for int converts to 0 and is refused here as well.
            if (w <= 0 || h <= 0 || w > 4096 || h > 4096)
                error = QStringLiteral("bad size");
            else
                Render(outDir, m.captured(1), w, h, Expand(m.captured(4), vars), &error);
        }
        if (!error.isEmpty()) {
            std::fprintf(stderr, "resgen: %s:%d: %s\n", qPrintable(listPath), lineNo, qPrintable(error));
            ++failures;
        }
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QGuiApplication, whose constructor picks the platform plugin. The offscreen
    // one needs no display; a value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: quillon_resgen <output folder> <list>...\n");
        return 2;
    }
    QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    int failures = 0;
    for (int i = 2; i < argc; ++i) failures += ProcessList(outDir, QString::fromLocal8Bit(argv[i]));
    // The count is reduced to 1 because an exit status may keep only its low 8 bits, where 256
    // failures would look like success.
    return failures ? 1 : 0;
}
