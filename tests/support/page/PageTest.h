#pragma once

#include "processform/session/ProcessForm.h"
#include "tests/support/basics/Basics.h"

namespace kv::test {

/// A parameter: its name with any flag, and its value line.
struct ParamText {
    QString Name;
    QString Values = "1,0,1,0,1000,0,1,2,0,0,10,1";
};

// Value lines for 0 to 10, starting at 1.
inline const QString kOptional = "0,0,1,0,1000,0,1,2,0,0,10,1";
inline const QString kTimeVarying = "1,1,1,0,1000,0,1,2,0,0,10,1";
inline const QString kWord = "1,2,0,0,0,0,0,0,0,0,0,abc";

struct ProcessText {
    int Number = 0;
    QList<ParamText> Params;
    /// The items of each mode, as in "1,-2,11". Without any, one mode takes every parameter.
    QStringList Modes;
    /// Names with their flags.
    QStringList Options;
    bool ModeSet = false;
};

/// So many parameters, P1 and on, all with the same value line.
QList<ParamText> SameParams(int count, const QString& values);

class PageTest : public testing::Test {
protected:
    PageTest();

    /// Writes the description, as the command "prog sub", and names the process in Setup.
    void Describe(ProcessText process);
    /// Describes the process and opens its page with Setup.
    void Open(const ProcessText& process);

    ScratchFolder Scratch;
    ScriptedDialogs User;
    kv::Folders Folders;
    SpeechChannel Speech;
    kv::Snapshots Snapshots;
    ProcessForm Form{Folders, Speech, User, Snapshots};
    kv::Page& Page = Form.Page;
    /// A mono sound of 2.5 seconds, for cell A_1.
    FormSetup Setup;
};

} // namespace kv::test
