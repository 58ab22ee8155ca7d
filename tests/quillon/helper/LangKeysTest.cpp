// Every text key the program shows has its entry in "Language.xml": without
// one the user reads the raw key. The program's sources are read as tokens;
// a key is a string literal that reaches the translation lookup, directly or
// through the functions that hand a parameter on to it (found here, not
// listed), through tables and range loops the lookup reads, through named
// constants and locals, and through functions that return the key.
#include "helper/LangTextTable.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The unit the whole scan works on. Punctuation is held one character at a time, so "->", "::" and
// "==" arrive as two tokens, and the tests further down look at a neighbour to tell them from a
// single ">", ":" or "=". A character literal is stored as a Number, since it can hold no key.
struct Token {
    enum Kind { Ident, String, Punct, Number } kind;
    std::string text; // identifier, punctuation, or the literal's value (UTF-8)
    int line = 0;
    bool wide = false; // a u"…" literal (a translation key's own form)
};

// Turns the body of an ordinary literal into the bytes it stands for, so that a key compares equal
// to its entry however it was written. Raw literals must not pass through here. An escape without
// a case of its own yields the character itself, which covers \" and \\.
std::string Unescape(const std::string& body)
{
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\' || i + 1 >= body.size()) {
            out += body[i];
            continue;
        }
        const char c = body[++i];
        switch (c) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '0': out += '\0'; break;
        // Takes at most two hex digits and appends them as one byte: \x41 becomes "A". A \x with
        // no digit after it makes std::stoul throw.
        case 'x': {
            size_t digits = 0;
            while (digits < 2 && i + 1 + digits < body.size() && std::isxdigit(static_cast<unsigned char>(body[i + 1 + digits])))
                ++digits;
            out += static_cast<char>(std::stoul(body.substr(i + 1, digits), nullptr, 16));
            i += digits;
            break;
        }
        case 'u': {
            const unsigned code = std::stoul(body.substr(i + 1, 4), nullptr, 16);
            out += QString(QChar(static_cast<ushort>(code))).toStdString();
            i += 4;
            break;
        }
        default: out += c; break;
        }
    }
    return out;
}

// Tokens of one source file: comments and preprocessor lines dropped,
// adjacent string literals joined.
std::vector<Token> Tokenize(const std::string& s)
{
    std::vector<Token> tokens;
    int line = 1;
    bool lineStart = true;
    size_t i = 0;
    bool wide = false; // the prefix of the literal that follows
    auto push = [&](Token::Kind kind, std::string text) {
        // The prefix flag is used up by the very next token of whatever kind, so it cannot leak
        // onto a later literal.
        const bool w = kind == Token::String && wide;
        wide = false;
        // Joining happens here because comments and line breaks never become tokens: u"Direct "
        // u"joined" ends as the single text "Direct joined", with the line of its first piece. One
        // wide piece makes the whole literal wide.
        if (kind == Token::String && !tokens.empty() && tokens.back().kind == Token::String) {
            tokens.back().text += text;
            tokens.back().wide = tokens.back().wide || w;
            return;
        }
        tokens.push_back({kind, std::move(text), line, w});
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        // Only a # that comes first on its line, blanks aside, starts a directive. A backslash
        // before the line break carries the directive on; without that step the later lines of a
        // macro would be read as code. The final line break is left for the main loop to count.
        if (c == '#' && lineStart) {
            while (i < s.size() && s[i] != '\n') {
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n')
                ++i;
            continue;
        }
        if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            // The line breaks inside the comment are counted so that later tokens keep their true
            // line. An unclosed comment gives npos, which std::min cuts to the end of the text.
            for (size_t k = i; k < std::min(end, s.size()); ++k)
                line += s[k] == '\n';
            i = end == std::string::npos ? s.size() : end + 2;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t j = i;
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_'))
                ++j;
            const std::string word = s.substr(i, j - i);
            const bool prefix = word == "u" || word == "u8" || word == "U" || word == "L" || word == "R" ||
                                word == "uR" || word == "u8R" || word == "LR";
            if (prefix && j < s.size() && s[j] == '"') {
                // Only u and uR mark a literal as wide; u8, U, L and plain literals count as
                // narrow.
                wide = word[0] == 'u' && word.compare(0, 2, "u8") != 0;
                if (word.back() == 'R') {
                    const size_t open = s.find('(', j);
                    // The closing mark is rebuilt from the opening one: for R"src( it is )src".
                    // Quotes and backslashes inside the body therefore end nothing, and the body
                    // is kept as written.
                    const std::string delim = ")" + s.substr(j + 1, open - j - 1) + "\"";
                    const size_t close = s.find(delim, open);
                    std::string body = s.substr(open + 1, close - open - 1);
                    for (char b : body)
                        line += b == '\n';
                    push(Token::String, body);
                    i = close + delim.size();
                } else {
                    // For a prefixed ordinary literal only the prefix is stepped over; control
                    // then falls to the quote branch below in the same pass, with the wide flag
                    // still set.
                    i = j;
                }
                if (word.back() == 'R')
                    continue;
            } else {
                push(Token::Ident, word);
                i = j;
                continue;
            }
        }
        if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            size_t j = i + 1;
            while (j < s.size() && s[j] != quote) {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the literal.
                if (s[j] == '\\')
                    ++j;
                ++j;
            }
            if (quote == '"')
                push(Token::String, Unescape(s.substr(i + 1, j - i - 1)));
            else
                push(Token::Number, "'");
            i = j + 1;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            size_t j = i;
            // Letters, dots and ' are taken along, so 0x1F, 5.5f and 1'000 are one token each. If
            // the ' were left behind, it would open a character literal and swallow the code after
            // it.
            while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.' || s[j] == '\''))
                ++j;
            push(Token::Number, s.substr(i, j - i));
            i = j;
            continue;
        }
        push(Token::Punct, std::string(1, s[i]));
        ++i;
    }
    return tokens;
}

// One file as the scan sees it. ReadSources and ScanText leave match empty; MatchBrackets must
// fill it before anything indexes it, and from then on it is as long as tokens.
struct Source {
    std::string path;
    std::vector<Token> tokens;
    std::vector<std::string> includes; // "folder/File.h" as written
    std::vector<int> match; // the closing bracket of each opening one, and back
};

// Pairs brackets with a stack. Afterwards match[i] > i means an opening bracket with a partner, a
// smaller index from 0 up means a closing one, and -1 means no partner or no bracket. The code
// below relies on that comparison to jump over whole groups. Angle brackets are left out, since
// "<" may also be a comparison.
void MatchBrackets(Source& src)
{
    src.match.assign(src.tokens.size(), -1);
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(src.tokens.size()); ++i) {
        const Token& t = src.tokens[i];
        if (t.kind != Token::Punct)
            continue;
        if (t.text == "(" || t.text == "[" || t.text == "{") {
            open.push_back(i);
        } else if ((t.text == ")" || t.text == "]" || t.text == "}") && !open.empty()) {
            src.match[i] = open.back();
            src.match[open.back()] = i;
            open.pop_back();
        }
    }
}

// Testing the kind as well keeps a string literal whose text happens to be "(" from passing for a
// bracket.
bool Is(const Token& t, const char* text) { return t.kind == Token::Punct && t.text == text; }

// The argument ranges [begin, end) of the call whose "(" is at open.
std::vector<std::pair<int, int>> Arguments(const Source& src, int open)
{
    std::vector<std::pair<int, int>> args;
    const int close = src.match[open];
    if (close < 0)
        return args;
    int start = open + 1;
    for (int i = open + 1; i < close; ++i) {
        const Token& t = src.tokens[i];
        // Jumping to the partner hides the commas of nested calls, subscripts and braces: in
        // f(g(a, b), c) only the comma before c splits.
        if (t.kind == Token::Punct && (t.text == "(" || t.text == "[" || t.text == "{") && src.match[i] > i) {
            i = src.match[i];
            continue;
        }
        if (Is(t, "<") ) {
            // Template arguments (std::pair<int, int>) hold no commas of the call.
            int depth = 1, k = i + 1;
            for (; k < close && depth > 0; ++k) {
                if (Is(src.tokens[k], "<"))
                    ++depth;
                else if (Is(src.tokens[k], ">"))
                    --depth;
                else if (Is(src.tokens[k], ";") || Is(src.tokens[k], ")"))
                    break;
            }
            // A "<" that closes within a few tokens is taken for template arguments; otherwise it
            // is a comparison and the scan goes on right behind it. For pair<int, int> the loop
            // stops with k - i at 5, and i moves to the ">".
            if (depth == 0 && k - i < 12) {
                i = k - 1;
                continue;
            }
        }
        if (Is(t, ",")) {
            args.push_back({start, i});
            start = i + 1;
        }
    }
    // f() has start equal to close and no earlier comma, so it yields no argument at all, not an
    // empty one.
    if (start < close || !args.empty())
        args.push_back({start, close});
    return args;
}

// Words that can stand before "(...)" and would otherwise be taken for a name: without them "if
// (x) {" would be recorded as a function called if.
const std::set<std::string> kKeywords = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype",
                                         "static_cast", "reinterpret_cast", "const_cast", "dynamic_cast", "alignof",
                                         "noexcept", "static_assert", "new", "delete", "defined", "typeid"};

struct Function {
    std::string name;
    // The position matters as much as the name: it is the argument index under which a key taker
    // is recorded, so each argument range must add an entry even when no name is found.
    std::vector<std::string> params; // names, in order
    int nameToken = 0;
    int bodyBegin = 0, bodyEnd = 0; // the braces
    bool lambda = false;            // "name = [...](...) {...}": known in its own file only
};

// Recognises definitions by shape alone: a name, a matched "(...)", optional qualifiers or
// trailing return type, then a matched "{". Calls and declarations drop out because something
// other than "{" follows. Functions nested in other bodies are listed too, so body ranges can lie
// inside each other.
std::vector<Function> FindFunctions(const Source& src)
{
    std::vector<Function> functions;
    const auto& tk = src.tokens;
    for (int i = 0; i + 1 < static_cast<int>(tk.size()); ++i) {
        if (tk[i].kind != Token::Ident || kKeywords.count(tk[i].text))
            continue;
        // The parameters' "(": right after the name, or after a lambda's captures.
        int open = i + 1;
        bool lambda = false;
        // The form "name = [captures](...)". The name stands before the "=", so the parameter list
        // has to be looked for behind the matching "]". A lambda without a parameter list, or one
        // passed straight to a call, is not recorded.
        if (Is(tk[i + 1], "=") && i + 2 < static_cast<int>(tk.size()) && Is(tk[i + 2], "[") && src.match[i + 2] > 0 &&
            src.match[i + 2] + 1 < static_cast<int>(tk.size())) {
            open = src.match[i + 2] + 1;
            lambda = true;
        }
        if (!Is(tk[open], "("))
            continue;
        const int close = src.match[open];
        if (close < 0)
            continue;
        int k = close + 1;
        while (k < static_cast<int>(tk.size()) &&
               (tk[k].text == "const" || tk[k].text == "override" || tk[k].text == "noexcept" ||
                tk[k].text == "final" || tk[k].text == "mutable"))
            ++k;
        if (k < static_cast<int>(tk.size()) && Is(tk[k], "-")) {
            // A trailing return type.
            while (k < static_cast<int>(tk.size()) && !Is(tk[k], "{") && !Is(tk[k], ";"))
                ++k;
        }
        if (k >= static_cast<int>(tk.size()) || !Is(tk[k], "{") || src.match[k] < 0)
            continue;
        Function f;
        f.name = tk[i].text;
        f.nameToken = i;
        f.bodyBegin = k;
        f.bodyEnd = src.match[k];
        f.lambda = lambda;
        for (const auto& arg : Arguments(src, open)) {
            std::string name;
            // The last identifier before a default value is taken as the name: "const char16_t*
            // text = nullptr" passes const and char16_t and ends with text. Stopping at "=" keeps
            // identifiers of the default value out.
            for (int a = arg.first; a < arg.second; ++a) {
                if (Is(tk[a], "="))
                    break;
                if (tk[a].kind == Token::Ident)
                    name = tk[a].text;
            }
            f.params.push_back(name);
        }
        functions.push_back(f);
    }
    return functions;
}

// Finds the keys in two stages. The constructor indexes all files and works out which functions
// take a key, and at which argument; Keys then visits each call of such a function and traces the
// argument back to literals through CollectKeyExpression, CollectName and CollectReturns, which
// call one another. Files are known throughout by their index in m_sources, so that vector must
// keep its order.
class KeyScanner {
public:
    explicit KeyScanner(std::vector<Source> sources) : m_sources(std::move(sources))
    {
        for (size_t f = 0; f < m_sources.size(); ++f) {
            const fs::path path(m_sources[f].path);
            // Includes are looked up by their last folder and file name. A header in a ui folder
            // gets a second entry with the feature in front, so b/ui/C.h is found both as "ui/C.h"
            // and as "b/ui/C.h".
            m_byInclude[path.parent_path().filename().string() + "/" + path.filename().string()] = f;
            if (path.parent_path().filename() == "ui")
                m_byInclude[path.parent_path().parent_path().filename().string() + "/ui/" +
                            path.filename().string()] = f;
        }
        // FindFunctions reads the bracket pairs, so matching comes first. Both push_back calls run
        // once per file and in file order, which keeps m_functions and m_inBody aligned with
        // m_sources.
        for (Source& src : m_sources) {
            MatchBrackets(src);
            m_functions.push_back(FindFunctions(src));
            std::vector<bool> inBody(src.tokens.size(), false);
            for (const Function& fn : m_functions.back())
                for (int i = fn.bodyBegin; i <= fn.bodyEnd; ++i)
                    inBody[i] = true;
            m_inBody.push_back(std::move(inBody));
        }
        // Lambdas stay out: this index is looked up by bare name from any file, whereas a lambda's
        // name means something in its own file only.
        for (size_t f = 0; f < m_sources.size(); ++f)
            for (const Function& fn : m_functions[f])
                if (!fn.lambda)
                    m_returning[fn.name].push_back({f, fn});
        // The two lookups themselves are the seeds, with the key as their first argument; every
        // other key taker is derived from them.
        m_wrappers["GetLangText"].insert(0);
        m_wrappers["GetLangTextString"].insert(0);
        for (size_t f = 0; f < m_sources.size(); ++f) {
            for (const Function& fn : m_functions[f]) {
                if (fn.lambda)
                    continue;
                m_definedIn[fn.name].insert(f);
                m_localNames[f].insert(fn.name);
            }
            const auto& tk = m_sources[f].tokens;
            // Any "auto name =" is recorded, lambda or not. In this file such a name hides
            // functions of the same name elsewhere, and Reaches then accepts it only if it was
            // learnt as a key taker here.
            for (size_t i = 0; i + 2 < tk.size(); ++i)
                if (tk[i].text == "auto" && tk[i + 1].kind == Token::Ident && Is(tk[i + 2], "="))
                    m_lambdas[f].insert(tk[i + 1].text);
            // Member functions declared in a header (an interface's, say) are
            // called from other features than the one that defines them.
            if (fs::path(m_sources[f].path).extension() != ".h")
                continue;
            for (size_t i = 0; i + 1 < tk.size(); ++i) {
                if (tk[i].kind != Token::Ident || !Is(tk[i + 1], "(") || m_sources[f].match[i + 1] < 0)
                    continue;
                size_t k = m_sources[f].match[i + 1] + 1;
                while (k < tk.size() && (tk[k].text == "const" || tk[k].text == "override" || tk[k].text == "=" ||
                                         tk[k].text == "0"))
                    ++k;
                // The semicolon rules out definitions, and the identifier before the name, such as
                // the return type in "void Say(...);", rules out a plain call statement
                // "Say(...);".
                if (k < tk.size() && Is(tk[k], ";") && i > 0 && tk[i - 1].kind == Token::Ident)
                    m_declared[tk[i].text].insert(f);
            }
        }
        // Functions that hand a parameter on to a key position are themselves key takers.
        for (bool grown = true; grown;) {
            grown = false;
            for (size_t f = 0; f < m_sources.size(); ++f)
                for (const Function& fn : m_functions[f])
                    grown |= LearnWrapper(f, fn);
        }
    }

    // Every key with the places it is used ("file:line").
    std::map<std::string, std::set<std::string>> Keys()
    {
        m_keys.clear();
        for (size_t f = 0; f < m_sources.size(); ++f) {
            const Source& src = m_sources[f];
            const auto& tk = src.tokens;
            for (int i = 0; i + 1 < static_cast<int>(tk.size()); ++i) {
                if (tk[i].kind != Token::Ident || !Is(tk[i + 1], "("))
                    continue;
                auto w = m_wrappers.find(tk[i].text);
                // A definition has the same "name(" shape as a call, and its parameter list holds
                // no keys, so it is passed over.
                if (w == m_wrappers.end() || IsDefinition(f, i) || !Reaches(tk[i].text, f))
                    continue;
                const auto args = Arguments(src, i + 1);
                // A call may give fewer arguments than the key index, for instance when a default
                // is used or an overload is shorter; that index is then skipped. The place
                // reported is the call, even if the literal sits in a table elsewhere.
                for (int index : w->second)
                    if (index < static_cast<int>(args.size()))
                        CollectKeyExpression(f, args[index].first, args[index].second,
                                             fs::path(src.path).filename().string() + ":" +
                                                 std::to_string(tk[i].line),
                                             0);
            }
        }
        return m_keys;
    }

private:
    bool IsDefinition(size_t f, int nameToken) const
    {
        for (const Function& fn : m_functions[f])
            if (fn.nameToken == nameToken)
                return true;
        return false;
    }

    // The files that file f includes, directly or through other includes.
    const std::set<size_t>& Included(size_t f)
    {
        // The result is kept per file, as Reaches asks for it often. The set is filled through a
        // reference into the map, and inserting a file before queueing it makes circular includes
        // end. Names that match no scanned file, such as library headers, are ignored.
        auto known = m_included.find(f);
        if (known != m_included.end())
            return known->second;
        std::set<size_t>& seen = m_included[f];
        std::vector<size_t> todo{f};
        while (!todo.empty()) {
            const size_t at = todo.back();
            todo.pop_back();
            for (const std::string& name : m_sources[at].includes) {
                auto it = m_byInclude.find(name);
                if (it != m_byInclude.end() && seen.insert(it->second).second)
                    todo.push_back(it->second);
            }
        }
        return seen;
    }

    // Files of feature/ and feature/ui/ give the same string, which is how Reaches recognises one
    // feature.
    static std::string Folder(const std::string& path)
    {
        fs::path folder = fs::path(path).parent_path();
        if (folder.filename() == "ui")
            folder = folder.parent_path();
        return folder.string();
    }

    // Whether a call of name in file f can be the key taker of that name: a
    // function reaches callers in its own feature (the folder and its ui/), and
    // those of other features when it is declared in a header and the caller's
    // file has no function of that name itself; a lambda of the name is it
    // only when it hands a parameter on to a key position.
    bool Reaches(const std::string& name, size_t f)
    {
        if (name == "GetLangText" || name == "GetLangTextString")
            return true;
        // A local name is decided here and nowhere else: if it was not learnt in this file, the
        // functions of that name in other files are not considered.
        if (m_lambdas.count(f) && m_lambdas.at(f).count(name))
            return m_isWrapperIn.count(name + "@" + std::to_string(f)) != 0;
        auto defined = m_definedIn.find(name);
        if (defined == m_definedIn.end())
            return false;
        const bool here = defined->second.count(f) != 0;
        for (size_t d : defined->second) {
            // A file counts only if its own function of that name was learnt. m_wrappers is keyed
            // by name alone, so without this test an unrelated function with the same name would
            // make its callers look like key takers.
            if (!m_isWrapperIn.count(name + "@" + std::to_string(d)))
                continue;
            // Overloads of a feature share their name: within it, no shadowing.
            if (d == f || Folder(m_sources[d].path) == Folder(m_sources[f].path))
                return true;
            if (!here && (fs::path(m_sources[d].path).extension() == ".h" || m_declared.count(name))) {
                // ... and only where the declaring header is seen.
                const std::set<size_t>& seen = Included(f);
                if (seen.count(d))
                    return true;
                // The definition may sit in a .cpp that nobody includes, so seeing any header that
                // declares the name is enough.
                if (m_declared.count(name))
                    for (size_t h : m_declared.at(name))
                        if (seen.count(h))
                            return true;
            }
        }
        return false;
    }

    // A parameter of fn that reaches a key position makes fn a key taker at that index.
    bool LearnWrapper(size_t f, const Function& fn)
    {
        bool grown = false;
        const Source& src = m_sources[f];
        const auto& tk = src.tokens;
        for (int i = fn.bodyBegin + 1; i + 1 < fn.bodyEnd; ++i) {
            if (tk[i].kind != Token::Ident || !Is(tk[i + 1], "("))
                continue;
            auto w = m_wrappers.find(tk[i].text);
            if (w == m_wrappers.end() || !Reaches(tk[i].text, f))
                continue;
            const auto args = Arguments(src, i + 1);
            // Works on a copy because a function that calls its own name adds indexes to this very
            // set below. The new ones are used in the next pass, which the result true brings
            // about.
            for (int index : std::set<int>(w->second)) {
                if (index >= static_cast<int>(args.size()))
                    continue;
                for (int a = args[index].first; a < args[index].second; ++a) {
                    // A name followed by "(" is a call, not a parameter, but the loop still walks
                    // on into its arguments: in GetLangText(U16(text)) it passes over U16 and
                    // finds text.
                    if (tk[a].kind != Token::Ident || (a + 1 < args[index].second && Is(tk[a + 1], "(")))
                        continue;
                    // In row.text or row->text the name is a member and only looks like a
                    // parameter called text.
                    if (a > args[index].first && (Is(tk[a - 1], ".") || Is(tk[a - 1], ">")))
                        continue;
                    for (size_t p = 0; p < fn.params.size(); ++p) {
                        if (fn.params[p].empty() || fn.params[p] != tk[a].text)
                            continue;
                        // Two facts are stored: that this file's function of the name is a key
                        // taker, and at which index. Either being new calls for another pass,
                        // since Reaches depends on the first and the scan of arguments on the
                        // second.
                        grown |= m_isWrapperIn.insert(fn.name + "@" + std::to_string(f)).second;
                        grown |= m_wrappers[fn.name].insert(static_cast<int>(p)).second;
                    }
                }
            }
        }
        return grown;
    }

    // Bodies can be nested, so the one that begins last wins: a use inside a lambda belongs to the
    // lambda, not to the function around it. The result is null at file scope, and also for tokens
    // of a parameter list, which lie before the brace.
    const Function* Enclosing(size_t f, int at) const
    {
        const Function* inner = nullptr;
        for (const Function& fn : m_functions[f])
            if (fn.bodyBegin < at && at < fn.bodyEnd && (!inner || fn.bodyBegin > inner->bodyBegin))
                inner = &fn;
        return inner;
    }

    void Add(const std::string& key, const std::string& where) { m_keys[key].insert(where); }

    static bool HasWide(const Source& src, int begin, int end)
    {
        for (int a = begin; a < end; ++a)
            if (src.tokens[a].kind == Token::String && src.tokens[a].wide)
                return true;
        return false;
    }

    // The literals of tokens [begin, end), and what the names among them hold.
    // A key put together at run time ("Server1-" + column) is no literal's:
    // its pieces are not keys. In a table of wide texts only those are keys
    // (a narrow text beside them names the entry in the trace log).
    void CollectKeyExpression(size_t f, int begin, int end, const std::string& line, int depth, bool wideOnly = false)
    {
        // Bounds how far a key is followed through names and returns. GetLangText(r.label) with "r
        // : kRows" starts at 0, reads the range at 1 and the rows of kRows at 2, which is within
        // the limit.
        if (depth > 3)
            return;
        const Source& src = m_sources[f];
        const auto& tk = src.tokens;
        for (int a = begin; a < end; ++a) {
            // An index (kTexts[i + 1]) or a table's rows compose no key.
            if (src.match[a] > a && (Is(tk[a], "[") || Is(tk[a], "{"))) {
                a = src.match[a];
                continue;
            }
            // Any joining "+" discards the whole expression before a literal is added. Round
            // brackets are not skipped, so the "+" inside U16(std::string("Made-") + kParts[k]) is
            // seen. The neighbour tests let "++" and "+=" through.
            if (Is(tk[a], "+") && a + 1 < end && !Is(tk[a + 1], "+") && a > begin && !Is(tk[a - 1], "+") &&
                !Is(tk[a + 1], "="))
                return;
        }
        // Unlike the check above, this walk enters every bracket, and so reaches the literals in
        // the rows of a table. It takes both branches of a conditional: on ? u"On key" : u"Off
        // key" gives two keys.
        for (int a = begin; a < end; ++a) {
            const Token& t = tk[a];
            if (t.kind == Token::String) {
                if (t.wide || !wideOnly)
                    Add(t.text, line);
                continue;
            }
            if (t.kind != Token::Ident)
                continue;
            // For levels[0].key the name levels is followed and key is not; the keys come from the
            // whole table, whichever row or field is picked.
            const bool member = a > begin && (Is(tk[a - 1], ".") || (Is(tk[a - 1], ">") && Is(tk[a - 2], "-")));
            if (member)
                continue;
            if (a + 1 < end && Is(tk[a + 1], "(")) {
                // A function called in the key position, or giving the local used there, returns the key.
                if (depth <= 1 && !m_wrappers.count(t.text))
                    CollectReturns(t.text, line, depth);
                continue;
            }
            CollectName(f, a, t.text, line, depth);
        }
    }

    // Looks at every non-lambda function of that name in all files and treats each return
    // expression as a key position one level deeper. The place passed on stays that of the
    // original use. A name with no definition among the sources adds nothing.
    void CollectReturns(const std::string& name, const std::string& line, int depth)
    {
        auto found = m_returning.find(name);
        if (found == m_returning.end())
            return;
        for (const auto& entry : found->second) {
            const Source& src = m_sources[entry.first];
            const Function& fn = entry.second;
            for (int i = fn.bodyBegin + 1; i < fn.bodyEnd; ++i) {
                if (src.tokens[i].text != "return" || src.tokens[i].kind != Token::Ident)
                    continue;
                int end = i + 1;
                while (end < fn.bodyEnd && !Is(src.tokens[end], ";"))
                    ++end;
                CollectKeyExpression(entry.first, i + 1, end, line, depth + 1);
            }
        }
    }

    // A name in a key position: a table or constant of the file, or a local or
    // range loop variable of the function that uses it.
    void CollectName(size_t f, int at, const std::string& name, const std::string& line, int depth)
    {
        const Source& src = m_sources[f];
        const auto& tk = src.tokens;
        const Function* fn = Enclosing(f, at);
        if (fn)
            for (const std::string& p : fn->params)
                if (p == name)
                    return; // a parameter: its callers are scanned as key takers
        // Marks the name as being followed within this scope, with -1 for file scope. Two
        // variables assigned from each other would otherwise call this method in a circle. The
        // mark is erased on the way out, so another use can follow the same name again.
        const std::string key = std::to_string(f) + ":" + std::to_string(fn ? fn->bodyBegin : -1) + ":" + name;
        if (!m_visiting.insert(key).second)
            return;
        const std::vector<bool>& inBody = m_inBody[f];
        const int count = static_cast<int>(tk.size());
        // A number or a truth value holds no key (a result turned into "0"/"1" says nothing of texts).
        static const std::set<std::string> kNumeric = {"bool", "int", "long", "unsigned", "short", "double", "float",
                                                       "size_t", "int32_t", "uint32_t", "int64_t", "uint64_t",
                                                       "DWORD", "BOOL", "char"};
        // Looks for a declaration with a number type directly before the name, as in "int state".
        // In "const char* state" a "*" stands between, so texts are not excluded. It starts at 1
        // because it reads the token before.
        for (int i = 1; i < count; ++i) {
            const bool local = fn && i > fn->bodyBegin && i < fn->bodyEnd;
            if (tk[i].kind == Token::Ident && tk[i].text == name && (local || !inBody[i]) &&
                kNumeric.count(tk[i - 1].text)) {
                m_visiting.erase(key);
                return;
            }
        }
        for (int i = 0; i + 1 < count; ++i) {
            const bool local = fn && i > fn->bodyBegin && i < fn->bodyEnd;
            // Considers the enclosing function and everything outside function bodies, but not the
            // bodies of other functions, where the same name is a different variable.
            if (tk[i].kind != Token::Ident || tk[i].text != name || (!local && inBody[i]))
                continue;
            if (i > 0 && (Is(tk[i - 1], ".") || Is(tk[i - 1], ">")))
                continue;
            // Steps over subscripts and array bounds, so that in kColumns[] = {...} the "=" is
            // found.
            int k = i + 1;
            while (k < count && Is(tk[k], "[") && src.match[k] > k)
                k = src.match[k] + 1;
            if (k >= count)
                continue;
            // Every assignment counts, not only the first, since any of them may supply the text
            // shown; "==" is ruled out by its second token.
            if (Is(tk[k], "=") && !(k + 1 < count && Is(tk[k + 1], "="))) {
                int end = k + 1;
                // Ends at the semicolon or at the bracket that closes around the assignment.
                // Groups opened inside the value are jumped whole, so the "}" of a table's row
                // does not end it early.
                while (end < count && !Is(tk[end], ";") && !Is(tk[end], ")") && !Is(tk[end], "}")) {
                    if (src.match[end] > end && (Is(tk[end], "{") || Is(tk[end], "(") || Is(tk[end], "[")))
                        end = src.match[end];
                    ++end;
                }
                // A wide literal anywhere in the value limits the search to wide ones: {{u"Level
                // key", "level trace"}} gives only "Level key". A purely narrow table keeps its
                // narrow texts as keys.
                CollectKeyExpression(f, k + 1, end, line, depth + 1, HasWide(src, k + 1, end));
            } else if (!local && Is(tk[k], "{") && src.match[k] > k) {
                CollectKeyExpression(f, k + 1, src.match[k], line, depth + 1, HasWide(src, k + 1, src.match[k]));
            } else if (local && Is(tk[k], ":") && !(k + 1 < count && Is(tk[k + 1], ":"))) {
                // for (... name : range)
                int open = i;
                while (open > fn->bodyBegin && !Is(tk[open], "(") && !Is(tk[open], ";") && !Is(tk[open], "{"))
                    --open;
                // A name before ":" may also be the middle of a conditional or a case label. Only
                // a "(" reached going backwards, preceded by for and closing behind the colon,
                // makes it a range loop; the range is then followed in the name's place.
                if (Is(tk[open], "(") && tk[open - 1].text == "for" && src.match[open] > k)
                    CollectKeyExpression(f, k + 1, src.match[open], line, depth + 1);
            }
        }
        m_visiting.erase(key);
    }

    std::vector<Source> m_sources;
    std::vector<std::vector<Function>> m_functions;
    std::map<std::string, std::vector<std::pair<size_t, Function>>> m_returning;
    // Argument indexes by function name, shared by all functions of that name; m_isWrapperIn tells
    // in which files the name really is a key taker.
    std::map<std::string, std::set<int>> m_wrappers;
    std::map<std::string, std::set<std::string>> m_keys;
    std::set<std::string> m_visiting;
    std::map<std::string, std::set<size_t>> m_definedIn;
    std::map<size_t, std::set<std::string>> m_localNames, m_lambdas;
    std::set<std::string> m_isWrapperIn; // "name@file" of each key taker
    std::map<std::string, std::set<size_t>> m_declared; // functions declared in a header, by header
    std::map<std::string, size_t> m_byInclude;         // "folder/File.h" -> file
    std::map<size_t, std::set<size_t>> m_included;
    std::vector<std::vector<bool>> m_inBody; // per file: whether a token lies in a function body
};

// Reads every .cpp and .h file below root. The order of the directory walk is not fixed, but
// results are kept in sorted maps and sets, so it does not show in them. A root that cannot be
// opened makes the iterator throw.
std::vector<Source> ReadSources(const fs::path& root)
{
    std::vector<Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Source src{entry.path().string(), Tokenize(text.str()), {}, {}};
        std::string line;
        std::istringstream lines(text.str());
        while (std::getline(lines, line)) {
            // Includes are taken from the raw text because Tokenize drops preprocessor lines. The
            // 10 is the length of the searched text, so the name starts right behind the quote;
            // includes in angle brackets do not match.
            const size_t at = line.find("#include \"");
            if (at != std::string::npos)
                src.includes.push_back(line.substr(at + 10, line.find('"', at + 10) - at - 10));
        }
        sources.push_back(std::move(src));
    }
    return sources;
}

// Runs the scanner on one made-up file. Its path has no folder and does not end in .h, so only the
// rules within a file are exercised, not includes or header declarations.
std::map<std::string, std::set<std::string>> ScanText(const std::string& text)
{
    std::vector<Source> sources;
    sources.push_back({"sample.cpp", Tokenize(text), {}, {}});
    return KeyScanner(std::move(sources)).Keys();
}

std::set<std::string> KeysOf(const std::map<std::string, std::set<std::string>>& found)
{
    std::set<std::string> keys;
    for (const auto& k : found)
        keys.insert(k.first);
    return keys;
}

TEST(LangKeys, ScannerFollowsKeysThroughTheWaysTheProgramPassesThem)
{
    // The sample is only read as tokens and never compiled, so names such as Show, main or kParts
    // need no definition.
    const auto keys = KeysOf(ScanText(R"src(
        const char16_t* const kHint = u"Hint key";
        const char16_t* kColumns[] = {u"Column A", u"Column B"};
        struct Row { const char16_t* label; int id; };
        const Row kRows[] = {{u"Row one", 1}, {u"Row two", 2}};
        const char* ErrorName(int code) { switch (code) { case 1: return "Error one"; default: return "Other"; } }
        void Say(int level, const char16_t* text, const char16_t* title) { Show(GetLangText(text), GetLangText(title)); }
        void Warn(const char16_t* what) { Say(2, what, u"Attention"); }
        void Page() {
            auto refuse = [&](const char16_t* text) { Message(GetLangText(text), main); };
            auto skin = [&](const char16_t* picture) { SetSkin(picture); };
            refuse(u"Lambda key");
            skin(u"not a key.png");
            struct Level { const char16_t* key; const char* trace; };
            Level levels[] = {{u"Level key", "level trace"}};
            GetLangText(levels[0].key);
            GetLangTextString(U16(std::string("Made-") + kParts[k]));
            GetLangText(u"Direct " u"joined");
            GetLangTextString(on ? u"On key" : u"Off key");
            Warn(u"Through two");
            GetLangText(kHint);
            GetLangText(kColumns[1]);
            for (const Row& r : kRows) Label(GetLangText(r.label));
            for (const auto& p : {std::make_pair(u"Pair key", 1)}) GetLangText(p.first);
            const char16_t* state = busy ? u"Busy key" : u"Idle key";
            GetLangText(state);
            GetLangTextString(U16(ErrorName(code)));
            Other(u"not a key");
            // GetLangText(u"commented out")
        }
    )src"));
    // What is absent matters as much as what is listed. "not a key.png" goes to a lambda that
    // looks nothing up, "level trace" is narrow in a wide table, "Made-" is part of a composed
    // key, and "not a key" goes to a function that is no key taker. "Attention" comes from the
    // call inside Warn, "Through two" from the call of Warn.
    EXPECT_EQ((std::set<std::string>{"Attention", "Busy key", "Column A", "Column B", "Direct joined", "Error one",
                                     "Hint key", "Idle key", "Lambda key", "Level key", "Off key", "On key", "Other", "Pair key", "Row one",
                                     "Row two", "Through two"}),
              keys);
}

TEST(LangKeys, EveryShownKeyHasAnEntryInTheTranslationTable)
{
    CLangTextTable table;
    std::string error;
    ASSERT_TRUE(table.Load(QUILLON_RUNTIME_SOURCE "/Language.xml", &error)) << error;
    const auto found = KeyScanner(ReadSources(QUILLON_SOURCE_DIR)).Keys();
    // The scan reaches the keys the issue reports and the bulk of the program.
    ASSERT_TRUE(found.count("XMLResetNotice"));
    // Without these checks a scan that found nothing, say through a wrong source folder, would
    // leave the list of missing keys empty and the test would pass.
    ASSERT_TRUE(found.count("ZDORestartTip"));
    ASSERT_GT(found.size(), 900u);
    std::vector<std::string> missing;
    for (const auto& key : found) {
        if (key.first.empty())
            continue;
        // Keys are held as UTF-8 and the table is asked in UTF-16, hence the conversion. Taking
        // the first place is valid because Add never stores a key without one.
        if (!table.Find(QString::fromStdString(key.first).toStdU16String()))
            missing.push_back("\"" + key.first + "\" (" + *key.second.begin() + ")");
    }
    // All missing keys go into one message, so a single run shows everything that needs an entry.
    std::string list;
    for (const std::string& m : missing)
        list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys without an entry:" << list;
}

} // namespace
