/*
 * Lists the playback devices and matches a stored setting to one of them, trying exact names
 * before partial ones.
 */
#include "platform/audio/OutputDevices.h"

#include "platform/audio/PortAudioLibrary.h"

#include <QRegularExpression>

#include <algorithm>

namespace kv {

QStringList OutputDeviceNames()
{
    return PortAudioLibrary().OutputNames();
}

qsizetype FindOutputDevice(const QStringList& names, const QString& setting)
{
    static const QRegularExpression listNumber(R"(^\d+\s+)");
    const QString listed = setting.trimmed().remove(listNumber);
    // The untouched setting goes first, because a device's own name may begin with a number. "3
    // USB Audio" is then tried as "USB Audio".
    for (const QString& name : {setting, listed}) {
        if (names.contains(name))
            return names.indexOf(name);
    }
    const auto partial = std::ranges::find_if(names, [&](const QString& name) { return name.contains(listed); });
    // Every name contains an empty text, so an empty setting must not count as a match.
    return listed.isEmpty() || partial == names.end() ? -1 : partial - names.begin();
}

} // namespace kv
