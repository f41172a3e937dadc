#include "runengine/calculator/Calculator.h"

#include "platform/files/Paths.h"

namespace kv {

void StartCalculator(ScriptRunner& runner, SpeechChannel& speech, Dialogs& dialogs)
{
    const auto start = [&](const QString& path) {
        return !path.isEmpty() && runner.TryShellRun(FolderOf(path), FileNameOnly(path));
    };
    for (const char* name :
         {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-qt", "qalculate-gtk", "xcalc"}) {
        if (start(FindProgramOnPath(name)))
            return;
    }

    speech.SpeakText("Error: Failed to execute Calc.exeSearch for it yourself? Yes or No?");
    if (dialogs.Ask(BoxKind::Error, "Failed to execute Calc.exe\nSearch for it yourself?", Buttons::YesNo) !=
        Answer::Yes)
        return;
    if (!start(dialogs.OpenFile(
            {.Folder = "/", .Filter = "Executables (*.exe)|*.exe|Any files (*.*)|*.*", .FilterIndex = 2})))
        dialogs.Inform("Calculator unavailable!");
}

} // namespace kv
