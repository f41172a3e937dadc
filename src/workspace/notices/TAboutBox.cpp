/*
 * Builds the About dialog: a card of centred labels with an OK button below. The constructor does
 * all the work, and OK closes the dialog through accept().
 */
#include "workspace/notices/TAboutBox.h"

#include "platform/ui/Controls.h"

#include <QBoxLayout>

namespace kv {

TAboutBox::TAboutBox()
{
    setObjectName("AboutBox");
    setWindowTitle("About");

    auto* picture = new QLabel;
    picture->setPixmap(ProgramIcon().pixmap(72));
    picture->setAccessibleName("Program picture");
    auto* name = new QLabel("KELVARINOTE 6");
    QFont large = name->font();
    // Scales the default size, so 10 points become 17 and the title keeps its proportion when the
    // system font changes.
    large.setPointSizeF(large.pointSizeF() * 1.7);
    large.setWeight(QFont::DemiBold);
    name->setFont(large);

    auto* panel = new QFrame;
    SetLook(panel, Look::Card);
    auto* lines = new QVBoxLayout(panel);
    lines->setContentsMargins(24, 20, 24, 20);
    // Labels appear in list order, and adding them to the layout makes the panel their owner.
    // KV_VERSION must be a string literal, as it is joined to "VERSION " at compile time.
    for (QLabel* label : {picture, name, new QLabel("VERSION " KV_VERSION), StyledLabel("for ", Look::Muted),
                          new QLabel("CDP Sound Transformation Software Rel8"),
                          // Credits only what this build links: a library gets its line when it is added.
                          StyledLabel("\nSoundfile display and playback by libsndfile and PortAudio\n"
                                      "Windows and skins by Qt\nMIDI files by libsmf, starter analysis by KISS FFT",
                                      Look::Muted)}) {
        label->setAlignment(Qt::AlignCenter);
        lines->addWidget(label);
    }

    QPushButton* ok = TextButton("OKButton", "OK", [this] { accept(); });
    ok->setDefault(true);
    SetLook(ok, Look::Primary);
    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(panel);
    layout->addWidget(ok, 0, Qt::AlignCenter);
}

} // namespace kv
