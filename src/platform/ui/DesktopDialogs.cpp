#include "platform/ui/DesktopDialogs.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/ui/Controls.h"

#include <algorithm>

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QWindow>

namespace kv {
namespace {

struct BoxLook {
    const char* Title;
    const Glyph* Picture;
    QRgb Colour;
};

BoxLook LookOf(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Information:
        return {"Information", &glyph::Info, 0x4fb3d9};
    case BoxKind::Confirmation:
        return {"Confirm", &glyph::Help, 0x4fb3d9};
    case BoxKind::Warning:
        return {"Warning", &glyph::Warning, 0xe0a030};
    case BoxKind::Error:
        return {"Error", &glyph::Error, 0xe8605a};
    case BoxKind::Note:
        break;
    }
    return {"KELVARINOTE", nullptr, 0};
}

QMessageBox::StandardButtons StandardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

/// Qt takes the patterns from the brackets of a filter's caption.
QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ').trimmed();
        filters << parts[i].section('(', 0, 0).trimmed() + " (" + patterns + ")";
    }
    return filters;
}

/// Qt's own dialog starts small and measures its detail columns for a narrower font than ours, which cuts the sizes,
/// types and dates short; the names take what is left.
void WidenFileDialog(QFileDialog& dialog)
{
    constexpr QSize kStartingSize(880, 520);
    ResizeWithinScreen(&dialog, kStartingSize);
    if (auto* panes = dialog.findChild<QSplitter*>("splitter")) {
        constexpr int kPlacesWidth = 150;
        panes->setSizes({kPlacesWidth, dialog.width() - kPlacesWidth});
    }
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details)
        return;
    const QFontMetrics metrics(details->font());
    const int padding = 2 * metrics.height();
    const QString samples[] = {"999.9 KiB", "plain text document",
                               QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)};
    QHeaderView* header = details->header();
    for (int column = 1; column <= 3 && column < header->count(); ++column)
        header->resizeSection(column, metrics.horizontalAdvance(samples[column - 1]) + padding);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

/// A file dialog in which a bare name means the file of that name and the filter's extension where one exists,
/// even beside a folder of the same name (a patch and its folder of cells), which Qt would open instead.
class TypedNameDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        static const QRegularExpression firstExtension(R"(\*(\.\w+))");
        auto* name = findChild<QLineEdit*>("fileNameEdit");
        const QString typed = name ? name->text().trimmed() : QString();
        const QString extension = firstExtension.match(selectedNameFilter()).captured(1);
        if (!typed.isEmpty() && !extension.isEmpty() && !typed.contains('/')) {
            const QString folder = directory().absoluteFilePath(typed);
            if (FolderExists(folder) && FileExists(folder + extension))
                name->setText(typed + extension);
        }
        QFileDialog::accept();
    }
};

QStringList RunFileDialog(const FileRequest& request, QFileDialog::AcceptMode accept, QFileDialog::FileMode mode)
{
    TypedNameDialog dialog(AskingWindow(), request.Title, request.Folder);
    WidenFileDialog(dialog);
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (const QStringList filters = NameFilters(request.Filter); !filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.FilterIndex - 1));
    }
    // With its folder, or a leading "~" would be taken for a home folder.
    if (!request.FileName.isEmpty())
        dialog.selectFile(dialog.directory().absoluteFilePath(request.FileName));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (request.FilterGivesExt) {
        static const QRegularExpression firstExtension(R"(\*\.(\w+))");
        dialog.setDefaultSuffix(firstExtension.match(dialog.selectedNameFilter()).captured(1));
    }
    return dialog.selectedFiles();
}

/// Qt's own folder dialog accepts only folders that exist.
class FolderDialog : public QFileDialog {
public:
    FolderDialog(const FolderRequest& request, Dialogs& dialogs)
        : QFileDialog(AskingWindow(), request.Title.isEmpty() ? "Select Folder" : request.Title, request.Folder),
          m_dialogs(dialogs), m_allowNew(request.AllowNew)
    {
        setOptions(DontUseNativeDialog | ShowDirsOnly);
        setOption(ReadOnly, !m_allowNew);
        setFileMode(Directory);
        WidenFileDialog(*this);
        if (m_allowNew)
            AllowTypedNames();
    }

    void accept() override
    {
        const QString folder = selectedFiles().value(0);
        if (m_allowNew && !FolderExists(folder)) {
            if (!m_dialogs.Confirm("The folder " + folder + " does not exist.\nCreate it?"))
                return;
            EnsureFolder(folder);
        }
        QFileDialog::accept();
    }

private:
    void AllowTypedNames()
    {
        auto* buttons = findChild<QDialogButtonBox*>();
        auto* name = findChild<QLineEdit*>("fileNameEdit");
        if (QPushButton* choose = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr; choose && name)
            connect(name, &QLineEdit::textChanged, choose, [choose] { choose->setEnabled(true); });
    }

    Dialogs& m_dialogs;
    bool m_allowNew;
};

/// The window manager cuts a title that is wider than its box, and a box sizes itself to its text alone.
int WidthForTitle(const QWidget& box, const QString& title)
{
    constexpr int kTitleBarButtons = 8; // icon, buttons and margins, in text lines
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) + kTitleBarButtons * metrics.height();
}

} // namespace

QWidget* AskingWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

void PlaceAsPage(QWidget* window, bool enlarge)
{
    constexpr QSize kStartingSize(1284, 710);
    constexpr int kNarrowScreen = 1024;
    if (!window->windowHandle()) {
        const bool wide = window->screen()->size().width() > kNarrowScreen;
        ResizeWithinScreen(window, kStartingSize * (enlarge && wide ? 1.28 : 1));
        window->winId();
    }
    // Without an owner the window manager could put the page behind the window that waits for it. The caller may
    // still be owned by this window from an earlier showing; that tie is cut first, since with owners in a circle the
    // toolkit chases them for ever as soon as a modal box shows.
    QWidget* caller = AskingWindow();
    QWindow* owner = caller && caller != window ? caller->windowHandle() : nullptr;
    constexpr int kDeepestOwners = 32;
    QWindow* above = owner;
    for (int depth = 0; above && depth < kDeepestOwners; ++depth, above = above->transientParent()) {
        if (above->transientParent() == window->windowHandle())
            above->setTransientParent(nullptr);
    }
    window->windowHandle()->setTransientParent(owner);
    PlaceWindow(window, caller, BoxPlace{0, 10});
}

Answer DesktopDialogs::Ask(BoxKind kind, const QString& text, Buttons buttons, OptionalPlace place)
{
    constexpr int kPictureSize = 36;
    // A question with nothing to choose but OK is only a note, and looks like one.
    const BoxLook look = LookOf(kind == BoxKind::Confirmation && buttons == Buttons::Ok ? BoxKind::Information : kind);
    QMessageBox box(QMessageBox::NoIcon, look.Title, text, StandardButtons(buttons), AskingWindow());
    box.setTextFormat(Qt::PlainText);
    if (look.Picture)
        box.setIconPixmap(DrawnIcon(*look.Picture, QColor(look.Colour)).pixmap(kPictureSize));
    box.setDefaultButton(box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    // A message box ignores its minimum width; a spacer in its grid holds it open.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(WidthForTitle(box, look.Title), 0), grid->rowCount(), 0, 1, grid->columnCount());
    if (place) {
        box.adjustSize();
        PlaceWindow(&box, box.parentWidget(), place);
    }

    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> DesktopDialogs::InputQuery(const QString& title, const QString& prompt, const QString& value)
{
    QInputDialog dialog(AskingWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    // The dialog keeps to the size of its layout, so its field is made wide enough for the title.
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        constexpr int kLeast = 360;
        constexpr int kMargins = 24;
        field->setMinimumWidth(std::max(WidthForTitle(dialog, title), kLeast) - kMargins);
    }
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.textValue()) : std::nullopt;
}

QStringList DesktopDialogs::OpenFiles(const FileRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptOpen,
                         request.Several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
}

QString DesktopDialogs::SaveFileName(const FileRequest& request)
{
    return RunFileDialog(request, QFileDialog::AcceptSave, QFileDialog::AnyFile).value(0);
}

QString DesktopDialogs::SelectFolder(const FolderRequest& request)
{
    FolderDialog dialog(request, *this);
    return dialog.exec() == QDialog::Accepted ? AsFolder(dialog.selectedFiles().value(0)) : QString();
}

} // namespace kv
