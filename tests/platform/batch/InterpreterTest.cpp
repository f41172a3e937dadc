/*
 * Runs small batch scripts through the built interpreter and compares what they print or which
 * files they leave. Helper programs lie in "tools/" of a scratch folder, and "work/" is the
 * script's current folder. Run starts a new process for each script, so variables do not pass from
 * one case to the next, but files in the working folder do unless the test empties it. The last
 * test calls the parser directly with random text.
 */
#include "platform/batch/Parser.h"
#include "platform/command/CommandLine.h"
#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"
#include "platform/shell/Shell.h"
#include "tests/support/basics/Basics.h"

#include <QDirIterator>
#include <QFile>

#include <random>

namespace kv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

class InterpreterTest : public testing::Test {
protected:
    InterpreterTest()
    {
        // The brackets of "show" make the borders between arguments visible, and "make" creates a
        // file without the interpreter's knowledge.
        Program("tools/show", "printf '[%s]' \"$@\"; echo");
        Program("tools/fail", "echo out; echo err >&2; exit 3");
        Program("tools/make", "echo made > \"$1\"");
    }

    void Program(const QString& name, const QByteArray& body) const
    {
        QFile::setPermissions(Scratch.Write(name, "#!/bin/sh\n" + body + '\n'), QFile::ReadOwner | QFile::ExeOwner);
    }

    /// What the script prints, with "|" for each line end.
    QString Run(const QString& script, const QStringList& arguments = {}) const
    {
        // PATH is replaced, not extended, so a script finds "show" but not the programs of the
        // system.
        const QString path =
            Scratch.Write("main.bat", ("@echo off\r\nPATH " + Scratch.Path("tools/") + "\r\n" + script).toUtf8());
        const CommandLine line{BuildInstallation().InterpreterDir() + "cmd", QStringList{"/C", path} + arguments};
        // Trimming drops blank lines and spaces at both ends, so a case cannot check them;
        // "a\nc\n" becomes "a|c".
        return RunCaptured(line, Work, std::chrono::seconds(60)).Text.trimmed().replace('\n', '|');
    }

    /// Makes files in the working folder; each holds its own name.
    void Make(const QStringList& names) const
    {
        for (const QString& name : names)
            Scratch.Write("work/" + name, name.toUtf8());
    }

    /// "name" for each file that holds its own name, "name=content" for the others and "name/" for folders.
    QString Files() const
    {
        QStringList entries;
        for (QDirIterator it(Work, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext();) {
            // Work ends in a slash, so what is left is a relative name such as "d/k", the same
            // text that Make wrote as content.
            const QString name = it.next().mid(Work.size());
            const QString content = QString(ReadBytes(it.filePath()).value_or("")).trimmed();
            entries << (it.fileInfo().isDir() ? name + '/' : content == name ? name : name + '=' + content);
        }
        // The iterator promises no order. Whole entries are sorted, so "~B_2.wav=..." stands
        // before "~B_2=...", as a dot sorts before an equals sign.
        entries.sort();
        return entries.join(' ');
    }

    ScratchFolder Scratch;
    const QString Work = Scratch.Folder("work");
};

TEST_F(InterpreterTest, SpeaksTheLanguage)
{
    // In a script "%%" stands for one "%", so a is 7 % 4 = 3, b is (3+1)*-2 = -8, and a then grows
    // by 1<<4 to 19. A block has its %x% replaced before it runs and prints the old 1, while !x!
    // is read as its line runs and gives 3. Redirections apply from left to right: "2>&1 >o.txt"
    // sends errors to the old output and the rest to the file.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\nrem a & b\n:: c > d\necho.x\n@echo a^&b \"c&d\"", "x|a&b \"c&d\""},
        {"set n=~A\nSET /a o=2+1\nshow %N%_%o% %unset% 5%%", "[~A_3][5%]"},
        {"set /a \"a=7%%4, b=(a+1)*-2, a+=1<<4\"\necho %a% %b%", "19 -8"},
        {"set \"v=Hello\" \necho %v:~1,3% %v:~-2% %v:L=_% %v:*l=_%.", "ell lo He__o _lo."},
        {"call :s ~A 2 :: A_3\ngoto:eof\n:s \nshow %1_%2 %3 %4\nshift\necho %1\nEXIT /B", "[~A_2][::][A_3]|2"},
        {"call :s \"/a b/c.d.wav\"\ngoto :eof\n:s\necho %~1;%~dp1;%~n1;%~x1;%0;%~nx0",
         "/a b/c.d.wav;/a b/;c.d;.wav;:s;main.bat"},
        {"if 0.500000 GTR 0 echo a\nif 0 GTR 0 echo b\nif 10 gtr 9 echo c\nif not 2 LEQ 2 echo d", "a|c"},
        {"if \"\"==\"%1\" echo a\nif A==a echo b\nif /i A == a echo c\nif defined no (echo d) else echo e", "a|c|e"},
        {"if 1 NEQ 1 (\n echo a\n) ELSE if 2 GEQ 2 (\n :: note\n echo b\n) ELSE (\n echo c\n)\nif 1 LSS 0 echo d & echo e",
         "b"},
        {"for /l %%K in (1, 1, 2) do for %%w in (a,\"b c\") do (show %%K%%~w_c%%Kgr)",
         "[1a_c1gr]|[1b][c_c1gr]|[2a_c2gr]|[2b][c_c2gr]"},
        {"for /l %%K in (1, 1, %1) do echo never\nfor /L %%K in (3,-2,0) do echo %%K", "3|1"},
        {"for %%a in (1 2) do (\n echo %%a\n goto out\n)\necho never\n:OUT\necho b", "1|b"},
        {"set x=1\n(set x=2\necho %x%)\nsetlocal enabledelayedexpansion\n(set x=3\necho !x!)\nendlocal\necho %x%",
         "1|3|2"},
        {"fail >nul 2>&1 && echo a|| echo b\necho c\nif errorlevel 3 if not errorlevel 4 echo %errorlevel%", "b|c|3"},
        {"fail 2>&1 >o.txt\necho 1 2 >>o.txt\ntype o.txt", "err|out|1 2"},
        {"call :f || echo failed\ngoto:eof\n:f\nexit /b 2", "failed"},
        {"echo echo inner>i.bat\ncall i\ni.bat\necho never", "inner|inner"},
        {"SHOW.exe a\\b \"open end\npause >nul\necho on\necho x", "[a/b][open end]|> echo x|x"},
    };
    for (const auto& [script, expected] : cases)
        EXPECT_EQ(Run(script), QString(expected)) << script;
}

TEST_F(InterpreterTest, WorksOnFiles)
{
    struct Case {
        QStringList Before;
        QString Script;
        QString After;
    };
    // A star in the target takes what the star in the source matched: "~A_1_c1.ana" becomes
    // "~B_2_c1.ana". An exact spelling wins over another case, so "ap.wav" goes and "aP.wav"
    // stays, while "b.wav" still finds "B.WAV". In "echo 1>a" the 1 is a stream number, so echo
    // has no text and reports its state.
    const Case cases[] = {
        {{"~A_1.wav", "~A_1_c1.ana", "~A_1"},
         "copy ~A_1*.* ~B_2*.*",
         "~A_1 ~A_1.wav ~A_1_c1.ana ~B_2.wav=~A_1.wav ~B_2=~A_1 ~B_2_c1.ana=~A_1_c1.ana"},
        {{"x_0.wav", "x_1.wav"}, "rename x*.wav x*.ana", "x_0.ana=x_0.wav x_1.ana=x_1.wav"},
        {{"a", "b"}, "ren a b\ncopy a a", "a b"},
        {{"a", "b", "d/k"}, "copy a+b c\nmove /y a d\ncopy nul e\ncopy b NUL", "b c=ab d/ d/a=a d/k e="},
        {{"aP.wav", "ap.wav", "B.WAV"}, "del /q ap.wav b.wav missing", "aP.wav"},
        {{"d/a.b", "d/bare", "d/s/k"},
         "mkdir e\\f\nif exist D\\ copy d\\*.* e\\*.*\ndel d\\*.*\nerase /Q " + Work + "e\\*.b",
         "d/ d/a.b d/bare d/s/ d/s/k e/ e/bare=d/bare e/f/"},
        {{"d/s/k", "e/k"}, "rmdir e\n rmdir /S /Q " + Work + "d\nrd /s/q \"\"\nrd /s/q .\\", "e/ e/k"},
        {{"d/a", "d/s/k"},
         "md d\\no\nrobocopy d s /s\nrobocopy d d\\in /move /e\nrobocopy d m /move /s /e",
         "m/ m/a=d/a m/no/ m/s/ m/s/k=d/s/k s/ s/a=d/a s/s/ s/s/k=d/s/k"},
        // A folder once read for a name in another case is read again after a program or a redirection added to it.
        {{"k"},
         "del K.WAV\nmake k.wav\ndel K.WAV\nif exist k*.b del k\nmake k.b\ndel k*.b\nif exist K.TXT del k\necho x>k.txt\n"
         "del K.TXT",
         "k"},
        {{"my dir/k"},
         "setlocal\ncd my dir\\\necho 1>a\nendlocal\necho x>b",
         "b=x my dir/ my dir/a=ECHO is off. my dir/k"},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(EraseFolder(Work) && EnsureFolder(Work));
        Make(test.Before);
        Run(test.Script);
        EXPECT_EQ(Files(), test.After) << test.Script.toStdString();
    }
}

TEST_F(InterpreterTest, SaysErrorOnlyForWhatSpoilsARun)
{
    // A missing file or folder does not count as an error. "echo on we go" prints its text, which
    // shows that the script went on.
    EXPECT_THAT(Run("del no\ncopy no x\nren no x\nrmdir no\necho on we go"),
                AllOf(Not(Holds("ERROR")), Holds("on we go")));

    Program("tools/crash", "kill -SEGV $$");
    // "ls" is on the system's PATH, but not on the script's.
    for (const QString line : {"ls", "crash", "echo a | show", "for /f %%a in (x) do echo", "set /a x=1/0", "del /z x",
                               "call :nowhere", "echo a >no/such/file"})
        EXPECT_THAT(Run(line + "\necho on we go"), AllOf(Holds("ERROR"), Holds("on we go"))) << line.toStdString();

    // These end the whole script, also from inside a call: the third one calls itself without end,
    // and none of the waiting calls may go on to "reached".
    for (const char* fatal :
         {"if 1 is 2 (\necho reached\n)", "goto nowhere\necho reached", ":a\ncall :a\necho reached"})
        EXPECT_THAT(Run(fatal), AllOf(Holds("ERROR"), Not(Holds("reached")))) << fatal;
}

TEST_F(InterpreterTest, AQuotedValueIsOneLiteralArgumentOnEveryKindOfLine)
{
    const QString script = R"(show {v}
show %1
set v={v}
call :sub %v% {v}
for /l %%K in (1,1,1) do (show {v})
mkdir {v}
cd {v}
echo x>decoy
echo x>{v}
copy /y decoy kept >nul
if exist {v} del /q {v}
goto:eof
:sub
show %1 "%~2")";
    const QStringList values{
        "a b", "a&echo b|c", "(x)>y<z",     "100% %PATH% %1", "50%Kick", "^caret^", "say \"hi\" & \"",
        "*",   "d?coy",      "back\\slash", "a,b;c=d+e",      "é ü",     "nul",     "@x",
        "!v!"};
    for (const QString& value : values) {
        const QString quoted = QuoteArgument(value).value();
        const QString once = '[' + value + ']';
        // Four lines come out: from "show {v}", from "show %1", from the subroutine with its two
        // arguments side by side, and from the loop.
        EXPECT_EQ(Run(QString(script).replace("{v}", quoted), {value}),
                  QStringList({once, once, once + once, once}).join('|'));
        // If "*" or "d?coy" were taken as a pattern, del would remove "decoy" too.
        EXPECT_THAT(FileNamesIn(Work + value + '/'), ElementsAre("decoy", "kept")) << value.toStdString();
        // Two spaces count as one border, and quoted texts that touch form one argument.
        EXPECT_THAT(SplitArguments(quoted + "  " + quoted + quoted), ElementsAre(value, value + value));
    }
    EXPECT_EQ(QuoteArgument("/tmp/é/~A_1.wav"), "/tmp/é/~A_1.wav");
    // A line end has no quoted form; it would begin a second command.
    EXPECT_FALSE(QuoteArgument("a\ndel *"));
}

TEST(Parser, EndsOnAnyText)
{
    const std::string_view pieces[] = {"if ", "for ", "/l ", "%K ", "in ", "do ", "else ", "exist ", "(",    ")", "&",
                                       "|",   ">",    "2>&", "^",   "\"",  "==",  " ",     "a",      "rem ", ":", "@"};
    std::minstd_rand random(1);
    for (int round = 0; round < 20000; ++round) {
        int lines = 3;
        const batch::LineSource source = [&]() -> std::optional<std::string> {
            // The first round puts 100000 open brackets before each line, to test very deep
            // nesting.
            std::string line(round == 0 ? 100000 : 0, '(');
            for (auto count = random() % 12; count > 0; --count)
                line += pieces[random() % std::size(pieces)];
            // Three lines are handed out, and each later call gets the end of the text.
            return lines-- > 0 ? std::optional(line) : std::nullopt;
        };
        // Results are not checked: the test fails by a crash or by never ending.
        while (batch::ParseStatement(source)) {
        }
    }
}

} // namespace
} // namespace kv::test
