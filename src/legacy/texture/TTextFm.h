#pragma once

#include "processform/presets/Presets.h"
#include "processform/tools/PageHelp.h"
#include "processform/window/TGenFm3.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// The texture form shares nothing that is set on it with the parameter page. A base, so that it outlives the window.
struct TextureState {
    TextureState(WorkspaceState& state, Dialogs& dialogs);

    kv::Snapshots Snapshots;
    ProcessForm Form;
    kv::Presets Presets;
};

/// The parameter page without player, previews and markers. It gets its controls only if Form is ever opened.
class TTextFm : public TextureState, public TGenFm3 {
public:
    TTextFm(WorkspaceState& state, Dialogs& dialogs, const PageHelpSources& help);

private:
    void Complete();

    PageHelpSources m_help;
    QMetaObject::Connection m_firstUse;
};

} // namespace kv
