#pragma once

#include "platform/files/Outcome.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace kv {

enum class BoxKind { Note, Information, Confirmation, Warning, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

/// Where a box stands: X from the left edge of the asking window, Y from the top of its screen. It is always kept
/// on that screen. Without a place it is centred on the window.
struct BoxPlace {
    int X = 0;
    int Y = 0;
};
using OptionalPlace = std::optional<BoxPlace>;
inline constexpr BoxPlace kMainPlace{436, 290};
inline constexpr BoxPlace kMenuPlace{400, 290};
inline constexpr BoxPlace kPagePlace{900, 200};
inline constexpr BoxPlace kPageFilePlace{800, 230};
inline constexpr BoxPlace kMixPlace{390, 200};

struct FileRequest {
    QString Title;
    QString Folder;
    /// Pairs of a caption and its patterns: "Text files (*.txt)|*.txt|Sounds|*.wav;*.aif".
    QString Filter;
    /// Counted from 1.
    int FilterIndex = 1;
    QString FileName;
    /// When saving, added to a name that has no extension: ".hst".
    QString DefaultExt;
    /// When saving, a name without an extension takes that of the filter entry that the user chose.
    bool FilterGivesExt = false;
    bool Several = false;
};

struct FolderRequest {
    QString Title;
    QString Folder;
    bool AllowNew = true;
};

struct ChoiceRequest {
    struct Choice {
        /// An empty caption leaves the position empty.
        QString Button;
        QString Explanation;
    };
    QString Caption;
    QString Heading;
    /// At most five.
    QList<Choice> Choices;
    QString CancelCaption = "CANCEL";
    OptionalPlace Place;
};
inline const QString kChoiceCancelled = QStringLiteral("CANCEL");

/// Every question and message of the program. All are modal.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Closing the box answers Cancel, or No where there is no Cancel.
    virtual Answer Ask(BoxKind kind, const QString& text, Buttons buttons, OptionalPlace place = {}) = 0;
    virtual std::optional<QString> InputQuery(const QString& title, const QString& prompt, const QString& value) = 0;
    /// The caption of the chosen button, or kChoiceCancelled.
    virtual QString Choose(const ChoiceRequest& request) = 0;

    // The file and folder dialogs return nothing when they are cancelled.
    virtual QStringList OpenFiles(const FileRequest& request) = 0;
    /// The name as typed, with no question about overwriting: that is asked about the final name.
    virtual QString SaveFileName(const FileRequest& request) = 0;
    /// Ends in "/".
    virtual QString SelectFolder(const FolderRequest& request) = 0;

    void Note(const QString& text) { Ask(BoxKind::Note, text, Buttons::Ok); }
    void Inform(const QString& text, OptionalPlace place = {}) { Ask(BoxKind::Information, text, Buttons::Ok, place); }
    void Warn(const QString& text, OptionalPlace place = {}) { Ask(BoxKind::Warning, text, Buttons::Ok, place); }
    void Error(const QString& text, OptionalPlace place = {}) { Ask(BoxKind::Error, text, Buttons::Ok, place); }

    /// True for Yes.
    bool Confirm(const QString& text, Buttons buttons = Buttons::YesNo, OptionalPlace place = {});
    /// Shows a failure; true for a success.
    bool Check(const Outcome& outcome, OptionalPlace place = {});
    /// True when there is no such file or the user agrees to lose it.
    bool MayOverwrite(const QString& path);

    QString OpenFile(const FileRequest& request);
    /// The save dialog, the default extension, then MayOverwrite about the name that results.
    QString SaveFile(const FileRequest& request);
};

} // namespace kv
