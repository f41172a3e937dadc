/*
 * Sets up the texture window on a form state of its own and puts off building the controls until
 * the form's page is first set up.
 */
#include "legacy/texture/TTextFm.h"

#include "processform/tools/PageTools.h"

namespace kv {

TextureState::TextureState(WorkspaceState& state, Dialogs& dialogs)
    : Form(state.Folders, state.Speech, dialogs, Snapshots), Presets(Form, state.Settings)
{
}

TTextFm::TTextFm(WorkspaceState& state, Dialogs& dialogs, const PageHelpSources& help)
    : TextureState(state, dialogs), TGenFm3(Form, state.Options, WithoutControls{}), m_help(help)
{
    setObjectName("TextFm");
    setWindowTitle("TEXTURE");
    setGeometry(0, 10, 972, 726);
    setAcceptDrops(true);
    m_firstUse = connect(&Form.Page, &Page::SettingUp, this, &TTextFm::Complete);
}

void TTextFm::Complete()
{
    // Later set-ups must not add the controls and page tools a second time.
    disconnect(m_firstUse);
    AddControls();
    AddPageTools(Form.Page, Frame(), Params(), Presets, m_help);
}

} // namespace kv
