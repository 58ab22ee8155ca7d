// Renders the pictures named in resource lists into PNG files.
//
// List format (one picture per line; blank lines and lines starting with '#'
// are skipped; a line ending in '\' continues on the next one):
//   <file.png> <width> <height> <svg markup>
//   @define NAME value        text substituted for ${NAME} in later lines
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
#include <QTextStream>
#include <cstdio>

namespace {

QString Expand(QString text, const QMap<QString, QString>& vars)
{
    for (auto it = vars.constBegin(); it != vars.constEnd(); ++it)
        text.replace(QStringLiteral("${") + it.key() + QLatin1Char('}'), it.value());
    return text;
}

bool Render(const QString& outDir, const QString& name, int w, int h, const QString& markup, QString* error)
{
    QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                    "viewBox=\"0 0 %1 %2\">%3</svg>")
                         .arg(w)
                         .arg(h)
                         .arg(markup)
                         .toUtf8();
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        *error = QStringLiteral("invalid SVG");
        return false;
    }
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QDir(outDir).filePath(name), "PNG")) {
        *error = QStringLiteral("cannot write");
        return false;
    }
    return true;
}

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
            if (sp > 0) vars[rest.left(sp)] = Expand(rest.mid(sp).trimmed(), vars);
            continue;
        }
        QRegularExpressionMatch m = head.match(line);
        QString error;
        if (!m.hasMatch()) {
            error = QStringLiteral("malformed line");
        } else {
            int w = m.captured(2).toInt(), h = m.captured(3).toInt();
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
    return failures ? 1 : 0;
}
