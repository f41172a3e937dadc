/*
 * Lets the user set the name, extension and folder of the output file, from the panel or from the
 * File Output menu section. The page's output holds the values: edits are passed to it, and
 * watches on it bring its values back to the widgets. An edit that the output does not take over
 * as it stands is therefore replaced by what it holds.
 */
#include "processform/panels/OutfilePanel.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"
#include "processform/panels/TypeColours.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

namespace kv {

OutfilePanel::OutfilePanel(Page& page, PageFrame& frame)
    : m_page(page), m_name(new QLineEdit), m_extension(new QComboBox)
{
    setObjectName("OutfPnl");
    SetLook(this, Look::Card);
    Describe(m_name, "OutfEd", "Output name, without folder or extension");
    Describe(m_extension, "ExtnBox", "Output extension");
    m_extension->addItems(
        {".wav", ".aif", ".ana", ".frq", ".trn", ".for", ".evl", ".brk", ".env", ".txt", ".mix", ".mmx"});
    // Cut off at the left, so that the last folders of a long path stay readable.
    auto* folder = new ElidedLabel({}, Qt::ElideLeft);
    folder->setObjectName("OutfDirlbl");
    SetLook(folder, Look::Muted);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    row->addWidget(StyledLabel("OUTFILE", Look::Heading));
    row->addWidget(m_name, 2);
    row->addWidget(m_extension);
    row->addWidget(TextButton(
        "FoldrBtn", "Folder", [this] { OutfDir1Click(); }, "Set output folder: default is Temp. folder"));
    row->addWidget(folder, 3);
    frame.Add(PagePlace::Output, this);

    const MenuBuilder menu = frame.Section(PageSection::FileOutput);
    const QList<QAction*> items{
        menu.Item("OutfDir1", "Select Outfile &Folder...", "Ctrl+Shift+F", [this] { OutfDir1Click(); }),
        menu.Item("OutfName1", "Outfile N&ame", "Ctrl+Shift+A", [this] { m_name->setFocus(Qt::ShortcutFocusReason); }),
        menu.Item("OutfExtn1", "Outfile E&xtension", {}, [this] { m_extension->setFocus(); })};

    OutputFile& output = page.Output;
    output.Offered.Watch(this, [this, items](bool offered) {
        // The menu items are disabled along with hiding the panel, or their shortcuts would still
        // act on an output that is not offered.
        setVisible(offered);
        for (QAction* item : items)
            item->setEnabled(offered);
    });
    output.Folder().Watch(this, [folder](const QString& path) { folder->setText(path); });
    // Text that is already right is left alone. Setting it again would move the cursor to the end
    // while the user types; the test also ends the round from field to output and back.
    const auto showName = [this](const QString& name) {
        if (m_name->text() != name)
            m_name->setText(name);
    };
    output.Name().Watch(this, showName);
    output.Extension().Watch(this, [this](auto&) { ShowExtension(); });
    connect(m_name, &QLineEdit::textChanged, this, [&output, showName](const QString& name) {
        output.SetName(name);
        // Shows the name the output holds after SetName, which may differ from the typed one.
        showName(output.Name()());
    });
    // textActivated comes from a choice by the user, not from setCurrentIndex in ShowExtension, so
    // showing an extension does not choose it again.
    connect(m_extension, &QComboBox::textActivated, this, [this](const QString& extension) {
        // The box already shows the new choice, so a refused one is put back.
        if (!m_page.Output.ChooseExtension(extension))
            ShowExtension();
    });
}

void OutfilePanel::OutfDir1Click()
{
    m_page.Status.Help = "Select new folder for Outfile";
    m_page.Output.ChooseFolder();
}

void OutfilePanel::ShowExtension()
{
    const QString& extension = m_page.Output.Extension()();
    // An extension that is not in the list gives the index -1, which leaves the box without a
    // selection.
    m_extension->setCurrentIndex(m_extension->findText(extension));
    ShowTypeColours(m_name, FileTypeOfExt(extension));
    ShowTypeColours(m_extension, FileTypeOfExt(extension));
}

} // namespace kv
