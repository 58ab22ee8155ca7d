// The tool catalogue in the settings file: UTF-8 both ways, every "APPConfig"
// replaced by one, other sections and long lists kept.
#include "othertool/ToolCatalogue.h"
#include "support/WriterFaultTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Opening for writing empties the file but keeps its inode, so FileId stays the same across a
// Write. QFile closes when it goes out of scope, which puts the text on disk before the next call
// reads it. A failed assertion leaves only this function, and the calling test goes on.
void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A file that cannot be opened and an empty file both give an empty array, so tests that care
// about presence ask QFile::exists as well.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The four pictures get different names so that a mix-up of two attributes in Save or Load shows
// when whole records are compared.
AppInf Tool(const std::u16string& name, const std::u16string& version = u"R1.0.0.1")
{
    AppInf record;
    record.name = name;
    record.version = version;
    record.normalImage = u"n.png";
    record.hoverImage = u"h.png";
    record.pressedImage = u"p.png";
    record.disabledImage = u"d.png";
    return record;
}

// Each test gets a new temporary folder, removed with the fixture. The settings file is not there
// until Write or Save makes it, which the test of a missing file relies on.
class ToolCatalogueTest : public ::testing::Test {
protected:
    std::string Path() const { return (m_dir.path() + "/Configuration.xml").toStdString(); }
    QTemporaryDir m_dir;
};

TEST_F(ToolCatalogueTest, LoadsEveryAppConfigAndSaveKeepsOneAtTheEnd)
{
    // One APPConfig stands before UIConfig and one after it, so Load has to collect across the
    // gap. The second holds an element called Other, which still loads as a tool: Load does not go
    // by the element's name.
    Write(QString::fromStdString(Path()),
          "<Setting>\n<APPConfig><APP Name=\"A\" Version=\"R1.0.0.1\" UIHover=\"h.png\"/></APPConfig>\n"
          "<UIConfig><Port value=\"80\"/></UIConfig>\n"
          "<APPConfig><Other Name=\"B\"/></APPConfig>\n</Setting>\n");
    std::vector<AppInf> list;
    ASSERT_TRUE(CToolCatalogue::Load(Path(), &list));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(u"A", list[0].name);
    EXPECT_EQ(u"h.png", list[0].hoverImage);
    // An attribute that is missing loads as an empty string and does not fail the load.
    EXPECT_EQ(u"", list[0].normalImage);
    EXPECT_EQ(u"B", list[1].name);

    // Only B is left, and it came from the second section. Save must therefore empty the first
    // section too, or A would come back on the next Load.
    list.erase(list.begin());
    ASSERT_TRUE(CToolCatalogue::Save(Path(), list));
    const QByteArray saved = Read(QString::fromStdString(Path()));
    EXPECT_EQ(1, saved.count("<APPConfig>"));
    EXPECT_EQ(-1, saved.indexOf("Name=\"A\""));
    // The remaining section is written after the others, although one of the two stood first in
    // the file.
    EXPECT_LT(saved.indexOf("<UIConfig>"), saved.indexOf("<APPConfig>"));
    EXPECT_NE(-1, saved.indexOf("<Port value=\"80\"/>"));
    std::vector<AppInf> again;
    ASSERT_TRUE(CToolCatalogue::Load(Path(), &again));
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ(u"B", again[0].name);
}

TEST_F(ToolCatalogueTest, SaveKeepsTheOldFileOrWritesAWholeNewOne)
{
    // The old text has no APPConfig at all, so Save has to add the section, and the old file
    // cannot be mistaken for the new one.
    const std::string before = "<Setting>\n<UIConfig><Port value=\"80\"/></UIConfig>\n</Setting>\n";
    std::vector<AppInf> list;
    for (int i = 0; i < 100; ++i)
        list.push_back(Tool(u"Tool" + QString::number(i).toStdU16String()));
    // Tool99 is the last of the hundred records, so a text cut short inside the list lacks it. The
    // port shows that the other section came along as well.
    writerfault::ExpectOldOrNew(Path(), before, 10000, [&]() { return CToolCatalogue::Save(Path(), list); },
                                [](const std::string& text) {
                                    return text.find("Name=\"Tool99\"") != std::string::npos &&
                                           text.find("<Port value=\"80\"/>") != std::string::npos;
                                });
}

TEST_F(ToolCatalogueTest, NamesOutsideAsciiAndLongListsSurviveARoundTrip)
{
    Write(QString::fromStdString(Path()), "<Setting/>");
    std::vector<AppInf> list;
    // Two characters of three UTF-8 bytes and one of two make a name of 8 bytes from 3 UTF-16
    // units, so a conversion that goes by unit count or by Latin-1 would not give it back.
    list.push_back(Tool(u"\u5de5\u5177\u00e9"));
    for (int i = 0; i < 24; ++i)
        list.push_back(Tool(u"T" + QString::number(i).toStdU16String(), u"T1.0.0." + QString::number(i).toStdU16String()));
    ASSERT_TRUE(CToolCatalogue::Save(Path(), list));
    std::vector<AppInf> again;
    ASSERT_TRUE(CToolCatalogue::Load(Path(), &again));
    // The vectors compare in order, so all 25 records must return in their old places with each
    // compared field intact.
    EXPECT_EQ(list, again);
}

// Gives the inode number, or 0 when the file cannot be examined. A new file moved over the old one
// has another number because both exist at once, while a rewrite in place would keep it.
ino_t FileId(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The program's end saves the list whether or not it changed: a file that
// holds it as saved is not replaced; any difference is written.
TEST_F(ToolCatalogueTest, AFileThatHoldsTheListAsSavedIsNotWrittenAgain)
{
    const std::vector<AppInf> list{Tool(u"A"), Tool(u"B", u"R2.0.0.2")};
    Write(QString::fromStdString(Path()), "<Setting>\n<UIConfig><Port value=\"80\"/></UIConfig>\n</Setting>\n");
    // The first Save adds the section, so it does write. The number and text are taken after it,
    // as the state the second Save must leave alone.
    ASSERT_TRUE(CToolCatalogue::Save(Path(), list));
    const ino_t saved = FileId(Path());
    const QByteArray text = Read(QString::fromStdString(Path()));
    ASSERT_TRUE(CToolCatalogue::Save(Path(), list));
    EXPECT_EQ(saved, FileId(Path()));
    EXPECT_EQ(text, Read(QString::fromStdString(Path())));

    // The tools A and B spelled out as Save stores them: pressedImage goes under UIDown and
    // disabledImage under UIDisable.
    const QByteArray a = "<APP Name=\"A\" Version=\"R1.0.0.1\" UIHover=\"h.png\" UINormal=\"n.png\" UIDown=\"p.png\" "
                         "UIDisable=\"d.png\"/>";
    const QByteArray b = "<APP Name=\"B\" Version=\"R2.0.0.2\" UIHover=\"h.png\" UINormal=\"n.png\" UIDown=\"p.png\" "
                         "UIDisable=\"d.png\"/>";
    const QByteArray port = "<UIConfig><Port value=\"80\"/></UIConfig>";
    // Only the first case, which differs from the saved form in white space alone, may stay
    // unwritten. Some others would load as the same list, such as the extra attribute X or the two
    // sections, yet they count as different because the file does not hold the list in its saved
    // form. The copies QByteArray(b) are needed because replace changes the array it is called on.
    struct Case
    {
        const char* what;
        QByteArray file;
        bool written;
    } cases[] = {
        {"as saved, laid out otherwise", "<Setting>" + port + "<APPConfig>\n  " + a + "\n  " + b + "</APPConfig></Setting>", false},
        {"a version differs", "<Setting>" + port + "<APPConfig>" + a + QByteArray(b).replace("R2.0.0.2", "R2.0.0.3") +
                                  "</APPConfig></Setting>", true},
        {"a tool missing", "<Setting>" + port + "<APPConfig>" + a + "</APPConfig></Setting>", true},
        {"a tool too many", "<Setting>" + port + "<APPConfig>" + a + b + b + "</APPConfig></Setting>", true},
        {"the tools swapped", "<Setting>" + port + "<APPConfig>" + b + a + "</APPConfig></Setting>", true},
        {"an attribute more", "<Setting>" + port + "<APPConfig>" + a + QByteArray(b).replace("/>", " X=\"1\"/>") +
                                  "</APPConfig></Setting>", true},
        {"an attribute missing", "<Setting>" + port + "<APPConfig>" + a + QByteArray(b).replace("UIDisable=\"d.png\"", "") +
                                     "</APPConfig></Setting>", true},
        {"another element name", "<Setting>" + port + "<APPConfig>" + a + QByteArray(b).replace("<APP ", "<Tool ") +
                                     "</APPConfig></Setting>", true},
        {"not the last section", "<Setting><APPConfig>" + a + b + "</APPConfig>" + port + "</Setting>", true},
        {"two sections", "<Setting>" + port + "<APPConfig>" + a + "</APPConfig><APPConfig>" + b + "</APPConfig></Setting>",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(QString::fromStdString(Path()), c.file);
        // The number has to be read between Write and Save, since it belongs to this case's file.
        const ino_t before = FileId(Path());
        ASSERT_TRUE(CToolCatalogue::Save(Path(), list));
        EXPECT_EQ(c.written, before != FileId(Path()));
        const QByteArray now = Read(QString::fromStdString(Path()));
        // The search text has no closing bracket, so a section with attributes or an empty one
        // would be counted too.
        EXPECT_EQ(1, now.count("<APPConfig"));
        EXPECT_LT(now.indexOf("<UIConfig>"), now.indexOf("<APPConfig>"));
        std::vector<AppInf> again;
        ASSERT_TRUE(CToolCatalogue::Load(Path(), &again));
        // This holds for the unwritten case as well: skipping the write is right only if the file
        // already loads as the list.
        EXPECT_EQ(list, again);
    }
}

TEST_F(ToolCatalogueTest, AnUnreadableFileIsLeftAlone)
{
    std::vector<AppInf> list{Tool(u"A")};
    // Load fails on a missing file and leaves the caller's list as it was, with its one record.
    // Save fails too and does not make the file, so settings of other sections are never replaced
    // by a file with tools alone.
    EXPECT_FALSE(CToolCatalogue::Load(Path(), &list));
    EXPECT_EQ(1u, list.size());
    EXPECT_FALSE(CToolCatalogue::Save(Path(), list));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path())));

    // Unclosed elements make the file present but not parseable. Save must refuse here as well,
    // because it could not carry over sections it cannot read.
    Write(QString::fromStdString(Path()), "<Setting><APPConfig>");
    EXPECT_FALSE(CToolCatalogue::Load(Path(), &list));
    EXPECT_FALSE(CToolCatalogue::Save(Path(), list));
    EXPECT_EQ("<Setting><APPConfig>", Read(QString::fromStdString(Path())));
}

TEST_F(ToolCatalogueTest, AFileThatWouldNotReadBackIsNotReplaced)
{
    // The parser takes text after the root when a stray end tag follows it, but
    // drops the tag on writing, and the written file no longer parses.
    const QByteArray text = "<Setting><APPConfig><APP Name=\"A\"/></APPConfig></Setting>x</Setting>";
    Write(QString::fromStdString(Path()), text);
    std::vector<AppInf> list;
    // The load has to succeed first: it shows that the refusal below does not come from reading
    // the old file.
    ASSERT_TRUE(CToolCatalogue::Load(Path(), &list));
    ASSERT_EQ(1u, list.size());
    // A second tool makes the list differ from the file, so Save has something to write and cannot
    // succeed by leaving the file alone.
    list.push_back(Tool(u"B"));
    EXPECT_FALSE(CToolCatalogue::Save(Path(), list));
    EXPECT_EQ(text, Read(QString::fromStdString(Path())));
    // The temporary copy beside the settings file must be gone after the refusal too.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path() + ".tmp")));
}

} // namespace
