#pragma once
#include <atomic>
#include <memory>

#include <quillstone/platform/Export.h>

namespace quillstone {

template <typename T> class SinkRef;

/// The base of the event interfaces. A sink knows when it ends, and whoever holds it holds a
/// SinkRef that turns null from then on: a host that is destroyed without unsetting its sink is
/// never called afterwards. A copy of a sink is a sink of its own.
///
/// \code
/// {
///     MyEvents events;                  // a QuillstoneEvents, so a TrackedSink
///     designer.SetEventSink(&events);
/// }                                     // gone: the control no longer calls it
/// \endcode
class QS_EXPORT TrackedSink {
public:
    TrackedSink() : m_alive(std::make_shared<std::atomic<bool>>(true)) {}
    TrackedSink(const TrackedSink&) : TrackedSink() {}
    TrackedSink& operator=(const TrackedSink&) { return *this; }
    virtual ~TrackedSink() { m_alive->store(false); }

private:
    template <typename T> friend class SinkRef;
    std::shared_ptr<std::atomic<bool>> m_alive;
};

/// A reference to an event sink that turns null when the sink is destroyed, so that a control
/// never calls a sink that has gone.
///
/// A sink as the library holds it: the sink while it lives, null after its end.
///
/// \code
/// SinkRef<QuillstoneEvents> sink(&events);
/// if (sink) sink.get()->RenderStart();   // not called once events is destroyed
/// \endcode
template <typename T> class SinkRef {
public:
    SinkRef() = default;
    SinkRef(T* sink) { reset(sink); }
    void reset(T* sink = nullptr) {
        m_sink = sink;
        m_alive = sink ? static_cast<const TrackedSink*>(sink)->m_alive : nullptr;
    }
    T* get() const { return m_alive && m_alive->load() ? m_sink : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_sink = nullptr;
    std::shared_ptr<const std::atomic<bool>> m_alive;
};

} // namespace quillstone
