#include "platform/batch/Parser.h"

#include "platform/batch/Text.h"
#include "platform/batch/Words.h"

#include <array>
#include <utility>

namespace kv::batch {
namespace {

constexpr int kDeepestNesting = 200;
constexpr char kLineEnd = '\n';

using Test = Condition::Test;
using NamedTest = std::pair<std::string_view, Test>;
constexpr std::array<NamedTest, 3> kUnaryTests{
    {{"exist", Test::Exist}, {"defined", Test::Defined}, {"errorlevel", Test::ErrorLevel}}};
constexpr std::array<NamedTest, 6> kComparisons{{{"equ", Test::Equ},
                                                 {"neq", Test::Neq},
                                                 {"lss", Test::Lss},
                                                 {"leq", Test::Leq},
                                                 {"gtr", Test::Gtr},
                                                 {"geq", Test::Geq}}};

CommandPtr Own(Command command)
{
    return std::make_unique<Command>(std::move(command));
}

/// Recursive descent. After the first error the input counts as ended, so every rule unwinds by itself.
class Parser {
public:
    explicit Parser(const LineSource& source) : m_source(source) {}

    std::optional<Statement> Parse()
    {
        if (!NextLine())
            return std::nullopt;
        Command root = ParseSequence();
        SkipBlanks();
        if (!AtLineEnd())
            FailUnexpected();
        return Statement{std::move(root), std::move(m_read), std::move(m_error)};
    }

private:
    bool NextLine()
    {
        const std::optional<std::string> line = m_error.empty() ? m_source() : std::nullopt;
        if (!line)
            return false;
        m_line = *line;
        m_position = 0;
        m_read += m_read.empty() ? m_line : kLineEnd + m_line;
        return true;
    }

    std::string_view Rest() const { return std::string_view(m_line).substr(m_position); }
    bool AtLineEnd() const { return m_position >= m_line.size(); }
    char Peek() const { return AtLineEnd() ? kLineEnd : m_line[m_position]; }
    void SkipLine() { m_position = m_line.size(); }

    void SkipAny(std::string_view characters)
    {
        while (IsOneOf(Peek(), characters))
            ++m_position;
    }
    void SkipBlanks() { SkipAny(kBlanks); }

    bool Take(std::string_view symbol)
    {
        const bool found = Rest().starts_with(symbol);
        m_position += found ? symbol.size() : 0;
        return found;
    }

    bool TakeKeyword(std::string_view keyword)
    {
        SkipBlanks();
        const std::string_view rest = Rest();
        const bool found = SameIgnoringCase(rest.substr(0, keyword.size()), keyword) &&
                           (rest.size() == keyword.size() || IsOneOf(rest[keyword.size()], " \t("));
        m_position += found ? keyword.size() : 0;
        return found;
    }

    void Fail(const std::string& error)
    {
        if (m_error.empty())
            m_error = error;
        SkipLine();
    }

    void FailUnexpected()
    {
        Fail(AtLineEnd() ? "The line ends too early." : "'" + std::string(Rest()) + "' was unexpected at this time.");
    }

    bool AtCommandEnd() const { return AtLineEnd() || IsOneOf(Peek(), "&|") || (Peek() == ')' && m_openBlocks > 0); }

    /// Moves one character, escape or quoted stretch to the text. A missing closing quote is taken as the line's end.
    void CopyPiece(std::string& text)
    {
        if (Peek() == '"') {
            const size_t close = m_line.find('"', m_position + 1);
            const size_t end = close == std::string::npos ? m_line.size() : close + 1;
            text += m_line.substr(m_position, end - m_position);
            m_position = end;
            return;
        }
        if (Take("^")) {
            if (AtLineEnd() && (!NextLine() || AtLineEnd()))
                return;
            if (IsOneOf(Peek(), kEscapable))
                text += '^';
        }
        text += m_line[m_position++];
    }

    std::string ReadToken()
    {
        SkipBlanks();
        std::string token;
        while (!AtCommandEnd() && !IsOneOf(Peek(), " \t<>") && !Rest().starts_with("=="))
            CopyPiece(token);
        if (token.empty())
            FailUnexpected();
        return token;
    }

    bool TakeRedirection(std::vector<Redirection>& redirections, bool atWordStart)
    {
        const std::string_view rest = Rest();
        const bool numbered = atWordStart && rest.size() > 1 && IsOneOf(rest[0], "012") && IsOneOf(rest[1], "<>");
        if (!numbered && !IsOneOf(Peek(), "<>"))
            return false;
        m_position += numbered ? 1 : 0;
        using Kind = Redirection::Kind;
        Kind how = Take("<") ? Kind::Read : Take(">>") ? Kind::Append : (Take(">"), Kind::Write);
        const int handle = numbered ? rest[0] - '0' : how == Kind::Read ? 0 : 1;
        if (Take("&"))
            how = Kind::Duplicate;
        redirections.push_back({handle, how, ReadToken()});
        return true;
    }

    Command ParseSequence()
    {
        Block sequence;
        do
            sequence.Commands.push_back(ParseChain(Chain::Kind::Or));
        while (Take("&"));
        return sequence.Commands.size() == 1 ? std::move(sequence.Commands.front()) : Command{std::move(sequence)};
    }

    /// "||" binds least, then "&&", then "|".
    Command ParseChain(Chain::Kind kind)
    {
        using Kind = Chain::Kind;
        if (++m_nesting > kDeepestNesting)
            Fail("The commands are nested too deeply.");
        Command command = !m_error.empty()     ? Command{}
                          : kind == Kind::Pipe ? ParseUnit()
                                               : ParseChain(kind == Kind::Or ? Kind::And : Kind::Pipe);
        SkipBlanks();
        const bool joined =
            kind == Kind::Pipe ? !Rest().starts_with("||") && Take("|") : Take(kind == Kind::Or ? "||" : "&&");
        if (joined)
            command = Command{Chain{kind, Own(std::move(command)), Own(ParseChain(kind))}};
        --m_nesting;
        return command;
    }

    Command ParseUnit()
    {
        SkipAny(" \t@,;");
        // A stray ")" is what a jump into a block leaves behind.
        if (Peek() == ':' || TakeKeyword("rem") || (Peek() == ')' && m_openBlocks == 0)) {
            SkipLine();
            return {};
        }
        if (Take("("))
            return ParseBlock();
        if (TakeKeyword("if"))
            return ParseIf();
        if (TakeKeyword("for"))
            return ParseFor();
        return ParseSimple();
    }

    Command ParseSimple()
    {
        std::string text;
        std::vector<Redirection> redirections;
        while (!AtCommandEnd()) {
            if (!TakeRedirection(redirections, text.empty() || IsBlank(text.back())))
                CopyPiece(text);
        }
        return {Simple{std::move(text)}, std::move(redirections)};
    }

    Command ParseBlock()
    {
        Block block;
        ++m_openBlocks;
        for (SkipBlanks(); !Take(")"); SkipBlanks()) {
            if (!AtLineEnd()) {
                block.Commands.push_back(ParseSequence());
            } else if (!NextLine()) {
                Fail("A closing parenthesis is missing.");
                break;
            }
        }
        --m_openBlocks;
        Command command{std::move(block)};
        do
            SkipBlanks();
        while (TakeRedirection(command.Redirections, true));
        return command;
    }

    CommandPtr ParseBody()
    {
        SkipBlanks();
        if (AtCommandEnd())
            FailUnexpected();
        return Own(ParseSequence());
    }

    template <size_t Count>
    bool TakeTest(const std::array<NamedTest, Count>& tests, Condition& condition)
    {
        for (const auto& [name, test] : tests) {
            if (TakeKeyword(name)) {
                condition.What = test;
                return true;
            }
        }
        return false;
    }

    Condition ParseCondition()
    {
        Condition condition;
        condition.IgnoreCase = TakeKeyword("/i");
        condition.Negated = TakeKeyword("not");
        const bool unary = TakeTest(kUnaryTests, condition);
        condition.Left = ReadToken();
        if (unary)
            return condition;
        SkipBlanks();
        if (Take("=="))
            condition.What = Test::SameText;
        else if (!TakeTest(kComparisons, condition))
            FailUnexpected();
        condition.Right = ReadToken();
        return condition;
    }

    Command ParseIf()
    {
        If branch{ParseCondition(), ParseBody(), nullptr};
        if (TakeKeyword("else"))
            branch.Else = ParseBody();
        return {std::move(branch)};
    }

    Command ParseFor()
    {
        For loop;
        std::string token = ReadToken();
        if (token.starts_with('/'))
            loop.Switch = Lower(token);
        while (!loop.Switch.empty() && !token.empty() && !token.starts_with('%'))
            token = ReadToken();
        if (token.size() == 2 && token[0] == '%' && IsLetter(token[1]))
            loop.Variable = token[1];
        else
            Fail("'" + token + "' is no loop variable.");
        if (!TakeKeyword("in"))
            FailUnexpected();
        loop.Set = ReadSet();
        if (!TakeKeyword("do"))
            FailUnexpected();
        loop.Body = ParseBody();
        return {std::move(loop)};
    }

    std::string ReadSet()
    {
        SkipBlanks();
        if (!Take("("))
            FailUnexpected();
        std::string set;
        while (!Take(")")) {
            if (!AtLineEnd()) {
                CopyPiece(set);
            } else if (NextLine()) {
                set += ' ';
            } else {
                Fail("A closing parenthesis is missing.");
                break;
            }
        }
        return set;
    }

    const LineSource& m_source;
    std::string m_line;
    size_t m_position = 0;
    int m_openBlocks = 0;
    int m_nesting = 0;
    std::string m_read;
    std::string m_error;
};

} // namespace

std::optional<Statement> ParseStatement(const LineSource& source)
{
    return Parser(source).Parse();
}

} // namespace kv::batch
