#include "platform/files/Paths.h"
#include "runengine/scripts/HelperScripts.h"
#include "runengine/scripts/Subroutines.h"
#include "runengine/scripts/Templates.h"
#include "workspace/processes/ProcessNumbers.h"

namespace kv::templates {
namespace {

/// The name becomes the target of a copy or an erase, and it may have come from a patch file.
void RequirePlainName(CellScript& script, const QString& name)
{
    if (!IsPlainFileName(name))
        script.Refuse("\"" + name + "\" is not a plain file name.\nThe process cannot be run.");
}

/// Runs the script named after the cell {out} and takes its result from csout.wav, or else from test.wav.
void AddCsoundRun(CellScript& script, const QString& folder)
{
    script.Set("folder", folder);
    script.Add("del /q {folder}csout.wav 2>nul");
    script.AddIf(!folder.isEmpty(), "setlocal\ncd {out}");
    script.Add(script.Run().CsoundUsesCsd ? R"(csound "{out}.csd")" : R"(csound "{out}.orc" "{out}.sco")");
    script.AddIf(!folder.isEmpty(), "endlocal");
    script.Add(R"(
if exist {out}.wav del /q {out}.wav
if exist {folder}csout.wav (
  move {folder}csout.wav {out}.wav
) ELSE (
  if exist {folder}test.wav move {folder}test.wav {out}.wav
)
)");
}

void AddCsoundInput(CellScript& script, const QString& source, const QString& name)
{
    if (name.isEmpty())
        return;
    RequirePlainName(script, name);
    script.Set("source", source);
    script.Set("name", Literal(name));
    script.Add("copy {source} %n%_%o%\\{name}");
}

} // namespace

// An occupied source is never cleared here: it may be all that the user has of that sound.
void Source(CellScript& script)
{
    script.AddIf(!IsGridRow(script.Output().Letter), "del /q %n%_0.wav %n%_0{oe} 2>nul");
    if (script.Is(process::Record)) {
        UseNamedOutput(script, script.Result.OutFile);
        script.Add("{P} {F} {OUT} {A}");
    } else if (script.Is(process::SynthSpectra)) {
        // It adds the extension itself, and a data folder of the cell's name stops it as it stops those below.
        script.Add("del /q %n%_X.wav 2>nul\n{P} %n%_X {A}\nrename %n%_X.wav %n%_0.wav");
    } else if (OpensOutputWithoutExtension(script)) {
        script.Add(ThroughScratchOutput("{P} {F}%n%_0{oe} {A}", "%n%_0{oe}", "%n%_X{oe}"));
    } else {
        script.Add("{P} {F}%n%_0{oe} {A}");
    }
}

void CsoundSource(CellScript& script)
{
    script.Set("out", "%n%_0");
    AddCsoundRun(script, "");
}

void Csound(CellScript& script)
{
    script.Set("out", "%n%_%o%");
    AddCsoundInput(script, "%2_%3.wav", script.Run().CsoundInput);
    for (const CsoundInputFile& input : script.Run().CsoundExtraInputs)
        AddCsoundInput(script, Literal(input.Source), input.Name);
    AddCsoundRun(script, "%n%_%o%\\");
}

void Paulstretch(CellScript& script)
{
    script.Set("out", "%n%_%o%");
    script.Add("copy %2_%3.wav ~csin.wav");
    AddCsoundRun(script, "");
    script.Add("if exist ~csin.wav del /q ~csin.wav");
}

// The patch's own cell batches set the same variables, hence setlocal. Its other sources stay for the next run.
void PatchCell(CellScript& script)
{
    RequirePlainName(script, script.Run().SubPatchName);
    script.Set("helpers", HelperScriptNames().join(' '));
    script.Derive(".wav");
    script.Add(R"(
CALL :tidy %1 %2 %3 %4
copy %2_%3.wav %4\~A_0.wav
for %%H in ({helpers}) do copy %%H %4\%%H >nul
setlocal
set inchans=%1
call %4\%4.bat %inchans%
endlocal
copy %4\~out.wav %n%_%o%.wav
for %%H in ({helpers}) do del /q %4\%%H

:tidy
del /q %4\~out.wav %4\~A_0*.env %4\~A_0*.pch 2>nul
for %%E in (wav ana frq trn for evl) do (
  del /q %4\~A_0*.%%E 2>nul
  for /l %%K in (1, 1, 9) do del /q %4\~?_%%K*.%%E 2>nul
)
)");
}

} // namespace kv::templates
