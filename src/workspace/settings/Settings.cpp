/*
 * Ties each stored option's key to the member of Options that holds its tick, so that code can
 * walk the table instead of naming every option.
 */
#include "workspace/settings/Settings.h"

namespace kv {

std::span<const StoredOption> StoredOptions()
{
    // The returned span only points at this table, so it has to be static to outlive the call.
    static constexpr StoredOption kOptions[] = {
        {"PlayInf", &Options::Autoplay},
        {"ViewInf", &Options::PastePreview},
        {"Markers", &Options::UseMarks},
        {"Hints", &Options::ShowHints},
        {"AutoFFT", &Options::AutoFFT},
        {"UseProj", &Options::UseProjdir},
        {"RunCsd", &Options::RunCsd},
        {"ScaleTV", &Options::AutoScaleTV},
        {"GlobPre", &Options::UseGlobalPresets},
        {"Warn", &Options::Warnings},
        {"HideOpt", &Options::HideOptionalParams},
        {"WebHelp", &Options::UseWebDocs},
        {"UserEvt", &Options::AskPersonalSettings},
        {"AScale", &Options::Autoscale},
        {"FmScale", &Options::Formscale},
    };
    return kOptions;
}

} // namespace kv
