#include "platform/batch/Interpreter.h"

#include "platform/batch/Arithmetic.h"
#include "platform/batch/Conditions.h"
#include "platform/batch/FileCommands.h"
#include "platform/batch/FileNames.h"
#include "platform/batch/Parser.h"
#include "platform/batch/Text.h"
#include "platform/batch/Words.h"
#include "platform/process/ChildProcess.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

namespace kv::batch {
namespace {

constexpr int kDeepestCall = 200;
constexpr int kUnknownCommand = 9009;

bool IsEchoed(std::string_view source)
{
    source = TrimLeft(source);
    return !source.empty() && !IsOneOf(source.front(), "@:");
}

bool IsDrive(std::string_view text)
{
    return text.size() == 2 && IsLetter(text[0]) && text[1] == ':';
}

/// The name of the built-in that the first word may be: "goto:eof", "echo." and "cd.." need no blank after it.
std::string BuiltinName(const Word& first)
{
    const std::string lower = Lower(first.Raw);
    if (lower == "robocopy.exe")
        return "robocopy";
    const auto end = std::ranges::find_if_not(lower, IsLetter);
    const bool attached =
        end == lower.end() || IsOneOf(*end, ":(") || (IsOneOf(*end, "./\\") && FindCommand(first.Text, {}).empty());
    return attached ? std::string(lower.begin(), end) : std::string();
}

ScriptArguments MakeArguments(const std::string& self, std::string_view text)
{
    ScriptArguments arguments{{self}, std::string(Trim(text))};
    for (const Word& word : SplitWords(text, kSeparators))
        arguments.Words.push_back(word.Raw);
    return arguments;
}

std::vector<std::string> ListItems(const std::vector<Word>& set)
{
    std::vector<std::string> items;
    for (const Word& word : set) {
        if (!word.HasWildcards()) {
            items.push_back(word.Raw);
            continue;
        }
        for (const fs::path& match : Matches(word)) {
            if (!IsFolder(match))
                items.push_back(match.string());
        }
    }
    return items;
}

/// Calls pass(number) from start to end by step, for as long as it returns true.
template <typename Pass>
void CountThrough(const std::vector<Word>& set, Pass pass)
{
    if (set.size() < 3)
        return;
    const auto number = [&](size_t index) -> int64_t { return ParseInteger(set[index].Text).value_or(0); };
    const int64_t step = number(1);
    const int64_t end = number(2);
    for (int64_t i = number(0); step > 0 ? i <= end : step < 0 && i >= end; i += step) {
        if (!pass(std::to_string(i)))
            return;
    }
}

std::string CurrentFolder()
{
    std::error_code error;
    return fs::current_path(error).string();
}

} // namespace

Interpreter::Interpreter(Variables variables) : m_variables(std::move(variables)) {}

void Interpreter::Run(std::string_view text)
{
    const Script script(text);
    m_flow = Flow::Next;
    RunFrame({.Text = script}, Streams{});
}

int Interpreter::RunFrame(Frame frame, const Streams& io)
{
    frame.Depth = m_frame ? m_frame->Depth + 1 : 0;
    if (frame.Depth > kDeepestCall) {
        m_flow = Flow::Abort;
        return Fail(io, "The scripts call each other without end.");
    }
    Frame* const caller = std::exchange(m_frame, &frame);
    const LineSource nextLine = [&]() -> std::optional<std::string> {
        if (frame.NextLine >= frame.Text.Lines().size())
            return std::nullopt;
        return ExpandPercents(frame.Text.Lines()[frame.NextLine++], frame.Arguments, Lookup());
    };
    while (m_flow <= Flow::Jump) {
        m_flow = Flow::Next;
        const std::optional<Statement> statement = ParseStatement(nextLine);
        if (!statement)
            break;
        if (!statement->Error.empty()) {
            // Going on would run the rest of a broken block whatever its condition says.
            Fail(io, statement->Error + " (" + statement->Source + ")");
            m_flow = Flow::Abort;
            break;
        }
        if (m_echo && caller && IsEchoed(statement->Source))
            WriteAll(io.Out, "> " + statement->Source + '\n');
        Execute(statement->Root, io);
    }
    while (!frame.Saved.empty())
        RestoreLocals();
    m_frame = caller;
    if (m_flow == Flow::Return)
        m_flow = Flow::Next;
    return m_errorLevel;
}

int Interpreter::Execute(const Command& command, Streams io)
{
    std::vector<Descriptor> opened;
    for (const Redirection& redirection : command.Redirections) {
        if (!Redirect(redirection, io, opened))
            return Fail(io, "Cannot open " + ReadWord(Expand(redirection.Target)).Text);
    }
    const int status = std::visit([&](const auto& what) { return Execute(what, io); }, command.What);
    if (TakeInterrupt())
        m_flow = Flow::Abort;
    return status;
}

bool Interpreter::Redirect(const Redirection& redirection, Streams& io, std::vector<Descriptor>& opened) const
{
    using Kind = Redirection::Kind;
    int& handle = redirection.Handle == 0 ? io.In : redirection.Handle == 1 ? io.Out : io.Err;
    const Word target = ReadWord(Expand(redirection.Target));
    if (redirection.How == Kind::Duplicate) {
        handle = target.Text == "1" ? io.Out : io.Err;
        return true;
    }
    Descriptor file = SameIgnoringCase(target.Raw, "nul") ? Descriptor::OpenNull()
                      : redirection.How == Kind::Read ? Descriptor::Open(Locate(target.Text), Descriptor::Access::Read)
                      : redirection.How == Kind::Append
                          ? Descriptor::Open(Locate(target.Text), Descriptor::Access::Append)
                          : Descriptor::Open(LocateNew(target.Text), Descriptor::Access::Write);
    // Writing may have made the file.
    if (redirection.How != Kind::Read)
        ForgetListings();
    if (!file.IsOpen())
        return false;
    handle = opened.emplace_back(std::move(file)).Number();
    return true;
}

int Interpreter::Execute(const Simple& simple, const Streams& io)
{
    return Dispatch(Expand(simple.Text), io, false);
}

int Interpreter::Execute(const Block& block, const Streams& io)
{
    int status = 0;
    for (auto command = block.Commands.begin(); command != block.Commands.end() && m_flow == Flow::Next; ++command)
        status = Execute(*command, io);
    return status;
}

int Interpreter::Execute(const Chain& chain, const Streams& io)
{
    if (chain.How == Chain::Kind::Pipe)
        return Fail(io, "Pipes are not supported; redirect through a file instead.");
    const int status = Execute(*chain.First, io);
    const bool goOn = m_flow == Flow::Next && (status == 0) == (chain.How == Chain::Kind::And);
    return goOn ? Execute(*chain.Second, io) : status;
}

int Interpreter::Execute(const If& branch, const Streams& io)
{
    Condition condition = branch.When;
    condition.Left = Expand(condition.Left);
    condition.Right = Expand(condition.Right);
    const CommandPtr& chosen = Holds(condition, m_variables, m_errorLevel) ? branch.Then : branch.Else;
    return chosen ? Execute(*chosen, io) : 0;
}

int Interpreter::Execute(const For& loop, const Streams& io)
{
    if (!loop.Switch.empty() && loop.Switch != "/l")
        return Fail(io, "'for " + loop.Switch + "' is not supported.");
    const std::vector<Word> set = SplitWords(Expand(loop.Set), kSeparators);
    const std::map<char, std::string> outerValues = m_frame->LoopValues;
    int status = 0;
    const auto pass = [&](const std::string& value) {
        m_frame->LoopValues[loop.Variable] = value;
        status = Execute(*loop.Body, io);
        return m_flow == Flow::Next;
    };
    if (loop.Switch.empty()) {
        for (const std::string& item : ListItems(set)) {
            if (!pass(item))
                break;
        }
    } else {
        CountThrough(set, pass);
    }
    m_frame->LoopValues = outerValues;
    return status;
}

int Interpreter::Dispatch(std::string_view text, const Streams& io, bool called)
{
    const std::vector<Word> words = SplitWords(text, kSeparators);
    if (words.empty() || IsDrive(Trim(text)))
        return 0;
    const Word& first = words.front();
    text.remove_prefix(text.find(first.Raw));

    const std::string name = BuiltinName(first);
    Invocation call{text.substr(SameIgnoringCase(first.Raw, name + ".exe") ? first.Raw.size() : name.size()), io};
    if (const Builtin builtin = FindBuiltin(name)) {
        // "call set" and "call echo" are written for the sake of a second expansion.
        const std::string again = called ? ExpandPercents(call.Arguments, m_frame->Arguments, Lookup()) : "";
        return (this->*builtin)(called ? Invocation{again, io} : call);
    }
    if (const FileCommand command = FindFileCommand(name))
        return m_errorLevel = command(call);

    call.Arguments = text.substr(first.Raw.size());
    const fs::path path = FindCommand(first.Text, m_variables.SearchFolders());
    if (path.empty()) {
        call.Error("'" + first.Text +
                   "' is not a command, and no program or script of that name is in the folder of "
                   "the script or on its PATH.");
        return m_errorLevel = kUnknownCommand;
    }
    if (!IsScript(path))
        return m_errorLevel = RunProgram(path, call);
    const int status = RunScript(path, call);
    // A script that starts another without "call" is not returned to.
    if (!called && m_flow == Flow::Next && m_frame->Depth > 0)
        m_flow = Flow::Return;
    return status;
}

int Interpreter::RunScript(const fs::path& path, const Invocation& call)
{
    const std::optional<Script> script = Script::Load(path);
    if (!script)
        return Fail(call.Io, "Cannot read " + path.string());
    // %0 is absolute, so that %~dp0 holds after the script has changed folder.
    const std::string self = Quote((CurrentFolder() / path).lexically_normal().string()).value_or("");
    return RunFrame({.Text = *script, .Arguments = MakeArguments(ExpandPercents(self, {}, Lookup()), call.Arguments)},
                    call.Io);
}

int Interpreter::RunProgram(const fs::path& path, const Invocation& call)
{
    Launch launch{.Program = path, .Environment = m_variables.Environment(), .Io = call.Io};
    for (const Word& word : SplitWords(call.Arguments, kBlanks))
        launch.Arguments.push_back(word.Text);
    ChildProcess program(launch);
    if (!program.Failure().empty())
        return call.Error("Cannot start " + path.string() + ": " + program.Failure());
    const ProcessExit exit = program.Wait();
    ForgetListings();
    if (TakeInterrupt())
        m_flow = Flow::Abort;
    else if (!exit.Crash.empty())
        call.Complain("\nERROR: The program " + path.filename().string() + " crashed (" + exit.Crash + ").");
    return exit.Code;
}

VariableLookup Interpreter::Lookup() const
{
    return [this](std::string_view name) -> std::optional<std::string> {
        if (std::optional<std::string> value = m_variables.Find(name))
            return value;
        if (SameIgnoringCase(name, "errorlevel"))
            return std::to_string(m_errorLevel);
        if (SameIgnoringCase(name, "cd"))
            return CurrentFolder();
        if (SameIgnoringCase(name, "random"))
            return std::to_string(std::random_device()() % 32768);
        return std::nullopt;
    };
}

std::string Interpreter::Expand(const std::string& text) const
{
    const std::string expanded = ExpandLoopVariables(text, m_frame->LoopValues);
    return m_delayedExpansion ? ExpandDelayed(expanded, Lookup()) : expanded;
}

int Interpreter::Fail(const Streams& io, const std::string& error)
{
    return m_errorLevel = Invocation{{}, io}.Error(error);
}

void Interpreter::RestoreLocals()
{
    Locals& locals = m_frame->Saved.back();
    m_variables = std::move(locals.Values);
    m_delayedExpansion = locals.DelayedExpansion;
    std::error_code gone;
    fs::current_path(locals.Folder, gone);
    m_frame->Saved.pop_back();
}

Interpreter::Builtin Interpreter::FindBuiltin(std::string_view name)
{
    using I = Interpreter;
    static constexpr std::array<std::pair<std::string_view, Builtin>, 14> kBuiltins{{
        {"call", &I::Call},
        {"echo", &I::Echo},
        {"endlocal", &I::EndLocal},
        {"exit", &I::Exit},
        {"goto", &I::Goto},
        {"path", &I::Path},
        {"pause", &I::Pause},
        {"set", &I::Set},
        {"setlocal", &I::SetLocal},
        {"shift", &I::Shift},
        {"chcp", &I::Ignore},
        {"cls", &I::Ignore},
        {"color", &I::Ignore},
        {"title", &I::Ignore},
    }};
    const auto found = std::ranges::find(kBuiltins, name, [](const auto& entry) { return entry.first; });
    return found == kBuiltins.end() ? nullptr : found->second;
}

int Interpreter::Call(const Invocation& call)
{
    const std::string_view text = TrimLeft(call.Arguments);
    if (!text.starts_with(':'))
        return Dispatch(text, call.Io, true);
    const std::string_view label = LabelName(text);
    const std::optional<size_t> line = m_frame->Text.FindLabel(label, m_frame->NextLine);
    if (!line)
        return Fail(call.Io, "The label " + std::string(label) + " was not found.");
    const ScriptArguments& outer = m_frame->Arguments;
    const size_t end = text.find(label) + label.size();
    ScriptArguments arguments = MakeArguments(std::string(text.substr(0, end)), text.substr(end));
    arguments.Script = !outer.Script.empty() || outer.Words.empty() ? outer.Script : outer.Words.front();
    return RunFrame({m_frame->Text, *line, std::move(arguments)}, call.Io);
}

int Interpreter::Echo(const Invocation& call)
{
    const std::string word = Lower(Trim(call.Arguments));
    if (word == "on" || word == "off")
        m_echo = word == "on";
    else if (word.empty())
        call.Print(m_echo ? "ECHO is on." : "ECHO is off.");
    else
        call.Print(WithoutEscapes(call.Arguments.substr(1)));
    return 0;
}

int Interpreter::EndLocal(const Invocation&)
{
    if (!m_frame->Saved.empty())
        RestoreLocals();
    return 0;
}

int Interpreter::Exit(const Invocation& call)
{
    std::string_view text = call.Arguments;
    m_flow = TakeSwitch(text, "/b") ? Flow::Return : Flow::Exit;
    return m_errorLevel = ParseInteger(Trim(text)).value_or(m_errorLevel);
}

int Interpreter::Goto(const Invocation& call)
{
    const std::string_view label = LabelName(call.Arguments);
    const bool toEnd = SameIgnoringCase(label, "eof");
    const std::optional<size_t> line = m_frame->Text.FindLabel(label, m_frame->NextLine);
    if (line && !(toEnd && TrimLeft(call.Arguments).starts_with(':'))) {
        m_frame->NextLine = *line;
        m_flow = Flow::Jump;
        return 0;
    }
    m_flow = Flow::Return;
    return toEnd ? 0 : Fail(call.Io, "The label " + std::string(label) + " was not found.");
}

/// The commands that only dress a console window.
int Interpreter::Ignore(const Invocation&)
{
    return 0;
}

int Interpreter::Path(const Invocation& call)
{
    std::string_view value = Trim(call.Arguments);
    if (value.empty())
        call.Print("PATH=" + m_variables.Find("PATH").value_or(""));
    else
        m_variables.Set("PATH", value.substr(value.starts_with('=') ? 1 : 0));
    return 0;
}

int Interpreter::Pause(const Invocation& call)
{
    call.Print("Press any key to continue . . .");
    WaitForKey(call.Io.In);
    return 0;
}

int Interpreter::Set(const Invocation& call)
{
    std::string_view text = TrimLeft(call.Arguments);
    if (TakeSwitch(text, "/a")) {
        const std::optional<std::string> error = Calculate(text, m_variables);
        return error ? Fail(call.Io, *error + " (set /a " + std::string(text) + ")") : 0;
    }
    const bool ask = TakeSwitch(text, "/p");
    if (text.starts_with('"'))
        text = text.substr(1, text.rfind('"') - 1);
    const size_t sign = text.find('=');
    if (sign == std::string_view::npos) {
        const std::vector<std::string> lines = m_variables.List(Trim(text));
        for (const std::string& line : lines)
            call.Print(line);
        if (lines.empty())
            return m_errorLevel = call.Complain("Environment variable " + std::string(Trim(text)) + " not defined");
        return 0;
    }
    std::optional<std::string> value(text.substr(sign + 1));
    if (ask) {
        WriteAll(call.Io.Out, *value);
        value = ReadLine(call.Io.In);
    }
    if (!value)
        return m_errorLevel = 1;
    m_variables.Set(text.substr(0, sign), *value);
    return 0;
}

int Interpreter::SetLocal(const Invocation& call)
{
    m_frame->Saved.push_back({m_variables, m_delayedExpansion, CurrentFolder()});
    for (const Word& word : SplitWords(Lower(call.Arguments), kSeparators)) {
        if (word.Text.ends_with("delayedexpansion"))
            m_delayedExpansion = word.Text.starts_with("enable");
    }
    return 0;
}

int Interpreter::Shift(const Invocation& call)
{
    const std::string_view text = Trim(call.Arguments);
    const int first = text.size() == 2 && text[0] == '/' && IsDigit(text[1]) ? text[1] - '0' : 0;
    std::vector<std::string>& words = m_frame->Arguments.Words;
    if (first < std::ssize(words))
        words.erase(words.begin() + first);
    return 0;
}

} // namespace kv::batch
