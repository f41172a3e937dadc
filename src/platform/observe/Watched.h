#pragma once

#include <QObject>

#include <utility>

namespace kv {

/// The signal of a Watched value; a template cannot declare one itself.
class ChangeNotifier : public QObject {
    Q_OBJECT
signals:
    void Changed();
};

/// A value of the GUI thread that tells its watchers when it changes. Write it with `=`, read it with `()`.
template <typename T>
class Watched {
public:
    Watched(T value = {}) : m_value(std::move(value)) {}

    const T& operator()() const { return m_value; }

    Watched& operator=(T value)
    {
        if (!(m_value == value)) {
            m_value = std::move(value);
            emit m_notifier.Changed();
        }
        return *this;
    }

    /// Calls `handler(value)` after each change, for as long as `context` lives.
    template <typename Handler>
    void OnChange(const QObject* context, Handler handler) const
    {
        QObject::connect(&m_notifier, &ChangeNotifier::Changed, context, [this, handler] { handler(m_value); });
    }

    /// As OnChange, and once now.
    template <typename Handler>
    void Watch(const QObject* context, Handler handler) const
    {
        handler(m_value);
        OnChange(context, std::move(handler));
    }

private:
    T m_value;
    ChangeNotifier m_notifier;
};

} // namespace kv
