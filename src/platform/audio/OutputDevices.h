#pragma once

#include <QStringList>

namespace kv {

/// The names of the system's playback devices. This probes the hardware, which takes a moment, so
/// ask only when the names are really needed.
QStringList OutputDeviceNames();

/// The index in `names` of the device that a setting means, or -1. A setting is a device's name or a
/// line of CDP's device list: a number, a blank and the name, which may have been cut short.
qsizetype FindOutputDevice(const QStringList& names, const QString& setting);

} // namespace kv
