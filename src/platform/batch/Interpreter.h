#pragma once

#include "platform/batch/Expansion.h"
#include "platform/batch/Invocation.h"
#include "platform/batch/Script.h"
#include "platform/batch/Syntax.h"
#include "platform/batch/Variables.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kv::batch {

/// Runs batch files. It owns the current folder of the process, so it lives in an executable of its own.
///
/// One deliberate difference from other interpreters: "call" does not expand the arguments of a script or label a
/// second time, so a quoted value means the same on every kind of line.
class Interpreter {
public:
    explicit Interpreter(Variables variables);

    /// Runs text as if it were a batch file, without echoing it.
    void Run(std::string_view text);

    int ErrorLevel() const { return m_errorLevel; }
    /// Whether "exit" has asked the interpreter itself to end.
    bool HasExited() const { return m_flow == Flow::Exit; }

private:
    /// Anything but Next abandons the statement under way; the later ones abandon more.
    enum class Flow { Next, Jump, Return, Abort, Exit };

    /// What "setlocal" saves.
    struct Locals {
        Variables Values;
        bool DelayedExpansion = false;
        std::filesystem::path Folder;
    };

    /// One running script or subroutine.
    struct Frame {
        const Script& Text;
        size_t NextLine = 0;
        ScriptArguments Arguments{};
        std::map<char, std::string> LoopValues{};
        std::vector<Locals> Saved{};
        int Depth = 0;
    };

    /// Each returns zero for success, which is what "&&" and "||" ask about.
    using Builtin = int (Interpreter::*)(const Invocation&);
    static Builtin FindBuiltin(std::string_view name);

    int RunFrame(Frame frame, const Streams& io);
    int Execute(const Command& command, Streams io);
    int Execute(const Simple& simple, const Streams& io);
    int Execute(const Block& block, const Streams& io);
    int Execute(const Chain& chain, const Streams& io);
    int Execute(const If& branch, const Streams& io);
    int Execute(const For& loop, const Streams& io);
    bool Redirect(const Redirection& redirection, Streams& io, std::vector<Descriptor>& opened) const;

    int Dispatch(std::string_view text, const Streams& io, bool called);
    int RunScript(const std::filesystem::path& path, const Invocation& call);
    int RunProgram(const std::filesystem::path& path, const Invocation& call);

    VariableLookup Lookup() const;
    std::string Expand(const std::string& text) const;
    int Fail(const Streams& io, const std::string& error);
    void RestoreLocals();

    int Call(const Invocation& call);
    int Echo(const Invocation& call);
    int EndLocal(const Invocation& call);
    int Exit(const Invocation& call);
    int Goto(const Invocation& call);
    int Ignore(const Invocation& call);
    int Path(const Invocation& call);
    int Pause(const Invocation& call);
    int Set(const Invocation& call);
    int SetLocal(const Invocation& call);
    int Shift(const Invocation& call);

    Variables m_variables;
    Frame* m_frame = nullptr;
    Flow m_flow = Flow::Next;
    int m_errorLevel = 0;
    bool m_echo = true;
    bool m_delayedExpansion = false;
};

} // namespace kv::batch
