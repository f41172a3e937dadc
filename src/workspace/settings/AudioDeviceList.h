#pragma once

#include <QStringList>

namespace kv {

inline const QString kAudioDevicesFile = QStringLiteral("AudioDevs.txt");

/// Reduces what CDP's device lister prints to lines of a device number, a blank and the device's name.
QStringList CleanDeviceList(const QStringList& printed);

/// The entries that the settings page offers of a device list's lines: trimmed, without blank ones.
QStringList DeviceEntries(QStringList lines);

/// The device that the settings keep for the one chosen on the page: the system's default for none, or for the
/// default's own entry.
QString StoredDevice(const QString& chosen);

/// The numbers that open the second and the last line of a cleaned list; 0 where there is none.
struct DeviceNumbers {
    int First = 0;
    int Last = 0;
};
DeviceNumbers DeviceNumbersOf(const QStringList& cleaned);

/// A list in the cleaned form, numbered from 1, for devices that the audio layer names.
QStringList DeviceListOfNames(const QStringList& names);

/// The entry of `entries` that a stored device means: the entry itself, the entry of the same number, or the
/// entry that holds the name; -1 when none does.
qsizetype FindDeviceEntry(const QStringList& entries, const QString& device);

/// The device number that opens an entry, or 0 for an entry without one.
int DeviceNumberOf(const QString& entry);

} // namespace kv
