#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QGroupBox>

#include <functional>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kv {

/// The lines of a multichannel mixfile, built one sound at a time: each channel of a sound is routed to an output
/// channel with a level, and the sound goes into the list with its routes.
class MultichannelPanel : public QGroupBox {
public:
    explicit MultichannelPanel(Dialogs& dialogs);

    /// "Add Params": the route of the current sound's chosen channel.
    std::function<void()> AddParams = [] {};
    /// "Insert in Mix": the current sound with its routes.
    std::function<void()> InsertSound = [] {};

    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    int Count() const;
    /// Adds "channel:output level" to the routes of the current sound, to the output channel that is ticked.
    void AddRoute(int channel, const QString& level);
    /// The first line of a list is its number of output channels; the routes are used up.
    void Insert(const QString& sound, const QString& startTime, const QString& channels);
    /// Asks first.
    void AskClear();

private:
    Dialogs& m_dialogs;
    QListWidget* m_lines;
    QLineEdit* m_outChans;
    QLineEdit* m_route;
    QList<QRadioButton*> m_routeButtons;
};

} // namespace kv
