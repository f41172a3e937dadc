/*
 * Writes process descriptions as text into a scratch folder and opens the process form on them.
 * The constructor fills in folders and a setup that a test may change before it calls Open;
 * Describe then sets the process number that the form is prepared with.
 */
#include "tests/support/page/PageTest.h"

#include "platform/files/TextFile.h"

namespace kv::test {

QList<ParamText> SameParams(int count, const QString& values)
{
    QList<ParamText> params;
    for (int param = 1; param <= count; ++param)
        params << ParamText{"P" + QString::number(param), values};
    return params;
}

PageTest::PageTest()
{
    Folders.HomeDir = Scratch.Path();
    Folders.BatDir = Scratch.Folder("BAT");
    Folders.TempDir = Scratch.Folder("Temp");
    Folders.UserDir = Scratch.Folder("My Data");
    Setup.FunctionName = "Fn";
    Setup.InfileLength = "2.500000";
    Setup.InputCellName = "A_0";
    Setup.InChannels = 1;
    Setup.Analysis.SampleRate = 44100;
    Setup.InfileType = Setup.OutfileType = FileType::Sound;
    Setup.DataSubfolder = "~A_1";
}

void PageTest::Describe(ProcessText process)
{
    // Three parameters and no modes give the single mode "1,2,3". The process is taken by value,
    // so the caller's copy keeps its empty list.
    if (process.Modes.isEmpty()) {
        QStringList items;
        for (int param = 1; param <= process.Params.size(); ++param)
            items << QString::number(param);
        process.Modes << items.join(',');
    }
    const DescriptionForm form = DescriptionKind(process.Number);
    // Process 7 with two parameters, no options and no modes of its own starts
    // "[7],1,2,0,prog,sub,The title". With ModeSet the mode count is negative, here -1.
    QString text = QString("[%1],%2,%3,%4,prog,sub,The title\n")
                       .arg(process.Number)
                       .arg(process.ModeSet ? -process.Modes.size() : process.Modes.size())
                       .arg(process.Params.size())
                       .arg(process.Options.size());
    // Modes count from 1 but the list from 0. The long form puts a mode's items on a line of their
    // own, the other after a comma.
    for (int mode = 1; mode <= process.Modes.size(); ++mode)
        text += QString("%1,Way %1,About way %1").arg(mode) + (form == DescriptionForm::Long ? "\n" : ",") +
                process.Modes[mode - 1] + "\n";
    for (const ParamText& param : process.Params)
        text += param.Name + ",short\nAbout " + param.Name + "\n" + param.Values + "\n";
    for (const QString& option : process.Options)
        text += option + ",short\nAbout " + option + "\n";
    // In front, where it hides an earlier description of the same process.
    const QString file = "BAT/" + DescriptionFileName(form);
    // The old content is read while the argument is built, before Write opens the file and empties
    // it. For the first description there is none, and an empty array takes its place.
    Scratch.Write(file, (text + "\n").toUtf8() + ReadBytes(Scratch.Path(file)).value_or(QByteArray()));
    Setup.ProcessNo = process.Number;
}

void PageTest::Open(const ProcessText& process)
{
    Describe(process);
    Form.PrepareForProcess(Setup);
}

} // namespace kv::test
