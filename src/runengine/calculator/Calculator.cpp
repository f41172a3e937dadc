/*
 * Tries a fixed list of desktop calculators in order and, when none of them starts, offers the
 * user a file dialog to pick a program.
 */
#include "runengine/calculator/Calculator.h"

#include "platform/files/Paths.h"

namespace kv {

void StartCalculator(ScriptRunner& runner, SpeechChannel& speech, Dialogs& dialogs)
{
    // An empty path counts as a failed start, so the caller goes on to its next choice.
    const auto start = [&](const QString& path) {
        return !path.isEmpty() && runner.TryShellRun(FolderOf(path), FileNameOnly(path));
    };
    for (const char* name :
         {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-qt", "qalculate-gtk", "xcalc"}) {
        // A program that is found but does not start leads on to the next name.
        if (start(FindProgramOnPath(name)))
            return;
    }

    speech.SpeakText("Error: No calculator was found. Search for it yourself? Yes or No?");
    if (dialogs.Ask(BoxKind::Error,
                    "No calculator was found (such as gnome-calculator, kcalc or galculator).\nSearch for it yourself?",
                    Buttons::YesNo) != Answer::Yes)
        return;
    if (!start(dialogs.OpenFile({.Folder = "/", .Filter = "Any files (*.*)|*"})))
        dialogs.Inform("Calculator unavailable!");
}

} // namespace kv
