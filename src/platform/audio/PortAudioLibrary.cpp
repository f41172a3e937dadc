/*
 * Holds PortAudio initialised for the lifetime of an object and translates device settings into
 * PortAudio's indexes. If initialising fails, the lists are empty and no device is found, without
 * further calls to PortAudio.
 */
#include "platform/audio/PortAudioLibrary.h"

#include "platform/audio/OutputDevices.h"

#include <QLibrary>
#include <QScopeGuard>

#include <portaudio.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kv {
namespace {

#ifdef Q_OS_UNIX
/// ALSA reports every absent card and every underrun on standard error unless it is given a handler.
void SilenceAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    struct Ignore {
        static void Message(const char*, int, const char*, int, const char*, ...) {}
    };
    // Looked up at run time, so a system without the ALSA library simply skips this.
    if (const QFunctionPointer set = QLibrary::resolve("asound", 2, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(set)(&Ignore::Message);
}

/// JACK and PortAudio itself write straight to standard error while the hardware is probed.
PaError InitialiseQuietly()
{
    SilenceAlsa();
    // Keeps a copy of standard error to restore later. If there can be none, PortAudio starts
    // without being silenced, because a redirection could not be undone.
    const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (terminal < 0)
        return Pa_Initialize();
    const auto restore = qScopeGuard([terminal] {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    });
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        // This affects the whole process: what other threads write to standard error until the
        // guard restores it is lost too.
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    return Pa_Initialize();
}
#else
PaError InitialiseQuietly()
{
    return Pa_Initialize();
}
#endif

} // namespace

PortAudioLibrary::PortAudioLibrary() : m_initialised(InitialiseQuietly() == paNoError) {}

PortAudioLibrary::~PortAudioLibrary()
{
    // Only a successful Pa_Initialize may be paired with Pa_Terminate.
    if (m_initialised)
        Pa_Terminate();
}

QStringList PortAudioLibrary::OutputNames() const
{
    QStringList names;
    // The text is copied into a QString, because PortAudio's own strings do not outlast
    // Pa_Terminate.
    for (const int index : OutputIndexes())
        names << QString::fromUtf8(Pa_GetDeviceInfo(index)->name);
    return names;
}

int PortAudioLibrary::OutputIndex(const QString& setting) const
{
    if (setting.isEmpty())
        return m_initialised ? Pa_GetDefaultOutputDevice() : paNoDevice;
    // Names and indexes come from the same list, so positions agree. If devices 1 and 3 are the
    // outputs, a match with the second name gives 3. No match is -1, for which value() returns
    // paNoDevice.
    return OutputIndexes().value(FindOutputDevice(OutputNames(), setting), paNoDevice);
}

QList<int> PortAudioLibrary::OutputIndexes() const
{
    QList<int> indexes;
    for (int index = 0; m_initialised && index < Pa_GetDeviceCount(); ++index) {
        // PortAudio numbers inputs and outputs together, so devices that only record are left out.
        if (Pa_GetDeviceInfo(index)->maxOutputChannels > 0)
            indexes << index;
    }
    return indexes;
}

} // namespace kv
